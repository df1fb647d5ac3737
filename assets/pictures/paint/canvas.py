"""The canvas collects SVG. A part that moves gets a layer of its own, and so does what is painted over it."""

import random
from collections import defaultdict
from contextlib import contextmanager
from dataclasses import dataclass, field

import numpy as np

from .color import SHADE, SUNLIGHT, Gradient, darker, fade, lighter, radial
from .shapes import HEIGHT, WIDTH, bounds, curve, oval, placed, polar

DABS_PER_BATCH = 120
#: Drawn around the page and cut off afterwards, since filters take the edge of the drawing for the edge of a shape.
BLEED = 24


@dataclass
class Layer:
    elements: list = field(default_factory=list)
    pivot: tuple = (0, 0)
    motions: tuple = ()
    painted: bool = False


def _path(points):
    return "M" + " ".join(f"{x:.1f} {y:.1f}" for x, y in points)


def _dab_path(x, y, length, width, angle):
    dx, dy = polar(0, 0, length, angle)
    nx, ny = polar(0, 0, width, angle + 90)
    return (f"M{x:.1f} {y:.1f}q{dx / 2 + nx:.1f} {dy / 2 + ny:.1f} {dx:.1f} {dy:.1f}"
            f"q{-dx / 2 - nx:.1f} {-dy / 2 - ny:.1f} {-dx:.1f} {-dy:.1f}z")


def _edge_tint(dx, dy, softness, color, opacity, below, result):
    """Filter steps that tint whatever a softened copy of the shape, moved by (dx, dy), leaves uncovered."""
    return (f'<feOffset in="SourceAlpha" dx="{dx:.1f}" dy="{dy:.1f}"/>'
            f'<feGaussianBlur stdDeviation="{softness:.1f}" result="moved"/>'
            f'<feFlood flood-color="{color}" flood-opacity="{opacity}"/><feComposite in2="moved" operator="out"/>'
            f'<feComposite in2="{below}" operator="atop" result="{result}"/>')


