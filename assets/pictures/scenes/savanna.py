"""A giraffe and a young elephant meet at the waterhole as the sun goes down."""

from ..paint.animals import INK, blinking_eyes, eye, fur, furry, gull, songbird
from ..paint.color import darker, radial, tones, vertical
from ..paint.land import ground, mountains, rock, water
from ..paint.motion import drift, pulse, sway
from ..paint.plants import foliage, grass
from ..paint.shapes import along, arch, blob, box, curve, limb, oval, petal, placed, polar, poly, steps, symmetric
from ..paint.skies import cloud, sky, sun, wisps

HIDE, PATCH, GREY = "#f8cc74", "#b8602c", "#9c94b0"
DRY_GRASS = ["#f4cc64", "#c8943c", "#8c642c", "#e0ac48"]


def acacia(c, x, y, height, palette):
    for lean in (-0.4, -0.08, 0.36):
        c.fill(limb([(x, y), (x + lean * height * 0.15, y - height * 0.4), (x + lean * height, y - height * 0.84)],
                    height * 0.06, height * 0.035, height * 0.012), palette[0])
    for dx, dy, reach in ((0, 0.96, 0.42), (-0.34, 0.85, 0.3), (0.34, 0.86, 0.3)):
        foliage(c, x + dx * height, y - dy * height, reach * height, height * 0.085, palette, 4 + height * 0.016)


def patches(c, left, top, right, bottom, size):
    for row, y in enumerate(steps(top, bottom, size * 0.88)):
        for x in steps(left + row % 2 * size / 2, right, size):
            corners = [polar(x, y, size * c.between(0.37, 0.5), angle + c.jitter(14)) for angle in range(30, 390, 60)]
            color = c.pick(tones(PATCH, 0.12))
            c.fill(corners, color, outline=color, width=2)


def giraffe(c):
    c.shadow(40, 0, 190, 20)
    with c.moving(130, -270, sway(10, 3)):
        c.line("126,-274 152,-230 154,-170", HIDE, 7)
        fur(c, petal(154, -176, 52, 86, 0.2), "#5c3028", 90, 12)
    for points in ("-16,-210 -8,-100 -10,-6", "84,-210 90,-110 78,-6"):
        c.form(limb(points, 44, 21, 19), darker(HIDE, 0.22), 5)
    fur(c, limb("-52,-520 -26,-420 20,-316", 20), "#8c4428", -20, 14)
    parts = (blob("-106,-510 -58,-520 -22,-396 30,-312 110,-292 138,-236 106,-178 10,-170 -60,-200 -78,-300 -90,-400"),
             limb("-42,-220 -46,-104 -48,-2", 54, 24, 21), limb("104,-230 124,-112 120,-2", 62, 24, 21))
    with c.volume(15), c.clip(*parts):
        c.fill(box(-120, -540, 280, 560), vertical(HIDE, HIDE, "#fff0d0"))
        patches(c, -120, -500, 150, -120, 38)
    for x, y in ((-48, 0), (-10, -4), (78, -4), (120, 0)):
        c.solid(box(x - 13, y - 8, 26, 18, 5), "#4c3030")
    with c.at(-88, -536, 1, 10):
        giraffe_head(c)


def giraffe_head(c):
    for side in (-1, 1):
        c.solid(limb(f"{side * 16},-40 {side * 22},-84", 14, 10), HIDE)
        fur(c, oval(side * 22, -88, 10), "#7c4028", -90, 6)
        c.solid(petal(side * 34, -26, 62, -90 + side * 72, 0.28), HIDE)
        c.fill(petal(side * 46, -29, 42, -90 + side * 72, 0.2), "#e88c78")
    with furry(c, symmetric("0,-54 36,-40 48,0 34,40 0,60"), HIDE, 90, 6, 10):
        c.speckle(oval(0, -34, 22, 14), [PATCH], 7, 6)
    c.form(oval(0, 48, 40, 30), "#fce4c0", 8)
    for side in (-1, 1):
        c.fill(oval(side * 14, 38, 4, 6, side * 20), "#8c4c38")
    c.line("-18,58 0,66 18,58", "#6c3830", 2.4)
    blinking_eyes(c, 25, -4, 10.5, "#6c3818")


