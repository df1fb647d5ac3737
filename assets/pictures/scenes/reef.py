"""A sea turtle glides over a coral reef."""

import math

from ..paint.animals import INK, eye
from ..paint.color import darker, lighter, radial, tones, vertical
from ..paint.land import ground, ripples, rock
from ..paint.motion import drift, flicker, pulse, sway
from ..paint.plants import sprig
from ..paint.shapes import along, arc, blob, box, curve, limb, oval, petal, placed, polar, star, steps, symmetric
from ..paint.skies import mist, rays, sky

SKIN = "#8cc47c"


def fish(c, x, y, size, color, bands, fins, flip=False):
    with c.at(x, y, size / 100, c.jitter(10), flip):
        for fin in ("-34,0! -66,-24 -60,0 -66,24", "-24,-14! -12,-40 20,-26!", "-18,16! -8,38 12,24!"):
            c.solid(blob(fin), fins)
        body = blob("50,2 30,-24 -6,-27 -42,0 -6,26 30,22")
        c.fill(body, vertical(darker(color, 0.12), color, lighter(color, 0.35)))
        with c.clip(body):
            for at in (18, -8, -32):
                c.fill(limb([(at, -34), (at - 5, 0), (at, 34)], 8, 11, 8), bands, outline=darker(color, 0.7), width=1.6)
            c.shadow(0, 34, 60, 22, 0.35)
        c.solid(petal(12, 6, 22, 150, 0.36, blunt=True), fins)
        eye(c, 34, -6, 5.5)


def branching_coral(c, x, y, length, color, angle=-90, depth=4):
    tip = polar(x, y, length, angle)
    c.line([(x, y), tip], darker(color, depth * 0.07), 4 + depth * 3)
    c.line([(x - 2, y), (tip[0] - 2, tip[1])], lighter(color, 0.4 - depth * 0.08), 2 + depth)
    for turn in (-26, 26) if depth else ():
        branching_coral(c, *tip, length * c.between(0.62, 0.9), color, angle + turn + c.jitter(14), depth - 1)


def sponge(c, x, y, color):
    for dx, height in ((-8, 150), (34, 116), (-44, 96), (6, 70)):
        tube = limb([(x + dx * 0.5, y), (x + dx * 1.2, y - height)], 24, 40)
        c.solid(tube, color, 0.45)
        c.speckle(tube, tones(color, 0.4), 36, 2)
        c.fill(oval(x + dx * 1.2, y - height - 7, 14, 8), darker(color, 0.7), outline=lighter(color), width=3)


def anemone(c, x, y, radius, color):
    for reach in (1, 0.75, 0.5):
        for angle in steps(-185, 6, 13):
            tip = polar(x, y, radius * reach * c.between(0.85, 1.1), angle + c.jitter(7))
            c.solid(limb([(x, y), polar(x, y, radius * reach * 0.55, angle - 12), tip], 9, 11, 8), color)
            c.dot(*tip, 5, lighter(color, 0.7))


def crab(c, x, y):
    c.shadow(x, y + 30, 76, 14)
    for flip in (False, True):
        with c.at(x, y, flip=flip):
            for leg in ("24,8 48,14 52,34", "28,2 60,4 68,26", "26,-6 50,-18 52,-36"):
                c.solid(limb(leg, 9, 7, 4), "#e8583c")
            c.solid(blob("52,-30 36,-46 44,-68! 54,-48! 68,-64! 70,-42"), "#f0643c")
            c.line([(12, -16), (15, -36)], "#e8583c", 5)
            c.dot(15, -38, 9, "#fffaf0")
            eye(c, 14, -38, 5.5)
    c.solid(oval(x, y, 39, 25), "#f0643c", 0.4)
    c.line(arc(x, y - 2, 12, 9, 20, 160), INK, 2)


def flipper(c, points):
    shape = blob(points)
    with c.volume(9, "#0c3c54"):
        c.fill(shape, SKIN)
        c.speckle(shape, ["#4c8c5c", "#3c7458"], 26, 6)


