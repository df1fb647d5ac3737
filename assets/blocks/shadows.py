"""What lies under and between the blocks: shadows, join masks, the landing ghost and the hint."""

import numpy as np

from artkit import masks, paint
from artkit.palette import CREAM, GOLD, SHADOW

from . import solids

#: How far a tile's ground shadow reaches beyond its cell: left, right and down. It stays off the board's frame, and
#: reaches less far where a neighbour's shadow lies over it.
GROUND_REACH = {
    "1_L": (0, 2, 14), "2_L": (0, 12, 14), "1_R": (2, 0, 14), "2_R": (5, 0, 14),
    "3": (3, 7, 0), "4_L": (0, 7, 0), "4_R": (3, 0, 0),
    "5": (2, 6, 14), "6": (5, 12, 14), "7_L": (2, 12, 14), "7_R": (5, 6, 14),
}
#: Whether a mask shades the join to the side, the join below, and the corner between them.
JOINS = {"white": (0, 0, 0), "ver": (1, 0, 0), "hor": (0, 1, 0), "ver_hor": (1, 1, 0), "all": (1, 1, 1)}
#: From the middle of a join mask to where the top face ends and the block's sides begin.
FACE_EDGE = 32


def ground(kind):
    left, right, down = GROUND_REACH[kind]
    size = (120, 124)
    inset = (24 - (left + right) / 2, 26 - down / 2)
    return paint.shadow(masks.inside(masks.box_depth(size, 12, inset, ((right - left) / 2, down / 2))), 4, (0, 0), 0.42)


def join_mask(kind):
    """For a tile of the top-left quarter. White leaves the tile as it is; the others get it mirrored."""
    beside, below, corner = JOINS[kind]
    x, y = masks.grid((176, 176))
    side, bottom = (np.clip((along - 88 - FACE_EDGE) / 6, 0, 1) for along in (x, y))
    dark = np.maximum(beside * side * (1 - bottom * (1 - corner)), below * bottom * (1 - side * (1 - corner)))
    return paint.fill(np.ones_like(x), paint.mix("#ffffff", "#9a6a48", dark))


def _outline(size, half, hexagonal):
    """The depth of a cell's footprint."""
    if not hexagonal:
        return masks.box_depth(size, half / 4, size[0] / 2 - half)
    x, y = masks.grid(size)
    return half - solids.hexagon(x - size[0] / 2, y - size[1] / 2)


def under_shape(offset, softness, opacity, hexagonal=False):
    """A shape cell's shadow at half size, since the game draws it enlarged."""
    return paint.shadow(masks.inside(_outline((88, 88), 18, hexagonal)), softness, offset, opacity)


def over_board(number):
    """The shadow of a carried block. It falls on the board, so it does not lean outward with the block."""
    lean_x, lean_y = solids.lean(number)
    return under_shape((5 - lean_x * 0.3, 10 + lean_y * 0.3), 2.6, 0.36)


def ghost():
    depth = _outline((72, 72), 33.5, False)
    return paint.fill(masks.inside(depth), paint.mix(CREAM, "#ffd98a", masks.inside(depth - 4)))


def hint(hexagonal=False):
    depth = _outline((96, 96), 31, hexagonal)
    band = masks.inside(np.minimum(depth, 4 - depth))
    return paint.stack(paint.shadow(band, 4, (0, 0), 0.9, GOLD.base), paint.fill(masks.inside(depth), GOLD.base, 0.3),
                       paint.fill(band, GOLD.light))


def empty_cell(hexagonal=False):
    return paint.fill(masks.inside(_outline((84, 84), 34, hexagonal)), SHADOW, 0.35)
