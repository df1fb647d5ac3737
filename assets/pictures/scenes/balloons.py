"""Hot-air balloons rise over a patchwork valley at sunrise."""

import math

from ..paint.animals import INK, gull
from ..paint.buildings import bunting, cottage, masonry
from ..paint.color import SHADE, darker, fade, lighter, mix, ramp, vertical
from ..paint.land import ground, mountains, water
from ..paint.motion import drift, sway
from ..paint.plants import AUTUMN, SUMMER, grass, meadow, tree
from ..paint.shapes import along, box, curve, limb, oval, petal, poly, star, symmetric
from ..paint.skies import cloud, sky, sun, wisps

ENVELOPE = "0,-130 58,-118 98,-72 104,-16 78,44 40,96 24,122! 0,125"
FIELDS = ["#9cc24c", "#e8c850", "#5c9c48", "#c8d468", "#d89a48", "#7ab45c", "#b48ad0"]


def passenger(c, x, color, ear_height):
    for side in (-1, 1):
        c.solid(oval(x + side * 6, 141 - ear_height / 2, 3.6, ear_height, side * 12), color)
    c.solid(oval(x, 150, 10.5, 10), color, 0.2)
    for side in (-1, 1):
        c.dot(x + side * 4, 148, 1.3, INK)
    c.dot(x, 152, 1.5, "#b0484c")


def balloon(c, x, y, scale, colors, beats=1):
    envelope = symmetric(ENVELOPE)
    with c.moving(x, y, drift(7 * scale, 5, beats), sway(1.6, 1, x / 100)), c.at(x, y, scale):
        for rope in (-22, -9, 9, 22):
            c.line([(rope, 120), (rope, 162)], "#5a3c30", 1)
        with c.volume(26, strength=0.5):
            for i, share in enumerate((1, 0.9, 0.7, 0.44, 0.15)):
                c.fill([(px * share, py) for px, py in envelope], colors[i % len(colors)], outline=fade(SHADE, 0.25),
                       width=0.7)
            with c.clip(envelope):
                c.line("-106,-2 0,20 106,-2", "#20607c", 20)
                for px, py, _, _ in along(curve("-92,2 0,20 92,2"), 9):
                    c.fill(star(px, py, 7), "#ffe08a")
                c.line("-40,108 0,116 40,108", "#20607c", 16)
            c.glow(-38, -62, 56, "#fffbe0", 0.55)
        bunting(c, "-78,44 0,70 78,44", ["#fff4dc", "#48b0b0", "#ffd040"], 11, 11)
        c.glow(0, 126, 30, "#ffc040", 0.9)
        c.fill(petal(0, 138, 20, -90, 0.22), "#fff6c0")
        passenger(c, -11, "#fff4ea", 10)
        passenger(c, 11, "#b87844", 4)
        masonry(c, poly("-25,160 25,160 20,190 -20,190"), "#c48a48", 7, 4)
        c.solid(box(-27, 157, 54, 6, 3), "#8a5230")
        for side in (-1, 1):
            c.solid(oval(side * 26, 177, 5, 7), "#e8d0a0")


def patchwork(c):
    def corner(column, row):
        depth = row / 6
        x = 378 + (column - 5) * (85 + 130 * depth) + 60 * math.sin(row * 1.3)
        return x, 640 + 390 * depth ** 1.45 + (8 + 26 * depth) * math.sin(x / 130 + row * 0.7)

    for row in range(7):
        for column in range(-1, 11):
            corners = [corner(column, row), corner(column + 1, row), corner(column + 1, row + 1),
                       corner(column, row + 1)]
            color = mix(c.pick(FIELDS), "#d8d0b8", max(0, 0.5 - row * 0.16))
            c.fill(corners, vertical(lighter(color, 0.2), darker(color, 0.1)))
            for start, end in zip(along(corners[:2], 9), along(corners[:1:-1], 9)):
                c.line([start[:2], end[:2]], darker(color), 0.6 + row * 0.5, 0.35)
            for x, y, _, _ in along(corners[:2], 12):
                c.fill(oval(x, y + c.jitter(2), 4 + row * 1.5, c.between(2, 3) + row),
                       ramp(["#8ca890", "#2f6a40"], row / 3 + c.jitter(0.2)))


def paint(c):
    sky(c, ["#3f7cc4", "#7db8e0", "#f6d0c0", "#ffd48c"], 620)
    sun(c, 190, 528, 34)
    for x, y, width in ((110, 130, 300), (690, 420, 260), (560, 70, 220), (40, 400, 200)):
        cloud(c, x, y, width, "#fff2e0", "#c4a4cc")
    wisps(c, 300, 490, 300, "#fff0d0")
    mountains(c, "-10,570 70,530 190,580 330,548 450,575 620,470 700,530 770,500", 670, "#8a84c0", "#f4d4b8", 525)
    ground(c, "-10,620 150,606 400,632 620,612 770,626", "#a8b49c", "#c0c894")
    patchwork(c)
    river = limb("330,640 400,672 300,716 400,790 330,880 420,1030", 5, 16, 30, 52, 80, 130)
    c.fill(river, "#e8dca8", outline="#e8dca8", width=7)
    water(c, river, "#ffe8c0", "#7cc0dc", "#3484b8")
    for x, y, height in ((200, 730, 56), (690, 740, 64), (730, 756, 76), (470, 770, 60), (60, 790, 90)):
        tree(c, x, y, height)
    for x, y, width, roof in ((540, 770, 62, "#c8503c"), (620, 800, 78, "#4c6c9c"), (540, 860, 104, "#d86a38"),
                              (180, 850, 96, "#b8443c")):
        cottage(c, x, y, width, "#fff0d4", roof)
    tree(c, 690, 960, 190, AUTUMN)
    slope = ground(c, "-10,890 120,910 260,970 330,1030", "#7cb048", "#2c6038")
    grass(c, slope, SUMMER[1:], 500, 26)
    meadow(c, slope, 50, 9)
    for x, y in ((190, 272), (250, 290)):
        gull(c, x, y, 44, -10)
    balloon(c, 236, 196, 0.27, ["#f070a0", "#fff0d0"])
    balloon(c, 660, 215, 0.52, ["#7a54b8", "#ffd860"], 2)
    balloon(c, 215, 400, 0.42, ["#2ca08c", "#f4f4d0"], 2)
    balloon(c, 440, 350, 1.48, ["#e4402f", "#fff0d0", "#f7a82c", "#fff0d0"])
