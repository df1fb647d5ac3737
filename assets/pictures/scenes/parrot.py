"""A scarlet macaw beside a jungle waterfall."""

from ..paint.animals import INK, butterfly, eye, furry
from ..paint.color import darker, lighter, vertical
from ..paint.land import rings, rock, water
from ..paint.motion import blink, drift, sway
from ..paint.plants import bough, flower, foliage, frond, leaf, sprig
from ..paint.shapes import blob, box, limb, oval, petal, polar, steps
from ..paint.skies import rays, sky, sun

SCARLET = "#e8302c"
JUNGLE = ["#0c3834", "#14603c", "#38943c", "#8cc848", "#dcec84"]


def waterfall(c):
    c.fill(box(-20, 310, 420, 420), vertical("#3c6870", "#1c4048"))
    for x, y, rx, ry in ((90, 400, 110, 150), (330, 430, 90, 160), (80, 620, 130, 130), (340, 640, 110, 120)):
        rock(c, x, y, rx, ry, "#5c8488")
    fall = blob("166,300! 262,300! 276,500 296,730! 140,730! 156,500")
    c.fill(fall, vertical("#68c8dc", "#c4f0f4", "#ffffff"))
    c.brush(fall, ["#ffffff", "#48a8d0"], 200, 110, 3.5, 90, 2, 0.6)
    for x, y, radius in ((90, 290, 90), (330, 296, 76), (50, 520, 60), (40, 700, 90), (380, 704, 70)):
        foliage(c, x, y, radius, radius * 0.6, ["#2c6c5c", "#58a46c", "#b4dc8c"], 13)
    water(c, box(-10, 720, 780, 300), "#94e8dc", "#28a8ac", "#0c5c74")
    for x in steps(120, 320, 16):
        c.glow(x, 722 + c.jitter(10), c.between(30, 54), "#ffffff", 0.7)
    rings(c, 220, 756, 170, 0.2)


def split_leaf(c, x, y, length, angle, color):
    """A broad leaf cut into fingers."""
    with c.raised(8), c.at(x, y, length / 100, angle):
        c.solid(petal(0, 0, 100, 0, 0.17), color)
        for side in (-1, 1):
            for i in range(6):
                finger = petal(8 + i * 12, 0, 50 - i * 3.6, side * (112 - i * 16), 0.17, blunt=True)
                c.fill(finger, lighter(color, 0.1) if side < 0 else darker(color, 0.12))
                c.line([(8 + i * 12, 0), polar(8 + i * 12, 0, 40 - i * 3.6, side * (112 - i * 16))],
                       lighter(color, 0.5), 0.6)
        c.line([(-30, 0), (92, 0)], lighter(color, 0.5), 1.5)


def hibiscus(c, x, y, radius, color):
    flower(c, x, y, radius, color, 5, darker(color, 0.5), 0.95)
    tip = polar(x, y, radius * 0.7, -50)
    c.line([(x, y), tip], "#fff0c0", 4)
    c.speckle(oval(*tip, 8), ["#ffd020"], 10, 3)


def macaw(c):
    with c.moving(20, -20, sway(3)):
        for angle, length, color in ((66, 230, "#2c74dc"), (84, 220, "#2c74dc"), (71, 290, SCARLET),
                                     (78, 330, SCARLET)):
            c.solid(petal(10, -40, length, angle, 0.065), color, 0.35)
    with furry(c, blob("-34,-346 30,-336 58,-270 84,-170 72,-50 24,10 -46,-40 -86,-150 -72,-240 -80,-306"), SCARLET, 86,
               17, 22):
        c.glow(-50, -180, 70, "#ff8c3c", 0.6)
    with c.moving(30, -220, sway(-3, 2, 0.25)), c.raised(6):
        for y, length, count, color in ((-110, 170, 5, "#2058c4"), (-136, 110, 6, "#28a0dc"), (-170, 84, 6, "#ffcc28"),
                                        (-206, 70, 6, SCARLET), (-238, 60, 4, SCARLET)):
            for i in range(count):
                across = (i / (count - 1) - 0.5) * count * 15
                c.solid(petal(40 + (y + 238) * 0.14 + across, y - across * 0.25, length, 80 - across * 0.12,
                              15 / length, blunt=True), color)
    for x in (-34, 4):
        for toe in (-9, 0, 9):
            c.solid(oval(x + toe, 2, 5, 17), "#6c6474")
    c.solid(blob("-80,-316 -40,-322 -22,-292 -44,-256 -78,-256"), "#fff4ea", 0.15)
    for line in ("-68,-278 -52,-274 -36,-282", "-66,-268 -54,-265 -44,-269"):
        c.line(line, SCARLET, 1.4)
    c.solid(blob("-72,-280! -106,-268! -94,-242 -68,-248!"), "#34283c")
    c.solid(blob("-76,-322! -114,-310 -132,-272 -116,-232! -106,-266 -72,-280!"), "#f8e4c4", 0.35)
    with c.moving(-50, -296, blink()):
        eye(c, -50, -299, 11, "#f8d858")


def hummingbird(c):
    with c.moving(0, 0, drift(6, 8, 2)):
        for angle in (-50, -76):
            c.fill(petal(6, -6, 70, angle, 0.16, blunt=True), "#d8f4ff", 0.75, "#ffffff")
        c.solid(petal(14, 18, 50, 56, 0.2), "#5c44b4")
        c.solid(limb("-14,-16 2,4 20,26", 26, 32, 12), "#20b88c", 0.4)
        c.solid(oval(-16, -4, 9, 8), "#f0388c")
        c.line([(-26, -16), (-62, -8)], INK, 2.4)
        eye(c, -16, -19, 3.4)


def paint(c):
    sky(c, ["#68c8c0", "#d4f4c0", "#fff4b8"], 420)
    sun(c, 250, 170, 34)
    c.fill(box(380, 480, 400, 250), JUNGLE[0])
    for y, palette in ((330, ["#68b49c", "#94d0a4", "#d0ecb4"]), (480, ["#348c74", "#58ac78", "#a4d488"]),
                       (650, JUNGLE[:4])):
        for x in steps(400, 820, 120):
            foliage(c, x, y + c.jitter(40), 110, 116, palette, 20)
    waterfall(c)
    rays(c, 220, 100, (48, 62, 80), 700)
    for points in ("-20,60 120,40 300,110", "-20,80 80,130 150,250", "780,30 620,20 480,90", "780,60 680,110 620,230"):
        frond(c, points, "#248448", 86, 26)
    for points in ("400,-10 390,80 410,170", "760,340 716,420 730,520"):
        sprig(c, points, "#68b03c", 9, 40, 0.36)
    bough(c, "790,650 600,626 420,630 250,580", 56, 42, 32, 14, color="#7c5438")
    sprig(c, "300,594 300,650 330,710", "#58a83c", 6, 40, 0.36)
    for x, y, length, angle, color in ((740, 960, 260, -120, "#1c7c48"), (0, 980, 250, -56, "#2c9448"),
                                       (400, 1060, 200, -100, "#48a844")):
        split_leaf(c, x, y, length, angle, color)
    with c.at(486, 616, 1.16):
        macaw(c)
    for x, y, radius, color in ((680, 610, 58, "#ff6ca4"), (210, 930, 76, "#ff8c28"), (630, 950, 60, "#ffd830")):
        for angle in (30, 160, 260):
            leaf(c, x, y, radius * 1.6, angle, "#2c8c44")
        hibiscus(c, x, y, radius, color)
    with c.at(690, 310):
        hummingbird(c)
    butterfly(c, 300, 810, 78, "#2c94f8", 16)
