"""Glows, sparkles, rays, soft shadows and wallpaper."""

import numpy as np

from . import masks, paint
from .palette import SHADOW, SUNLIGHT, WHITE


def _polar(size):
    """The distance from the centre (1 at the edge) and the angle."""
    x, y = masks.grid(size)
    x, y = 2 * x / size[0] - 1, 2 * y / size[1] - 1
    return np.hypot(x, y), np.arctan2(y, x)


def _fade(distance):
    return np.clip(1 - distance**2, 0, 1) ** 3


def glow(size, colour=SUNLIGHT, opacity=1.0):
    return paint.fill(_fade(_polar(size)[0]), colour, opacity)


def sparkle(side=64, colour=SUNLIGHT):
    points = masks.svg_mask('<path d="M50 2Q54 46 98 50Q54 54 50 98Q46 54 2 50Q46 46 50 2Z"/>', (side, side))
    return paint.stack(glow((side, side), colour, 0.55), paint.fill(points, WHITE))


def rays(side=512, count=14, colour=SUNLIGHT):
    """A sunburst to turn behind a prize."""
    distance, angle = _polar((side, side))
    beams = np.clip(np.cos(angle * count) * 2.5 + 0.4, 0, 1)
    return paint.fill(np.maximum(beams * _fade(distance) * 0.85, _fade(distance * 2)), colour)


def soft_shadow(size, radius=16, softness=8, opacity=0.45):
    """The shadow of a box that is 2.5 times `softness` smaller on each side."""
    return paint.shadow(masks.inside(masks.box_depth(size, radius, softness * 2.5)), softness, (0, 0), opacity)


def vignette(size, opacity=0.45):
    return paint.fill(np.clip((_polar(size)[0] - 0.45) / 0.97, 0, 1) ** 2, SHADOW, opacity)


def sunbeams(size, opacity=0.22, seed=2):
    """Shafts of light that slant in from the top, and fade towards the other three edges."""
    x, y = masks.grid(size)
    across = x - 0.55 * y
    phases = np.random.default_rng(seed).uniform(0, 2 * np.pi, 2)
    shafts = np.clip(np.sin(across / 58 + phases[0]) + 0.6 * np.sin(across / 23 + phases[1]) + 0.2, 0, 1.2)
    fading = (1 - y / size[1]) ** 1.3 * np.sin(np.pi * x / size[0]) ** 2
    return paint.fill(masks.blur(shafts, 8) * fading, "#fff6d2", opacity)


_SPRIG = ('<path d="M0 24Q-2 2 0 -14" fill="none" stroke-width="1.4"/>'
          '<path stroke="none" d="M0 -28Q8 -18 0 -9Q-8 -18 0 -28'
          'M0 -1Q2 -14 14 -14Q13 -2 0 -1M0 -1Q-2 -14 -14 -14Q-13 -2 0 -1'
          'M0 14Q3 1 17 2Q14 14 0 14M0 14Q-3 1 -17 2Q-14 14 0 14"/>')


def wallpaper(size, ground="#f4dcae", figure="#e6c388", repeat=(160, 160)):
    """Stripes and sprigs. It tiles where `size` is a multiple of `repeat`."""
    cell = masks.svg(
        f'<rect width="160" height="160" fill="{ground}"/><rect width="80" height="160" fill="#fff" opacity=".14"/>'
        f'<g fill="{figure}" stroke="{figure}"><path d="M3 0V160M77 0V160" stroke-width="1.5" opacity=".7"/>'
        f'<g transform="translate(40 40)">{_SPRIG}</g><g transform="translate(120 120)">{_SPRIG}</g>'
        '<path d="M40 114l4 6l-4 6l-4 -6zM120 34l4 6l-4 6l-4 -6z"/></g>', (160, 160), (0, 0, 160, 160)).resize(repeat)
    tiled = np.tile(np.asarray(cell)[..., :3] / 255, (size[1] // repeat[1] + 1, size[0] // repeat[0] + 1, 1))
    weave = masks.noise(size, (1.2, 7), 1) + masks.noise(size, (7, 1.2), 2)
    return paint.fill(np.ones(size[::-1]), tiled[:size[1], :size[0]] * (1 + 0.009 * weave[..., None]))


def confetti(size=(20, 14)):
    """A white scrap for particles to tint."""
    return paint.fill(masks.inside(masks.box_depth(size, 3, 1)), WHITE)
