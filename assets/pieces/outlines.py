"""The outlines of interlocking jigsaw pieces. Coordinates are pixels from the picture's bottom left, y upwards."""

import random
from dataclasses import dataclass

import numpy as np

#: The right half of a knob, as corners to be rounded off, in lengths of a cell's shorter side: (along, outwards).
HALF_KNOB = [(0.00, 0.255), (0.115, 0.235), (0.155, 0.140), (0.085, 0.075), (0.055, 0.015), (0.110, -0.040),
             (0.300, -0.020)]
#: How far a knob may reach out of its cell, in the same unit.
KNOB_REACH = 0.28


@dataclass(frozen=True)
class Grid:
    cols: int
    rows: int
    cell: tuple

    @property
    def ids(self):
        return range(1, self.cols * self.rows + 1)

    @property
    def unit(self):
        return min(self.cell)

    def place(self, piece):
        """The column and the row of a piece. Piece 1 is at the bottom left; ids run to the right, then upwards."""
        row, column = divmod(piece - 1, self.cols)
        return column, row


def _rounded(points, passes=4):
    """Cuts the corners of an open line again and again, and keeps its ends."""
    for _ in range(passes):
        starts, ends = points[:-1], points[1:]
        cut = np.stack([0.75 * starts + 0.25 * ends, 0.25 * starts + 0.75 * ends], axis=1).reshape(-1, 2)
        points = np.vstack([points[:1], cut, points[-1:]])
    return points


def _edge(grid, corner, axis):
    """The line from a corner of the grid to the next one along an axis; the same for the pieces on both sides."""
    start = np.multiply(corner, grid.cell).astype(float)
    along, across = np.eye(2)[axis], np.eye(2)[1 - axis]
    length = grid.cell[axis]
    if corner[1 - axis] in (0, (grid.cols, grid.rows)[1 - axis]):
        return np.array([start, start + along * length])

    chance = random.Random(f"{grid.cols} {corner} {axis}")
    # Knobs and sockets mostly alternate round a piece; the exceptions give the other familiar shapes.
    side = (-1) ** (sum(corner) + axis + (chance.random() < 0.22))
    size, shift, lean = chance.uniform(0.92, 1.06), chance.uniform(-0.04, 0.04), chance.uniform(-0.14, 0.14)
    knob = [(-x, y) for x, y in reversed(HALF_KNOB[1:])] + HALF_KNOB
    points = [(length / 2 + (x * size + shift + lean * y) * grid.unit, side * y * size * grid.unit) for x, y in knob]
    line = _rounded(np.array([(0, 0), *points, (length, 0)]))
    return start + np.outer(line[:, 0], along) + np.outer(line[:, 1], across)


def outline(grid, piece):
    """The closed outline of a piece, from the centre of its cell."""
    column, row = grid.place(piece)
    edges = [_edge(grid, (column, row), 0), _edge(grid, (column + 1, row), 1),
             _edge(grid, (column, row + 1), 0)[::-1], _edge(grid, (column, row), 1)[::-1]]
    return np.vstack(edges) - np.multiply((column + 0.5, row + 0.5), grid.cell)
