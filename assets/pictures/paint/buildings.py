"""Walls, roofs, windows, whole houses, and the things hung on them."""

from .color import SHADE, darker, fade, horizontal, lighter, mix, tones, vertical
from .plants import flowering_bush
from .shapes import along, arc, arch, bounds, box, curve, oval, placed, poly, steps

LAMPLIGHT = "#ffc860"
IRON = "#33283a"


def plaster(c, shape, color):
    left, top, right, bottom = bounds(shape)
    c.fill(shape, vertical(lighter(color, 0.14), color, darker(color, 0.14)))
    c.brush(shape, tones(color, 0.2), int((right - left) * (bottom - top) / 260) + 1, 22, 7, 80, 30, 0.22)


def _courses(shape, width, height):
    left, top, right, bottom = bounds(shape)
    return [(x, y) for row, y in enumerate(steps(top, bottom, height))
            for x in steps(left - width * (row % 2) / 2, right, width)]


def masonry(c, shape, color, width=26, height=13):
    shades = tones(color, 0.17) + [mix(color, "#c87a5a", 0.25)]
    c.fill(shape, darker(color, 0.3))
    with c.clip(shape):
        for x, y in _courses(shape, width, height):
            shade = c.pick(shades)
            c.fill(box(x + c.jitter(0.7), y + c.jitter(0.5), width - 1.6, height - 1.5),
                   vertical(lighter(shade, 0.2), shade, shade, darker(shade, 0.1)))


def shingles(c, shape, color, size=12):
    shades = tones(color, 0.2)
    c.fill(shape, shades[0])
    with c.clip(shape):
        for x, y in reversed(_courses(shape, size, size * 0.62)):
            shade = c.pick(shades)
            c.fill(oval(x, y, size * 0.54, size * 0.62), vertical(darker(shade), shade, lighter(shade, 0.15)),
                   outline=fade(darker(color, 0.6), 0.5), width=0.8)


def wood(c, shape, color, plank=0, upright=False):
    """Grained wood, in planks of that breadth if one is given."""
    left, top, right, bottom = bounds(shape)
    c.fill(shape, vertical(lighter(color, 0.15), color, darker(color, 0.22)))
    c.brush(shape, tones(color, 0.4), int((right - left) * (bottom - top) / 230) + 2, 70, 1.8, 90 * upright, 1.5, 0.4)
    if plank:
        with c.clip(shape):
            for at in steps(left, right, plank) if upright else steps(top, bottom, plank):
                c.line([(at, top), (at, bottom)] if upright else [(left, at), (right, at)], darker(color, 0.6), 1.6,
                       0.6)


def shade_side(c, shape, strength=0.45):
    """Rounds a tower or a pot by darkening the side away from the light."""
    stops = [fade("#fff4d0", 0.1), fade("#fff4d0", 0.25), fade(SHADE, 0.02), fade(SHADE, strength * 0.6),
             fade(SHADE, strength)]
    c.fill(shape, horizontal(*stops[::-c.light]))


def window(c, x, y, width, height, lit=False, frame="#fff4e0", shutters=None, flowers=None, arched=False):
    """A window whose top edge is centred on (x, y)."""
    left, bar = x - width / 2, max(1, width * 0.07)
    shape = (arch if arched else box)(left, y, width, height)
    if lit:
        c.glow(x, y + height / 2, height * 1.3, LAMPLIGHT, 0.55)
    glass = vertical("#ffae42", "#ffe08a", "#fff3c0") if lit else vertical("#27304f", "#456a92", "#9cc6d8")
    c.fill(placed(shape, -c.light * bar, bar), SHADE, 0.3)
    c.fill(shape, glass, outline=frame, width=bar * 1.5)
    c.line([(x, y), (x, y + height)], frame, bar)
    c.line([(left, y + height * 0.45), (left + width, y + height * 0.45)], frame, bar)
    for shutter_x in (left - width * 0.46, left + width * 1.06) if shutters else ():
        c.solid(box(shutter_x, y, width * 0.4, height), shutters)
        for slat in steps(y + 4, y + height - 2, 5):
            c.line([(shutter_x + 2, slat), (shutter_x + width * 0.4 - 2, slat)], darker(shutters, 0.45), 1, 0.6)
    c.solid(box(left - bar * 2, y + height, width + bar * 4, bar * 2), frame)
    if flowers:
        c.solid(box(left - 2, y + height, width + 4, height * 0.2), "#8a5436")
        flowering_bush(c, x, y + height - 2, width * 0.7, max(8, height * 0.2), flowers, 2.5 + width * 0.05)


