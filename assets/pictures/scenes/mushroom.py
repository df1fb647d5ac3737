"""A hedgehog brings an apple home to a toadstool cottage."""

from ..paint.animals import INK, butterfly, eye, furry
from ..paint.buildings import IRON, door, fence, lantern, masonry, plaster, window
from ..paint.color import radial
from ..paint.land import ground
from ..paint.motion import flicker, sway
from ..paint.plants import SUMMER, flower, flowering_bush, foliage, frond, grass, leaf, sprig, toadstool
from ..paint.shapes import along, arc, blob, box, curve, heading, limb, oval, placed, polar, poly, steps, symmetric
from ..paint.skies import rays, sky, steam


def house(c):
    c.shadow(20, 0, 220, 30, 0.7)
    stalk = symmetric("0,-280 92,-270! 104,-160 132,-50 116,-2 0,10")
    with c.volume(26):
        plaster(c, stalk, "#fae8c4")
        c.shadow(0, -250, 150, 60, 0.7)
    door(c, -8, 4, 78, 128, "#2c8c84")
    c.fill(oval(-8, -88, 15), radial("#fff4c0", "#ffb840"), outline="#e6d2b0", width=4)
    window(c, -56, -208, 38, 50, True, "#7c4c30", flowers=["#f478b0"], arched=True)
    window(c, 58, -196, 38, 50, True, "#7c4c30", flowers=["#b48cf0"], arched=True)
    sprig(c, "110,0 122,-60 96,-130", "#58a044", 10, 26, 0.38)
    c.solid(oval(0, -266, 214, 36), "#d8a884", 0.4)
    for x, y, _, _ in along(arc(0, -266, 210, 34, 0, 180), 34):
        c.line([(x, y), (x * 0.42, -268)], "#8c5848", 1.4, 0.6)
    masonry(c, poly("92,-470 130,-464 124,-390 88,-400"), "#a89890", 15, 10)
    c.solid(placed(box(-26, -6, 52, 12, 4), 111, -470, 8), "#7c6c6c")
    cap = blob("0,-462 120,-424 200,-340 228,-272! 120,-262 0,-270 -120,-262 -228,-272! -200,-340 -120,-424")
    with c.volume(30), c.clip(cap):
        c.fill(cap, radial("#ff7c48", "#e0342c", "#b82030", centre=(0.35, 0.2), radius=0.8))
        c.brush(cap, ["#ff9c68", "#a81c2c"], 260, 40, 3, lambda x, y: heading((0, -500), (x, y)))
        for x, y, radius in ((-150, -330, 28), (-84, -404, 24), (40, -430, 20), (130, -366, 27), (76, -304, 22),
                             (186, -296, 16),
                             (-84, -298, 16), (-200, -288, 11)):
            c.solid(oval(x, y, radius, radius * 0.72, x / 5), "#fff4dc", 0.15)
    window(c, -8, -382, 46, 60, True, "#7c4c30", arched=True)
    with c.moving(-170, -250, sway(7)):
        c.line([(-170, -250), (-170, -210)], IRON, 2)
        lantern(c, -170, -214, 64)
    with c.moving(112, -478, sway(8), flicker(0.5, 2)):
        steam(c, "112,-478 130,-520 104,-560 140,-610", 28)


def hedgehog(c):
    c.shadow(0, 4, 140, 20, 0.7)
    for x in (-50, 40):
        c.solid(oval(x, -2, 19, 10), "#b8846c")
    with furry(c, blob("-90,-20 -40,-100 50,-96 92,-62 136,-52! 104,-20 30,-4"), "#f4d8b0", 180, 9, 12):
        c.glow(82, -36, 18, "#ff8c84", 0.8)
    back = blob("-112,-18 -100,-86 -30,-128 50,-108 44,-70 16,-22 -40,-8")
    with c.volume(18):
        c.fill(back, "#4c3028")
        c.dabs([(x, y, c.between(26, 40), 5, heading((80, -30), (x, y)) + c.jitter(12),
                 c.pick(["#3c2424", "#7c5038", "#b88c60", "#f0d8b0"]))
                for x, y in sorted(c.scatter(back, 620))])
    c.solid(oval(50, -78, 12), "#e0ac94")
    c.solid(oval(136, -54, 9), INK)
    eye(c, 86, -58, 7.5)
    c.line("116,-34 104,-31 96,-36", INK, 1.8)
    c.form(symmetric("0,-186! 22,-194 38,-168 22,-130 0,-128", -34), "#f04434", 10)
    c.line("-34,-184 -32,-198 -26,-206", "#5c3c28", 3)
    leaf(c, -30, -198, 34, -20, "#3c8c3c")