def elephant(c):
    c.shadow(10, 0, 170, 22, 0.65)
    c.line("-104,-130 -130,-100 -132,-64", darker(GREY), 6)
    for x in (-44, 62):
        c.form(limb([(x, -90), (x, -28)], 50, 44), darker(GREY, 0.25), 8)
    with c.volume(20):
        c.fill(oval(-8, -120, 106, 78), GREY)
        for x in (-76, 24):
            c.fill(box(x - 27, -100, 54, 102, 14), GREY)
        c.brush(oval(-8, -120, 104, 76), tones(GREY), 150, 26, 1.6, 80, 20)
    for x in (-76, 24):
        for toe in (-14, 0, 14):
            c.fill(arch(x + toe - 5.5, -12, 11, 12), "#f4e4d0")
    with c.volume(14):
        c.fill(oval(74, -176, 70, 68), GREY)
        trunk = "104,-160 150,-148 184,-184 188,-246"
        c.fill(limb(trunk, 60, 40, 28, 25), GREY)
        for x, y, angle, share in along(curve(trunk), 10):
            if share > 0.3:
                c.line(placed([(0, -9), (0, 9)], x, y, angle), darker(GREY), 1.6, 0.6)
    c.glow(84, -156, 24, "#ff8c94", 0.7)
    eye(c, 98, -190, 10, "#6c3818")
    c.line("88,-134 102,-126 116,-128", darker(GREY, 0.7), 2.5)
    with c.moving(44, -186, pulse(0.78, 1, 3)), c.raised(6):
        c.form(blob("48,-222 0,-252 -46,-216 -36,-140 10,-112 44,-156"), GREY, 9)
        c.fill(blob("34,-210 0,-230 -28,-206 -20,-152 10,-134 32,-164"), radial("#f0a8ac", "#c894ac"))
    with c.moving(188, -256, pulse(1.25, 1.25, 6), sway(6)):
        c.dabs([(*polar(188, -256, c.between(6, 84), angle), 17, 6, angle, c.pick(["#e4f8ff", "#8cd4f0"]))
                for angle in steps(-128, -56, 1.8)])


def flamingo(c, x, y, scale):
    with c.at(x, y, scale, 6):
        c.line("20,4 50,10 76,10", "#8c3454", 2.5)
        c.solid(limb("-12,0 -36,-2 -58,-10", 12, 6, 10), "#ffe0e0")
        c.fill(poly("-61,-14 -75,-4 -60,-6"), INK)
        c.solid(oval(6, 2, 27, 11), "#ffe0e0")
        c.fill(blob("-10,0! -4,-30 26,-58! 26,-24 18,2!"), INK)
        c.solid(blob("-10,0! -4,-30 18,-52! 16,-24 10,2!"), "#ffc0cc")


def paint(c):
    c.light_from("right", "#ffe0a0")
    sky(c, ["#5c3c8c", "#d45c74", "#fc9850", "#ffd870"], 600)
    sun(c, 330, 440, 92, "#ffc050")
    cloud(c, 620, 120, 300, "#ffc498", "#a85084", 0.24)
    wisps(c, 260, 400, 320, "#f47858", 0.75)
    wisps(c, 380, 70, 320, "#f898a0", 0.6)
    mountains(c, "380,600 560,500 670,380 720,392 790,460", 610, "#94548c", "#f4a470", 430, "#ffd8c8")
    plain = ground(c, "-10,596 240,590 500,602 770,594", "#e8a850", "#c8843c", "#6c4430")
    grass(c, plain, DRY_GRASS, 2400, 32)
    for x, height in ((200, 60), (420, 44), (720, 84)):
        acacia(c, x, 612, height, ["#6c3c4c", "#84504c", "#b47848"])
    acacia(c, 84, 680, 450, ["#38242c", "#4c4c30", "#8c8434", "#e0bc50"])
    grass(c, oval(84, 694, 40, 8), DRY_GRASS, 70, 40)
    for x, y, rx in ((470, 668, 50), (680, 660, 70)):
        foliage(c, x, y, rx, rx * 0.5, ["#3c3c2c", "#74782c", "#d4bc48"], 10)
    pool = blob("130,900 300,846 560,850 720,900 620,976 300,984")
    c.fill(pool, "#6c4430", outline="#8c5c38", width=14)
    water(c, pool, "#ffd880", "#f48c68", "#8c5498")
    with c.at(566, 786, 1.0):
        giraffe(c)
    with c.at(236, 806, 0.98):
        elephant(c)
    for x, y, size in ((400, 920, 70), (520, 940, 56)):
        rock(c, x, y, size * 0.7, size * 0.34, "#846468")
    songbird(c, 400, 902, 70, "#28a8c0", "#c468d0")
    for x in (40, 730):
        grass(c, oval(x, 1010, 110, 30), DRY_GRASS, 170, 130)
    for x, y, scale in ((660, 250, 1), (716, 200, 0.7)):
        with c.moving(x, y, drift(10, 6)):
            flamingo(c, x, y, scale)
    for x, y, span in ((230, 150, 50), (290, 196, 38), (200, 100, 34)):
        gull(c, x, y, span, -6, "#5c2c54")
