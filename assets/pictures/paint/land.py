"""Ground, mountains, rocks and water."""

import math

from .color import darker, fade, lighter, mix, tones, vertical
from .shapes import HEIGHT, arc, blob, bounds, hill, polar, poly, steps


def rugged(c, line, roughness=0.13, depth=3):
    """Breaks up straight edges by displacing their midpoints again and again."""
    for _ in range(depth):
        broken = line[:1]
        for start, end in zip(line, line[1:]):
            reach = math.dist(start, end) * roughness
            broken += [((start[0] + end[0]) / 2 + c.jitter(reach), (start[1] + end[1]) / 2 + c.jitter(reach)), end]
        line = broken
    return line


def ground(c, skyline, *colors, bottom=HEIGHT + 20):
    """A brushed slope under a smooth skyline; returns its shape."""
    shape = hill(skyline, bottom)
    c.fill(shape, vertical(*colors))
    c.brush(shape, [tone for color in colors for tone in tones(color, 0.2)[::4]],
            int((bottom - bounds(shape)[1]) * 1.8),
            46, 4, -3, opacity=0.28)
    return shape


def mountains(c, skyline, foot, color, haze, snowline=None, snow="#fff6ee"):
    """A range whose peaks each throw a flank into shadow, fading into haze at its foot."""
    corners = poly(skyline)
    shape = rugged(c, corners, 0.09) + [(corners[-1][0], foot), (corners[0][0], foot)]
    left, top, right, _ = bounds(shape)
    c.fill(shape, color)
    with c.clip(shape):
        c.brush(shape, tones(color, 0.3), 300, 40, 4, 90, 50)
        if snowline:
            edge = [(x, snowline + (26 if i % 2 else -16) + c.jitter(18))
                    for i, x in enumerate(steps(left, right + 30, 22))]
            c.fill(rugged(c, edge, 0.2, 2) + [(right, top - 9), (left, top - 9)], snow)
        for before, peak, after in zip(corners, corners[1:], corners[2:]):
            if peak[1] < min(before[1], after[1]):
                valley = after if c.light < 0 else before
                spur = rugged(c, [peak, (peak[0] + c.light * 18, (peak[1] + foot) / 2), (valley[0], foot)], 0.17)
                c.fill(spur + [(valley[0] - c.light * 50, foot), valley, (valley[0], peak[1] - 20),
                               (peak[0], peak[1] - 20)],
                       mix(darker(color, 0.45), "#4048a0", 0.35), 0.42)
        c.fill(shape, vertical(fade(haze, 0), fade(haze, 0.15), haze))


def rock(c, x, y, rx, ry, color="#8d8494"):
    outline = [(x + dx * rx, y + min(dy, 0.6) * ry, c.between(0, 1) < 0.6)
               for dx, dy in (polar(0, 0, c.between(0.85, 1.1), angle + c.jitter(12)) for angle in steps(0, 360, 45))]
    shape = blob(outline)
    c.solid(shape, color, 0.42)
    with c.clip(shape):
        crown = (x + c.jitter(rx * 0.25), y - ry * 0.25)
        c.fill([crown, (x - c.light * rx * 1.2, y - ry * 0.6), (x - c.light * rx * 1.2, y + ry),
                (x + c.light * rx * 0.3, y + ry)],
               darker(color, 0.5), 0.35)
        c.fill([crown, (x - rx, y - ry * 0.55), (x, y - ry * 1.6), (x + rx, y - ry * 0.65)], lighter(color, 0.5), 0.35)
    c.brush(shape, tones(color, 0.45), int(rx * ry / 45), 6 + rx * 0.15, 2, -20, 30)


def ripples(c, area, colors, count, length=44, opacity=0.5):
    """Strokes on water that lengthen towards the viewer."""
    _, top, _, bottom = bounds(area)
    marks = []
    for x, y in c.scatter(area, count):
        size = length * (0.35 + (y - top) / (bottom - top)) * c.between(0.5, 1.3)
        marks.append((x - size / 2, y, size, 0.8 + size * 0.045, c.jitter(2), c.pick(colors)))
    c.dabs(marks, opacity)


def water(c, area, *colors):
    c.fill(area, vertical(*colors))
    with c.clip(area):
        ripples(c, area, [tone for color in colors for tone in tones(color, 0.25)[::4]], 800, 60, 0.4)


def rings(c, x, y, radius, squash=0.25, color="#ffffff"):
    for share in (0.6, 0.8, 1):
        start = c.between(-60, 20)
        c.line(arc(x, y, radius * share, radius * share * squash, start, start + 250), color, 1.8, 0.75 - share * 0.45)


def cobbles(c, area, color, size=26):
    """Paving whose stones grow towards the viewer."""
    left, top, right, bottom = bounds(area)
    c.fill(area, darker(color, 0.4))
    shades, y = tones(color, 0.18) + [mix(color, "#d08a6a", 0.3), mix(color, "#7a8ac0", 0.3)], top
    with c.clip(area):
        while y < bottom + size:
            width = size * (0.6 + 1.2 * (y - top) / (bottom - top))
            for x in steps(left - c.between(0, width), right + width, width):
                c.solid(blob([(x + dx * width + c.jitter(1.5), y + dy * width + c.jitter(1))
                              for dx, dy in ((-0.38, -0.15), (0.38, -0.15), (0.4, 0.15), (-0.4, 0.15))]),
                        c.pick(shades), 0.2)
            y += width * 0.44
