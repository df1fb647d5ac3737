"""The prepared boards of the first three games, and the windows that the guide's shade leaves open over them."""

import json
import plistlib
from typing import NamedTuple

import numpy as np

from artkit import masks, paint
from artkit.palette import GOLD

from . import scenery, solids

SIDES = (10, 10, 9, 8)
HEXAGONAL = 2
PLAYED = 3
#: The opacity of the shade. The windows replace its pixels, so their surroundings must match it.
SHADE = 128 / 255


class Lesson(NamedTuple):
    """The offered shape, the cells where the guide wants it, and the lines that it completes there."""

    shape: tuple
    target: tuple
    row: int
    column: int = None


# By board type and game. The targets follow from the shapes and the step points of CGuide.
LESSONS = {
    (0, 1): Lesson((2, 0), ((3, 4), (4, 4), (5, 4)), 4),
    (0, 2): Lesson((5, 0), ((4, 4), (5, 4), (4, 5)), 4, 4),
    (1, 1): Lesson((-1, 1), ((3, 4), (4, 4), (5, 4)), 4),
    (1, 2): Lesson((-1, 10), ((4, 3), (3, 4), (4, 4), (5, 4)), 4, 4),
    (2, 1): Lesson((-1, 6), ((1, 4), (2, 4), (3, 4), (4, 4)), 4),
    (2, 2): Lesson((-1, 0), ((4, 4),), 4),
    (3, 1): Lesson((-1, 1), ((2, 4), (3, 4), (4, 4)), 4),
    (3, 2): Lesson((-1, 10), ((2, 2), (1, 3), (2, 3), (3, 3)), 3, 2),
}
FIRST_FREE_SHAPES = (((2, 0), (6, 0), (5, 0)), ((-1, 1), (-1, 4), (-1, 3)), ((-1, 6), (-1, 1), (-1, 0)),
                     ((-1, 1), (-1, 4), (-1, 3)))


def _state(cells, shapes):
    return json.dumps({
        "lvl": 1, "lastScore": 0, "score": 0, "armScore": 80, "step": 0, "over": False, "newRecord": False,
        "isPlayMusic": True,
        "_board": [{"pos": {"x": x, "y": y}, "value": 1, "yinfu": 0} for x, y in sorted(cells)],
        "_shape": [[*shape, -1, 0] if shape else -1 for shape in shapes],
    }, separators=(",", ":"))


def _line_cells(lesson, side):
    return {(x, y) for x in range(side) for y in range(side) if y == lesson.row or x == lesson.column}


def _head_start(side):
    """Two bottom rows with a gap for the square that is offered first."""
    return [(x, y) for x in range(side) for y in (side - 2, side - 1) if x not in (side // 2 - 1, side // 2)]


def property_list():
    texts = {}
    for (kind, game), lesson in LESSONS.items():
        cells = _line_cells(lesson, SIDES[kind]) - set(lesson.target)
        texts[f"step{kind}{game}"] = _state(cells, (None, lesson.shape, None))
    for kind, shapes in enumerate(FIRST_FREE_SHAPES):
        texts[f"step{kind}3"] = _state([] if kind == HEXAGONAL else _head_start(SIDES[kind]), shapes)
    return plistlib.dumps(texts)


def _window(opening):
    return paint.fill(1 - masks.blur(opening, 4), "#000000", SHADE)


def source_window():
    return _window(masks.inside(masks.box_depth((240, 200), 30, 20)))


def target_window(game):
    """Centred on the target cells, which it outlines, and open along the lines that they complete."""
    lesson = LESSONS[PLAYED, game]
    size = (1000, 1000 if lesson.column is not None else 200)
    middle = np.mean(lesson.target, axis=0)

    def cover(cells, zoom, half):
        board_middle = (scenery.CELLS - 1) / 2
        offsets = (((np.array(cell) - board_middle) * zoom + board_middle - middle) * scenery.CELL for cell in cells)
        return np.maximum.reduce([masks.box_depth(size, 10, np.array(size) / 2 - half, at) for at in offsets])

    opening = masks.inside(cover(_line_cells(lesson, scenery.CELLS) | set(lesson.target), solids.TOP_ZOOM, 48))
    spots = cover(lesson.target, 1, 29)
    return paint.stack(_window(opening), paint.fill(masks.inside(spots), GOLD.base, 0.22),
                       paint.fill(masks.inside(np.minimum(spots, 3 - spots)), GOLD.light, 0.9))