class Canvas:
    def __init__(self, seed):
        self.random = random.Random(seed)
        self.layers = [Layer()]
        self._light_side = -1
        self._light_color = SUNLIGHT
        self._definitions = {}
        self._open_groups = []
        self._placements = []

    def svg(self, layer):
        definitions = "".join(text.replace("@", name, 1) for text, name in self._definitions.items())
        width, height = WIDTH + 2 * BLEED, HEIGHT + 2 * BLEED
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
                f'viewBox="{-BLEED} {-BLEED} {width} {height}" stroke-linecap="round" '
                f'stroke-linejoin="round" color-interpolation-filters="sRGB"><defs>{definitions}</defs>\n'
                + "\n".join(layer.elements) + "</svg>")

    # Light and chance

    def light_from(self, side, color=SUNLIGHT):
        self._light_side, self._light_color = {"left": -1, "right": 1}[side], color

    @property
    def light(self):
        """-1 when the light comes from the left of the current coordinates, 1 from the right."""
        return self._light_side * (-1) ** sum(flip for *_, flip in self._placements)

    def between(self, low, high):
        return self.random.uniform(low, high)

    def jitter(self, amount):
        return self.random.uniform(-amount, amount)

    def pick(self, choices):
        return self.random.choice(choices)

    def scatter(self, shape, count):
        """Up to `count` random points inside a shape, from the back (top) to the front."""
        left, top, right, bottom = bounds(shape)
        tries = np.random.default_rng(self.random.getrandbits(32)).random((count * 5 + 10, 2))
        xs, ys = left + tries[:, 0] * (right - left), top + tries[:, 1] * (bottom - top)
        inside = np.zeros(len(xs), bool)
        for (x0, y0), (x1, y1) in zip(shape, shape[1:] + shape[:1]):
            if y0 != y1:
                inside ^= ((y0 > ys) != (y1 > ys)) & (xs < x0 + (ys - y0) * (x1 - x0) / (y1 - y0))
        return sorted(zip(xs[inside][:count].tolist(), ys[inside][:count].tolist()), key=lambda point: point[1])

    # Marks

    def fill(self, shape, paint, opacity=1, outline=None, width=1.2):
        stroke = f' stroke="{outline}" stroke-width="{width:.2f}"' if outline else ""
        self._add(f'<path d="{_path(shape)}z" fill="{self._paint(paint)}" fill-opacity="{opacity:.2f}"{stroke}/>')

    def line(self, points, color, width=2, opacity=1):
        """A text of points is drawn as a smooth line, a list as it is."""
        points = curve(points) if isinstance(points, str) else points
        self._add(f'<path d="{_path(points)}" fill="none" stroke="{color}" stroke-width="{width:.2f}" '
                  f'stroke-opacity="{opacity:.2f}"/>')

    def dot(self, x, y, radius, paint, opacity=1):
        self._add(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{radius:.1f}" fill="{self._paint(paint)}" '
                  f'fill-opacity="{opacity:.2f}"/>')

    def solid(self, shape, color, contrast=0.3):
        """A shape lit from the light's side, with a fine edge. Much cheaper than `form`."""
        colors = lighter(color, contrast * 1.1), color, darker(color, contrast)
        paint = radial(*colors, centre=(0.5 + 0.2 * self.light, 0.25), radius=0.85)
        self.fill(shape, paint, outline=fade(darker(color, 0.55), 0.45), width=1)

    def form(self, shape, paint, depth=14):
        with self.volume(depth):
            self.fill(shape, paint)

    def glow(self, x, y, radius, color, opacity=0.7, height=None):
        falloff = radial(*(fade(color, share) for share in (1, 0.72, 0.36, 0.12, 0)))
        self.fill(oval(x, y, radius, height), falloff, opacity)

    def shadow(self, x, y, rx, ry, opacity=0.55):
        self.glow(x, y, rx, SHADE, opacity, ry)

    def text(self, x, y, words, size, color):
        self._add(f'<text x="{x}" y="{y}" font-family="Noto Serif" font-weight="bold" font-size="{size}" '
                  f'text-anchor="middle" fill="{color}">{words}</text>')

    def dabs(self, marks, opacity=1):
        """Pointed brush marks, each (x, y, length, width, angle, colour). Near neighbours of a colour share a path."""
        for start in range(0, len(marks), DABS_PER_BATCH):
            paths = defaultdict(list)
            for *geometry, color in marks[start:start + DABS_PER_BATCH]:
                paths[color].append(_dab_path(*geometry))
            for color, pieces in paths.items():
                self._add(f'<path d="{"".join(pieces)}" fill="{color}" fill-opacity="{opacity}"/>')

    def brush(self, shape, colors, count, length, width, angle=0, spread=8, opacity=0.3):
        """Brush texture inside a shape. `angle` may be a function of x and y."""
        marks = []
        for x, y in self.scatter(shape, count):
            size = self.between(0.5, 1.4)
            direction = (angle(x, y) if callable(angle) else angle) + self.jitter(spread)
            start = polar(x, y, -length * size / 2, direction)
            marks.append((*start, length * size, width * size, direction, self.pick(colors)))
        with self.clip(shape):
            self.dabs(marks, opacity)

    def speckle(self, shape, colors, count, radius, opacity=1):
        for x, y in self.scatter(shape, count):
            self.dot(x, y, radius * self.between(0.4, 1.3), self.pick(colors), opacity * self.between(0.6, 1))

    # Groups

    @contextmanager
    def at(self, x, y, scale=1, angle=0, flip=False, squash=1):
        """Local coordinates with their origin at (x, y)."""
        scale_x, scale_y = -scale if flip else scale, scale * squash
        self._placements.append((x, y, scale_x, scale_y, angle, flip))
        transform = f"translate({x:.1f} {y:.1f})rotate({angle:.1f})scale({scale_x:.3f} {scale_y:.3f})"
        with self._group(f'transform="{transform}"'):
            yield
        self._placements.pop()

    def clip(self, *shapes):
        paths = "".join(f'<path d="{_path(shape)}z"/>' for shape in shapes)
        name = self._define(f'<clipPath id="@">{paths}</clipPath>')
        return self._group(f'clip-path="url(#{name})"')

    def blur(self, softness):
        return self._filter(f'<feGaussianBlur stdDeviation="{softness}"/>', margin=0.5)

    def volume(self, depth=14, shade="#3a1840", strength=0.45):
        """Rounds everything painted inside into one body, with a core shadow and a lit rim."""
        core = _edge_tint(self.light * depth * 0.8, -depth * 0.8, depth * 0.65, shade, strength, "SourceGraphic",
                          "body")
        rim_width = 1.5 + depth * 0.16
        rim = _edge_tint(-self.light * rim_width, rim_width, rim_width * 0.6, self._light_color, 0.6, "body", "lit")
        return self._filter(core + rim, margin=0.25)

    def raised(self, distance=6, opacity=0.4):
        """Everything painted inside casts a soft shadow on what lies behind it."""
        return self._filter(f'<feOffset in="SourceAlpha" dx="{-self.light * distance * 0.7:.1f}" dy="{distance}"/>'
                            f'<feGaussianBlur stdDeviation="{distance * 0.6:.1f}" result="cast"/>'
                            f'<feFlood flood-color="{SHADE}" flood-opacity="{opacity}"/>'
                            '<feComposite in2="cast" operator="in"/>'
                            '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>', margin=0.5)

    @contextmanager
    def reflected(self, waterline, water, opacity=0.6):
        """Everything painted inside is also mirrored, rippling, in the shape `water`. None of it may move."""
        elements = self.layers[-1].elements
        start = len(elements)
        yield
        subject = elements[start:]
        del elements[start:]
        ripple = ('<feTurbulence type="fractalNoise" baseFrequency="0.012 0.13"/>'
                  '<feDisplacementMap in="SourceGraphic" scale="26" xChannelSelector="R" yChannelSelector="G"/>'
                  f'<feComponentTransfer><feFuncA type="linear" slope="{opacity}"/></feComponentTransfer>')
        with self.clip(water), self._filter(ripple, margin=0.02), self.at(0, 2 * waterline, squash=-1):
            elements.extend(subject)
        elements.extend(subject)

    @contextmanager
    def moving(self, x, y, *motions):
        """Everything painted inside moves about (x, y) once the picture is finished. Moving parts do not nest."""
        for origin_x, origin_y, scale_x, scale_y, angle, _ in reversed(self._placements):
            (x, y), = placed([(x * scale_x, y * scale_y)], origin_x, origin_y, angle)
        self._start_layer(Layer(pivot=(x, y), motions=motions))
        yield
        self._start_layer(Layer())

    def _start_layer(self, layer):
        self.layers[-1].elements.extend(["</g>"] * len(self._open_groups))
        if not self.layers[-1].painted:
            self.layers.pop()
        layer.elements.extend(self._open_groups)
        self.layers.append(layer)

    def _filter(self, primitives, margin):
        region = f'x="{-margin}" y="{-margin}" width="{1 + 2 * margin}" height="{1 + 2 * margin}"'
        name = self._define(f'<filter id="@" {region}>{primitives}</filter>')
        return self._group(f'filter="url(#{name})"')

    @contextmanager
    def _group(self, attributes):
        self._open_groups.append(f"<g {attributes}>")
        self.layers[-1].elements.append(self._open_groups[-1])
        yield
        self._open_groups.pop()
        self.layers[-1].elements.append("</g>")

    def _add(self, element):
        self.layers[-1].elements.append(element)
        self.layers[-1].painted = True

    def _define(self, text):
        """Names a definition, in whose text "@" stands for that name."""
        return self._definitions.setdefault(text, f"d{len(self._definitions)}")

    def _paint(self, paint):
        if not isinstance(paint, Gradient):
            return paint
        last = len(paint.colors) - 1
        stops = "".join(f'<stop offset="{i / last:.3f}" stop-color="{color}"/>' for i, color in enumerate(paint.colors))
        name = self._define(f'<{paint.element} id="@" {paint.geometry}>{stops}</{paint.element}>')
        return f"url(#{name})"
