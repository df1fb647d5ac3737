"""A bear reads by the fire on a winter night."""

from ..paint.animals import INK, blinking_eyes, fur, furry, muzzle
from ..paint.buildings import LAMPLIGHT, masonry, plaster, wood
from ..paint.color import SHADE, darker, horizontal, lighter, radial, tones, vertical
from ..paint.motion import flicker, pulse, sway
from ..paint.plants import AUTUMN, pine, tree
from ..paint.shapes import PAGE, along, arc, arch, blob, box, hill, limb, oval, petal, poly, star, steps, symmetric
from ..paint.skies import moon, steam

BROWN, MUZZLE, VELVET = "#a8683c", "#f4d8ac", "#2c7c5c"
BINDINGS = ["#b8343c", "#2c5c94", "#e0a038", "#3c8460", "#7c4488", "#e8d4ac", "#d0643c"]


def bookcase(c):
    with c.raised(9):
        wood(c, box(-20, 30, 300, 740), "#7c4428", upright=True)
    for shelf in range(170, 760, 144):
        c.fill(box(0, shelf - 122, 260, 122), vertical("#1c1018", "#4c2820"))
        x, end = 2, 170 if shelf == 314 else 244
        while x < end:
            width, height, color = c.between(14, 27), c.between(74, 110), c.pick(BINDINGS)
            c.fill(box(x, shelf - height, width, height, 2),
                   horizontal(darker(color), lighter(color, 0.12), darker(color, 0.2)))
            for band in (0.14, 0.22, 0.84):
                c.fill(box(x + 2, shelf - height * (1 - band), width - 4, 2.5), "#f4d078", 0.85)
            x += width + 1
        c.solid(box(-10, shelf, 284, 9), "#a8683c")
    c.solid(poly("204,314 212,294 236,294 244,314"), "#e8b84e")
    c.solid(oval(224, 262, 32), "#48a4d0", 0.4)
    with c.clip(oval(224, 262, 31)):
        c.speckle(oval(224, 262, 30), ["#a4cc68"], 9, 10)
    c.line(arc(224, 262, 37, 37, -70, 110), "#e8b84e", 3)


def night_window(c):
    pane = arch(336, 50, 170, 250)
    with c.clip(pane):
        c.fill(pane, vertical("#141c54", "#4c64b4"))
        moon(c, 460, 124, 22)
        for x in (360, 420, 490):
            pine(c, x, 310, c.between(90, 130), "#24486c", "#dce4ff")
        c.speckle(pane, ["#ffffff"], 70, 2)
    with c.raised(5):
        for bar, width in ((pane + pane[:1], 13), (poly("421,50 421,300"), 5), (poly("336,170 506,170"), 5)):
            c.line(bar, "#f0dcb8", width)


def fireplace(c):
    with c.raised(10):
        masonry(c, box(566, 420, 220, 350), "#b8644c", 38, 19)
        wood(c, box(546, 398, 230, 26, 4), "#6c3c28")
        c.solid(box(590, 150, 140, 116, 3), "#e0a83c", 0.4)
    with c.clip(box(602, 162, 116, 92)):
        c.fill(box(602, 162, 116, 92), vertical("#78bce4", "#ffe8b8"))
        c.solid(hill("600,230 650,206 720,232"), "#6cac58")
        tree(c, 680, 236, 56, AUTUMN)
    c.solid(arch(640, 308, 76, 90), "#8c4c2c")
    c.fill(oval(678, 348, 28), "#fff4dc", outline="#f2c14e", width=4)
    c.line(poly("678,328 678,348 662,352"), INK, 2.5)
    c.glow(592, 326, 56, LAMPLIGHT, 0.8)
    c.solid(box(584, 342, 16, 56, 3), "#fff0d8")
    c.fill(petal(592, 340, 26, -90, 0.24), "#fff0a0")
    c.fill(arch(600, 510, 156, 256), radial("#f07828", "#6c2418", "#1c1018", centre=(0.5, 0.9), radius=0.85),
           outline="#e8c8a0", width=14)
    for beats, flames in ((7, ((640, 110), (716, 124), (678, 170))), (11, ((660, 90), (696, 104)))):
        with c.moving(678, 748, pulse(0.9, 1.18, beats), sway(3, 5)):
            for x, height in flames:
                c.fill(blob([(x + c.jitter(12), 748 - height, True), (x + 12, 748 - height * 0.6), (x + 28, 720),
                             (x, 750), (x - 28, 716)]),
                       vertical("#f04824", "#ff9c28", "#ffe470") if beats == 7 else vertical("#ffc840", "#fffbe0"))
    for log in ("622,756 726,738", "636,736 734,758"):
        c.solid(limb(log, 22), "#5c3024")
    c.solid(box(548, 766, 230, 22, 3), "#c4ac98")


def armchair(c):
    c.shadow(0, 6, 240, 36, 0.8)
    for side in (-1, 1):
        c.solid(limb([(side * 136, -40), (side * 144, 4)], 28, 16), "#5c3424")
    c.form(symmetric("0,-440 110,-420 156,-350 140,-200 130,-100! 0,-100"), VELVET, 28)
    for x, y in ((-110, -350), (110, -350), (-60, -400), (60, -400)):
        c.shadow(x, y, 16, 16)
        c.solid(oval(x, y, 5), "#e8b84e")
    c.form(box(-140, -120, 280, 90, 20), VELVET, 14)
    for side in (-1, 1):
        with c.volume(13):
            c.fill(box(side * 146 - 28, -190, 56, 160, 14), lighter(VELVET, 0.08))
            c.dot(side * 152, -190, 40, lighter(VELVET, 0.08))
        c.solid(oval(side * 152, -190, 7), "#e8b84e")


