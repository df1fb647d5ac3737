"""A snowman greets the dusk at the edge of a mountain village."""

from ..paint.animals import INK, eye, fur, furry, songbird
from ..paint.buildings import LAMPLIGHT, cottage, fence, plaster, window, wood
from ..paint.land import ground, mountains
from ..paint.motion import drift, flicker, sway
from ..paint.plants import pine, sprig
from ..paint.shapes import along, blob, box, curve, limb, oval, petal, placed, poly, star, steps, symmetric
from ..paint.skies import cloud, moon, sky, sparkle, stars, steam

SNOW = "#f8faff"


def snowman(c):
    c.shadow(40, 0, 190, 30, 0.45)
    for points in ("-70,-230 -130,-262 -176,-310", "-140,-272 -184,-272", "70,-226 140,-232 196,-262",
                   "156,-240 164,-282"):
        c.solid(limb(points, 10, 4), "#6b4532")
    for y, rx, ry in ((-90, 122, 100), (-214, 90, 78), (-326, 70, 64)):
        with c.volume(rx * 0.24, "#4c58b8", 0.5):
            c.fill(oval(0, y, rx, ry), SNOW)
            c.speckle(oval(0, y, rx * 0.95, ry * 0.95), ["#d4dcf8", "#ffffff"], rx * 2, 2)
    for y in (-216, -178, -116, -76):
        c.solid(oval(-8, y, 9), "#3c3448", 0.5)
    for points in ("44,-262 66,-214 62,-156", "-62,-280 0,-258 62,-280"):
        scarf = limb(points, 32, 36, 32)
        with c.raised(4), c.volume(7), c.clip(scarf):
            c.fill(scarf, "#dc3438")
            for x, y, angle, _ in along(curve(points), 6):
                c.line(placed([(0, -22), (0, 22)], x, y, angle), "#fff0d8", 6)
    for side in (-1, 1):
        eye(c, side * 24 - 6, -338, 7.5)
        c.glow(side * 42 - 4, -314, 20, "#ff7c84", 0.7)
    for x, y, _, _ in along(curve("-32,-302 -6,-290 22,-302"), 6):
        c.dot(x, y, 3.4, INK)
    c.solid(blob("-4,-330 4,-320 -4,-311 -62,-312!"), "#f8801c")
    with c.at(6, -370, angle=9):
        with furry(c, symmetric("0,-66 42,-48 60,0! 0,0"), "#208c84", 90, 8, 12):
            for x in steps(-36, 37, 18):
                c.fill(star(x, -32, 7, 4), "#fff0d8")
        for part in (limb("-56,0 0,-8 56,0", 24), oval(0, -76, 18)):
            with furry(c, part, "#ffe4b0", (0, -70), 7, 6):
                c.speckle(part, ["#e0b878"], 24, 1.5)


def sledge(c):
    with c.at(600, 900, angle=-5):
        c.shadow(10, 4, 130, 18, 0.45)
        c.line("96,0 -70,0 -106,-22 -90,-46", "#b82c30", 8)
        for x in (-50, 60):
            c.line([(x, 0), (x, -28)], "#b82c30", 7)
        wood(c, box(-84, -40, 176, 14, 4), "#c48848")
        for x, width, height, color in ((-56, 70, 62, "#3c74c8"), (20, 56, 44, "#f4b434")):
            c.solid(box(x, -40 - height, width, height, 3), color)
            c.fill(box(x + width / 2 - 5, -40 - height, 10, height), "#fff0d8")
            c.dabs([(x + width / 2, -40 - height, 26, 18, angle, "#fff0d8") for angle in (-150, -30)])


