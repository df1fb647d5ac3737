"""A tabby cat on a sunny windowsill above the roofs of a town."""

from ..paint.animals import INK, blinking_eyes, butterfly, fur, furry, muzzle, songbird, whiskers
from ..paint.buildings import bunting, cottage, flowerpot, plaster, shingles, wood
from ..paint.color import darker, vertical
from ..paint.land import ground
from ..paint.motion import sway
from ..paint.plants import SUMMER, foliage, meadow, sprig, tree
from ..paint.shapes import arc, arch, blob, box, curve, limb, oval, placed, poly, steps, symmetric
from ..paint.skies import cloud, sky

COAT, STRIPE, BIB = "#9a94a4", "#4e485e", "#fff6ea"
OPENING = arch(150, 70, 540, 680)


def view(c):
    sky(c, ["#3f94d8", "#8cd0ec", "#fff0cc"], 560)
    cloud(c, 260, 280, 240)
    cloud(c, 600, 220, 200)
    ground(c, "140,480 280,440 480,490 700,430", "#8cbcac", "#c4d8a8")
    plaster(c, box(566, 380, 58, 200), "#f4d8a8")
    shingles(c, poly("558,384 595,284 632,384"), "#3c8c8c", 9)
    c.fill(oval(595, 416, 17), "#fffaf0", outline="#8a5c3c", width=3)
    c.line(poly("595,404 595,416 604,421"), INK, 2)
    for y, width in ((550, 84), (630, 112), (730, 140)):
        for x in steps(170, 740, width * 1.15):
            tree(c, x + width * 0.6, y - 10, width * 0.85)
            cottage(c, x, y + c.jitter(12), width, c.pick(["#fff0d4", "#ffd890", "#f8c4b4"]),
                    c.pick(["#d8603c", "#c04838", "#e08848"]))
    c.fill(OPENING, "#fff0cc", 0.14)


def curtain(c, outline, folds):
    shape = blob(outline)
    with c.raised(9), c.clip(shape):
        c.fill(shape, "#e8604c")
        c.speckle(shape, ["#fff0d8"], 130, 4.5)
        for fold in folds:
            line = curve(fold)
            for width in (26, 16, 7):
                c.line(line, "#6a1c38", width, 0.16)
                c.line(placed(line, 19, 0), "#ffc8a0", width * 0.5, 0.16)


def stripes(c, lines, width):
    for points in lines:
        fur(c, limb(points, width, width * 0.8, 1), STRIPE, 90, 7)


def cat(c):
    c.shadow(20, 0, 170, 22, 0.7)
    with furry(c, symmetric("0,-240 58,-220 84,-150 116,-76 104,-12 0,0"), COAT, (0, -300), 13, 26):
        for flip in (False, True):
            with c.at(0, 0, flip=flip):
                stripes(c, ("76,-166 62,-154 46,-150", "92,-128 76,-114 58,-110", "110,-84 90,-80 68,-66",
                            "110,-42 92,-44 72,-34"), 14)
    for side in (-1, 1):
        c.form(oval(side * 82, -6, 29, 15), BIB, 6)
        with furry(c, limb(f"{side * 36},-130 {side * 29},-60 {side * 27},-8", 48, 40, 36), COAT, 90, 9, 9):
            stripes(c, [f"{side * 46},{y} {side * 30},{y + 4} {side * 14},{y}" for y in (-84, -58)], 9)
            fur(c, oval(side * 28, -6, 24, 19), BIB, -90, 7)
        for toe in (-7, 7):
            c.line([(side * 28 + toe, 0), (side * 28 + toe, 10)], "#a08890", 1.6)
    with furry(c, symmetric("0,-230 46,-216 50,-166 26,-116 0,-92!"), BIB, (0, -280), 15, 10):
        c.shadow(0, -196, 60, 26, 0.4)
    c.line("-52,-204 0,-182 52,-204", "#d83840", 11)
    c.solid(oval(0, -168, 13), "#f7c030", 0.5)
    c.line([(0, -166), (0, -157)], INK, 2)
    with c.at(0, -272, 1.04, 6):
        face(c)


def face(c):
    for flip in (False, True):
        with c.at(0, 0, flip=flip), furry(c, blob("22,-62! 54,-102 88,-122! 96,-72 86,-24!"), COAT, -60, 8, 8):
            c.fill(blob("44,-60! 62,-88 82,-102! 85,-70 78,-42!"), vertical("#f8b8b4", "#c8707c"))
            c.brush(oval(64, -62, 16, 16), [BIB], 16, 22, 1.6, -50, 20, 0.9)
    with furry(c, symmetric("0,-76 56,-66 90,-24 102,22 66,62 0,76"), COAT, (0, 20), 11, 16):
        stripes(c, ("0,-74 0,-54 0,-32", "-24,-72 -20,-56 -15,-40", "24,-72 20,-56 15,-40", "96,0 82,2 68,8",
                    "-96,0 -82,2 -68,8",
                    "96,28 84,25 72,26", "-96,28 -84,25 -72,26"), 11)
        fur(c, symmetric("0,-10! 14,14 44,34 42,64 0,76"), BIB, (0, 20), 8)
    muzzle(c, 28, 11, "#f08890")
    whiskers(c, 30, 40, 100)
    blinking_eyes(c, 41, -3, 19, "#9cc43c")


