"""A pagoda and a red bridge in cherry blossom time."""

from ..paint.animals import INK, fur
from ..paint.buildings import IRON, LAMPLIGHT, fence, masonry, plaster, window
from ..paint.color import SHADE, darker, fade, lighter, vertical
from ..paint.land import ground, mountains, rings, rock, water
from ..paint.motion import drift, sway
from ..paint.plants import BLOSSOM, SUMMER, bough, flower, flowering_bush, foliage, grass, pine, tree
from ..paint.shapes import along, arch, blob, box, curve, limb, oval, placed, poly, steps, symmetric
from ..paint.skies import cloud, sky, wisps

LACQUER, TILES = "#d43c30", "#34586c"
SHORE = 716


def storey(c, y, half, height):
    plaster(c, box(-half, y - height, 2 * half, height), "#fbe8c8")
    for share in (-1, -0.36, 0.36, 1):
        c.solid(box(share * half - 4, y - height, 8, height), LACQUER)
    window(c, 0, y - height * 0.66, half * 0.46, height * 0.6, True, "#8c2c28")
    c.fill(box(-half - 4, y - height, 2 * half + 8, height * 0.6), vertical(fade(SHADE, 0.65), fade(SHADE, 0)))
    fence(c, [(-half - 12, y), (half + 12, y)], int(half / 6), 17, LACQUER)
    eave, reach = y - height, half + 62
    c.fill([(-reach + 10, eave - 10), (reach - 10, eave - 10), (half, eave + 14), (-half, eave + 14)], "#8c2428")
    roof = symmetric([(0, eave - 44), (half * 0.6, eave - 44, True), (half + 14, eave - 24), (reach, eave - 22, True),
                      (half + 20, eave - 1), (0, eave + 3)])
    c.fill(roof, vertical(darker(TILES), lighter(TILES, 0.25)))
    with c.clip(roof):
        for share in steps(-1, 1.01, 0.07):
            c.line([(share * half * 0.7, eave - 46), (share * reach, eave + 4)], darker(TILES, 0.55), 1.6, 0.7)
    c.line(curve([(-reach, eave - 22), (-half - 20, eave - 1), (0, eave + 3), (half + 20, eave - 1),
                  (reach, eave - 22)]), "#f2c14e", 3)
    for side in (-1, 1):
        c.glow(side * (reach - 8), eave + 4, 22, LAMPLIGHT, 0.7)
        c.line([(side * (reach - 8), eave - 16), (side * (reach - 8), eave)], IRON, 1)
        c.solid(oval(side * (reach - 8), eave + 5, 6, 8), "#ffb43c")


def pagoda(c):
    masonry(c, poly("-120,-4 120,-4 134,34 -134,34"), "#a8a0a8")
    for level in range(4):
        storey(c, -level * 104, 88 - level * 13, 72)
    c.line([(0, -424), (0, -506)], "#c8902c", 5)
    for ring in range(5):
        c.solid(oval(0, -436 - ring * 12, 14 - ring * 1.6, 4), "#f2c14e")
    c.solid(oval(0, -508, 6, 8), "#f2c14e")


def bridge(c):
    deck = curve("70,730 160,680 250,668 340,686 410,730")
    for x, y, _, _ in list(along(deck, 5))[1:-1:2]:
        c.solid(box(x - 6, y, 12, 744 - y), darker(LACQUER, 0.4))
    c.line(placed(deck, 0, 6), darker(LACQUER, 0.45), 16)
    for rise, width in ((0, 10), (20, 4), (38, 7)):
        c.line(placed(deck, 0, -rise), LACQUER, width)
    for x, y, _, _ in along(deck, 8):
        c.solid(box(x - 4, y - 46, 8, 50), LACQUER)
        c.solid(oval(x, y - 49, 5, 6), "#f2c14e")


def stone_lantern(c):
    stone = "#6c6880"
    c.shadow(8, 0, 70, 12)
    for part in (box(-38, -16, 76, 18, 4), box(-14, -76, 28, 62), box(-36, -90, 72, 16, 4), box(-25, -132, 50, 42),
                 symmetric("0,-166 20,-150 60,-138! 46,-128! 0,-128"), oval(0, -172, 9)):
        c.solid(part, stone, 0.4)
    c.glow(0, -110, 40, LAMPLIGHT, 0.6)
    c.fill(arch(-13, -125, 26, 30), "#fff0b0")


