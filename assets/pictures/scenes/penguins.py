"""A penguin family on the ice under the southern lights."""

import math

from ..paint.animals import blinking_eyes, eye, fur, furry, muzzle, whiskers
from ..paint.color import fade, lighter, vertical
from ..paint.land import mountains, rings, ripples, rugged, water
from ..paint.motion import sway
from ..paint.shapes import along, blob, box, curve, limb, oval, perimeter, poly, symmetric
from ..paint.skies import moon, sky, stars

COAT = "#2a3050"


def aurora(c, points, height, low, high):
    paint = vertical(fade(high, 0), fade(high, 0.4), fade(low, 0.75), lighter(low), fade(low, 0))
    with c.blur(2.5):
        for x, y, _, share in along(curve(points), 190):
            reach = height * (0.75 + 0.25 * math.sin(share * 23) + c.jitter(0.14))
            c.fill(box(x - 5, y - reach, 10, reach), paint, c.between(0.2, 0.45))


def penguin(c, look):
    """Faces the viewer; `look` tilts the head."""
    c.shadow(10, 2, 140, 20)
    for side in (-1, 1):
        with c.moving(side * 72, -240, sway(side * 7, 3)):
            c.form(blob([(side * 60, -266), (side * 112, -206), (side * 142, -96, True), (side * 90, -150)]), COAT, 8)
    for side in (-1, 1):
        for toe in (-16, 16, 0):
            c.solid(oval(side * 44 + toe, -2, 12, 12), "#f89434")
    with furry(c, symmetric("0,-320 60,-290 92,-190 102,-90 70,-16 0,-6"), COAT, 90, 8, 24):
        belly = symmetric("0,-290 44,-270 72,-186 84,-92 58,-20 0,-7")
        fur(c, belly, "#fdfaf4", 90, 10)
        with c.clip(belly):
            c.glow(0, -268, 100, "#ffc030", 0.95)
    with c.at(0, -322, angle=look):
        with furry(c, oval(0, 0, 68, 62), COAT, (0, 0), 7, 12):
            for side in (-1, 1):
                fur(c, oval(side * 48, 26, 10, 20, side * 30), "#ffb428", 90, 6)
            fur(c, symmetric("0,-4! 20,-26 44,-12 44,28 0,58"), "#fdfaf4", 90, 5)
        beak_and_eyes(c)


def beak_and_eyes(c):
    for side in (-1, 1):
        c.glow(side * 34, 22, 14, "#ff8c94", 0.8)
    c.solid(symmetric("0,8 14,14! 0,32!"), "#f88428")
    blinking_eyes(c, 24, 0, 8)


def chick(c):
    c.shadow(6, 0, 110, 16)
    for side in (-1, 1):
        c.solid(oval(side * 30, -2, 22, 10), "#f89434")
        fur(c, limb(f"{side * 56},-120 {side * 92},-70", 36, 14), "#8c90ac", 90 - side * 30, 10)
    with furry(c, symmetric("0,-170 56,-140 78,-66 54,-12 0,-4"), "#b4b8cc", (0, -150), 14, 16):
        fur(c, oval(0, -64, 44, 52), "#e4e4f0", 90, 14)
    c.form(limb("30,-130 50,-100 46,-70", 22), "#e43c44", 5)
    c.form(limb("-50,-142 0,-124 50,-142", 24), "#e43c44", 5)
    with c.at(0, -184, 0.92, -6):
        with furry(c, oval(0, 0, 64, 58), "#3c4060", (0, 20), 10, 10):
            fur(c, symmetric("0,-2! 22,-26 48,-10 44,32 0,56"), "#fdfaf4", 90, 6)
        beak_and_eyes(c)


def floe(c, outline, thickness):
    top = rugged(c, poly(outline), 0.05, 2)
    for start, end in zip(top, top[1:] + top[:1]):
        side = [start, end, (end[0], end[1] + thickness), (start[0], start[1] + thickness)]
        c.fill(side, vertical(c.pick(["#a4dcf0", "#78bce4", "#8ccce8"]), "#3c84c4"), outline="#78bce4", width=0.6)
    c.fill(top, vertical("#b4e8e4", "#f0f8ff", "#dce8fc"))
    c.brush(top, ["#ffffff", "#a4bcec"], int(perimeter(top) / 5), 40, 3, opacity=0.45)


def paint(c):
    c.light_from("left", "#c8fff0")
    sky(c, ["#0c1240", "#14286c", "#1c5890", "#48a4b4"], 600)
    stars(c, box(0, 0, 756, 520), 240)
    aurora(c, "200,-20 280,120 420,190 560,300 770,260", 230, "#f468c8", "#7c48e8")
    aurora(c, "-10,400 150,290 300,340 470,420 620,440 770,380", 280, "#48f4a4", "#38a0e8")
    moon(c, 110, 100, 32)
    mountains(c, "-10,520 70,450 190,560 440,540 600,550 690,440 770,500", 604, "#84b4e4", "#68c0d4", 520, "#e4fcff")
    sea = box(-10, 600, 780, 420)
    water(c, sea, "#2c94ac", "#14487c", "#0c2450")
    ripples(c, sea, ["#68f4b8", "#d888e8"], 170, 54, 0.5)
    floe(c, "-20,640 60,622 130,640 70,664 -20,668", 14)
    floe(c, "110,730 220,660 520,646 780,680 780,790 600,830 330,826 170,796", 44)
    floe(c, "30,920 120,884 250,900 280,944 150,976 50,960", 26)
    floe(c, "600,940 690,904 780,920 780,990 660,990", 24)
    rings(c, 440, 950, 110)
    c.form(blob("396,950! 408,888 446,872 480,900 488,950! 440,960"), "#a4acc4", 11)
    with c.at(444, 906):
        for side in (-1, 1):
            eye(c, side * 18, -4, 6.5)
        c.fill(oval(0, 16, 17, 11), "#e8ecf4")
        muzzle(c, 10, 6)
        whiskers(c, 12, 16, 34)
    for x, y, color in ((130, 924, "#f8884c"), (680, 748, "#f8c84c")):
        c.solid(poly([(x + 26, y), (x + 54, y - 14), (x + 54, y + 14)]), color)
        c.solid(oval(x, y, 34, 13), color)
        eye(c, x - 20, y - 3, 3)
    with c.at(310, 730, 1.1):
        penguin(c, 10)
    with c.at(572, 722, 0.96):
        penguin(c, -12)
    with c.at(440, 790, 0.9):
        chick(c)