def hare(c, x, y):
    coat = "#b8906c"
    with c.at(x, y):
        c.shadow(6, 0, 70, 12, 0.45)
        fur(c, oval(-44, -20, 13), "#ffffff", (-44, -20), 7)
        with furry(c, blob("-42,-8 -32,-50 8,-64 32,-36 34,-2 0,2"), coat, 110, 7, 9):
            fur(c, oval(22, -28, 11, 20), "#fff0dc", 90, 6)
        for angle in (-128, -102):
            c.solid(petal(18, -82, 58, angle, 0.2, blunt=True), coat)
            c.fill(petal(18, -82, 50, angle, 0.09, blunt=True), "#f4b4b0")
        with furry(c, blob("4,-70 22,-92 44,-84 54,-68 28,-54"), coat, 180, 6, 6):
            c.dot(53, -70, 3.5, "#e8707c")
        eye(c, 34, -77, 4.6)


def paint(c):
    c.light_from("left", "#ffe8d0")
    sky(c, ["#24307c", "#5860b4", "#c490c4", "#ffc8a4"], 520)
    stars(c, box(0, 0, 756, 280), 110)
    moon(c, 216, 200, 36)
    c.dabs([(690, 180, 150, 6, -160, "#fff4d0")], 0.8)
    sparkle(c, 690, 180, 20)
    cloud(c, 560, 110, 280, "#d8c4ec", "#6c64b4", 0.24)
    cloud(c, 360, 250, 190, "#f4d4ec", "#8c74bc", 0.26)
    mountains(c, "-10,380 110,310 260,440 400,380 500,400 630,226 770,370", 580, "#6c70b8", "#c8b4dc", 380, "#ffe8ec")
    ground(c, "-10,530 200,520 480,548 770,500", "#d8d4f4", "#b4bce8")
    for x in steps(0, 780, 30):
        pine(c, x + c.jitter(10), 548 + c.jitter(14), c.between(44, 80), "#485c94", "#e4e4fc")
    plaster(c, box(668, 440, 46, 150), "#d8c4c4")
    c.solid(poly("660,444 691,356 722,444"), "#8c3c54")
    window(c, 691, 464, 18, 32, True, "#6a4030", arched=True)
    cottage(c, 620, 600, 110, "#e8c488", "#7c4040", True, SNOW)
    ground(c, "-10,610 200,626 480,604 770,596", "#ecf0ff", "#c4d0f4", "#a4b0e4")
    cottage(c, 186, 650, 190, "#c8584c", "#4c3c54", True, SNOW)
    c.glow(170, 676, 150, LAMPLIGHT, 0.5, 34)
    pine(c, 24, 760, 400, snow=SNOW)
    pine(c, 690, 760, 230, snow=SNOW)
    for x, y in c.scatter(poly("690,560 744,716 636,716"), 16):
        sparkle(c, x, y, 7, "#ffd040")
        c.solid(oval(x, y, 5.5), c.pick(["#ffc020", "#f0383c", "#38a8f0"]))
    sparkle(c, 690, 526, 18, "#ffd040")
    ground(c, "-10,790 200,750 480,736 770,780", "#ffffff", "#d8e0fc", "#a8b4e8")
    fence(c, "-10,850 100,820 230,806", 8, 70, "#946448")
    for i, (x, y, _, _) in enumerate(along(curve("400,1000 330,960 300,912"), 6)):
        c.fill(oval(x + i % 2 * 22, y, 10, 6), "#8c98d8", 0.7)
    with c.at(430, 770, 1.14):
        snowman(c)
    sledge(c)
    hare(c, 366, 892)
    for points in ("-10,980 80,930 190,920", "20,1020 120,990 230,990"):
        sprig(c, points, "#1f6c4c", 8, 56, 0.28)
    for x, y in c.scatter(oval(110, 950, 70, 30), 14):
        c.solid(oval(x, y, 8), "#e42c34", 0.45)
    with c.moving(222, 478, sway(7), flicker(0.5, 2)):
        steam(c, "222,476 212,430 244,386 226,330", 26, "#f4ecff")
    with c.moving(636, 478, sway(9, 4)):
        songbird(c, 636, 478, 74, flip=True)
    for count, radius, beats in ((170, 2.2, 1), (50, 4.2, 2)):
        with c.moving(378, 504, drift(10 * beats, 8, beats)):
            c.speckle(box(30, 20, 696, 960), ["#ffffff"], count, radius)