def turtle(c):
    with c.moving(-70, 10, sway(-9)):
        flipper(c, "-50,0 -110,-50 -120,-120 -84,-160! -70,-90 -30,-30")
    flipper(c, "110,20 180,30 222,76! 160,76 104,50")
    head = blob("-90,-16 -140,-40 -186,-60 -228,-38 -236,-4 -196,22 -140,30 -80,50")
    with c.volume(13, "#0c3c54"):
        c.fill(head, vertical(SKIN, SKIN, "#f0ecb0"))
        c.speckle(oval(-150, -20, 40, 20), ["#4c8c5c"], 14, 5)
    eye(c, -196, -25, 12, "#6c4420")
    c.line("-233,-2 -208,6 -184,-2", "#2c4c40", 2.5)
    c.glow(-174, -2, 16, "#ff9c8c", 0.7)
    c.form(blob("-116,20 0,10 150,20 90,68 -40,74"), "#f4e0a0", 12)
    shell = blob("-122,14! -84,-62 10,-96 110,-58 162,24! 20,42")
    with c.volume(22, "#241838"), c.clip(shell):
        c.fill(shell, "#f0cc7c")
        for row, y in enumerate((-92, -42, 8)):
            for x in steps(-130 + row % 2 * 30, 190, 60):
                for radius, color in ((31, "#8c4c2c"), (22, "#b06c34"), (12, "#d4943c")):
                    c.fill([polar(x, y + (x - 15) ** 2 / 900, radius, angle) for angle in steps(30, 390, 60)], color)
    for x, y, angle, _ in along(curve("-114,18 20,42 154,26"), 11):
        c.solid(placed(box(-14, -9, 28, 18, 6), x, y, angle), "#c4843c")
    with c.moving(-60, 56, sway(13)):
        flipper(c, "-84,48 -40,46 0,110 66,176! -20,164 -76,110")


def bubbles(c, points):
    for x, y, _, share in along(curve(points), 7):
        x, radius = x + c.jitter(12), 4 + share * 10 + c.jitter(2)
        c.fill(oval(x, y, radius), radial("#ffffff00", "#ffffff18", "#ffffff90"))
        c.dot(x - radius * 0.35, y - radius * 0.4, radius * 0.22, "#ffffff")


def pufferfish(c, x, y):
    with c.moving(x, y, pulse(1.18, 1.18)), c.at(x, y):
        c.solid(petal(34, 0, 38, 0, 0.5, blunt=True), "#f89434")
        c.solid(star(0, 0, 52, 18, 0.72), "#e8a838")
        c.fill(oval(0, 0, 42, 40), vertical("#f8b838", "#ffd860", "#fff8e0"))
        c.speckle(oval(8, -20, 24, 13), ["#a8642c"], 12, 2.6)
        c.solid(petal(6, 8, 22, 20, 0.4, blunt=True), "#f89434")
        eye(c, -20, -7, 8)
        c.solid(oval(-40, 9, 6), "#f4746c")


def seahorse(c, x, y):
    with c.moving(x, y, sway(6), drift(3, 8)), c.at(x, y):
        c.solid(petal(4, 6, 36, -10, 0.5, blunt=True), "#ffe08a")
        c.dabs([(2, -44, 22, 8, angle, "#f0643c") for angle in (-110, -70, -30, 10)])
        with c.volume(6):
            c.fill(limb("2,-36 -2,4 6,34 4,62 -14,62 -12,48", 20, 38, 18, 10, 7, 4), "#ff8c3c")
            c.fill(limb("2,-40 -16,-34 -38,-26", 30, 14, 11), "#ff8c3c")
            c.dabs([(-19, rib, 22, 2.4, 6, "#ffe0a0") for rib in range(-10, 20, 7)])
        eye(c, -4, -41, 4.6)


