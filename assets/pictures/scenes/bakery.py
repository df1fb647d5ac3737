"""A corner bakery in the morning, with a bicycle at the kerb and a hopeful dog."""

from ..paint.animals import eye, fur, furry, muzzle, songbird
from ..paint.buildings import IRON, LAMPLIGHT, door, flowerpot, lantern, masonry, plaster, wheel, window, wood
from ..paint.color import SHADE, darker, fade, lighter, radial, vertical
from ..paint.land import cobbles
from ..paint.motion import sway
from ..paint.plants import flowering_bush, tree
from ..paint.shapes import PAGE, along, arc, blob, box, curve, limb, oval, polar, poly, steps, symmetric

PAINT, CRUST = "#1f7074", "#dc9440"


def loaf(c, x, y, length, thickness, angle=0):
    with c.at(x, y, angle=angle):
        c.solid(oval(0, 0, length / 2, thickness / 2), CRUST, 0.45)
        c.dabs([(at, thickness * 0.12, thickness * 0.66, 5, -52, "#ffe8b8")
                for at in steps(-length * 0.32, length * 0.25, 16)])


def croissant(c, x, y):
    for offset in (-2, 2, -1, 1, 0):
        c.solid(oval(x + offset * 11, y + offset * offset * 2.6, 9, 16 - abs(offset) * 3, offset * 20), "#eca848", 0.45)


def cupcake(c, x, y, icing):
    c.solid(poly([(x - 14, y - 17), (x + 14, y - 17), (x + 10, y), (x - 10, y)]), "#a8643c")
    for rise, radius in ((20, 16), (28, 11)):
        c.solid(oval(x, y - rise, radius, 7), icing, 0.2)
    c.solid(oval(x, y - 37, 4.5), "#e02838")


def shop_window(c):
    pane = box(170, 470, 330, 240)
    c.fill(pane, radial("#ffe8a0", "#e89c48", "#844028", radius=0.75), outline="#f2c14e", width=4)
    for y in (568, 636, 704):
        c.solid(box(172, y, 326, 7), "#7c4428")
    for x in (214, 292):
        loaf(c, x, 550, 70, 36)
    for x in (380, 452):
        croissant(c, x, 550)
    for i, icing in enumerate(("#ffb4cc", "#fff8ec", "#a4e4c8", "#6c3c28")):
        cupcake(c, 198 + i * 40, 636, icing)
    for width, y, color in ((96, 606, "#ffc4d4"), (62, 582, "#fff4e4")):
        c.solid(box(420 - width / 2, y, width, 30 if width > 90 else 24, 5), color, 0.2)
        for x in steps(426 - width / 2, 420 + width / 2, 12):
            c.dot(x, y + 3, 4, "#e4384c")
    for x in (220, 310, 410):
        loaf(c, x, 686, 86, 34)
    c.fill(poly("230,470 290,470 190,710 170,710 170,620"), "#ffffff", 0.14)


def awning(c):
    with c.raised(14, 0.5):
        for i in range(13):
            color = "#fff4e4" if i % 2 else "#e0404c"
            top, bottom = 150 + i * 43, 116 + i * 48
            c.fill([(top, 408), (top + 43, 408), (bottom + 48, 474), (bottom, 474)],
                   vertical(darker(color, 0.25), lighter(color, 0.15)))
            c.fill([(bottom, 473), (bottom + 48, 473)] + arc(bottom + 24, 486, 24, 18, 0, 180), darker(color, 0.1))