def crane(c):
    rings(c, 0, 0, 70)
    for leg in ("-4,-96 -8,-50 -4,0", "12,-96 22,-54 12,0"):
        c.line(poly(leg), "#4c3c44", 3.5)
    fur(c, oval(52, -108, 26, 18, 40), "#34304c", 50, 20)
    c.solid(limb("-30,-130 -48,-166 -36,-206 -46,-232", 26, 14, 12), "#34304c")
    c.form(blob("-42,-136 -6,-152 44,-134 62,-104! 10,-92 -30,-106"), "#fffaf4", 9)
    c.dabs([(x, y, 30, 2, 24, "#b4b0cc") for x, y in c.scatter(oval(4, -126, 26, 12), 12)])
    c.solid(poly("-56,-240 -98,-226 -56,-229"), "#e8b850")
    c.solid(oval(-48, -235, 13, 10), "#fffaf4")
    c.fill(oval(-51, -243, 8, 4), "#e42c34")
    c.dot(-52, -235, 2, INK)


def paint(c):
    sky(c, ["#6c94dc", "#b4c4ec", "#ffd0d0", "#ffe8c0"], 600)
    c.glow(680, 226, 200, "#ffd8b0", 0.8)
    c.dot(680, 226, 52, vertical("#ff9468", "#f0505c"))
    wisps(c, 690, 262, 160, "#fff0e4", 0.8)
    mountains(c, "-60,580 110,470 250,310 400,470 560,580", 620, "#6c7cc0", "#f4d8dc", 410)
    cloud(c, 140, 500, 240, shade="#d8b4d4", height=0.2)
    cloud(c, 600, 90, 240, shade="#c4b0dc")
    ground(c, "-10,600 200,590 480,570 770,540", "#8cb4a4", "#78ac6c", bottom=SHORE + 10)
    for x in steps(0, 780, 56):
        tree(c, x, 650 + c.jitter(10), c.between(70, 110),
             c.pick([BLOSSOM[1:], BLOSSOM[2:], ["#4c8470", "#84b47c", "#d0e4a0"]]))
    pond = box(-10, SHORE, 780, 300)
    water(c, pond, "#c4d4e8", "#6ca4cc", "#2c608c")
    with c.reflected(SHORE + 12, pond, 0.55):
        pine(c, 716, 700, 330)
        with c.at(506, 660, 1.02):
            pagoda(c)
        for x, y, rx in ((420, 714, 44), (500, 718, 40), (590, 714, 50), (700, 716, 60), (40, 720, 66)):
            rock(c, x, y, rx, 26)
        for x, color in ((380, "#f0508c"), (650, "#c468e0")):
            flowering_bush(c, x, 684, 52, 28, [color, lighter(color)], 6)
        bridge(c)
    c.brush(pond, BLOSSOM[2:], 90, 13, 6, 0, 30, 0.9)
    bank = ground(c, "440,1030 560,940 770,890", "#7cb454", "#2c6040")
    grass(c, bank, SUMMER[1:], 400, 28)
    with c.at(666, 962, 1.05):
        stone_lantern(c)
    for x in (30, 70, 116):
        grass(c, oval(x, 1016, 30, 8), SUMMER[1:4], 24, 170)
        flower(c, x + 6, 880 + c.jitter(30), 26, "#7c54d8", 3)
    with c.at(290, 966, 0.9, flip=True):
        crane(c)
    for points, width in (("-30,300 90,200 200,150 370,130", 34), ("60,220 130,260 200,256", 14),
                          ("120,180 150,80 250,20", 16)):
        bough(c, points, width, width * 0.6, 4, color="#54343c")
    for x, y, radius in ((40, 60, 110), (200, 40, 90), (330, 96, 62), (30, 190, 60), (176, 232, 46), (230, 140, 50)):
        foliage(c, x, y, radius * 1.2, radius * 0.8, BLOSSOM[1:], 14)
        for px, py in c.scatter(oval(x, y, radius * 1.2, radius * 0.8), radius // 6):
            flower(c, px, py, c.between(11, 17), c.pick(BLOSSOM[3:]), 5, "#e8608c")
    for beats in (1, 2):
        with c.moving(378, 400, drift(22, 10, beats), sway(2, 1)):
            c.brush(box(100, 220, 600, 420), BLOSSOM[2:], 20, 14, 8, 30, 80, 1)
