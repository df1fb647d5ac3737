"""Where a jigsaw is laid: a papered wall, a framed felt board, and the shelf that holds the loose pieces."""

import numpy as np

from artkit import light, masks, paint, wood
from artkit.palette import OAK, SHADOW, WALNUT, Tone

FELT = Tone("#4f8f86", "#3d7770", "#2c5c58", "#1b3d3b")
COLUMNS, ROWS, CELL = 6, 8, 95
FRAME_WIDTH = 22
SHADOW_ROOM = 22
SHELF_WIDTH = 756
RAIL_HEIGHT = 12


def felt(size, seed=0):
    """Lit from the top left."""
    x, y = masks.grid(size)
    from_light = np.hypot(x / size[0] - 0.35, y / size[1] - 0.25)
    fibres = 0.05 * masks.noise(size, (1.3, 1.3), seed) + 0.03 * masks.noise(size, (40, 40), seed + 1)
    return paint.ramp(0.1 + 0.8 * from_light + fibres, FELT.light, FELT.base, FELT.dark)


def wall(size):
    return paint.stack(light.wallpaper(size, "#f8dca4", "#ebc27c"), light.sunbeams(size, 0.3), light.vignette(size, 0.16))


def _stitches(size):
    """Small crosses where four cells meet."""
    x, y = masks.grid(size)
    across, down = (np.abs((axis + CELL / 2) % CELL - CELL / 2) for axis in (x, y))
    lines = masks.inside(1 - np.minimum(across, down))
    return lines * (0.28 + 0.72 * masks.inside(8 - np.maximum(across, down)))


def board():
    inner = (COLUMNS * CELL, ROWS * CELL)
    outer = tuple(side + 2 * FRAME_WIDTH for side in inner)
    canvas = tuple(side + 2 * SHADOW_ROOM for side in outer)
    window = masks.inside(masks.box_depth(outer, 0, FRAME_WIDTH))
    return paint.stack(
        paint.shadow(masks.inside(masks.box_depth(canvas, 8, SHADOW_ROOM)), 6, (2, 6), 0.55),
        paint.fill(masks.inside(masks.box_depth(outer, 0, FRAME_WIDTH / 2)), felt(outer)),
        paint.fill(_stitches(inner), "#d8f3e4", 0.26),
        paint.inner_shadow(window, 5, (3, 5), 0.55),
        wood.frame(outer, FRAME_WIDTH + 1, OAK, 8, seed=4))


def _rail(seed):
    return wood.block((SHELF_WIDTH + 16, RAIL_HEIGHT), OAK, 0, 4, seed, scale=0.6)


def shelf():
    """A felt runner between two rails. It stretches sideways."""
    size = (SHELF_WIDTH, 186)
    below_rail = np.maximum(masks.grid(size)[1] - RAIL_HEIGHT, 0)
    runner = paint.mix(paint.mix(felt(size, 3), FELT.deep, 0.45), SHADOW, 0.55 * np.exp(-below_rail / 9))
    canvas = paint.fill(np.ones(size[::-1]), runner)
    for seed, middle in enumerate((RAIL_HEIGHT / 2, size[1] - RAIL_HEIGHT / 2)):
        paint.place(canvas, _rail(seed), (SHELF_WIDTH / 2, middle))
    return canvas


def wainscot():
    """Its rail is the upper one of the shelf, which lies over it until the picture is finished."""
    panelling = wood.planks((SHELF_WIDTH, 266), WALNUT._replace(light=OAK.dark), 108, seed=2)
    shade = paint.fill(np.exp(-masks.grid((SHELF_WIDTH, 80))[1] / 16), SHADOW, 0.8)
    paint.place(panelling, shade, (SHELF_WIDTH / 2, 40 + RAIL_HEIGHT))
    return paint.place(panelling, _rail(0), (SHELF_WIDTH / 2, RAIL_HEIGHT / 2))
