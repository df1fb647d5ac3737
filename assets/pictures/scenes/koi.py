"""Koi circle among water lilies, seen from above."""

import math

from ..paint.animals import INK, eye
from ..paint.color import darker, fade, horizontal, lighter, radial, tones
from ..paint.land import rings, rock
from ..paint.motion import drift, sway
from ..paint.plants import AUTUMN, bough, frond
from ..paint.shapes import PAGE, arc, blob, heading, limb, oval, petal, placed, polar, poly, steps, symmetric

KOI_BODY = "0,-150 28,-134 46,-70 42,10 22,90 9,140! 0,142"


def bent(shape):
    """Curves a fish drawn along the y axis."""
    return [(x + (y + 50) ** 2 / 620, y) for x, y in shape]


def fin(c, x, y, length, angle, color):
    c.fill(petal(x, y, length, angle, 0.3, blunt=True), lighter(color, 0.4), 0.78)
    c.dabs([(x, y, length * 0.95, 1.6, angle + turn, color) for turn in range(-20, 21, 8)], 0.8)


def koi(c, color, patches):
    body = bent(symmetric(KOI_BODY))
    c.fill(placed(body, 20, 30), "#062438", 0.3)
    with c.moving(56, 132, sway(14, 4)):
        for angle in (32, 84):
            fin(c, 56, 130, 104, angle, color)
    for side in (-1, 1):
        fin(c, side * 36, -66, 78, 90 - side * 56, color)
        fin(c, side * 26 + 14, 44, 46, 80 - side * 44, color)
        c.line([(side * 14, -144), (side * 32, -152)], lighter(color), 2)
    with c.volume(16, "#14305c"), c.clip(body):
        c.fill(body, color)
        for x, y, radius, patch in patches:
            c.fill(blob([polar(x, y, radius * c.between(0.7, 1.2), angle) for angle in range(0, 360, 45)]), patch)
        for row, y in enumerate(steps(-84, 130, 10)):
            for x in steps(-48 + row % 2 * 7, 70, 14):
                c.line(arc(x, y, 7, 7, 20, 160), "#ffffff", 1, 0.4)
    c.fill(bent(limb("0,-40 2,20 0,70", 2, 8, 2)), lighter(color, 0.6), 0.8)
    for side in (-1, 1):
        eye(c, side * 25 + 7, -116, 5.5)


def lily_pad(c, x, y, radius, color="#58a848"):
    notch = c.between(0, 360)
    pad = [(x, y)] + [polar(x, y, radius * (1 + 0.02 * math.sin(angle / 6)), notch + angle)
                      for angle in range(10, 351, 5)]
    c.fill(placed(pad, 12, 18), "#062438", 0.32)
    c.fill(pad, radial(lighter(color, 0.45), color, darker(color, 0.2)), outline=lighter(color, 0.5), width=2)
    c.brush(pad, tones(color), int(radius * 1.5), 20, 4, lambda px, py: heading((x, y), (px, py)))
    c.dabs([(x, y, radius * 0.92, 2.4, notch + angle, lighter(color, 0.55)) for angle in range(30, 340, 25)], 0.6)
    for px, py in c.scatter(oval(x, y, radius * 0.7), 2):
        c.dot(px, py, 5, radial("#ffffff", "#d8f8e080", "#1c5c4080", centre=(0.35, 0.3), radius=0.7))


def lotus(c, x, y, radius, color):
    c.shadow(x + 8, y + 12, radius * 1.3, radius * 1.3)
    for ring, share in enumerate((1, 0.8, 0.56)):
        for angle in steps(ring * 18, 360 + ring * 18, 36):
            with c.at(x, y, angle=angle):
                c.fill(petal(0, 0, radius * share, 0, 0.24), horizontal(darker(color), lighter(color, 0.8), color),
                       outline=fade(darker(color), 0.6))
    c.solid(oval(x, y, radius * 0.2), "#ffc828")
    c.speckle(oval(x, y, radius * 0.22), ["#fff4a0", "#e88c18"], 40, 2)


