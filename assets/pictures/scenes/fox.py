"""A fox sits among birches and toadstools on an autumn morning."""

from ..paint.animals import blinking_eyes, fur, furry, muzzle, songbird, whiskers
from ..paint.color import darker, vertical
from ..paint.land import ground, rock
from ..paint.motion import drift, sway
from ..paint.plants import AUTUMN, SUMMER, bough, foliage, frond, grass, leaf, pine, sprig, toadstool
from ..paint.shapes import blob, box, limb, oval, steps, symmetric
from ..paint.skies import mist, rays, sky, sun

RUSSET, CREAM, SOOT = "#ea7428", "#fff1dc", "#43262c"


def birch(c, points, width, color="#f6ecdc"):
    trunk = limb(points, width * 1.2, width, width * 0.8)
    with c.volume(width * 0.3):
        c.fill(trunk, color)
        c.brush(trunk, ["#d8c4b0", "#b8a090"], 130, width * 0.5, 2, opacity=0.6)
        c.brush(trunk, ["#3c2c30"], 44, width * 0.6, width * 0.12, -6, opacity=0.85)


def forest(c):
    sky(c, ["#7cc0c4", "#d6e6b8", "#ffe9a8", "#fbd07c"], 620)
    sun(c, 250, 270, 30)
    for color, count, width in (("#d9c48c", 16, 9), ("#b4a478", 9, 15)):
        for x in steps(0, 780, 780 / count):
            x += c.jitter(22)
            c.fill(limb([(x, 640), (x + c.jitter(10), 300), (x + c.jitter(30), -10)], width * 1.3, width * 0.6), color,
                   0.6)
        mist(c, 520, 160, "#ffe6a4", 0.5)
    for x, y, height in ((560, 580, 330), (690, 600, 420), (40, 590, 280)):
        pine(c, x, y, height, "#4f8674")
    for x, y, radius in ((150, 570, 80), (290, 590, 66), (480, 590, 70)):
        foliage(c, x, y, radius, radius * 0.7, ["#b0703c", "#e0a044", "#fadc84"], 9)
    floor = ground(c, "-10,600 200,612 480,596 770,610", "#d6b850", "#8c8c38", "#4c4a2c", "#3a2c2c")
    c.fill(blob("250,612! 330,610! 260,680 330,800 620,900 700,1020! 250,1020! 150,820 170,690"),
           vertical("#f6d88c", "#a8683c"), 0.7)
    grass(c, floor, ["#a8a440", "#6c7c34", "#d0bc58"], 1300, 26)
    c.brush(floor, AUTUMN[1:], 520, 17, 9, 0, 50, 0.95)
    birch(c, "176,690 168,400 190,-20", 30)
    bough(c, "690,352 620,322 540,318", 15, 9, 4)
    birch(c, "690,760 704,400 676,-20", 58)
    birch(c, "44,820 62,400 30,-20", 66)
    for x, y in ((176, 704), (690, 790)):
        foliage(c, x, y, 54, 30, ["#3c4c2c", "#7c8c38", "#d8cc60"], 11)
    rays(c, 190, 120, (48, 58, 69, 82), 800, opacity=0.36)
    for x, y, rx, ry, palette in ((400, 10, 190, 90, AUTUMN[1:]), (660, 80, 170, 140, AUTUMN[:4]),
                                  (90, 50, 190, 120, AUTUMN)):
        foliage(c, x, y, rx, ry, palette, 19)
    sprig(c, "560,150 520,180 470,196", "#e8892c", 6, 36, 0.32)
    songbird(c, 598, 314, 78, flip=True)


def tail(c):
    with c.moving(50, -40, sway(5)), furry(c, limb("40,-36 140,-44 196,-120 178,-230", 50, 104, 112, 14), RUSSET,
                                           (60, 20), 22):
        fur(c, blob("140,-176 180,-160 228,-166 214,-210 174,-250! 160,-212"), CREAM, -100, 22)


def body(c):
    with furry(c, symmetric("0,-260 56,-240 76,-160 108,-80 104,-16 0,-4"), darker(RUSSET, 0.05), (0, -330), 17, 26):
        for side in (-1, 1):
            fur(c, oval(side * 84, -4, 30, 13), SOOT, 90, 8)
    for side in (-1, 1):
        with furry(c, limb(f"{side * 40},-150 {side * 31},-70 {side * 27},0", 46, 32, 28), RUSSET, 90, 11, 9):
            fur(c, limb(f"{side * 30},-52 {side * 27},0", 32, 29), SOOT, -90, 13)
            c.fill(oval(side * 29, 6, 22, 14), SOOT)
    with furry(c, symmetric("0,-250 52,-236 60,-180 34,-126 0,-92!"), CREAM, (0, -300), 20, 12):
        c.shadow(0, -226, 62, 30, 0.4)


def head(c):
    for flip in (False, True):
        with c.at(0, 0, flip=flip), furry(c, blob("18,-62! 48,-116 88,-152! 98,-90 80,-30!"), RUSSET, -65, 10, 9):
            fur(c, blob("62,-128! 88,-152! 96,-112!"), SOOT, 110, 9)
            c.fill(blob("40,-60! 58,-98 80,-118! 84,-84 74,-44!"), "#8c4038")
            fur(c, blob("42,-58! 62,-88! 72,-46!"), CREAM, -60, 14)
    with furry(c, symmetric("0,-78 52,-68 84,-28 116,16! 72,48 28,68 0,76"), RUSSET, (0, 30), 13, 15):
        fur(c, symmetric("0,44 14,36 30,12 62,0 116,16! 72,49 28,69 0,77"), CREAM, (0, 10), 12)
        for side in (-1, 1):
            c.fill(oval(side * 36, -36, 11, 6, side * 15), "#ffd0a0", 0.8)
            c.glow(side * 62, 24, 22, "#ff8c7a", 0.5)
    muzzle(c, 40, 14)
    whiskers(c, 26, 48, 62, "#7a5448")
    blinking_eyes(c, 39, -8, 13, "#a85a1c")


def paint(c):
    forest(c)
    with c.at(400, 742, 1.06):
        c.shadow(50, 4, 230, 36, 0.7)
        tail(c)
        body(c)
        with c.at(0, -296, 1.05, -7):
            head(c)
    grass(c, box(270, 748, 320, 26), ["#a8a440", "#6c7c34", "#d0bc58"], 150, 24)
    rock(c, 610, 900, 96, 62)
    foliage(c, 596, 856, 62, 20, SUMMER[1:], 8)
    for points in ("770,1010 740,890 660,810", "760,1020 680,950 560,950", "-10,1000 30,880 110,820",
                   "0,1020 80,950 190,950"):
        frond(c, points, "#4c8444", 52)
    for x, y, height, lean in ((206, 830, 130, -7), (276, 850, 76, 10), (140, 868, 58, -12)):
        toadstool(c, x, y, height, lean=lean)
    for x, y, angle, color in ((330, 960, -20, "#f0a830"), (470, 930, 160, "#c8382c"), (440, 990, -50, "#e87a26"),
                               (400, 850, 10, "#f7c84c")):
        leaf(c, x, y, 70, angle, color, 0.33)
    for x, y, color, phase in ((230, 330, "#d8482c", 0), (420, 196, "#e06a26", 0.3), (600, 410, "#f7b23c", 0.6)):
        with c.moving(x, y, sway(28, 2, phase), drift(22, 10)):
            leaf(c, x, y, 40, 30 + phase * 160, color, 0.34)
