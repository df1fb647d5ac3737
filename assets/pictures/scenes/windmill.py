"""A windmill turns above rows of tulips."""

from ..paint.animals import butterfly, gull
from ..paint.buildings import cottage, door, fence, masonry, shade_side, shingles, window
from ..paint.color import darker, lighter, vertical
from ..paint.land import ground
from ..paint.motion import spin, sway
from ..paint.plants import SUMMER, flowering_bush, tree
from ..paint.shapes import along, blob, box, curve, oval, petal, poly, star, steps, symmetric
from ..paint.skies import cloud, sky, sun

ROWS = ["#e8303c", "#ffcc30", "#f478b0", "#8c4cc0", "#ff8428", "#fff4e4", "#d82860", "#ffcc30"]
HORIZON = 610


def tulip(c, x, y, size, color):
    with c.at(x, y, size / 100, c.jitter(12)):
        c.line("0,0 6,130 0,300", "#4c9040", 13)
        for side in (-1, 1):
            c.solid(petal(0, 300, c.between(200, 260), -90 + side * c.between(10, 26), 0.13), "#4c9c58")
        c.solid(petal(0, 10, 108, -90, 0.34), darker(color, 0.2))
        for flip in (False, True):
            with c.at(0, 0, flip=flip):
                c.solid(blob("0,12 36,-4 44,-50 32,-98! 0,-66 -14,-20"), color, 0.36)


def tulip_rows(c):
    for i in range(-8, 8):
        row = [(400 + i * 50, HORIZON + 26), (440 + i * 50, HORIZON + 26), (560 + i * 250, 1030), (380 + i * 250, 1030)]
        color = ROWS[i % len(ROWS)]
        c.fill(row, vertical(color, darker(color), "#24583c"))
        blooms = [(x, y, 3 + (y - HORIZON) / 19) for x, y in c.scatter(row, 420) if -20 < x < 776]
        c.dabs([(x + c.jitter(size), y + size, size * 1.7, size * 0.3, -90 + c.jitter(30), c.pick(SUMMER[1:4]))
                for x, y, size in blooms[60:]])
        c.dabs([(x, y, size, size * 0.6, lean - 90, shade) for x, y, size in blooms
                for lean, shade in ((20, darker(color, 0.18)), (-16, lighter(color, c.pick((0, 0.15, 0.3)))))])


def mill(c):
    c.shadow(40, 0, 190, 20)
    base = poly("-96,-96 96,-96 108,0 -108,0")
    masonry(c, base, "#c46848", 20, 10)
    shade_side(c, base)
    door(c, -14, 0, 38, 66, "#2c7058")
    window(c, 58, -64, 22, 28, arched=True)
    body = blob("-50,-290! 50,-290! 64,-190 92,-100! -92,-100! -64,-190")
    shingles(c, body, "#b8945c", 12)
    shade_side(c, body, 0.6)
    window(c, 0, -172, 24, 34, shutters="#2c7058")
    c.solid(box(-136, -102, 272, 10), "#5c4034")
    fence(c, "-132,-100 132,-100", 15, 28)
    for side in (-1, 1):
        c.line([(side * 128, -94), (side * 102, -50)], "#5c4034", 5)
    c.form(symmetric("0,-352 40,-334 62,-284! 0,-280"), "#2c7058", 12)
    with c.moving(0, -302, spin()):
        for angle in steps(28, 360, 90):
            with c.at(0, -302, angle=angle):
                c.fill(box(46, 4, 180, 46), vertical("#fffaf0", "#e8c8a4"), 0.92)
                for x in steps(46, 227, 18):
                    c.line([(x, -10), (x, 50)], "#7a5038", 2)
                for y in (-10, 26, 50):
                    c.line([(46, y), (226, y)], "#7a5038", 2)
                c.line([(0, 0), (234, 0)], "#5c3428", 8)
        c.solid(oval(0, -302, 17), "#d8382f")
        c.fill(star(0, -302, 11, 6), "#ffe08a")


def kite(c, x, y):
    c.line(curve([(x, y), (x - 50, y + 140), (x - 60, 620)]), "#5a4038", 1, 0.6)
    with c.moving(x, y, sway(10, 3)), c.at(x, y, angle=22):
        tail = curve("0,50 12,76 -4,100 14,130")
        c.line(tail, "#5a4038", 1.4)
        c.dabs([(px, py, 13, 9, angle + side, ROWS[0]) for px, py, angle, share in along(tail, 5) if share
                for side in (-90, 90)])
        corners = poly("0,-34 32,0 0,52 -32,0")
        for i, color in enumerate(ROWS[:4]):
            c.solid([(0, 0), corners[i], corners[i - 1]], color)


def paint(c):
    sky(c, ["#2470c8", "#58acec", "#b4e4f4", "#fff4d4"], HORIZON)
    sun(c, 180, 150, 36)
    for x, y, width in ((690, 300, 300), (70, 480, 280), (440, 110, 280), (700, 540, 200)):
        cloud(c, x, y, width, shade="#9cb0dc")
    ground(c, "-10,596 200,586 500,598 770,584", "#88b8a0", "#78b058")
    for x, height in ((30, 80), (90, 110), (280, 76), (600, 90), (740, 140)):
        tree(c, x, 620, height)
    cottage(c, 196, 630, 110, "#fff0d4", "#d8583c")
    cottage(c, 660, 632, 84, "#4c9478", "#c84838")
    c.fill(box(-10, HORIZON + 24, 780, 400), vertical("#5c9848", "#5c4434", "#3c2c28"))
    tulip_rows(c)
    c.fill(blob("290,660 330,622 560,622 600,662 450,684"), vertical("#94c454", "#4c8840"))
    with c.at(446, 654, 1.04):
        mill(c)
    for x in (340, 552):
        flowering_bush(c, x, 648, 38, 22, ["#fffaf0"], 5)
    for x, y, size, color in ((40, 850, 72, 1), (130, 890, 84, 0), (60, 960, 90, 2), (226, 960, 76, 5),
                              (700, 870, 78, 0), (620, 940, 84, 1), (724, 980, 86, 3)):
        tulip(c, x, y, size, ROWS[color])
    for x, y, span in ((660, 130, 60), (716, 176, 44)):
        gull(c, x, y, span, 8)
    kite(c, 226, 350)
    butterfly(c, 420, 860, 70, "#48b4f0", 18)
