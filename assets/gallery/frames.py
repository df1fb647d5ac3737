"""What surrounds a picture on the wall: masks, frames and the cloud over the pictures to come."""

import numpy as np

from artkit import emblems, masks, paint, wood
from artkit.palette import CHERRY, GOLD, IVORY, MAPLE, OAK, TEAL, WALNUT, WHITE, Tone

PICTURE_SIZE = (285, 380)
FRAME_WIDTH = 36
#: The frame covers this much of the picture's edge, so that no seam shows.
OVERLAP = 3
CANVAS = (421, 516)

WOODS = {"oak": OAK, "walnut": WALNUT, "cherry": CHERRY}
PAINTS = {"gold": Tone("#f9dd85", "#e6b23c", "#c98a22", "#77430d"), "white": IVORY, "teal": TEAL}


def _window(size, arched):
    """The depth of the picture's area, centred on a canvas."""
    x, y = masks.grid(size)
    x, y = np.abs(x - size[0] / 2), y - size[1] / 2
    half_width, half_height = PICTURE_SIZE[0] / 2, PICTURE_SIZE[1] / 2
    above_springline = np.maximum(half_width - half_height - y, 0) if arched else 0
    return np.minimum(half_width - np.hypot(x, above_springline), half_height - np.abs(y))


def mask(arched=False):
    return paint.fill(masks.inside(_window(PICTURE_SIZE, arched)), WHITE)


def _surface(finish):
    if finish in WOODS:
        return WOODS[finish], wood.mitred_grain(CANVAS, WOODS[finish], seed=len(finish))
    tone = PAINTS.get(finish, MAPLE)
    return tone, paint.mix(wood.mitred_grain(CANVAS, tone), paint.gradient(CANVAS, tone.light, tone.base), 0.6)


def overlay(finish, arched=False):
    """A frame with its shadows on the wall and on the picture, and a gleam of glass."""
    window = _window(CANVAS, arched) - OVERLAP
    glass, whole = masks.inside(window), masks.inside(window + FRAME_WIDTH)
    tone, surface = _surface(finish)
    on_wall = masks.shift(masks.blur(whole, 7), 5, 10) * (1 - glass)
    x, y = masks.grid(CANVAS)
    gleam = np.clip(1 - (x + 0.6 * y) / 330, 0, 1) * glass
    return paint.stack(paint.shadow(on_wall, 0, (0, 0), 0.45), paint.fill(gleam, WHITE, 0.2),
                       paint.inner_shadow(glass, 3, (2, 4), 0.5),
                       wood.moulded(window + FRAME_WIDTH, FRAME_WIDTH, surface, tone))


def undownloaded():
    """Wrapping paper over a picture that is not on the device yet."""
    size = PICTURE_SIZE
    x, y = masks.grid(size)
    paper = paint.mix("#d9b583", "#e4c596",
                      np.sin((x + y) / 9) * 4 + 0.5) * (1 + 0.015 * masks.noise(size, (2, 2))[..., None])
    twine = masks.inside(3 - np.minimum(np.abs(x - size[0] / 2), np.abs(y - size[1] * 0.4)))
    image = paint.stack(paint.fill(np.ones_like(x), paper), paint.shadow(twine, 1.5, (1, 2)),
                        paint.fill(twine, paint.mix("#c5483a", "#fff6e0", np.sin((x + y) / 2.5) * 3)))
    return paint.place(image, emblems.badge("picture", 120, IVORY), (size[0] / 2, size[1] * 0.4))


def cloud(size=(560, 1388)):
    """Banks of cloud that close the wall's right end."""
    chance = np.random.default_rng(4)
    x, y = masks.grid(size)
    image = paint.blank(size)
    for edge, colour in ((170, "#f3dfd0"), (290, "#fbefe2"), (420, "#fffaf2")):
        depth = x - edge
        for row in range(-40, size[1] + 120, 125):
            puff = chance.uniform(70, 112) - np.hypot(x - edge - chance.uniform(-30, 25),
                                                      y - row - chance.uniform(-25, 25))
            depth = np.maximum(depth, puff)
        bank = masks.inside(depth, 2)
        surface = paint.mix(WHITE, colour, masks.blur(bank, 22) * 2 - 1)
        image = paint.stack(image, paint.shadow(bank, 12, (0, 6), 0.22, "#8a5a3a"), paint.fill(bank, surface))
    return image