def door(c, x, y, width, height, color):
    """An arched door whose threshold is centred on (x, y)."""
    shape = arch(x - width / 2, y - height, width, height)
    c.fill(shape, color, outline="#e6d2b0", width=width * 0.2)
    wood(c, shape, color, width / 4, upright=True)
    c.fill(shape, vertical(fade(SHADE, 0.4), fade(SHADE, 0), fade(SHADE, 0.1)))
    c.solid(oval(x + width * 0.28, y - height * 0.42, 1 + width * 0.05), "#f2c14e")


def cottage(c, x, y, width, wall, roof, lit=False, snow=None, flip=False):
    """A house seen from a corner, gable to the front, standing on (x, y)."""
    with c.at(x, y, width / 200, flip=flip):
        c.shadow(0, 0, 150, 18)
        gable_lit = c.light < 0
        plaster(c, poly("0,0 0,-84 100,-80 100,-6"), darker(wall, 0.28) if gable_lit else wall)
        plaster(c, poly("-100,-2 -100,-80 -50,-146 0,-80 0,0"), wall if gable_lit else darker(wall, 0.2))
        c.fill(poly("0,-80 100,-76 100,-58 0,-60"), vertical(fade(SHADE, 0.6), fade(SHADE, 0)))
        masonry(c, box(26, -176, 22, 44), "#b06a50", 11, 7)
        c.solid(box(23, -181, 28, 7, 2), snow or "#7a5a50")
        slope = poly("-50,-152 62,-144 114,-72 6,-72")
        shingles(c, slope, roof, 13 if width > 90 else 24)
        c.line(poly("-110,-72 -50,-151 6,-73"), darker(roof, 0.35), 7)
        if snow:
            c.fill(curve("-52,-159! 64,-151! 118,-78! 96,-74 74,-81 50,-73 28,-80 6,-74! -52,-159!"),
                   vertical(snow, darker(snow, 0.14)))
            c.line(poly("-112,-77 -51,-157"), snow, 9)
        frame = "#6a4030" if lit else "#fff4e0"
        for window_x, window_y, size in ((-50, -112, 20), (-76, -58, 22), (28, -56, 24), (72, -56, 22)):
            window(c, window_x, window_y, size, size * 1.25, lit, frame)
        door(c, -32, -1, 28, 56, darker(roof, 0.15))


def lantern(c, x, y, size):
    """A lit lantern hanging from (x, y)."""
    with c.at(x, y, size / 100):
        c.glow(0, 58, 135, LAMPLIGHT, 0.7)
        c.line(oval(0, 7, 7), IRON, 3)
        c.fill(poly("-25,34 25,34 18,90 -18,90"), vertical("#ffb84a", "#fff0b0", "#ffd070"), outline=IRON, width=4)
        c.glow(0, 64, 24, "#ffffff", 1)
        for side in (-1, 1):
            c.line([(side * 11, 34), (side * 8, 90)], IRON, 2)
        c.solid(poly("-6,13 6,13 32,36 -32,36"), IRON)
        c.solid(box(-22, 88, 44, 9, 3), IRON)


def bunting(c, points, colors, count, size=26):
    line = curve(points)
    c.line(line, "#5a4038", 1.5)
    for i, (x, y, angle, _) in enumerate(along(line, count)):
        c.solid(placed([(-size * 0.42, 0), (size * 0.42, 0), (0, size * 1.1)], x, y, angle + c.jitter(6)),
                colors[i % len(colors)], 0.2)


def fence(c, points, count, height, color="#f4ead8"):
    line = curve(points)
    for share in (0.3, 0.7):
        c.line(placed(line, 0, -height * share), darker(color, 0.3), height * 0.1)
    for x, y, _, _ in along(line, count):
        half = height * 0.09
        c.solid(placed([(-half, 0), (-half, -height * 0.88), (0, -height), (half, -height * 0.88), (half, 0)], x, y,
                       c.jitter(3)), color)


def flowerpot(c, x, y, width, color="#cc6a40"):
    """A pot standing on (x, y), about as tall as it is wide."""
    with c.at(x, y, width / 100):
        c.shadow(-c.light * 14, 0, 66, 12)
        for part in (poly("-44,-72 44,-72") + arc(0, -5, 32, 6, 0, 180), box(-50, -92, 100, 22, 4)):
            plaster(c, part, color)
            shade_side(c, part)
        c.line([(-42, -68), (42, -68)], SHADE, 4, 0.3)


def wheel(c, x, y, radius, color, spokes=10, rim=0.14):
    for angle in steps(0, 180, 360 / spokes):
        c.line(placed([(-radius, 0), (radius, 0)], x, y, angle), color, radius * rim * 0.6)
    c.line(arc(x, y, radius, radius, 0, 360), IRON, radius * rim * 1.3)
    c.line(arc(x, y, radius * (1 - rim), radius * (1 - rim), 0, 360), color, radius * rim * 0.8)
    c.solid(oval(x, y, radius * rim * 1.4), "#e8b84e")