def paint(c):
    with c.clip(OPENING):
        view(c)
    wall = poly("-10,-10 770,-10 770,1020 -10,1020 -10,-10") + (OPENING + OPENING[:1])[::-1]
    plaster(c, wall, "#4c9c98")
    with c.clip(wall):
        for row, y in enumerate(steps(20, 1020, 56)):
            for x in steps(row % 2 * 32, 780, 64):
                c.dabs([(x, y, 18, 7, angle, "#bce0c4") for angle in (-135, -90, -45)], 0.6)
    with c.raised(7):
        c.line(OPENING + OPENING[:1], "#d8c0a0", 34)
        c.line(OPENING + OPENING[:1], "#fff6e4", 20)
    curtain(c, "-10,-10! 250,-10! 200,240 84,480! 124,740! -10,750!",
            ("40,0 36,260 20,480 20,750", "116,0 96,260 44,480 56,750", "190,0 150,260 66,480 96,750"))
    bunting(c, "200,190 420,236 660,190", ["#f7c850", "#e8604c", "#3c7cc4", "#fff6e4", "#8c74d0", "#58ac68", "#f890b4"],
            10, 40)
    c.line("-6,470 40,488 86,478", "#f7c850", 14)
    sprig(c, "760,10 720,120 730,300", "#4c9440", 12, 44, 0.38)
    sprig(c, "760,20 660,30 560,90", "#6cac48", 9, 44, 0.38)
    wood(c, box(-10, 900, 780, 120), "#8c5838", 34)
    c.solid(box(-10, 872, 780, 30), "#f4e4c8")
    with c.raised(14, 0.55):
        wood(c, poly("60,716 770,716 770,780 20,780"), "#e4b074")
        wood(c, box(20, 778, 750, 30, 6), "#a86c3c")
    flowerpot(c, 646, 750, 108)
    foliage(c, 646, 622, 86, 52, SUMMER, 24)
    for x, y in ((600, 570), (664, 540), (708, 596), (640, 616)):
        meadow(c, oval(x, y, 25, 21), 26, 11, ["#e8303c", "#ff6058", "#ff8878"])
    for i, (color, x, width) in enumerate((("#2c5c94", 130, 140), ("#e8a838", 142, 122), ("#a83850", 134, 116))):
        c.solid(box(x, 730 - i * 25, width, 25, 5), color)
        c.fill(box(x + 14, 735 - i * 25, width - 14, 15), vertical("#d8c4a0", "#fff6e0"))
    songbird(c, 200, 680, 76, "#3c7cc4", "#ffd84c")
    c.line("250,960 330,990 420,950 360,920 330,960 470,996 620,960", "#f7c850", 4)
    c.shadow(690, 900, 60, 12)
    c.solid(symmetric("0,810 17,810! 18,836 32,860 32,904! 0,908", 690), "#f4f4f8", 0.25)
    c.solid(box(670, 802, 40, 12, 3), "#3c7cc4")
    c.solid(oval(690, 876, 19), "#3c7cc4")
    c.solid(symmetric("0,872 52,872! 62,916! 0,924", 374), "#d83840")
    c.fill(oval(374, 872, 52, 12), "#fffaf0", outline="#f4746c", width=5)
    for x, y, radius, color in ((190, 916, 68, "#f7c850"), (660, 950, 54, "#e8709c"), (76, 972, 46, "#8c74d0")):
        c.shadow(x + 16, y + radius * 0.8, radius * 1.4, 22)
        with c.volume(18), c.clip(oval(x, y, radius)):
            c.dot(x, y, radius, darker(color))
            for dx, dy in ((-1.3, -0.6), (1.2, -0.9)):
                for reach in steps(radius * 0.6, radius * (2.6 if dx < 0 else 1.6), 7):
                    c.line(arc(x + dx * radius, y + dy * radius, reach, reach, 0, 360), color, 5)
    with c.at(416, 752, 1.08):
        with c.moving(70, -20, sway(9)), furry(c, limb("70,-24 116,20 104,110 52,150", 40, 40, 38, 28), COAT, 100, 10,
                                               10):
            stripes(c, ("132,20 114,26 98,30", "134,64 116,62 100,58", "118,108 104,100 90,92"), 13)
            fur(c, oval(56, 148, 20, 15, -30), BIB, 160, 10)
        cat(c)
    butterfly(c, 268, 350, 66, "#ff9c2c", -20)
