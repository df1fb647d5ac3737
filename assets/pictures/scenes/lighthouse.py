"""A lighthouse on its rock at sunset, with a boat sailing home."""

from ..paint.animals import eye, gull
from ..paint.buildings import IRON, LAMPLIGHT, cottage, door, fence, plaster, shade_side, window
from ..paint.color import horizontal, radial, vertical
from ..paint.land import mountains, rings, ripples, rock, water
from ..paint.motion import drift, pulse, sway
from ..paint.plants import flowering_bush, grass, pine
from ..paint.shapes import along, arc, blob, box, curve, oval, poly, star, steps, symmetric
from ..paint.skies import cloud, moon, sky, stars, sun, wisps

SEA = box(-10, 560, 780, 460)


def tower(c):
    shaft = poly("-38,-270 38,-270") + arc(0, -4, 60, 10, 0, 180)
    plaster(c, shaft, "#fff2e0")
    with c.clip(shaft):
        for y in (-222, -132, -42):
            c.fill(blob(f"-70,{y - 22}! 0,{y - 14} 70,{y - 22}! 70,{y + 20}! 0,{y + 30} -70,{y + 20}!"), "#d8382f")
        c.shadow(0, -266, 70, 22)
    shade_side(c, shaft, 0.55)
    for y in (-186, -98):
        window(c, -4, y, 15, 26, lit=True, frame="#5a3840", arched=True)
    door(c, -6, 4, 26, 46, "#2c5c7c")
    c.glow(0, -312, 150, "#ffe08a", 0.85)
    c.fill(box(-28, -338, 56, 56), radial("#ffffff", "#fff0a0", "#ffb848", radius=0.7), outline=IRON, width=3)
    for x in (-11, 11):
        c.line([(x, -338), (x, -282)], IRON, 2)
    c.solid(symmetric("0,-384! 5,-372 24,-360 37,-336! 0,-336"), "#b82c30")
    c.solid(oval(0, -386, 5), "#f2c14e")
    c.solid(poly("-54,-282 54,-282 42,-266 -42,-266"), "#4a3c54")
    c.line([(-53, -303), (53, -303)], IRON, 2.5)
    for x in steps(-52, 53, 13):
        c.line([(x, -303), (x, -282)], IRON, 1.8)


def sailboat(c, x, y, scale):
    with c.moving(x, y, sway(3.5), drift(8, 3)), c.at(x, y, scale, -3):
        c.shadow(0, 12, 100, 16)
        c.line([(0, -10), (0, -196)], "#5a3830", 4)
        c.solid(blob("-5,-186! -48,-110 -78,-34! -5,-32!"), "#fff0d8", 0.22)
        c.solid(blob("5,-176! 56,-110 82,-30! 40,-36 8,-30! 16,-100"), "#f4a03c", 0.25)
        for height in (-66, -100, -134):
            c.line([(-6, height), (-(186 + height) * 0.5, height + 3)], "#c8a890", 1.2)
        c.fill(poly("0,-198 30,-191 0,-183"), "#d8382f")
        c.solid(blob("-84,-22! 0,-18 96,-28! 60,10! -66,10!"), "#1f5c84", 0.4)
        c.line("-82,-19 0,-15 92,-25", "#fff0d8", 5)
        for porthole in (-30, 0, 30):
            c.dot(porthole, -3, 3.5, LAMPLIGHT)
        ripples(c, box(-90, 7, 180, 10), ["#ffffff", "#bce4e4"], 16, 40, 0.85)


def soaring_gull(c, x, y):
    with c.moving(x, y, sway(6), drift(12, 8)), c.at(x, y, 0.8, -8):
        for wing, tip, color in (("20,-6! 34,-44 20,-96! 2,-48 -4,-4!", (22, -84), "#b4b0cc"),
                                 ("16,0! -4,-46 -70,-88! -40,-40 -22,4!", (-62, -82), "#e4e0f0")):
            c.solid(blob(wing), color)
            with c.clip(blob(wing)):
                c.dot(*tip, 22, "#3c3450")
        c.solid(poly("58,-10 82,-2 58,0"), "#f8b030")
        c.solid(blob("-76,4! -30,-4 20,-8 46,-19 62,-6 36,14 -10,22 -70,20!"), "#fffaf4", 0.25)
        eye(c, 49, -9, 2.8)


