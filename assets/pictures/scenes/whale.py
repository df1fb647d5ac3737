"""A whale swims through the night sky with a village on its back."""

from ..paint.animals import eye
from ..paint.buildings import LAMPLIGHT, cottage, masonry, shade_side, shingles, window
from ..paint.color import lighter, tones, vertical
from ..paint.land import mountains
from ..paint.motion import blink, sway
from ..paint.plants import BLOSSOM, meadow, pine, tree
from ..paint.shapes import along, arc, blob, box, curve, oval, placed, poly, star
from ..paint.skies import cloud, sky, sparkle, stars

BLUE = "#3c78c0"
FLUKES = "196,-10 206,-80 160,-120 140,-176! 200,-160 234,-128! 262,-168 318,-180! 304,-118 254,-76 244,-10"


def whale(c):
    with c.moving(216, -30, sway(6)):
        c.form(blob(FLUKES), BLUE, 12)
    body = blob("-262,10 -236,-76 -130,-122 0,-104 110,-40 176,-20 208,-62 250,-56 236,30 140,116 -20,156 -180,124")
    with c.volume(28, "#141450"), c.clip(body):
        c.fill(body, vertical(lighter(BLUE, 0.12), BLUE))
        c.brush(body, tones(BLUE), 260, 44, 4, 8)
        c.fill(blob("-280,20! -190,54 -110,50 0,90 150,76 250,10! 200,200! -280,200!"), "#e8ecf4")
        for drop in range(16, 100, 16):
            c.line(placed(curve("-280,20 -190,54 -100,56 0,90 150,76"), 0, drop), "#8c9cc8", 2.4)
        c.speckle(oval(40, -10, 130, 44, 16), ["#c4e4ff"], 46, 3.6, 0.8)
    c.line("-260,28 -190,54 -130,52 -106,36", "#1c2c68", 4)
    c.glow(-96, 26, 30, "#ff94b4", 0.7)
    with c.moving(-130, 8, blink()):
        eye(c, -130, 4, 14, "#3c4c9c")
    with c.moving(-20, 70, sway(9)):
        c.form(blob("-50,64 4,60 50,130 72,204! -10,164"), BLUE, 11)


def village(c):
    turf = blob("-216,-92! -130,-134 0,-118 96,-52! 40,-66 -20,-84 -110,-96")
    pine(c, -190, -100, 84, "#2c8470")
    tree(c, 56, -76, 92, BLOSSOM)
    tower = poly("-72,-250 -32,-250 -26,-110 -78,-110")
    masonry(c, tower, "#f0dcc4", 14, 9)
    shade_side(c, tower)
    shingles(c, poly("-84,-246 -52,-322 -20,-246"), "#d0485c", 9)
    window(c, -52, -232, 16, 26, True, "#6a4030", arched=True)
    c.line([(-52, -320), (-52, -346)], "#f2c14e", 2)
    c.fill(poly("-52,-346 -24,-339 -52,-332"), "#f2c14e")
    c.solid(turf, "#58ac68")
    cottage(c, -122, -116, 92, "#ffd890", "#c84c44", lit=True)
    cottage(c, -4, -100, 80, "#f8c4c4", "#4c54a0", lit=True)
    meadow(c, turf, 26, 4)
    rope = curve("-110,-96 -50,-40 20,-22 96,-52")
    c.line(rope, "#ffe4b8", 2)
    for (x, y, _, _), color in zip(list(along(rope, 7))[1:], ("#ff6c5c", "#ffd040", "#68e0b0", "#ff9c40", "#f890d0")):
        c.glow(x, y + 14, 32, LAMPLIGHT, 0.6)
        c.solid(oval(x, y + 14, 11, 13), color)


def paint(c):
    c.light_from("left", "#fff0d0")
    sky(c, ["#141450", "#3c2c84", "#8c4ca4", "#f08ca0", "#ffc898"], 900)
    for x, y, _, _ in along(curve("300,-20 520,160 780,260"), 14):
        c.glow(x + c.jitter(30), y + c.jitter(30), c.between(60, 120), c.pick(["#8c6cf0", "#48b4f0", "#f07cd0"]), 0.26)
    stars(c, box(0, 0, 756, 700), 380)
    c.glow(196, 200, 170, "#fff0b8", 0.5)
    c.solid(blob("214,136! 150,152 130,206 166,258 250,238! 196,228 180,180"), "#ffe898", 0.2)
    c.solid(oval(650, 200, 36), "#f8a468", 0.45)
    c.line(placed(arc(0, 0, 64, 15, -54, 234), 650, 200, -18), "#ffe4b8", 6)
    c.dabs([(470, 110, 190, 5, -156, "#fff4d0")], 0.7)
    sparkle(c, 470, 110, 16)
    for x, y, width in ((60, 640, 260), (720, 700, 280)):
        cloud(c, x, y, width, "#f8bcd4", "#8458ac")
    mountains(c, "-10,860 120,790 260,870 430,820 560,880 680,800 770,850", 960, "#6c54a4", "#f4b4b4", 830, "#ffe0e0")
    for x, y, width in ((380, 950, 380), (90, 980, 400), (690, 990, 400), (380, 1050, 460)):
        cloud(c, x, y, width, "#ffe8dc", "#c484bc")
    with c.at(430, 530, 1.04, -4):
        whale(c)
        village(c)
    for x, y, drop, beats in ((250, 664, 80, 2), (340, 690, 110, 3), (580, 640, 120, 2)):
        with c.moving(x, y, sway(6, beats)):
            c.line([(x, y), (x, y + drop)], "#ffe4b8", 1.6)
            c.glow(x, y + drop + 14, 62, "#ffe070", 0.7)
            c.solid(star(x, y + drop + 16, 25, 5, 0.5), "#ffd848")
