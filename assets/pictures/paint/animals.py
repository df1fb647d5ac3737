"""Fur and faces, and the small creatures that visit many scenes."""

from contextlib import contextmanager

from .color import darker, lighter, radial, tones, vertical
from .motion import blink, drift, pulse, sway
from .shapes import along, blob, bounds, heading, limb, oval, perimeter, petal, polar

INK = "#2a1a24"


def fur(c, shape, color, lie=90, length=14):
    """A coat with a tufted edge. The hair lies at the angle `lie`, or away from `lie` if that is a point."""
    direction = (lambda x, y: heading(lie, (x, y))) if isinstance(lie, tuple) else (lambda x, y: lie)
    left, top, right, bottom = bounds(shape)
    c.fill(shape, color)
    tufts = []
    for x, y, _, _ in along(shape + shape[:1], int(perimeter(shape) / length * 4.5)):
        angle = direction(x, y) + c.jitter(24)
        tufts.append((*polar(x, y, -length * 0.55, angle), length * c.between(0.7, 1.25), length * 0.24, angle, color))
    c.dabs(tufts)
    c.brush(shape, tones(color, 0.24), int((right - left) * (bottom - top) / length ** 2 * 4.5), length * 1.1,
            0.6 + length * 0.09, direction, 14, 0.42)


@contextmanager
def furry(c, shape, color, lie=90, length=14, depth=18):
    """A rounded furry body. Markings painted inside share its shading."""
    with c.volume(depth):
        fur(c, shape, color, lie, length)
        yield


def eye(c, x, y, radius, iris=None):
    c.fill(oval(x, y, radius, radius * 1.1), INK)
    if iris:
        c.fill(oval(x, y, radius * 0.87, radius * 0.96), vertical(darker(iris, 0.5), iris, lighter(iris, 0.45)))
        c.fill(oval(x, y - radius * 0.04, radius * 0.58, radius * 0.68), INK)
    c.dot(x + c.light * radius * 0.32, y - radius * 0.42, radius * 0.29, "#ffffff")
    c.dot(x - c.light * radius * 0.34, y + radius * 0.42, radius * 0.13, "#ffffff", 0.75)


def blinking_eyes(c, gap, y, radius, iris=None):
    """A pair of eyes, `gap` to either side of x = 0."""
    with c.moving(0, y + radius * 0.3, blink()):
        for side in (-1, 1):
            eye(c, side * gap, y, radius, iris)


def muzzle(c, y, size, color=INK):
    """A nose on x = 0 with a smile under it."""
    with c.at(0, y, size / 10):
        for side in (-1, 1):
            c.line(f"0,4 0,11! {side * 7},16 {side * 15},11", INK, 1.4, 0.85)
        c.solid(blob("0,-6 10,-4 6,4 0,7 -6,4 -10,-4"), color)
        c.fill(oval(c.light * 3, -3, 3.5, 1.4), "#ffffff", 0.55)


def whiskers(c, gap, y, length, color="#fffaf0"):
    c.dabs([(side * gap, y + tilt * 0.3, length, 1.3, 90 - side * (90 - tilt), color)
            for side in (-1, 1) for tilt in (-9, 4, 17)], 0.85)


def songbird(c, x, y, size, back="#7a5a48", breast="#f0742e", flip=False):
    """A plump bird facing right, perched on (x, y)."""
    with c.at(x, y, size / 100, flip=flip):
        for foot in (-6, 10):
            c.line([(foot - 3, -18), (foot, 0), (foot + 7, 1)], "#5a3a2a", 2.6)
        c.solid(limb("-28,-38 -56,-42 -76,-54", 22, 12), darker(back, 0.15))
        c.solid(blob("42,-80! 60,-73! 42,-67!"), "#e8a838")
        body = blob("20,-98 42,-84 45,-56 30,-22 0,-12 -30,-26 -40,-46 -12,-66 -2,-88")
        c.solid(body, back)
        with c.clip(body):
            fur(c, oval(10, -18, 36, 20), "#f6ecdc", 140, 8)
            fur(c, oval(34, -56, 24, 30), breast, 110, 8)
        for i in range(4):
            c.solid(petal(8 - i * 2, -58 + i * 4, 58 - i * 7, 166 - i * 5, 0.18), darker(back, 0.08 * i))
        eye(c, 27, -79, 4.6)


def gull(c, x, y, span, angle=0, color="#fffaf2"):
    """A bird gliding far away."""
    with c.at(x, y, span / 100, angle):
        for side in (-1, 1):
            wing = blob([(0, 4, True), (side * 20, -8), (side * 52, -6, True), (side * 22, -19), (0, -4, True)])
            c.fill(wing, vertical(color, darker(color, 0.25)))
            c.fill([(side * 38, -14), (side * 53, -6), (side * 37, -8)], darker(color, 0.7))
        c.fill(oval(0, 1, 12, 5.5, 14), color)


def butterfly(c, x, y, size, color, angle=0):
    with c.moving(x, y, pulse(0.45, 1, 12), drift(14, 7), sway(10)), c.at(x, y, size / 100, angle):
        for flip in (False, True):
            with c.at(0, 0, flip=flip):
                paint = radial(lighter(color, 0.65), color, darker(color, 0.2), centre=(0, 0.5), radius=1)
                for wing in ("2,2! 30,2 40,24 22,38 6,22", "2,0! 16,-32 48,-42 50,-16 32,2"):
                    c.fill(blob(wing), paint, outline=darker(color, 0.7), width=3.5)
                for spot in ((40, -31, 4), (40, -18, 3), (27, 24, 4)):
                    c.dot(*spot, "#fffaf0")
                c.line("1,-14 5,-30 13,-40", INK, 1.6)
        c.fill(oval(0, 3, 4, 21), INK)


def firefly(c, x, y, radius=16):
    c.glow(x, y, radius, "#e8f070", 0.8)
    c.dot(x, y, radius * 0.15, "#ffffe0")
