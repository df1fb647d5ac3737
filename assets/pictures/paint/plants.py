"""Trees, leaves, grass and flowers. A foliage palette runs from its darkest colour to its lightest."""

import math

from .color import darker, fade, horizontal, lighter, radial, ramp, tones, vertical
from .shapes import along, blob, bounds, curve, heading, limb, oval, perimeter, petal, polar, steps, symmetric

SUMMER = ["#173f3a", "#2c6b3f", "#5a9a3e", "#a5c94e", "#e4ec8a"]
AUTUMN = ["#6a2430", "#b8432a", "#e87a26", "#f7b23c", "#ffe387"]
BLOSSOM = ["#8e3f72", "#d8689a", "#f59ab8", "#ffc9d8", "#fff1f0"]
WILD_FLOWERS = ["#fffaf0", "#ffd23e", "#f0566a", "#b48cf0", "#ff9ec0"]


def foliage(c, x, y, rx, ry, palette=SUMMER, size=12):
    """A mass of leaves in clumps, each lit on the light's side."""
    shades = [ramp(palette, i / 9) for i in range(10)]
    reach = max(min(rx, ry) * 0.42, size * 0.8)
    c.fill(oval(x, y, rx * 0.74, ry * 0.74), shades[1])
    for cx, cy in reversed(c.scatter(oval(x, y, rx - reach * 0.6, ry - reach * 0.6),
                                     int(2.6 * rx * ry / reach ** 2) + 3)):
        exposure = 0.5 + 0.17 * c.light * (cx - x) / rx - 0.22 * (cy - y) / ry
        c.fill(oval(cx, cy + reach * 0.1, reach * 0.8, reach * 0.66), ramp(palette, exposure - 0.26))
        leaves = []
        for _ in range(int(9 * (reach / size) ** 2) + 8):
            dx, dy = polar(0, 0, math.sqrt(c.between(0, 1)), c.between(0, 360))
            level = min(9, max(0, round(9 * (exposure + 0.13 * c.light * dx - 0.24 * dy + c.jitter(0.1)))))
            leaves.append((level,
                           (cx + dx * reach * 0.9, cy + dy * reach * 0.72, size * c.between(0.7, 1.2), size * 0.55,
                                   heading((0, -0.4), (dx, dy)) + c.jitter(50), shades[level])))
        c.dabs([leaf for _, leaf in sorted(leaves)])


def bough(c, points, *widths, color="#6b4532"):
    """A trunk or branch with bark."""
    shape, line = limb(points, *widths), curve(points)
    with c.volume(max(widths) * 0.25):
        c.fill(shape, color)
        c.brush(shape, tones(color, 0.5), int(perimeter(shape) * max(widths) / 110), 38, 2.6,
                heading(line[0], line[-1]),
                opacity=0.55)


def tree(c, x, y, height, palette=SUMMER, bark="#5d3d30"):
    c.shadow(x - c.light * height * 0.14, y, height * 0.42, height * 0.07, 0.4)
    c.fill(limb([(x, y), (x + c.jitter(height * 0.03), y - height * 0.3), (x, y - height * 0.6)],
                height * 0.09, height * 0.055, height * 0.03), horizontal(*tones(bark)[::c.light]))
    for side in (-1, 1):
        c.fill(limb([(x, y - height * 0.2), (x + side * height * 0.2, y - height * 0.48)], height * 0.04, 1), bark)
    foliage(c, x, y - height * 0.64, height * 0.42, height * 0.37, palette, 3.5 + height * 0.035)


def pine(c, x, y, height, color="#235c4c", snow=None):
    """A conifer of drooping sprays, with snow of that colour on them if one is given."""
    shades = tones(color, 0.32)
    c.fill(limb([(x, y), (x, y - height * 0.9)], height * 0.045, 1), darker(color, 0.55))
    for share in steps(0.2, 1.02, 0.1 if height > 70 else 0.16):
        reach, top = height * (0.3 * (1 - share) + 0.035), y - height * share
        c.fill([(x, top - height * 0.08), (x + reach * 0.8, top + height * 0.08),
                (x - reach * 0.8, top + height * 0.08)],
               shades[0])
        sprays, drifts = [], []
        for _ in range(int(6 + reach * 0.7)):
            side = c.jitter(1)
            level = min(4, max(0, round(1.8 + 1.6 * side * c.light + c.jitter(0.9))))
            spray = (x + side * reach * 0.55, top - height * 0.03 * (1 - abs(side)) + c.jitter(height * 0.015),
                     reach * 0.45 + height * 0.06, 1.5 + height * 0.016, 90 - side * 62)
            sprays.append((*spray, shades[level]))
            if snow and c.between(0, 1) < 0.5:
                drifts.append((spray[0], spray[1] - height * 0.015, spray[2] * 0.75, spray[3] * 1.3, spray[4],
                               snow if side * c.light > -0.2 else darker(snow, 0.2)))
        c.dabs(sprays)
        c.dabs(drifts)


