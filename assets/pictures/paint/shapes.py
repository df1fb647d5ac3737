"""Shapes are lists of points, y pointing down and angles in degrees clockwise from the x axis.

Wherever points are asked for, a text such as "10,20 30,40! 50,20" will do. Smooth shapes pass through every
point; a "!" makes that point a corner.
"""

import math

WIDTH, HEIGHT = 756, 1008
STEPS_PER_SPAN = 10


def _knots(points):
    if not isinstance(points, str):
        return [(point[0], point[1], point[2:] == (True,)) for point in points]
    return [(*map(float, word.rstrip("!").split(",")), word.endswith("!")) for word in points.split()]


def poly(points):
    """Straight edges through the points."""
    return [(x, y) for x, y, _ in _knots(points)]


def _span(before, start, end, after):
    """A Hermite span whose tangents are scaled to its own length, so that short spans do not loop."""
    length = math.dist(start[:2], end[:2])

    def tangent(knot, origin, target):
        origin, target = (start, end) if knot[2] else (origin, target)
        scale = length / (math.dist(origin[:2], target[:2]) or 1)
        return [(target[axis] - origin[axis]) * scale for axis in (0, 1)]

    leaving, arriving = tangent(start, before, end), tangent(end, start, after)
    for step in range(STEPS_PER_SPAN):
        t = step / STEPS_PER_SPAN
        blend = t * t * (3 - 2 * t)
        yield tuple(start[axis] + (end[axis] - start[axis]) * blend
                    + t * (1 - t) * (leaving[axis] * (1 - t) - arriving[axis] * t) for axis in (0, 1))


def _spline(knots):
    return [point for i in range(len(knots) - 3) for point in _span(*knots[i:i + 4])]


def curve(points):
    """A smooth open line."""
    knots = _knots(points)
    return _spline([knots[0], *knots, knots[-1]]) + [knots[-1][:2]]


def blob(points):
    """A smooth closed outline."""
    knots = _knots(points)
    return _spline([knots[-1], *knots, *knots[:2]])


def symmetric(points, x=0):
    """A smooth outline from its right half, given top to bottom relative to the axis at `x`."""
    right = _knots(points)
    left = [(-px, py, corner) for px, py, corner in reversed(right) if px]
    return blob([(x + px, py, corner) for px, py, corner in right + left])


def polar(x, y, distance, angle):
    return x + distance * math.cos(math.radians(angle)), y + distance * math.sin(math.radians(angle))


def placed(shape, x, y, angle=0):
    cos, sin = polar(0, 0, 1, angle)
    return [(x + px * cos - py * sin, y + px * sin + py * cos) for px, py in shape]


def arc(x, y, rx, ry, start, end):
    steps = int(min(48, 10 + max(rx, ry) / 1.5))
    angles = (math.radians(start + (end - start) * i / steps) for i in range(steps + 1))
    return [(x + rx * math.cos(angle), y + ry * math.sin(angle)) for angle in angles]


def oval(x, y, rx, ry=None, angle=0):
    return placed(arc(0, 0, rx, ry or rx, 0, 360)[:-1], x, y, angle)


def box(x, y, width, height, radius=0):
    if not radius:
        return [(x, y), (x + width, y), (x + width, y + height), (x, y + height)]
    corners = box(x + radius, y + radius, width - 2 * radius, height - 2 * radius)
    return [p for i, corner in enumerate(corners) for p in arc(*corner, radius, radius, 180 + 90 * i, 270 + 90 * i)]


def arch(x, y, width, height):
    """A box with a round top."""
    return arc(x + width / 2, y + width / 2, width / 2, width / 2, 180, 360) + [(x + width, y + height),
                                                                                (x, y + height)]


def star(x, y, radius, tips=5, waist=0.45):
    return [polar(x, y, radius * (waist if i % 2 else 1), 180 * i / tips - 90) for i in range(2 * tips)]


def petal(x, y, length, angle, width=0.3, blunt=False):
    """A leaf or petal growing from (x, y); `width` is its half width as a share of its length."""
    widest = length * (0.68 if blunt else 0.42)
    outline = [(0, 0, True), (widest, -length * width), (length, 0, not blunt), (widest, length * width)]
    return placed(blob(outline), x, y, angle)


def hill(points, bottom=HEIGHT + 20):
    """The ground under a smooth skyline."""
    line = curve(points)
    return line + [(line[-1][0], bottom), (line[0][0], bottom)]


def heading(start, end):
    return math.degrees(math.atan2(end[1] - start[1], end[0] - start[0]))


def along(line, count):
    """`count` evenly spaced (x, y, heading, share of the way) along a line."""
    spans = [(a, b, math.dist(a, b)) for a, b in zip(line, line[1:]) if a != b]
    total, passed, index = sum(span[2] for span in spans), 0, 0
    for i in range(count):
        share = i / max(1, count - 1)
        while index < len(spans) - 1 and passed + spans[index][2] < share * total:
            passed += spans[index][2]
            index += 1
        start, end, _ = spans[index]
        angle = heading(start, end)
        yield (*polar(*start, share * total - passed, angle), angle, share)


def perimeter(shape):
    return sum(math.dist(a, b) for a, b in zip(shape, shape[1:] + shape[:1]))


def limb(points, *widths):
    """A round-ended tube along a smooth line, its thickness passing through `widths`: a tail, branch or stem."""
    line, widths = curve(points), widths * 2 if len(widths) == 1 else widths
    profile = curve([(i * 1000, width) for i, width in enumerate(widths)])
    left, right, angles = [], [], []
    for i, point in enumerate(line):
        angles.append(heading(line[max(i - 1, 0)], line[min(i + 1, len(line) - 1)]))
        position = i / (len(line) - 1) * (len(profile) - 1)
        low = min(int(position), len(profile) - 2)
        radius = (profile[low][1] + (profile[low + 1][1] - profile[low][1]) * (position - low)) / 2
        left.append(polar(*point, radius, angles[-1] - 90))
        right.append(polar(*point, radius, angles[-1] + 90))
    tip = arc(*line[-1], widths[-1] / 2, widths[-1] / 2, angles[-1] - 90, angles[-1] + 90)
    root = arc(*line[0], widths[0] / 2, widths[0] / 2, angles[0] + 90, angles[0] + 270)
    return left + tip + right[::-1] + root


def bounds(shape):
    """(left, top, right, bottom)"""
    xs, ys = zip(*shape)
    return min(xs), min(ys), max(xs), max(ys)


def steps(start, stop, step):
    """Like range, for fractions."""
    return [start + i * step for i in range(math.ceil((stop - start) / step))]


PAGE = box(-10, -10, WIDTH + 20, HEIGHT + 20)
