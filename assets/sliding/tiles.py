"""What surrounds a tile's picture: its wooden body, its shadows, and the overlays of the user groups.

The board is seen from above its middle, so a tile's face leans outward from its foot. Sizes are in the pixels of the
board layer, and match `SlidingLook.cpp` and `ppPuzzleConfig.h`.
"""

import numpy as np

from artkit import masks, paint, wood
from artkit.palette import CREAM, GOLD, INK, MAPLE, OAK, SHADOW

CELL = 158
FACE = 166
LEAN = 8
RADIUS = 11
#: A foot lies this much lower than the perspective puts it, so that even the middle tile shows its thickness.
THICKNESS = 7
CANVAS = (240, 240)

CUT = 150
TEMPLATE_COLUMNS, TEMPLATE_ROWS = 4, 5
#: Overlays are drawn larger than the picture under them.
OVERLAY_INSET = CUT * (1 - 1.08 / 1.12) / 2


def lean(width, column, row):
    """From a cell's centre to its tile's face, with y downward."""
    return (np.array((column, row)) - (width - 1) / 2) * LEAN


def _square(side, offset):
    return masks.box_depth(CANVAS, RADIUS, (CANVAS[0] - side) / 2, offset)


def _slices(face_offset, count=9):
    """The depths of the tile's outline from its foot up to its face."""
    foot_offset = np.array((0, THICKNESS))
    return [_square(CELL + (FACE - CELL) * height, foot_offset + (face_offset - foot_offset) * height)
            for height in np.linspace(0, 1, count)]


def body(width, column, row):
    """At half size."""
    image = paint.blank(CANVAS)
    slices = _slices(lean(width, column, row))
    for index, depth in enumerate(slices):
        down, right = np.gradient(depth)
        side = paint.ramp(0.55 - 0.22 * right - 0.28 * down, MAPLE.light, MAPLE.dark, OAK.dark)
        side = paint.mix(side, OAK.deep, 0.6 * (1 - index / (len(slices) - 1)) ** 1.5)
        image.alpha_composite(paint.fill(masks.inside(depth), side))
    image.alpha_composite(paint.fill(masks.inside(slices[-1]), OAK.deep))
    return image.reduce(2)


def shadow(width, column, row, reach=(7, 10), full_size=False):
    outline = masks.inside(np.maximum.reduce(_slices(lean(width, column, row) * 0.6, 3)))
    # Without its faintest fringe, the sheet trims the shadow to far fewer pixels.
    image = paint.fill((masks.shift(masks.blur(outline, 5.5), *reach) - 0.04).clip(0), SHADOW, 0.62)
    return image if full_size else image.reduce(2)


def front_shadow():
    """What a tile of the last row leaves of its shadow on the tray's lip while it slides away."""
    return paint.shadow(masks.inside(masks.box_depth((FACE + 16, 24), 4, (12, 8))), 3.2, (0, 0), 0.4)


def _template(draw):
    """One overlay for each tile number, laid out like the cuts of the picture."""
    sheet = paint.blank((CUT * TEMPLATE_COLUMNS, CUT * TEMPLATE_ROWS))
    for index in range(TEMPLATE_COLUMNS * TEMPLATE_ROWS):
        row, column = divmod(index, TEMPLATE_COLUMNS)
        sheet.paste(draw(index + 1), (column * CUT, row * CUT))
    return sheet


def _overlay_depth(grow=0.0):
    return masks.box_depth((CUT, CUT), 9, OVERLAY_INSET - grow)


def frames():
    return _template(lambda number: wood.moulded(_overlay_depth(1), 9, wood.mitred_grain((CUT, CUT), OAK, number), OAK))


def number_covers():
    def cover(number):
        lid = wood.carve(_overlay_depth(0.7), MAPLE, 7, number, vertical=number % 2 == 0)
        return paint.stack(lid, wood.engraving(masks.text_mask(str(number), 80, 6, 0.025), MAPLE, 3))

    return _template(cover)


def number_badges():
    """What is left to tell a tile's number once its cover is off."""

    def badge(number):
        disc = masks.box_depth((52, 52), 26, 6)
        image = paint.stack(paint.shadow(masks.inside(disc), 1.8, (0, 1.5), 0.5, SHADOW),
                            paint.fill(masks.inside(disc), GOLD.deep), paint.fill(masks.inside(disc - 1.5), CREAM),
                            paint.fill(masks.text_mask(str(number), 24, 2, 0.025), INK))
        return paint.place(paint.blank((CUT, CUT)), image, (31, 31))

    return _template(badge)
