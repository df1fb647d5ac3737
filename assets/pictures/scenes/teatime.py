"""Still life: a blue teapot, a strawberry cake and lemons on a checked cloth."""

import math

from ..paint.buildings import IRON, shade_side, wood
from ..paint.color import SHADE, fade, radial, tones, vertical
from ..paint.motion import flicker, pulse, sway
from ..paint.plants import SUMMER, flower, foliage, leaf, rose, spire_flower, sprig
from ..paint.shapes import along, arc, blob, box, curve, limb, oval, steps, symmetric
from ..paint.skies import steam

CHINA, COBALT = "#fdf8ee", "#2c58b0"


def tablecloth(c):
    cloth = box(-10, 580, 780, 440)
    c.fill(cloth, "#fff0dc")
    for i in range(-9, 10):
        c.fill([(378 + i * 64, 580), (410 + i * 64, 580), (438 + i * 120, 1020), (378 + i * 120, 1020)], "#e0484c",
               0.36)
    for i in range(8):
        c.fill(box(-10, 586 + 30 * i + 4.2 * i * i, 780, 14 + 4.2 * i), "#e0484c", 0.36)
    c.brush(cloth, ["#ffffff", "#b8606c"], 900, 30, 1, opacity=0.25)
    c.fill(cloth, vertical(fade(SHADE, 0.35), fade(SHADE, 0), fade(SHADE, 0), fade(SHADE, 0.2)))


def saucer(c, x, y, radius):
    c.shadow(x + 14, y + 12, radius * 1.25, radius * 0.4)
    c.solid(oval(x, y, radius, radius * 0.3), CHINA, 0.2)
    c.line(arc(x, y, radius * 0.9, radius * 0.26, 0, 360), COBALT, 3)


def teapot(c):
    c.shadow(30, 0, 190, 32, 0.7)
    c.form(limb("96,-160 166,-166 176,-100 106,-50", 24, 20, 20), COBALT, 6)
    c.form(limb("-90,-62 -146,-92 -160,-150 -192,-180", 62, 42, 28, 22), COBALT, 10)
    c.fill(oval(-194, -184, 13, 6, -25), "#18285c", outline="#f2c14e", width=2.5)
    c.solid(box(-64, -16, 128, 20, 8), "#e8b84e")
    with c.volume(30, "#141448", 0.55):
        c.fill(symmetric("0,-204 66,-196! 116,-150 124,-84 72,-10! 0,-4"), COBALT)
        c.fill(oval(0, -102, 80, 64), CHINA, outline="#f2c14e", width=5)
        for points in ("0,-96 -34,-100 -60,-120", "0,-96 30,-84 58,-98"):
            sprig(c, points, "#5c9c58", 5, 22)
        rose(c, -8, -106, 30, "#f06c84")
        rose(c, 30, -126, 16, "#ffc040")
        for x, y, _, _ in along(curve("-92,-172 0,-176 92,-172"), 12):
            c.dot(x, y, 3.5, CHINA)
    c.fill(limb("-78,-168 -102,-136 -108,-102", 3, 11, 3), "#ffffff", 0.6)
    c.form(symmetric("0,-238 44,-226 70,-196! 0,-188"), COBALT, 9)
    c.line("-70,-196 0,-188 70,-196", "#f2c14e", 5)
    c.solid(oval(0, -248, 16), "#f2c14e", 0.45)


def teacup(c):
    saucer(c, 0, 0, 108)
    c.shadow(10, 0, 66, 16)
    c.form(limb("60,-74 100,-74 92,-38 46,-26", 11), CHINA, 4)
    with c.volume(16):
        c.fill(symmetric("0,-90 72,-90! 62,-36 30,0! 0,4"), CHINA)
        for x, y in ((-40, -48), (0, -36), (40, -48)):
            flower(c, x, y, 16, "#4c7cd0")
    c.fill(oval(0, -90, 72, 20), "#e8dccc", outline="#e8b03c", width=4)
    c.fill(oval(0, -86, 62, 14), radial("#e89434", "#9c4418"))


def strawberry(c, x, y, size, angle=0):
    with c.at(x, y, size / 50, angle):
        berry = symmetric("0,-22 20,-18 20,6 0,28")
        c.solid(berry, "#e82c3c", 0.4)
        c.speckle(oval(0, 0, 16, 19), ["#ffe8a0"], 16, 1.3)
        c.dabs([(0, -22, 17, 7, turn, "#3c8c3c") for turn in (-80, 0, 45, 100, 150, 190)])


