"""An owl and her chick keep watch from a lantern-lit branch under the full moon."""

from ..paint.animals import blinking_eyes, butterfly, firefly, fur, furry
from ..paint.buildings import cottage, lantern
from ..paint.color import darker, fade, lighter, radial, tones, vertical
from ..paint.land import ground
from ..paint.motion import drift, flicker, sway
from ..paint.plants import bough, foliage, grass, meadow, pine, sprig
from ..paint.shapes import blob, bounds, box, oval, petal, steps, symmetric
from ..paint.skies import cloud, moon, sky, stars

NIGHT_LEAVES = ["#0e1c38", "#153c50", "#226464", "#4c9880", "#a4d4a8"]


def feathers(c, area, color, size):
    """Rows of overlapping round feathers."""
    left, top, right, bottom = bounds(area)
    with c.clip(area):
        for row, y in enumerate(steps(bottom, top - size, -size * 0.62)):
            for x in steps(left - row % 2 * size / 2, right + size, size):
                shade = c.pick(tones(color, 0.1))
                c.fill(oval(x + c.jitter(2), y, size * 0.56, size * 0.7),
                       vertical(darker(shade, 0.2), shade, lighter(shade)),
                       outline=fade(darker(color, 0.5), 0.5), width=1)
                c.fill(petal(x, y + size * 0.2, size * 0.34, 90, 0.22), darker(color, 0.55))


def wing(c, color):
    with c.volume(10):
        for i in range(5):
            c.solid(petal(104 - i * 7, -170 + i * 6, 170 - i * 12, 86 + i * 3, 0.13), darker(color, 0.3 - i * 0.05))
        feathers(c, blob("84,-214 120,-180 130,-116 104,-84 76,-120 68,-180"), color, 19)


def owl(c, color, breast):
    for angle in (72, 108, 90):
        c.solid(petal(0, -30, 110, angle, 0.2, blunt=True), darker(color, 0.3))
    with furry(c, symmetric("0,-260 84,-220 112,-130 84,-36 0,-2"), color, 90, 16, 24):
        feathers(c, oval(0, -108, 80, 100), breast, 25)
        c.shadow(0, -190, 110, 34, 0.6)
    for flip in (False, True):
        with c.at(0, 0, flip=flip):
            wing(c, color)
            for toe in (-12, 0, 12):
                c.solid(oval(36 + toe, 2, 6.5, 16, -toe), "#f0b040")
    with c.at(0, -264):
        with furry(c, symmetric("0,-70 50,-72 104,-108! 100,-50 108,8 72,60 0,74"), color, (0, 10), 13, 16):
            for side in (-1, 1):
                c.dot(side * 44, 2, 55, darker(color, 0.4))
            for side in (-1, 1):
                fur(c, oval(side * 44, 3, 47), "#fbe8c8", (side * 44, 3), 12)
                c.glow(side * 42, 2, 46, "#b8702c", 0.9)
            fur(c, blob("-62,-58! 0,-62 62,-58! 20,-36 0,0! -20,-36"), color, -90, 10)
            c.speckle(oval(0, -50, 40, 14), ["#fbe8c8"], 16, 2.4)
        c.solid(symmetric("0,8 12,20 0,52!"), "#f0a030", 0.4)
        blinking_eyes(c, 43, 2, 27, "#ffb420")


def paint(c):
    c.light_from("right", "#e4f0ff")
    sky(c, ["#121848", "#24347c", "#40589c", "#7c80b4"], 860)
    stars(c, box(0, 0, 756, 760), 260)
    moon(c, 580, 270, 118)
    cloud(c, 690, 420, 280, "#c4ccf0", "#4c589c", 0.24)
    ground(c, "-10,800 200,810 480,770 770,800", "#48589c", "#2c3c78")
    for x in steps(120, 780, 34):
        pine(c, x + c.jitter(12), 868 + c.jitter(14), c.between(60, 120), "#2c4478")
    ground(c, "-10,870 300,862 560,880 770,860", "#2c5470", "#101c38")
    for x, y, width in ((470, 910, 90), (640, 940, 130)):
        cottage(c, x, y, width, "#8088b8", "#3c3468", lit=True)
    grass(c, box(0, 960, 756, 60), NIGHT_LEAVES[1:4], 500, 36)
    meadow(c, box(300, 960, 456, 48), 24, 7, ["#b4c4ff", "#e4d8ff"])
    bough(c, "90,330 200,200 380,110", 50, 28, 12, color="#54404c")
    bough(c, "60,720 240,664 460,654 640,620 770,560", 76, 54, 42, 28, 16, color="#74544c")
    bough(c, "50,1060 76,700 60,360 90,-40", 220, 150, 136, 140, color="#5c4248")
    c.fill(oval(76, 500, 34, 52), radial("#ffb850", "#8c4424", "#201428"), outline="#8a6858", width=8)
    for x, y, rx, ry in ((330, 40, 190, 90), (80, 70, 190, 150), (230, 930, 130, 90)):
        foliage(c, x, y, rx, ry, NIGHT_LEAVES, 24)
    for points in ("640,620 690,650 730,700", "690,596 690,540 650,500", "220,190 230,240 200,290",
                   "200,680 190,740 230,790"):
        sprig(c, points, "#3c8c78", 7, 46, 0.3)
    with c.at(408, 634, 1.04):
        owl(c, "#a06c44", "#f4d8a8")
    with c.at(216, 644, 0.42, -8):
        owl(c, "#c8a484", "#fff0dc")
    with c.moving(600, 640, sway(7)):
        c.line([(600, 618), (600, 668)], "#d8b888", 3)
        lantern(c, 600, 662, 112)
    butterfly(c, 226, 384, 74, "#b4f0c8", 24)
    for beats, spots in ((1, ((330, 190), (340, 790), (700, 770))),
                         (2, ((190, 440), (470, 740), (380, 850), (560, 500)))):
        with c.moving(378, 600, drift(14, 9, beats), flicker(0.35, 2 + beats)):
            for x, y in spots:
                firefly(c, x, y, 22)
