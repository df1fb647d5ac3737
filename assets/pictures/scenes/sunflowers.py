"""Still life: sunflowers in a painted jug, with fruit and an inquisitive mouse."""

import math

from ..paint.animals import eye, fur, furry
from ..paint.buildings import plaster, wood
from ..paint.color import SHADE, darker, fade, horizontal, lighter, mix, radial, ramp, vertical
from ..paint.plants import flower, leaf, spire_flower, sprig
from ..paint.shapes import PAGE, blob, box, curve, limb, oval, petal, placed, polar, poly, steps, symmetric

GOLDEN_ANGLE = 137.508


def sunflower(c, x, y, radius, angle, squash, color="#ffc420"):
    with c.raised(7), c.at(x, y, radius / 100, angle, squash=squash):
        for shade, length in ((darker(color, 0.16), 104), (color, 92)):
            for turn in steps(length, 360 + length, 18):
                with c.at(0, 0, angle=turn + c.jitter(5)):
                    c.fill(petal(28, 0, length * c.between(0.88, 1.08) - 28, c.jitter(7), 0.2),
                           horizontal(mix(shade, "#d85010", 0.6), shade, lighter(shade, 0.35)), outline="#b0601860",
                           width=1)
                    c.line([(44, 0), (length * 0.8, 0)], "#d87818", 1, 0.4)
        c.dot(0, 0, 44, radial("#3c3014", "#301810", "#6c3418"))
        for seed in range(1, 190):
            px, py = polar(0, 0, 3.1 * math.sqrt(seed), seed * GOLDEN_ANGLE)
            c.dot(px, py, 1.2 + seed / 170,
                  ramp(["#6c7424", "#5c3018", "#a86024", "#e8a038"], seed / 230 - (px + py) / 260))


def jug(c):
    c.shadow(490, 800, 200, 30, 0.75)
    c.form(limb("480,590 566,596 570,680 510,730", 24), "#f4ead8", 7)
    shape = symmetric("0,540 78,540! 66,590 108,680 96,760 66,800! 0,808", 420)
    with c.volume(28), c.clip(shape):
        c.fill(shape, "#faf2e0")
        for y, width in ((596, 14), (618, 4), (760, 4), (782, 16)):
            c.line(curve([(300, y - 12), (420, y + 4), (540, y - 12)]), "#2454ac", width)
        for points in ("420,700 370,676 326,690", "420,700 470,716 516,680"):
            sprig(c, points, "#4c7cc8", 6, 28)
        flower(c, 416, 694, 42, "#2c5cb8", 8, squash=1)
    c.fill(limb("350,640 334,680 340,730", 3, 10, 3), "#ffffff", 0.8)


def pear(c, x, y, angle, color):
    c.shadow(x + 18, y + 40, 66, 15, 0.7)
    with c.at(x, y, angle=angle):
        c.line("0,-62 2,-80 10,-92", "#5c3c24", 4)
        with c.volume(15):
            c.fill(symmetric("0,-68 18,-56 28,-22 45,12 30,42 0,46"), color)
            c.glow(12, 12, 32, "#f0582c", 0.6)
            c.speckle(oval(0, 6, 34), ["#8c6c24"], 40, 0.9)


def grapes(c, x, y):
    c.shadow(x, y + 40, 110, 22, 0.7)
    leaf(c, x + 40, y - 26, 80, -50, "#5c9c40", 0.42)
    for px, py in c.scatter(placed(poly("-90,30 30,-40 76,-10 60,40"), x, y), 46):
        c.solid(oval(px, py, 16), c.pick(["#6c348c", "#8c3c8c", "#4c3080"]), 0.45)
        c.dot(px - 5, py - 6, 3, "#ffffff", 0.6)


def mouse(c):
    c.shadow(6, 0, 56, 10)
    c.line("-24,-10 -66,-6 -84,-34 -70,-54", "#e8a8a0", 4)
    with furry(c, blob("0,-84 28,-56 32,-12 0,0 -34,-14 -26,-56"), "#b49c8c", 90, 7, 9):
        fur(c, oval(10, -34, 17, 27), "#fff0dc", 90, 6)
    for x, y in ((-18, -118), (14, -126)):
        c.solid(oval(x, y, 18), "#b49c8c")
        c.dot(x + 1, y + 1, 12, "#f4b4b0")
    with furry(c, blob("-18,-92 2,-114 26,-108 50,-100! 24,-76 -2,-74"), "#b49c8c", 180, 6, 7):
        c.glow(16, -86, 10, "#ff9c9c")
    eye(c, 20, -99, 4.6)
    for paw in ((50, -100, 4.5), (30, -56, 6, 4), (22, -1, 12, 4), (-12, 0, 12, 4)):
        c.solid(oval(*paw), "#f0a0a0")


def paint(c):
    c.fill(PAGE, radial("#78c4cc", "#3480a8", "#1c3870", centre=(0.3, 0.3), radius=0.85))
    c.brush(PAGE, ["#a4e0dc", "#2c68a4", "#58a4c4", "#24448c"], 2200, 46, 6, lambda x,
            y: 70 * math.sin(x / 90) + 70 * math.cos(y / 110))
    wood(c, box(-10, 720, 780, 230), "#b8743c", 58)
    wood(c, box(-10, 946, 780, 70), "#6c3c28")
    cloth = blob("250,740! 620,740! 660,946! 650,1020! 230,1020! 200,946!")
    with c.raised(5), c.clip(cloth):
        plaster(c, cloth, "#f8ecd8")
        for edge in ("276,740 232,946! 258,1020", "596,740 630,946! 622,1020"):
            c.line(edge, "#d0443c", 12)
        c.fill(box(190, 946, 480, 70), vertical(fade(SHADE, 0.3), fade(SHADE, 0.15)))
    jug(c)
    for x, lean in ((380, -220), (440, 230), (420, 30), (400, -120)):
        spire_flower(c, x, 540, 470, "#a48cf4", lean)
    for x, y in ((250, 280), (430, 200), (610, 290), (220, 480), (640, 500)):
        c.line(curve([(420, 560), ((420 + x * 2) / 3, (y + 500) / 2), (x, y)]), "#4c8434", 10)
    for x, y, angle in ((360, 520, 140), (480, 520, 50), (300, 380, 190), (540, 400, -10), (340, 270, -120),
                        (510, 260, -60), (420, 460, 100),
                        (400, 400, -150), (440, 400, -40)):
        leaf(c, x, y, 150, angle, c.pick(["#3c8440", "#5c9c3c"]), 0.33)
    for bloom in ((432, 196, 96, 0, 0.82), (250, 280, 100, -40, 0.86, "#ffdc50"), (618, 290, 98, 36, 0.84, "#f88c1c"),
                  (214, 486, 84, 50, 0.74, "#e8641c"), (630, 496, 88, -44, 0.8, "#ffdc50"), (424, 400, 128, 6, 0.96)):
        sunflower(c, *bloom)
    for x, y in ((316, 510), (530, 540), (530, 220), (290, 400)):
        flower(c, x, y, 27, "#fffaf0", 12)
    pear(c, 690, 750, 8, "#c4cc40")
    pear(c, 640, 836, 24, "#f4c83c")
    grapes(c, 410, 880)
    with c.at(196, 810, 1.15):
        mouse(c)
    for x, y, angle in ((70, 870, 20), (130, 910, -30), (540, 920, 10), (40, 780, -10)):
        c.solid(petal(x, y, 58, angle, 0.2), "#ffc420")