def facade(c):
    plaster(c, PAGE, "#f4c890")
    for x, y in ((60, 300), (700, 60), (400, 30), (50, 690)):
        masonry(c, blob([polar(x, y, c.between(40, 76), angle) for angle in range(0, 360, 50)]), "#d4845c")
    for x, shutters, flowers in ((240, "#5c94c4", ["#f0405c", "#ffb0c8"]), (530, "#c8584c", ["#ffd23e", "#fffaf0"])):
        window(c, x, 96, 104, 150, shutters=shutters, flowers=flowers, arched=True)
    with c.raised(8):
        wood(c, box(140, 316, 580, 470), PAINT)
        c.solid(box(126, 304, 608, 18, 4), darker(PAINT, 0.2))
    c.fill(box(230, 334, 400, 62, 10), darker(PAINT, 0.4), outline="#f2c14e", width=3)
    c.text(430, 383, "Bakery", 50, "#ffdc84")
    for x, turn in ((272, -70), (588, -110)):
        c.dabs([(*polar(x, 388, reach, turn), 17, 7, turn + side, "#f2c14e") for reach in (6, 16, 26, 36)
                for side in (-35, 35)])
    shop_window(c)
    for x in (170, 284, 398):
        c.fill(box(x, 726, 102, 44, 3), darker(PAINT, 0.2), outline=lighter(PAINT, 0.3), width=2)
    door(c, 610, 786, 130, 276, "#c8443c")
    window(c, 610, 540, 76, 110, lit=True, arched=True)
    awning(c)
    c.line("140,380 90,376 66,396", IRON, 5)
    lantern(c, 66, 394, 92)
    for points in ("-10,20 70,40 60,220", "-10,10 150,20 300,6", "770,60 700,140 730,290"):
        for x, y, _, _ in along(curve(points), 5):
            flowering_bush(c, x, y, 44, 36, ["#e0489c", "#f884c0"], 8)
    songbird(c, 386, 305, 62, "#8c8ca8", "#b4a4cc")


def bicycle(c):
    c.shadow(10, 4, 230, 18, 0.6)
    for x in (-112, 112):
        wheel(c, x, -76, 74, "#e8e4e0", 24, 0.07)
    frame = poly("-112,-76 -20,-72 -56,-176 -112,-76 -20,-72 78,-176 -50,-160")
    for color, width in (("#a86414", 10), ("#ffcc34", 6.5)):
        c.line(frame, color, width)
        c.line([(112, -76), (68, -212)], color, width)
        c.line(arc(-112, -76, 84, 84, 180, 320), color, width)
    c.line("68,-212 52,-228 22,-222", IRON, 6)
    c.solid(blob("-92,-196 -60,-196 -26,-192! -62,-178"), "#6c3c28")
    c.solid(oval(-20, -72, 17), "#a8a4b4")
    c.line(poly("-20,-72 -4,-40 12,-40"), IRON, 5)
    loaf(c, 108, -232, 110, 22, -98)
    flowering_bush(c, 142, -214, 38, 26, ["#fffaf0", "#b48cf0"], 8)
    masonry(c, poly("84,-206 176,-206 166,-156 94,-156"), "#c48a48", 12, 6)


def dog(c):
    tan, white = "#dc9044", "#fff4e4"
    c.shadow(6, 0, 110, 16, 0.7)
    with c.moving(50, -30, sway(16, 12)), furry(c, limb("46,-26 90,-50 100,-104", 26, 24, 10), tan, -60, 10, 6):
        fur(c, oval(99, -100, 8, 12), white, -90, 9)
    with furry(c, symmetric("0,-160 46,-130 68,-50 60,-6 0,0"), tan, 90, 10, 16):
        fur(c, symmetric("0,-150 32,-124 26,-60 0,-30"), white, 90, 11)
    for side in (-1, 1):
        c.form(limb(f"{side * 26},-66 {side * 22},-8", 27, 25, 30), white, 6)
    c.form(poly("-42,-134 42,-134 0,-90"), "#3c74c8", 5)
    with c.at(0, -176, angle=-9):
        with furry(c, symmetric("0,-54 44,-40 58,10 34,48 0,54"), tan, (0, 10), 8, 11):
            fur(c, symmetric("0,-52 7,-14 32,20 24,48 0,54"), white, 90, 6)
        for side in (-1, 1):
            c.form(limb(f"{side * 40},-40 {side * 62},-14 {side * 66},28", 22, 32, 28), "#7c4428", 7)
            eye(c, side * 24, -6, 8.5, "#6c3818")
        c.solid(oval(0, 44, 9, 12), "#f0707c")
        muzzle(c, 18, 12)


def paint(c):
    facade(c)
    cobbles(c, box(-10, 784, 780, 240), "#b0a0a0", 34)
    c.fill(box(-10, 784, 780, 60), vertical(fade(SHADE, 0.45), fade(SHADE, 0)))
    c.solid(box(526, 780, 170, 20, 3), "#d8c8b4")
    c.glow(350, 850, 260, LAMPLIGHT, 0.35, 60)
    tree(c, 64, 740, 200)
    flowerpot(c, 64, 812, 84)
    with c.at(290, 930, 1.05):
        bicycle(c)
    with c.at(616, 930, 0.98):
        dog(c)
