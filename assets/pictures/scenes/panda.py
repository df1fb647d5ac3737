"""A panda has breakfast in a misty bamboo grove."""

from ..paint.animals import blinking_eyes, butterfly, fur, furry, muzzle, songbird
from ..paint.color import darker, horizontal, lighter, radial, tones, vertical
from ..paint.land import ground, mountains, rock
from ..paint.motion import sway
from ..paint.plants import SUMMER, foliage, frond, grass, leaf, rose
from ..paint.shapes import blob, box, limb, oval, polar, steps, symmetric
from ..paint.skies import mist, sky, sun

WHITE, BLACK = "#fdf6ea", "#352e40"


def bamboo(c, x, bottom, width, lean, color, length=1200, joint=130):
    with c.at(x, bottom, angle=lean):
        for y in steps(0, length, joint):
            segment = symmetric([(0, -y - joint), (width * 0.55, -y - joint, True), (width * 0.47, -y - joint / 2),
                                 (width * 0.55, -y, True), (0, -y)])
            c.fill(segment, horizontal(color, lighter(color, 0.4), color, darker(color, 0.35)))
            c.fill(box(-width * 0.6, -y - 2, width * 1.2, 3 + width * 0.08, 2),
                   vertical(lighter(color, 0.6), darker(color, 0.5)))


def spray(c, x, y, length, angle, color):
    for turn in (-50, 48, -22, 20, 0):
        leaf(c, x + c.jitter(6), y + c.jitter(6), length * c.between(0.7, 1.1), angle + turn + c.jitter(8),
             c.pick(tones(color)), 0.11)


def grove(c):
    sky(c, ["#8cd0b8", "#e4f4c4", "#fff4c8", "#a8d8b0"], 700)
    sun(c, 560, 210, 44, "#ffe8a0")
    mountains(c, "-10,420 100,300 200,440 330,230 430,420 620,340 770,460", 640, "#7cb8a4", "#e4f4cc")
    for color, count, width in (("#a8d4a0", 11, 10), ("#74b880", 6, 17)):
        for x in steps(10, 770, 760 / count):
            bamboo(c, x + c.jitter(24), 720, width, c.jitter(5), color, 780, 90)
        c.dabs([(x, y, 50, 7, angle + c.jitter(20), color) for x, y in c.scatter(box(0, 0, 756, 520), 26)
                for angle in (40, 80, 125)])
        mist(c, 620, 150, "#ecf8d4", 0.55)
    floor = ground(c, "-10,680 240,660 520,676 770,650", "#a4cc64", "#4c9048", "#1c4c3c")
    grass(c, floor, SUMMER[1:], 1500, 30)
    for x, bottom, width, lean, color in ((170, 730, 32, -4, "#6cac3c"), (700, 780, 44, 2, "#b4b83c"),
                                          (50, 850, 54, 2, "#3c9048")):
        bamboo(c, x, bottom, width, lean, color)
        grass(c, oval(x, bottom + 8, width, 8), SUMMER[1:4], 60, 44)
    for x, y, angle in ((140, 190, 20), (70, 60, 30), (710, 330, 150), (720, 70, 160), (60, 420, 30), (400, -10, 90),
                        (700, 560, 100)):
        spray(c, x, y, 130, angle, "#3c9444")
    with c.moving(236, 190, sway(5)):
        c.line([(236, 186), (236, 250)], "#6c3428", 2)
        c.glow(236, 288, 100, "#ffb060", 0.6)
        c.line([(236, 320), (236, 366)], "#f4b834", 6)
        c.solid(box(218, 246, 36, 84, 4), "#f4b834")
        for rx in (46, 32, 13):
            c.fill(oval(236, 288, rx, 36), radial("#ffb454", "#f04c30", "#c02430"), outline="#a01c28", width=1)


def body(c):
    c.shadow(0, 10, 270, 44, 0.7)
    with furry(c, symmetric("0,-290 104,-256 150,-140 140,-30 0,6"), WHITE, (0, -320), 15, 30):
        fur(c, symmetric("0,-292 104,-258 130,-200 60,-200 0,-214"), BLACK, 90, 14)
    for flip in (False, True):
        with c.at(0, 0, flip=flip):
            with furry(c, limb("100,-56 160,-26", 120, 104), BLACK, 20, 12, 14):
                c.fill(oval(170, -26, 52, 62, 20), "#463c50")
            c.solid(oval(166, -10, 27, 25, 20), "#d8a4a0")
            for angle in (-128, -88, -48, -12):
                c.solid(oval(*polar(168, -16, 45, angle), 9), "#d8a4a0")


def head(c):
    for side in (-1, 1):
        with furry(c, oval(side * 96, -84, 42), BLACK, (side * 80, -66), 9, 9):
            c.fill(oval(side * 96, -82, 22), "#5c4c60")
    with c.raised(8), furry(c, symmetric("0,-106 76,-88 122,-20 124,44 74,92 0,104"), WHITE, (0, 20), 12, 20):
        for side in (-1, 1):
            fur(c, oval(side * 54, 4, 29, 40, -side * 30), BLACK, (side * 54, 4), 6)
            c.glow(side * 88, 52, 28, "#ff9c9c", 0.7)
            c.dot(side * 48, -2, 15.5, "#e8dcd8")
    c.fill(blob("-14,66! 0,62! 14,66! 0,82"), "#e8707c")
    muzzle(c, 38, 19)
    blinking_eyes(c, 48, -2, 13, "#7c4424")


def paint(c):
    grove(c)
    with c.at(432, 760, 1.04):
        body(c)
        with c.at(0, -330, 1.04, 7):
            head(c)
        with furry(c, limb("112,-216 130,-160 60,-122", 76, 72, 58), BLACK, 130, 12, 12):
            c.glow(80, -140, 40, "#6c607c", 0.5)
        with c.moving(-116, -210, sway(5, 3)):
            bamboo(c, -20, -70, 17, -36, "#3c8c30", 280, 70)
            spray(c, -184, -296, 96, -140, "#4cac48")
            with furry(c, limb("-116,-210 -130,-160 -66,-140", 76, 72, 58), BLACK, 50, 12, 12):
                c.glow(-90, -150, 40, "#6c607c", 0.5)
    rock(c, 130, 940, 130, 80, "#8c9494")
    for points in ("770,1020 720,900 630,850", "740,1020 640,960 540,970"):
        frond(c, points, "#58a848", 52)
    for x, y, height in ((330, 900, 90), (376, 920, 60)):
        c.solid(symmetric([(0, y - height, True), (16, y - height * 0.4), (19, y, True), (0, y + 4)], x), "#c8a458")
        c.dabs([(x + side * 17, y - rise, height * 0.5, 12, -90 - side * 22, "#7c6c34") for rise in (0, 18)
                for side in (-1, 1)], 0.7)
    for x, y, radius in ((270, 980, 40), (470, 970, 32), (700, 830, 30)):
        foliage(c, x, y + 14, radius * 1.6, radius, SUMMER, 18)
        rose(c, x, y, radius, "#ff8cb0")
    songbird(c, 140, 876, 84, "#2c94c8", "#ff9440")
    butterfly(c, 650, 440, 62, "#ffd030", -24)