def frog(c):
    for flip in (False, True):
        with c.at(0, 0, flip=flip):
            for leg, foot in (("14,24 42,8 30,40", (30, 40, 50)), ("16,-8 34,-14 32,-30", (32, -30, -70))):
                c.solid(limb(leg, 16, 11, 7), "#b4d438")
                c.dabs([(*foot[:2], 16, 5, foot[2] + turn, "#f4a030") for turn in (-35, 0, 35)])
    c.form(symmetric("0,-42 20,-28 24,6 0,36"), "#b4d438", 7)
    c.speckle(oval(0, 6, 14, 20), ["#4c8c2c"], 9, 3.5)
    for side in (-1, 1):
        c.solid(oval(side * 15, -29, 9), "#d4e858")
        eye(c, side * 15, -30, 6)


def dragonfly(c, x, y):
    with c.moving(x, y, drift(16, 10, 2), sway(8)), c.at(x, y, angle=-40):
        for angle in (-12, 16, 164, 192):
            c.fill(petal(0, 0, 62, angle, 0.14, blunt=True), "#e8f8ff", 0.65, "#ffffff")
        c.solid(limb("0,-12 0,10 0,70", 12, 6, 4), "#f0483c")
        c.solid(oval(0, -16, 9, 6), "#8c1c3c")


def paint(c):
    c.fill(PAGE, radial("#38b8b0", "#177c90", "#0e3c60", centre=(0.42, 0.36), radius=0.8))
    with c.blur(2):
        for x, y in c.scatter(PAGE, 150):
            c.fill(oval(x, y, c.between(12, 34), c.between(10, 20), c.between(0, 180)),
                   c.pick(["#0c4460", "#58c4b0", "#2c8c7c"]), 0.3)
    c.brush(PAGE, ["#a4f0e0", "#0c4c70"], 420, 90, 4, lambda x, y: heading((440, 480), (x, y)) + 90, 5, 0.22)
    with c.at(350, 440, 1.3, 14):
        koi(c, "#fff4e8",
            ((6, -112, 27, "#ec3c24"), (-14, -30, 44, "#f45424"), (36, 60, 36, "#ec3c24"), (26, -6, 12, INK)))
    with c.at(566, 560, 1.1, 196):
        koi(c, "#ffa420", ((0, -60, 34, "#ffd048"), (20, 40, 26, "#f87818")))
    with c.at(330, 826, 0.72, -76):
        koi(c, "#443c54", ((0, -100, 30, "#f86428"), (10, 0, 36, "#fff4e8"), (40, 90, 20, "#f86428")))
    for x, y, radius in ((400, 240, 80), (520, 760, 64)):
        rings(c, x, y, radius, 1)
    for x, y, radius, color in ((690, 130, 92, "#3c9050"), (590, 226, 84, "#6cb444"), (730, 320, 54, "#94bc3c"),
                                (70, 560, 86, "#3c9050"),
                                (190, 676, 88, "#58a848"), (680, 830, 96, "#3c9458"), (560, 950, 64, "#84b83c"),
                                (196, 330, 42, "#94bc3c")):
        lily_pad(c, x, y, radius, color)
    lotus(c, 640, 200, 82, "#f86ca0")
    lotus(c, 170, 640, 72, "#ffd8e4")
    with c.at(676, 826, 1.2, -40):
        frog(c)
    with c.raised(12):
        for x, y, rx, ry, color in ((20, 830, 80, 74, "#8c8498"), (220, 1000, 90, 66, "#7c8494"),
                                    (90, 950, 100, 90, "#b4a494")):
            rock(c, x, y, rx, ry, color)
        frond(c, "-10,1010 60,930 170,890", "#58a848", 48)
    with c.raised(16, 0.35):
        bough(c, "-20,170 120,110 330,40", 24, 14, 5)
        for x, y in c.scatter(poly("-10,-10 420,-10 340,90 170,200 -10,290"), 44):
            color, turn = c.pick(AUTUMN[1:4] + ["#d82c2c"]), c.between(0, 180)
            c.dabs([(x, y, 50 - abs(fan) * 0.2, 13, turn + fan, color) for fan in range(-105, 106, 35)])
            c.dabs([(x, y, 42 - abs(fan) * 0.2, 1.4, turn + fan, lighter(color, 0.5)) for fan in range(-105, 106, 35)])
    dragonfly(c, 690, 480)
