"""Gabled houses and an old bridge, mirrored in a canal."""

from ..paint.animals import eye, gull
from ..paint.buildings import IRON, bunting, door, lantern, masonry, plaster, window, wood
from ..paint.color import SHADE, darker, fade, horizontal, lighter
from ..paint.land import rings, ripples, water
from ..paint.motion import drift, sway
from ..paint.plants import flowering_bush, tree
from ..paint.shapes import along, arc, arch, blob, box, curve, limb, petal, placed, poly, symmetric
from ..paint.skies import cloud, sky

WATERLINE = 690
GABLES = {
    "stepped": "-50,0 -50,-18 -36,-18 -36,-38 -23,-38 -23,-58 -10,-58 -10,-76 "
               "10,-76 10,-58 23,-58 23,-38 36,-38 36,-18 50,-18 50,0",
    "pointed": "-52,0 0,-84 52,0",
}


def gable_outline(style):
    return poly(GABLES[style]) if style in GABLES else symmetric("0,-84 20,-74 24,-56! 30,-22 50,-10! 50,0!")


def town_house(c, x, scale, storeys, color, style, shutters=None, brick=False):
    height = 62 * storeys + 70
    with c.at(x, 636, scale):
        top = placed(gable_outline(style), 0, -height + 1)
        for part in (top, box(-50, -height, 100, height)):
            if brick:
                masonry(c, part, color, 13, 6.5)
            else:
                plaster(c, part, color)
        c.line(top + top[:1], "#fff4e0", 4)
        c.fill(box(30, -height, 20, height), horizontal(fade(SHADE, 0), fade(SHADE, 0.35)))
        window(c, 0, -height - 42, 17, 26, arched=True)
        for storey in range(storeys):
            for column in (-23, 23) if shutters else (-29, 0, 29):
                window(c, column, -height + 14 + storey * 62, 19, 34, c.between(0, 1) < 0.3, shutters=shutters,
                       flowers=shutters and ["#f0405c", "#ffb0c8"])
        door(c, -24, 0, 24, 50, c.pick(["#1f5c54", "#8c2c34", "#2c3c6c"]))
        window(c, 19, -46, 38, 32, lit=True)
        for i in range(6):
            c.fill(poly([(-2 + i * 7, -60), (5 + i * 7, -60), (3 + i * 8, -42)]) + arc(-1 + i * 8, -42, 4, 4, 0, 180),
                   "#fff4e0" if i % 2 else darker(color, 0.35))


def bridge(c):
    deck = "-10,650 150,612 300,596 450,612 600,660"
    c.fill(arch(190, 640, 220, 130)[:-2] + [(410, WATERLINE), (190, WATERLINE)], "#1c2c48")
    outline = curve(deck) + [(600, WATERLINE + 40), (410, WATERLINE + 40)] + arc(300, WATERLINE + 40, 110, 92, 360,
                                                                                 180) + [(-10, WATERLINE + 40)]
    with c.volume(10):
        masonry(c, outline, "#c8a888", 28, 14)
    for x, y, angle, _ in along(arc(300, WATERLINE + 40, 119, 101, 184, 356), 17):
        c.solid(placed(box(-9, -12, 18, 24), x, y, angle), "#f0dcbc")
    c.line(deck, "#f4e4c8", 8)
    c.line(placed(curve(deck), 0, -34), IRON, 3.5)
    for x, y, _, _ in along(curve(deck), 40):
        c.line([(x, y - 3), (x, y - 34)], IRON, 1.8)
    for x, y in ((90, 598), (300, 570), (500, 596)):
        flowering_bush(c, x, y, 42, 20, ["#f0405c", "#ffb0c8", "#fffaf0"], 6)
    c.line([(570, 650), (570, 520)], IRON, 6)
    lantern(c, 570, 474, 52)


def rowing_boat(c):
    with c.moving(520, 880, sway(2.5), drift(8, 2)), c.at(520, 880, 1.15, -4):
        c.shadow(0, 34, 160, 26, 0.6)
        c.solid(blob("-134,-34! 0,-40 124,-26! 0,6"), "#8c5434")
        for x, color in ((-60, "#ffd23e"), (0, "#f0566a"), (60, "#b48cf0")):
            flowering_bush(c, x, -34, 38, 28, [color, lighter(color)], 8)
        hull = blob("-140,-40! -20,-12 126,-26! 104,26! -20,36 -100,18")
        with c.volume(12):
            wood(c, hull, "#d84434")
        c.line("-122,-8 -20,14 114,2", "#8c2428", 2)
        c.line("-140,-40 -20,-12 126,-26", "#fff0d8", 8)
        c.solid(limb("30,-24 90,20 140,54", 6, 6, 17), "#e8b870")


def duck(c, x, y, scale, color):
    with c.at(x, y, scale):
        rings(c, 0, 8, 70)
        c.solid(blob("46,-48! 68,-40! 46,-34!"), "#f89428")
        c.solid(blob("-48,-28! -10,-20 16,-26 16,-50 36,-58 48,-42 38,-22 42,0 0,12 -36,0"), color, 0.2)
        c.solid(petal(18, -10, 48, 186, 0.22), color, 0.25)
        eye(c, 36, -45, 3)


def paint(c):
    sky(c, ["#3c88d0", "#90cce8", "#ffe4bc"], 480)
    cloud(c, 150, 170, 300)
    cloud(c, 620, 130, 260)
    river = box(-10, WATERLINE, 780, 330)
    water(c, river, "#3c7c8c", "#4c9cb4", "#1f5c84")
    with c.reflected(WATERLINE + 20, river, 0.55):
        town_house(c, 50, 1.3, 3, "#5c9c8c", "bell")
        town_house(c, 706, 1.36, 3, "#e8849c", "pointed")
        town_house(c, 180, 1.32, 3, "#f4b83c", "pointed", "#2c7058")
        town_house(c, 572, 1.32, 3, "#4c84c0", "bell", "#f4e4c8")
        town_house(c, 310, 1.28, 4, "#c0503c", "stepped", brick=True)
        town_house(c, 440, 1.32, 3, "#f8e8cc", "stepped", "#c03838")
        masonry(c, box(-10, 636, 780, 74), "#8c7c80")
        tree(c, 700, 644, 230)
        bridge(c)
    bunting(c, "376,190 560,250 770,170", ["#e8403c", "#ffd040", "#fff4e0", "#2ca08c"], 14, 22)
    ripples(c, box(0, 740, 756, 268), ["#ffffff", "#bce8f0"], 90, 50, 0.5)
    rowing_boat(c)
    with c.moving(200, 860, drift(12, 3)):
        duck(c, 240, 836, 1, "#fffaf0")
        for x, y in ((150, 866), (90, 900), (170, 930)):
            duck(c, x, y, 0.48, "#ffd848")
    for x, y in ((400, 110), (330, 60)):
        gull(c, x, y, 56, -8)