def open_book(c):
    with c.raised(7):
        for flip in (False, True):
            with c.at(0, 0, flip=flip):
                c.solid(blob("0,-46! 36,-68 82,-68! 82,0! 0,0!"), "#fff4dc", 0.15)
                c.solid(poly("0,-42 90,-60 90,40 0,58"), "#c03038")
                c.line(poly("14,-32 78,-45 78,30 14,43 14,-32"), "#f4d078", 2)
                c.fill(star(46, 0, 17), "#f4d078")
        c.line([(0, -40), (0, 56)], "#7c1c2c", 7)


def bear(c):
    sweater = oval(0, -190, 116, 112)
    with c.volume(20):
        c.fill(sweater, "#f0b848")
        c.brush(sweater, tones("#f0b848", 0.35), 600, 10, 3, 90, 30, 0.5)
    for side in (-1, 1):
        with furry(c, limb(f"{side * 54},-110 {side * 70},-52", 84, 76), BROWN, 90, 10, 12):
            c.fill(oval(side * 70, -44, 22, 19), MUZZLE)
            for toe in (-22, 0, 22):
                c.dot(side * 70 + toe, -74 + abs(toe) * 0.3, 7.5, MUZZLE)
    with c.at(0, -338, angle=5):
        for side in (-1, 1):
            with furry(c, oval(side * 68, -64, 31), BROWN, (side * 56, -50), 8, 7):
                c.dot(side * 68, -62, 17, "#e8a888")
        with c.raised(7), furry(c, symmetric("0,-80 60,-64 94,0 72,58 0,78"), BROWN, (0, 20), 11, 16):
            fur(c, oval(0, 36, 40, 32), MUZZLE, (0, 30), 6)
        muzzle(c, 24, 15)
        for side in (-1, 1):
            c.glow(side * 62, 30, 20, "#ff7c6c", 0.6)
            c.fill(oval(side * 36, -10, 26), "#ffffff", 0.2, "#ffd868", 3.5)
        c.line("-10,-12 0,-17 10,-12", "#ffd868", 3)
        blinking_eyes(c, 35, -7, 10)
    with c.at(0, -190):
        open_book(c)
    for side in (-1, 1):
        with furry(c, oval(side * 92, -186, 25, 30), BROWN, 90, 7, 7):
            c.glow(side * 86, -190, 16, MUZZLE, 0.4)


def sleeping_cat(c):
    cream = "#f0e4d8"
    c.shadow(0, 4, 130, 22, 0.7)
    with c.moving(0, 0, pulse(1.02, 1.08)), furry(c, blob("-70,-10 -40,-74 40,-84 92,-40 70,0"), cream, 20, 10, 16):
        fur(c, oval(30, -58, 34, 20), "#e88c38", 20, 9)
    c.form(limb("84,-24 56,4 -14,6", 28, 26, 20), "#54485c", 6)
    with c.at(-62, -34, angle=-10):
        for side, color in ((-1, "#54485c"), (1, "#e88c38")):
            c.solid(poly([(side * 10, -30), (side * 40, -56), (side * 42, -10)]), color)
        with furry(c, oval(0, 0, 46, 36), cream, (0, 6), 7, 9):
            for side in (-1, 1):
                c.line(arc(side * 19, -2, 9, 6, 10, 170), INK, 2.2)
        muzzle(c, 9, 5, "#f08890")


def paint(c):
    c.light_from("right", "#ffd898")
    plaster(c, PAGE, "#8c3c4c")
    for x in steps(0, 770, 44):
        c.fill(box(x, 0, 18, 760), "#e8a070", 0.14)
    c.glow(620, 560, 520, "#ffa850", 0.5)
    wood(c, box(-10, 750, 780, 270), "#94562e", 40)
    for share, color in ((1, "#2c4c7c"), (0.9, "#e8c890"), (0.82, "#c0443c"), (0.56, "#e8a040"), (0.48, "#2c4c7c")):
        c.fill(oval(390, 890, 370 * share, 104 * share), color)
    for x, y, _, _ in along(arc(390, 890, 256, 72, 0, 360), 30):
        c.fill([(x - 13, y), (x, y - 7), (x + 13, y), (x, y + 7)], "#f8e4b8")
    c.brush(oval(390, 890, 370, 104), ["#ffffff", SHADE], 700, 12, 2, opacity=0.14)
    bookcase(c)
    night_window(c)
    fireplace(c)
    c.glow(660, 780, 260, "#ffb040", 0.45, 130)
    with c.at(396, 810, 1.06):
        armchair(c)
        bear(c)
    c.shadow(116, 930, 110, 18, 0.7)
    for i, color in enumerate(BINDINGS[:4]):
        x = 40 + c.jitter(10)
        c.solid(box(x, 904 - i * 26, 140, 26, 4), color)
        c.fill(box(x + 12, 909 - i * 26, 128, 16), vertical("#d8c4a0", "#fff6e0"))
    c.line(oval(140, 800, 14), "#5ca4c8", 6)
    c.solid(box(84, 772, 52, 54, 8), "#5ca4c8")
    with c.at(590, 944, 1.05):
        sleeping_cat(c)
    with c.moving(110, 770, sway(8), flicker(0.4, 2)):
        steam(c, "110,768 120,740 100,710 114,676", 16)