def buoy(c, x, y):
    rings(c, x, y, 64)
    with c.moving(x, y, sway(8, 2, 0.25)), c.at(x, y, angle=8):
        c.glow(0, -80, 40, LAMPLIGHT, 0.8)
        c.solid(poly("-8,-72 8,-72 22,-12 -22,-12"), "#e4402f")
        c.fill(poly("-13,-52 13,-52 17,-34 -17,-34"), "#fff0d8")
        c.solid(box(-32, -16, 64, 18, 8), "#b82c30")
        c.dot(0, -80, 8, "#fff4c0")


def surf(c, points, size):
    for x, y, _, _ in along(curve(points), 34):
        c.glow(x, y + c.jitter(6), size * c.between(0.8, 1.6), "#e8f8f8", 0.6, size * 0.5)
        c.speckle(oval(x, y - 4, size, size * 0.7), ["#ffffff", "#d4f0f0"], 12, size * 0.13)


def paint(c):
    sky(c, ["#2f3a84", "#7a54a4", "#e8788c", "#ffb070", "#ffe09a"], 560)
    stars(c, box(0, 0, 756, 130), 44)
    sun(c, 222, 516, 46, "#ffb860")
    moon(c, 366, 196, 26)
    for x, y, width in ((690, 400, 280), (620, 130, 240)):
        cloud(c, x, y, width, "#ffc8a8", "#96589c", 0.28)
    cloud(c, 160, 250, 320, "#fff0c8", "#c86c94")
    wisps(c, 200, 440, 320, "#f08c84", 0.7)
    wisps(c, 110, 500, 200, "#e87c84", 0.7)
    mountains(c, "-10,530 40,510 130,562", 564, "#8a5c9c", "#d88c98")
    water(c, SEA, "#f4a888", "#5c78ac", "#1f6c8c", "#123c60")
    ripples(c, poly("190,562 254,562 330,800 120,800"), ["#fff0b0", "#ffc878"], 150, 44, 0.85)
    for x, y in ((60, 800), (220, 840), (90, 890), (520, 880), (250, 930), (40, 970), (370, 970), (170, 996)):
        c.fill(blob([(x - 70, y + 8, True), (x - 10, y - 14), (x + 8, y - 17, True), (x + 70, y + 8, True)]),
               vertical("#58b4b8", "#1f6c8c00"))
        c.line(curve([(x - 50, y + 1), (x - 12, y - 13), (x + 8, y - 17), (x + 34, y - 5)]), "#e4f8f4", 2.6, 0.85)
    c.fill(poly("400,620 770,600 770,800 380,760"), "#40304c")
    for x, y, rx, ry in ((720, 660, 90, 90), (600, 670, 84, 84), (490, 670, 70, 76), (412, 668, 50, 66),
                         (380, 744, 54, 46),
                         (690, 770, 96, 70), (560, 770, 70, 56), (462, 764, 52, 46)):
        rock(c, x, y, rx, ry, "#946c78")
    turf = blob("366,620 420,588 560,574 780,570! 780,636! 660,648 560,636 460,644")
    c.fill(turf, vertical("#b4b850", "#4c7840"))
    grass(c, turf, ["#c8c860", "#6c9444", "#3c6840"], 600, 14)
    pine(c, 730, 590, 150)
    cottage(c, 630, 612, 150, "#fff0dc", "#3c6088", lit=True)
    with c.moving(480, 262, pulse(0.1, 0.8, 2)), c.blur(3):
        for side in (-1, 1):
            c.fill([(480, 262), (480 + side * 400, 196), (480 + side * 400, 312)],
                   horizontal(*("#fff4c0d0", "#fff4c000")[::side]))
    with c.at(480, 612, 1.12):
        tower(c)
    fence(c, "548,634 640,640 750,628", 14, 26)
    surf(c, "320,770 400,782 520,806 640,818 760,822", 22)
    for x, y, rx, ry in ((720, 960, 110, 90), (570, 990, 90, 60)):
        rock(c, x, y, rx, ry, "#64506c")
    flowering_bush(c, 716, 886, 56, 24, ["#ff9ec0", "#fffaf0"])
    c.solid(star(580, 968, 24), "#f4803c")
    surf(c, "440,1004 490,990 500,1010", 18)
    buoy(c, 372, 886)
    sailboat(c, 250, 724, 1)
    for x, y, span in ((370, 400, 60), (690, 196, 50), (650, 232, 76)):
        with c.moving(x, y, pulse(1, 0.45, 6), drift(18, 7)):
            gull(c, x, y, span, -8)
    soaring_gull(c, 226, 384)
