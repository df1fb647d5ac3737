"""A steam train crosses a stone viaduct high in the mountains."""

from ..paint.animals import INK, gull
from ..paint.buildings import IRON, LAMPLIGHT, cottage, masonry, wheel
from ..paint.color import darker, radial, vertical
from ..paint.land import ground, mountains, rings, rock, water
from ..paint.motion import drift, pulse, spin
from ..paint.plants import AUTUMN, SUMMER, grass, meadow, pine, sprig, tree
from ..paint.shapes import along, arc, arch, blob, box, hill, oval, placed, poly, symmetric
from ..paint.skies import cloud, sky

RAIL = 566


def viaduct(c):
    outline = [(-40, RAIL), (800, RAIL), (800, 930)]
    centres = (680, 470, 260, 50)
    for x in centres:
        outline += [(x + 74, 930), *arc(x, 700, 80, 80, 360, 180), (x - 74, 930)]
        c.fill(poly([(x + 58, 930), (x + 60, 690), (x + 30, 626), (x + 90, 640), (x + 90, 930)]), "#6c5060")
    with c.volume(10):
        masonry(c, outline + [(-40, 930)], "#dcae84", 30, 15)
    for x in centres:
        for px, py, angle, _ in along(arc(x, 700, 90, 90, 180, 360), 15):
            c.solid(placed(box(-9, -12, 18, 24), px, py, angle), "#f4dcb4")
        c.solid(box(x + 74, 706, 62, 12), "#f4dcb4")
    with c.raised(5):
        masonry(c, box(-20, RAIL, 800, 18), "#f4dcb4", 44, 18)
    c.line([(-10, RAIL - 1), (770, RAIL - 1)], IRON, 4)
    for points in ("340,584 362,640 356,740", "390,584 376,630 384,680", "150,920 166,840 146,760"):
        sprig(c, points, "#4c9440", 13, 22, 0.4)


def carriage(c, x, color):
    c.line([(x - 20, -30), (x + 190, -30)], IRON, 7)
    c.form(box(x, -122, 172, 96, 6), color, 8)
    c.fill(box(x + 4, -112, 164, 46), "#fff0d0")
    for i in range(4):
        c.fill(arch(x + 13 + i * 39, -107, 29, 36), vertical("#ffb84c", "#ffe8a0"), outline=darker(color), width=2)
    c.line([(x + 10, -48), (x + 162, -48)], "#f2c14e", 3)
    c.solid(blob([(x - 8, -120, True), (x + 86, -138), (x + 180, -120, True)]), "#4c4458")


def engine(c):
    for x, width, height in ((140, 34, 150), (84, 22, 140)):
        c.solid(box(x - width / 2, -height, width, 50, width / 2 - 1), "#f2c14e", 0.45)
    c.form(symmetric("0,-192 27,-192! 26,-178! 14,-160 14,-110! 0,-110", 204), "#3c3448", 6)
    c.solid(box(174, -196, 60, 9, 4), "#f2c14e")
    c.fill(box(50, -120, 190, 76, 22), vertical("#d83430", "#ff8c70", "#d83430", "#8c1c2c", "#5c1428"))
    c.fill(box(190, -121, 52, 78, 14), vertical("#3c3448", "#8c849c", "#3c3448", "#1c1428"))
    for x in (110, 166, 190):
        c.line([(x, -119), (x, -46)], "#f2c14e", 4)
    c.form(box(-30, -156, 88, 116, 4), "#c82c30", 8)
    c.fill(arch(-14, -144, 54, 56), "#ffd880", outline="#f2c14e", width=3)
    for x, y, radius in ((2, -124, 6), (26, -124, 6), (14, -108, 17)):
        c.solid(oval(x, y, radius), "#a86c40")
    c.fill(oval(19, -103, 8, 6), "#f4dcb4")
    for x, y in ((10, -112), (24, -112), (21, -105)):
        c.dot(x, y, 2, INK)
    c.solid(box(-42, -166, 112, 13, 6), "#3c3448")
    c.solid(box(-36, -50, 290, 14), "#3c3448")
    c.solid(poly("232,-40 254,-40 282,-4 232,-4"), "#c82c30")
    c.glow(252, -98, 60, LAMPLIGHT, 0.9)
    c.solid(oval(246, -98, 9, 14), "#fff0b0")


def paint(c):
    sky(c, ["#2c78cc", "#78bcec", "#e4f0e8"], 600)
    cloud(c, 660, 170, 260)
    mountains(c, "-10,300 100,190 240,380 420,290 520,360 660,220 770,330", 640, "#7484b8", "#c4dce8", 330)
    ground(c, "-10,560 160,600 400,680 600,600 770,520", "#6ca494", "#a4c880", "#6ca850")
    for x, y in c.scatter(poly("0,590 400,700 756,560 756,760 0,760"), 80):
        pine(c, x, y, 20 + (y - 540) * 0.2, "#3c7c6c")
    cottage(c, 250, 800, 84, "#fff0d4", "#c8503c")
    lake = hill("-10,860 260,830 470,790 770,850")
    water(c, lake, "#a4e4e4", "#38a4c0", "#1c6c9c")
    with c.reflected(930, box(-10, 930, 780, 90), 0.5):
        viaduct(c)
    for x in (155, 365, 575):
        rock(c, x, 930, 48, 22)
        rings(c, x, 946, 76, 0.16)
    for skyline in ("-10,850 90,900 250,1030", "520,1030 660,930 770,890"):
        bank = ground(c, skyline, "#84b848", "#2c6038")
        grass(c, bank, SUMMER[1:], 300, 24)
        meadow(c, bank, 30, 9)
    pine(c, 30, 920, 340)
    tree(c, 730, 950, 210, AUTUMN)
    for x, y, width, beats in ((250, 210, 260, 1), (430, 250, 200, 2), (552, 282, 110, 4), (602, 322, 64, 6)):
        with c.moving(x, y, pulse(1.1, 1.14, beats), drift(-8, 4, beats)):
            for px, py in c.scatter(oval(x, y - width * 0.08, width * 0.4, width * 0.17, 16), 20):
                c.dot(px, py, width * c.between(0.1, 0.17),
                      radial("#ffffff", "#f0ecf0", "#a4a0cc", centre=(0.38, 0.25), radius=0.85))
    with c.at(360, RAIL - 3, 1.2):
        carriage(c, -222, "#1f7c64")
        carriage(c, -410, "#2c58a0")
        engine(c)
        for x in (-272, -190, -84, 178, 214):
            wheel(c, x, -16, 15, "#e8b84e", 8, 0.2)
        for x in (20, 106):
            with c.moving(x, -37, spin(4)):
                wheel(c, x, -37, 35, "#e4402f", 12)
    gull(c, 620, 70, 60, 6)