def grass(c, area, colors, count, height):
    """Blades that grow taller towards the front of the area."""
    _, top, _, bottom = bounds(area)
    blades = []
    for x, y in c.scatter(area, count // 3):
        size, color = height * (0.45 + 0.7 * (y - top) / (bottom - top)), c.pick(colors)
        blades += [(x + lean / 9, y, size * c.between(0.6, 1.2), 1 + size * 0.06, lean - 90 + c.jitter(14), color)
                   for lean in (-18, 0, 18)]
    c.dabs(blades, 0.9)


def leaf(c, x, y, length, angle, color, width=0.26):
    with c.at(x, y, angle=angle):
        c.fill(petal(0, 0, length, 0, width), vertical(lighter(color, 0.28), color, darker(color, 0.32)),
               outline=fade(darker(color, 0.5), 0.4), width=0.8)
        vein = lighter(color, 0.45)
        c.line([(0, 0), (length * 0.88, 0)], vein, 0.6 + length / 70, 0.7)
        if length > 36:
            c.dabs([(length * share, 0, length * width * (1.35 - share), 0.6 + length / 110, side * 42, vein)
                    for share in steps(0.12, 0.75, 0.12) for side in (-1, 1)], 0.5)


def sprig(c, points, color, count, length, width=0.26):
    """A stem with leaves on alternate sides."""
    line = curve(points)
    c.line(line, darker(color, 0.4), 1 + length / 20)
    for i, (x, y, angle, share) in enumerate(along(line, count)):
        turn = 0 if share == 1 else (52 if i % 2 else -52) + c.jitter(14)
        leaf(c, x, y, length * c.between(0.8, 1.1) * (1 - share * 0.25), angle + turn, c.pick(tones(color, 0.2)), width)


def frond(c, points, color, width, count=22):
    """A fern or palm leaf."""
    line, shades = curve(points), tones(color, 0.3)
    leaflets = []
    for x, y, angle, share in along(line, count):
        length = width * (math.sin(math.pi * (0.22 + 0.74 * share)))
        leaflets += [(x, y, length, 1.5 + length * 0.2, angle + side * (72 - 30 * share),
                      shades[2 + side + c.pick((-1, 0, 1))])
                     for side in (-1, 1)]
    c.dabs(leaflets)
    c.line(line, shades[4], 1 + width / 40)


def flower(c, x, y, radius, color, petals=6, heart="#f7b52c", squash=0.85):
    with c.at(x, y, angle=c.jitter(30), squash=squash):
        paint = horizontal(darker(color, 0.25), color, lighter(color, 0.3))
        for angle in steps(0, 360, 360 / petals):
            with c.at(0, 0, angle=angle + c.jitter(5)):
                c.fill(petal(0, 0, radius * c.between(0.9, 1.08), 0, min(0.42, 1.9 / petals), blunt=True), paint,
                       outline=fade(darker(color, 0.45), 0.35), width=0.7)
        c.solid(oval(0, 0, radius * 0.25), heart)


def rose(c, x, y, radius, color):
    for ring, share in enumerate((1, 0.78, 0.56, 0.34)):
        shade = darker(color, ring * 0.05)
        for angle in steps(ring * 40, 360 + ring * 40, 72 + ring * 14):
            with c.at(*polar(x, y - ring * radius * 0.05, radius * share * 0.48, angle), angle=angle):
                c.fill(oval(0, 0, radius * share * 0.52, radius * share * 0.64),
                       horizontal(darker(shade, 0.45), shade, lighter(shade, 0.4)), outline=fade(darker(color), 0.4),
                       width=0.8)


def spire_flower(c, x, y, height, color, lean=0):
    """A lupin, foxglove or lavender stalk."""
    line = curve([(x, y), (x + lean * 0.3, y - height * 0.5), (x + lean, y - height)])
    c.line(line, "#3f7040", 1 + height / 70)
    c.dabs([(px, py, height * 0.15 * (1.25 - share), height * 0.07 * (1.3 - share), angle + side + c.jitter(20),
             c.pick(tones(lighter(color, share * 0.25), 0.3)))
            for px, py, angle, share in along(line, 26) if share > 0.35 for side in (-80, 0, 80)])


def meadow(c, area, count, radius, colors=WILD_FLOWERS):
    """Small flowers, larger towards the front of the area."""
    _, top, _, bottom = bounds(area)
    for x, y in c.scatter(area, count):
        size, color = radius * (0.5 + 0.7 * (y - top) / (bottom - top)) * c.between(0.8, 1.2), c.pick(colors)
        c.dabs([(x, y, size * 1.15, size * 0.75, angle, darker(color, 0.12) if angle < 180 else color)
                for angle in steps(c.between(0, 60), 360, 60)])
        c.dot(x, y, size * 0.26, "#f09a1e")


def flowering_bush(c, x, y, rx, ry, colors, size=7, palette=SUMMER):
    foliage(c, x, y, rx, ry, palette, size * 1.5)
    meadow(c, oval(x, y - ry * 0.1, rx * 0.9, ry * 0.85), int(rx * ry / size ** 2 * 0.6) + 2, size, colors)


def toadstool(c, x, y, height, color="#dd3a2c", lean=0):
    with c.at(x, y, height / 100, lean):
        c.shadow(0, 0, 44, 10)
        c.solid(symmetric("0,-70 10,-66 12,-30 17,-6 0,3"), "#f4e4c4")
        c.solid(oval(0, -57, 46, 9), "#c9a583")
        cap = blob("0,-104 34,-92 52,-60! 0,-60 -52,-60! -34,-92")
        c.fill(cap, radial(lighter(color, 0.35), color, darker(color, 0.4), centre=(0.35, 0.2), radius=0.8))
        for spot_x, spot_y, size in ((-26, -80, 7), (2, -92, 6), (6, -72, 8), (30, -76, 6), (-40, -66, 3.5),
                                     (-14, -67, 3)):
            c.fill(oval(spot_x, spot_y, size, size * 0.7, spot_x * 0.7), "#fff6e2")