def cake(c):
    saucer(c, 0, 0, 146)
    for y, color in ((0, "#e8ac5c"), (-26, "#d8384c"), (-33, "#fff4e4"), (-46, "#f0bc6c")):
        layer = arc(0, y - 8, 112, 30, 0, 180) + [(-112, -100), (112, -100)]
        c.fill(layer, color)
        c.speckle(layer, tones(color, 0.25), 110, 1.5)
    shade_side(c, arc(0, -8, 112, 30, 0, 180) + [(-112, -100), (112, -100)])
    with c.volume(7):
        c.fill(oval(0, -104, 116, 34), "#ffc4d0")
        for x, y, _, _ in along(arc(0, -102, 106, 28, 0, 180), 12):
            c.fill(limb([(x, y), (x, y + c.between(12, 34))], 24, 15), "#ffc4d0")
    for x, y, _, _ in sorted(along(arc(0, -108, 84, 20, 10, 325), 8), key=lambda spot: spot[1]):
        c.solid(oval(x, y, 22, 11), "#fffaf0", 0.15)
        strawberry(c, x, y - 18, 36, c.jitter(20))


def lemon(c, x, y, angle):
    c.shadow(x + 12, y + 32, 66, 16)
    with c.at(x, y, angle=angle), c.volume(14, "#a04c10"):
        c.fill(blob("-58,0 -44,-14 -10,-36 34,-24 56,0 36,22 0,36 -42,16"), "#ffd830")
        c.speckle(oval(0, 0, 44, 30), ["#e8a820", "#fff4a0"], 70, 1.1)


def bouquet(c):
    c.shadow(650, 622, 110, 18)
    c.form(symmetric("0,440 44,440! 36,480 68,550 44,620! 0,626", 630), "#e89c3c", 22)
    c.line("566,540 630,556 694,540", "#fff0d0", 8)
    for tip in ("500,300", "750,300", "740,450", "570,190"):
        sprig(c, f"630,440 {tip}", "#4c8c54", 8, 46)
    for x, lean in ((610, 20), (640, 60), (600, -90)):
        spire_flower(c, x, 420, 260, "#8c6cd8", lean)
    foliage(c, 630, 370, 100, 74, SUMMER, 22)
    for x, y, radius, color in ((610, 290, 42, "#fff0d8"), (690, 340, 46, "#f47c98"), (560, 362, 40, "#ffb050"),
                                (632, 390, 50, "#e0405c")):
        rose(c, x, y, radius, color)
    for x, y in ((706, 418), (676, 268), (556, 430)):
        flower(c, x, y, 27, "#fffaf0", 12)


def paint(c):
    wood(c, box(-10, -10, 780, 600), "#6ca494", 76, upright=True)
    c.glow(200, 240, 460, "#fff4c0", 0.55)
    with c.raised(10):
        for x, radius, color in ((90, 62, "#e8a838"), (240, 76, COBALT), (396, 58, "#d8505c")):
            c.solid(oval(x, 240 - radius, radius), CHINA, 0.2)
            c.line(arc(x, 240 - radius, radius * 0.62, radius * 0.62, 0, 360), color, 3)
            border = along(arc(x, 240 - radius, radius * 0.8, radius * 0.8, 0, 345), 24)
            c.dabs([(px, py, 13, 8, angle + 35, color) for px, py, angle, _ in border])
            flower(c, x, 240 - radius, radius * 0.42, color, 8, squash=1)
        wood(c, box(-10, 238, 490, 20), "#a86c3c")
        c.line([(70, 258), (70, 300)], IRON, 3)
        c.solid(limb("70,300 70,380", 12), "#8c5434")
        c.solid(oval(70, 424, 52), "#e08444", 0.45)
        c.fill(oval(70, 424, 40), radial("#ffc488", "#b85c2c", centre=(0.65, 0.65)))
    sprig(c, "770,0 660,40 520,40", "#3c7c48", 11, 50, 0.36)
    tablecloth(c)
    bouquet(c)
    with c.at(392, 652, 1.06):
        teapot(c)
    with c.at(210, 800, 1.08):
        teacup(c)
    with c.at(566, 872, 1.12):
        cake(c)
    lemon(c, 70, 660, -14)
    leaf(c, 110, 900, 80, -160, "#4c8c44")
    lemon(c, 130, 930, 12)
    c.solid(oval(250, 944, 46, 38), "#ffd830")
    c.fill(oval(250, 938, 41, 31), "#fffbe0")
    c.dabs([(250, 938, math.hypot(38 * math.cos(turn), 28 * math.sin(turn)), 12, math.degrees(turn), "#ffd440")
            for turn in steps(0, 6.2, math.tau / 10)])
    for x, y, angle in ((366, 900, -40), (400, 966, 60)):
        c.shadow(x + 8, y + 20, 36, 12)
        strawberry(c, x, y, 54, angle)
    for x, y, points in ((186, 452, "186,450 170,400 204,350 180,290"), (210, 700, "210,700 226,660 196,620 216,570")):
        with c.moving(x, y, sway(8), pulse(1.3, 1.12), flicker(0.5, 2)):
            steam(c, points, 24, opacity=0.75)
