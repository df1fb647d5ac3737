"""The corner of the gallery in which the sliding puzzle is played, and the tray that holds its tiles."""

import numpy as np

from artkit import icons, light, masks, paint, wood
from artkit.palette import CHERRY, GOLD, IVORY, OAK, SHADOW, WALNUT

from .tiles import CELL, FACE

#: Of the board layer under a grid of five columns: the width of "lyBoard" over the grid's.
BOARD_SCALE = 0.7
TRAY_SIDE = 628
TRAY_CANVAS = (676, 676)
#: The tray's opening holds the faces of the tiles, its floor their feet.
OPENING = FACE * BOARD_SCALE, 3.5
FLOOR = CELL * BOARD_SCALE, 0


def wall():
    size = (852, 1084)
    image = light.wallpaper(size, "#8fc7bd", "#79b5ac", (142, 142))
    paint.place(image, light.glow((900, 900), opacity=0.6), (426, 330))
    return paint.stack(image, light.sunbeams(size, 0.3), light.vignette(size, 0.4)).convert("RGB")


def sideboard(size=(852, 300), top=34, edge=16):
    """A nine-patch: the top on which the tray stands, its edge, and a panelled front."""
    y = masks.grid(size)[1]
    front = paint.mix(wood.grain(size, CHERRY, 4, scale=1.4), CHERRY.base, 0.3)
    panel = masks.box_depth((size[0], size[1] - top - edge), 12, (14, 12))
    relief = np.vstack([np.zeros((top + edge, size[0])), -paint.rounded_edge(panel, 6)])
    front = paint.mix(paint.lit(front, relief, 1.1, shade=CHERRY.deep), CHERRY.deep, -relief * 0.07)
    front = paint.mix(front, SHADOW, np.exp(-(y - top - edge).clip(0) / 9) * 0.6)

    slab = wood.grain(size, OAK, 9, scale=0.5)
    surface = paint.mix(slab, OAK.deep, (1 - y / top) * 0.5)
    nose = paint.mix(paint.mix(slab, OAK.light, 1 - np.abs(y - top - 1) / 3), OAK.deep, (y - top - 2) / edge * 0.75)
    return paint.fill(np.ones(size[::-1]), paint.mix(paint.mix(surface, nose, y - top + 2), front, y - top - edge + 1))


def _well(pitch, play, walled, radius):
    """The depth of the space that the tiles move in."""
    depth = masks.box_depth(TRAY_CANVAS, radius, TRAY_CANVAS[0] / 2 - 2.5 * pitch - play)
    if not walled:
        return depth
    # The block that fills the top three cells of the last column reaches well beyond the tray's corner.
    reach = 400
    corner = np.array((1.5 * pitch + play, 0.5 * pitch - play))
    block = masks.box_depth(TRAY_CANVAS, radius, TRAY_CANVAS[0] / 2 - reach, corner + (reach, -reach))
    return np.minimum(depth, -block)


def tray(walled=False):
    outer = masks.box_depth(TRAY_CANVAS, 26, (TRAY_CANVAS[0] - TRAY_SIDE) / 2)
    opening, floor = _well(*OPENING, walled, 11), _well(*FLOOR, walled, 6)

    down, right = np.gradient(masks.blur(floor, 1))
    sides = paint.ramp(0.55 + 0.2 * right + 0.33 * down, OAK.dark, WALNUT.base, WALNUT.deep)
    ground = paint.mix(wood.grain(TRAY_CANVAS, WALNUT, 2, scale=1.2), WALNUT.light, 0.3)
    surface = wood.grain(TRAY_CANVAS, OAK, 6, True, 0.6) if walled else wood.mitred_grain(TRAY_CANVAS, OAK, 6)
    image = paint.stack(
        paint.shadow(masks.inside(outer), 7, (3, 5), 0.55),
        paint.fill(masks.inside(opening + 2), paint.mix(sides, ground, masks.inside(floor))),
        paint.inner_shadow(masks.inside(floor), 8, (5, 8), 0.5),
        wood.bevelled(np.minimum(outer, -opening), surface, OAK, 8))
    if walled:
        image = paint.stack(image, floor_lines(walled))
        for row in range(3):
            mark = wood.engraving(icons.mask("puzzle" if row == 1 else "star", 76 if row == 1 else 44, 6), OAK)
            paint.place(image, mark, (TRAY_CANVAS[0] / 2 + 246, TRAY_CANVAS[1] / 2 - 126 + (row - 1) * 104))
    return image


def floor_lines(walled=False):
    """Grooves between the cells of the 5 × 5 grid."""
    pitch = FLOOR[0]
    x, y = (np.abs((axis - TRAY_CANVAS[0] / 2) % pitch - pitch / 2) for axis in masks.grid(TRAY_CANVAS))
    grooves = masks.inside(1.1 - np.minimum(x, y)) * masks.inside(_well(*FLOOR, walled, 6) - 3)
    return paint.stack(paint.fill(masks.shift(grooves, 1.2, 1.5), OAK.base, 0.22), paint.fill(grooves, SHADOW, 0.5))


def inlay(size=(150, 38)):
    """The brass strip in the tray's lower rim. Its top edge is that of the floor, some way above the rim."""
    depth = masks.box_depth(size, 6, (2, 13.5), (0, 10))
    brass = wood.bevelled(depth, paint.gradient(size, GOLD.light, GOLD.base, GOLD.dark, span=(22, 36)), GOLD, 2.5)
    for x in (10, size[0] - 10):
        paint.place(brass, paint.fill(masks.inside(masks.box_depth((6, 6), 3, 1)), GOLD.deep), (x, 29))
    return brass


def thumbnail_frame(size=(290, 320), margin=12, width=19):
    """A nine-patch, with a blank canvas for the groups that get no thumbnail."""
    depth = masks.box_depth(size, 5, margin)
    window = masks.inside(depth - width + 2)
    return paint.stack(paint.shadow(masks.inside(depth), 3.6, (1.5, 3), 0.55),
                       paint.fill(window, paint.gradient(size, IVORY.light, IVORY.base)),
                       paint.inner_shadow(window, 5, (2, 5), 0.4),
                       wood.moulded(depth, width, wood.mitred_grain(size, WALNUT, 3), WALNUT))


def mystery():
    """The question mark on that canvas."""
    return paint.emboss(masks.text_mask("?", 180, 14, 0.012), GOLD, 4, 6, 4)


def gleam():
    """The page of the light that sweeps over a finished picture: a band, and a sparkle beside it."""
    x = masks.grid((128, 64))[0]
    band = np.exp(-((x - 76) / 20) ** 2) + 0.6 * np.exp(-((x - 28) / 7) ** 2)
    page = paint.blank((200, 64))
    page.paste(paint.fill(band, "#fff6d2"), (0, 0))
    page.paste(light.sparkle(64), (136, 0))
    return page
