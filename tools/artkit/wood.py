"""Wood: grain, carved blocks and hollows, picture frames and plank walls."""

import numpy as np

from . import masks, paint
from .palette import MAPLE, OAK, SHADOW, WALNUT


def grain(size, tone=OAK, seed=0, vertical=False, scale=1.0):
    """A paint of sawn wood. Each seed is another board; a greater scale is a coarser figure."""
    if vertical:
        return grain(size[::-1], tone, seed, False, scale).transpose(1, 0, 2)

    def noise(along, across, layer):
        return masks.noise(size, (along * scale, max(across * scale, 1)), seed * 16 + layer)

    years = masks.grid(size)[1] / (15 * scale) + 2.4 * noise(330, 75, 0) + 0.4 * noise(95, 24, 1) + 0.05 * noise(9, 3,
                                                                                                                 2)
    # A year's ring darkens slowly and ends abruptly.
    season = years % 1
    rings = season**2.5 * np.clip((1 - season) * 7, 0, 1) * (0.8 + 0.4 * noise(170, 30, 3))
    fibres = 0.07 * noise(60, 1.3, 4) + 0.07 * noise(190, 5, 5) + 0.12 * noise(420, 46, 6)
    pores = np.clip(noise(8, 1.1, 7) - 0.62, 0, 1)
    return paint.ramp(0.33 + 0.5 * rings + fibres + 0.35 * pores, tone.light, tone.base, tone.dark)


def mitred_grain(size, tone=OAK, seed=0, scale=0.55):
    """A paint of four boards that run along the four edges and meet in the corners."""
    x, y = masks.grid(size)
    sideways = np.minimum(x, size[0] - x) - np.minimum(y, size[1] - y)
    surface = paint.mix(grain(size, tone, seed, False, scale), grain(size, tone, seed + 1, True, scale), 0.5 - sideways)
    return paint.mix(surface, tone.deep, np.clip(1 - np.abs(sideways) / 1.3, 0, 1) * 0.4)


def carve(depth, tone=OAK, bevel=6, seed=0, vertical=False, scale=1.0):
    """A raised piece of wood in any shape, given as a depth."""
    return bevelled(depth, grain(depth.shape[::-1], tone, seed, vertical, scale), tone, bevel)


def bevelled(depth, surface, tone, bevel):
    """A raised piece in any shape and any paint."""
    size = depth.shape[::-1]
    surface = paint.mix(surface, tone.dark, masks.grid(size)[1] / size[1] * 0.22)
    surface = paint.lit(surface, paint.rounded_edge(depth - 1, bevel), 1.25, shade=tone.deep)
    return paint.fill(masks.inside(depth), paint.mix(surface, tone.deep, (1 - masks.inside(depth - 1.2)) * 0.8))


def block(size, tone=MAPLE, radius=10, bevel=6, seed=0, vertical=False, scale=1.0):
    """A tile or a plank that fills `size`."""
    return carve(masks.box_depth(size, radius), tone, bevel, seed, vertical, scale)


def hollow(size, tone=WALNUT, radius=12, seed=0, deep=5):
    """A recess to lay on other wood: a board's well, a slot, a counter's window."""
    depth = masks.box_depth(size, radius, 2)
    mask = masks.inside(depth)
    floor = paint.mix(grain(size, tone, seed), tone.base, 0.4)
    return paint.stack(paint.fill(masks.shift(mask, 0.5, 1.8), "#fff0c8", 0.5), paint.fill(mask, floor),
                       paint.inner_shadow(mask, deep, (deep * 0.3, deep), 0.7),
                       paint.fill(mask * (1 - masks.inside(depth - 1.5)), SHADOW, 0.55))


def engraving(mask, tone=OAK, deep=2):
    """A mask (an icon, a text) cut into wood of that tone, to lay over it."""
    return paint.stack(paint.fill(masks.shift(mask, 0.4, 1.5), "#fff6d8", 0.7),
                       paint.fill(mask, paint.mix(tone.dark, tone.deep, 0.7)),
                       paint.inner_shadow(mask, deep * 0.6, (deep * 0.3, deep), 0.65))


def moulding(depth, width):
    """The relief across a frame: an outer roll, a cove and an inner bead."""
    across = np.clip(depth / width, 0, 1)
    relief = np.interp(across, (0, 0.06, 0.16, 0.3, 0.4, 0.47, 0.6, 0.72, 0.78, 0.86, 0.93, 1),
                       (0, 0.13, 0.2, 0.21, 0.17, 0.08, 0.03, 0.02, 0.09, 0.11, 0.07, -0.02))
    return masks.blur(relief * width, 0.7)


def frame(size, width=30, tone=OAK, radius=6, seed=0):
    """A mitred frame that fills `size`, with a clear window."""
    return moulded(masks.box_depth(size, radius), width, mitred_grain(size, tone, seed), tone)


def moulded(depth, width, surface, tone):
    """A frame along the edge of any shape, in any paint."""
    relief = moulding(depth, width)
    surface = paint.mix(surface, tone.deep, (masks.blur(relief, width * 0.15) - relief) * 6 / width)
    surface = paint.lit(surface, relief, 1.15, shade=tone.deep)
    edges = 1 - masks.inside(depth - 1.2) * masks.inside(width - 1.2 - depth)
    return paint.fill(masks.inside(depth) * masks.inside(width - depth), paint.mix(surface, tone.deep, edges * 0.75))


def planks(size, tone=OAK, plank_width=160, seed=0, vertical=True):
    """A wall, a floor or a table top."""
    canvas = paint.fill(np.ones(size[::-1]), tone.deep)
    for index, start in enumerate(range(0, size[0] if vertical else size[1], plank_width)):
        plank_size = (plank_width, size[1] + 16) if vertical else (size[0] + 16, plank_width)
        surface = grain(plank_size, tone, seed * 64 + index, vertical, 1.3)
        depth = masks.box_depth(plank_size, 0, 0.7)
        plank = paint.fill(masks.inside(depth), paint.lit(surface, paint.rounded_edge(depth, 3), shade=tone.deep))
        middle = start + plank_width / 2
        paint.place(canvas, plank, (middle, size[1] / 2) if vertical else (size[0] / 2, middle))
    return canvas