def snail(c, x, y):
    with c.at(x, y, flip=True):
        c.shadow(0, 2, 70, 10)
        for tip in ((52, -72), (70, -66)):
            c.line([(54, -40), tip], "#d8bc8c", 3)
            eye(c, *tip, 4)
        c.solid(limb("-56,-3 20,-8 48,-16 56,-40", 5, 18, 20, 19), "#ecd4a0")
        c.form(oval(-4, -40, 37, 34), "#e8983c", 10)
        c.line([polar(-4, -40, angle / 26, angle) for angle in range(0, 860, 12)], "#8c4424", 3)


def bluebells(c, points):
    line = curve(points)
    c.line(line, "#4c9448", 5)
    for x, y, _, share in along(line, 9):
        if share > 0.45:
            with c.at(x, y, 1.5 - share * 0.6, c.jitter(18)):
                c.solid(symmetric("0,2 13,12 15,32 23,44! 10,40! 0,48!"), "#7474ec", 0.4)


def paint(c):
    sky(c, ["#1c5054", "#4c9474", "#d4e48c", "#88b860"], 680)
    c.glow(230, 220, 340, "#fff4b0", 0.85)
    with c.blur(4):
        for x, width in ((60, 90), (330, 44), (560, 60), (720, 110)):
            c.fill(limb([(x, 700), (x + 14, 300), (x - 10, -30)], width * 1.3, width), "#2c6458", 0.55)
        for x in steps(0, 800, 90):
            foliage(c, x, 600 + c.jitter(40), 90, 80, ["#3c7c5c", "#6ca864", "#c4dc84"], 22)
    for x, y in c.scatter(box(0, 0, 756, 500), 36):
        c.dot(x, y, c.between(6, 22), "#f4ffc0", c.between(0.08, 0.26))
    rays(c, 120, -60, (52, 62, 74), 800)
    lawn = ground(c, "-10,690 220,660 520,656 770,690", "#9cc850", "#4c9040", "#1c4838")
    grass(c, lawn, SUMMER[1:], 1600, 30)
    for x, y, radius in ((446, 752, 44), (480, 796, 50), (530, 852, 58), (540, 924, 68), (500, 1000, 78)):
        c.shadow(x + 4, y + 8, radius * 1.2, radius * 0.45)
        c.solid(oval(x, y, radius, radius * 0.36), "#c8b8a4")
    for points in ("720,700 750,480 690,330", "30,720 0,520 60,400"):
        frond(c, points, "#4ca050", 60)
    bluebells(c, "130,720 100,420 130,230 220,170")
    for points in ("770,20 680,60 620,150", "-10,20 100,30 210,10", "770,180 720,220 690,270"):
        sprig(c, points, "#3c8844", 6, 80, 0.3)
    toadstool(c, 676, 720, 150, "#f0982c", 8)
    fence(c, "150,700 230,712 310,716", 7, 64, "#d8b484")
    with c.at(440, 716, 1.08):
        house(c)
    for x, colors in ((320, ["#ffd23e"]), (590, ["#ff9ec0", "#fffaf0"])):
        flowering_bush(c, x, 716, 50, 28, colors, 8)
    with c.at(250, 880, 1.05):
        hedgehog(c)
    snail(c, 676, 860)
    for x, y, radius in ((50, 920, 52), (150, 980, 42), (690, 970, 54), (300, 980, 30)):
        flower(c, x, y, radius, "#fffaf0", 14)
    butterfly(c, 180, 560, 60, "#ff88b8", 20)