def jellyfish(c, x, y):
    with c.moving(x, y, pulse(0.88, 1.1, 3), drift(5, 8)), c.at(x, y, angle=12):
        c.glow(0, 0, 90, "#ffc8f0", 0.5)
        for at in steps(-30, 31, 12):
            c.line(curve([(at + 7 * math.sin(i * 1.7 + at), 10 + i * 20) for i in range(6)]), "#ffd0ec", 3, 0.8)
        c.fill(symmetric("0,-44 36,-28 46,12 30,14! 16,20 0,15!"),
               radial("#fff0fa", "#f890d0", centre=(0.4, 0.3), radius=0.7), 0.92)


def paint(c):
    c.light_from("left", "#e4fff4")
    sky(c, ["#8cecdc", "#28b4cc", "#1478b4", "#184c94"])
    ripples(c, box(0, 0, 756, 110), ["#ffffff", "#c8fff0"], 130, 90)
    rays(c, 220, -160, (62, 72, 81, 92, 102), 950, "#e8fff0", 0.4)
    for x, y, rx, ry in ((60, 720, 150, 190), (720, 700, 140, 200), (400, 800, 220, 110)):
        rock(c, x, y, rx, ry, "#2c6cac")
    mist(c, 700, 260, "#1c74b4", 0.6)
    for x, y in c.scatter(oval(330, 180, 110, 50, -14), 26):
        c.dabs([(x, y, 26, 9, -10, "#1470a0"), (x + 20, y - 3, 12, 5, -45, "#1470a0"),
                (x + 20, y - 3, 12, 5, 25, "#1470a0")], 0.7)
    for points in ("40,860 70,640 30,460 66,290", "110,860 100,700 130,540", "730,860 700,660 736,440"):
        sprig(c, points, "#2c9c74", 16, 70, 0.16)
    sand = ground(c, "-10,860 240,846 480,870 770,840", "#78b8b8", "#f0dca4")
    c.speckle(sand, ["#b89868", "#fff8e0"], 260, 2)
    branching_coral(c, 640, 820, 66, "#ff6c6c")
    branching_coral(c, 210, 830, 54, "#ffb43c")
    for x, y, rx, ry in ((130, 890, 170, 90), (660, 880, 150, 90)):
        rock(c, x, y, rx, ry, "#5c5ca0")
    sponge(c, 80, 870, "#a864dc")
    sponge(c, 700, 980, "#f8b434")
    anemone(c, 500, 880, 96, "#f478b4")
    anemone(c, 110, 1010, 100, "#58d4b0")
    crab(c, 262, 930)
    c.solid(placed(star(0, 0, 48), 390, 956, 14), "#f04c3c")
    c.speckle(placed(star(0, 0, 40), 390, 956, 14), ["#ffe0b0"], 30, 2)
    for angle in steps(-150, -25, 20):
        c.solid(petal(540, 990, 56, angle, 0.17, blunt=True), "#ffe0d8")
    with c.at(452, 430, 1.08, 10):
        turtle(c)
    jellyfish(c, 672, 206)
    pufferfish(c, 524, 232)
    seahorse(c, 694, 388)
    with c.moving(400, 700, drift(16, 6)):
        fish(c, 390, 720, 104, "#ff7c20", "#fffaf0", "#f86418")
        fish(c, 330, 800, 66, "#ff7c20", "#fffaf0", "#f86418")
    with c.moving(200, 560, drift(-12, 5, 2)):
        fish(c, 230, 540, 96, "#ffd830", "#2c3c8c", "#ffe878")
        fish(c, 640, 566, 70, "#3c5ce0", "#78e0f0", "#ffd830", flip=True)
    with c.moving(230, 250, drift(10, 4)):
        fish(c, 250, 256, 64, "#b060e0", "#ffb8f0", "#f478b4", flip=True)
    with c.moving(200, 260, drift(5, 9), flicker(0.5, 2)):
        bubbles(c, "190,340 220,250 190,160")
