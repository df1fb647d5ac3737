"""Plays the sliding-tile mode by touches: reads the board off the screen, follows the guide, and solves."""

import heapq
import itertools
import json

from driver import FRAME

COLUMNS = 4
STEPS = ((0, -1), (1, 0), (0, 1), (-1, 0))
#: By user group: each drag of the guide, as a tile and the cell to take it to.
GUIDE_MOVES = {
    **dict.fromkeys((2, 7, 10), ((15, (2, 3)), (16, (3, 3)), (20, (3, 4)))),
    8: ((15, (2, 3)), (11, (2, 2)), (12, (3, 2))),
    9: ((12, (3, 3)), (12, (3, 2)), (16, (3, 3)), (20, (3, 4))),
}


def open_level(game, level=1):
    """Goes straight to a level, without the wall, and gives a bot once the board takes touches."""
    game("scene", "gameMainLayer7.ccbi", {"level": level})
    return SlidingBot(game).arrive()


def saved_level(game, level):
    return json.loads(game.get(f"{level}pushFile") or "null")


def home_of(tile, shift=0):
    return (tile - 1) % COLUMNS + shift, (tile - 1) // COLUMNS


def solved_cells(count=20, shift=0):
    return {tile: home_of(tile, shift) for tile in range(1, count + 1)}


def level_save(cells, **fields):
    """The stored text of a board."""
    records = [{"tileIndex": tile, "pos": {"x": x, "y": y}} for tile, (x, y) in cells.items()]
    return json.dumps({"boardInfo": records, **fields})


def _distance(a, b):
    return abs(a[0] - b[0]) + abs(a[1] - b[1])


def _bring_home(board, tiles, floor):
    """Slides, as (from, to), that bring `tiles` home within `floor`. All other tiles count as alike."""
    homes = [home_of(tile) for tile in tiles]
    start = tuple(board[tile] for tile in tiles), frozenset(floor - set(board.values()))
    order = itertools.count()
    queue, came_from = [(0, next(order), 0, start)], {start: None}
    while queue:
        *_, length, state = heapq.heappop(queue)
        cells, gaps = state
        if list(cells) == homes:
            slides = []
            while came_from[state]:
                state, slide = came_from[state]
                slides.append(slide)
            return slides[::-1]
        for gap, (dx, dy) in itertools.product(sorted(gaps), STEPS):
            source = gap[0] + dx, gap[1] + dy
            if source not in floor or source in gaps:
                continue
            moved = tuple(gap if cell == source else cell for cell in cells), gaps - {gap} | {source}
            if moved not in came_from:
                came_from[moved] = state, (source, gap)
                astray = [cell for cell, home in zip(moved[0], homes) if cell != home]
                nearest_gap = min((_distance(cell, free) for cell in astray for free in moved[1]), default=0)
                estimate = 5 * sum(map(_distance, moved[0], homes)) + 2 * nearest_gap
                heapq.heappush(queue, (length + 1 + estimate, next(order), length + 1, moved))
    raise AssertionError(f"tiles {tiles} cannot be brought home from {board}")


def _stages(count):
    """The tiles in groups that can be placed without disturbing earlier ones: by rows, then the last two by columns."""
    last_rows = (count - 1) // COLUMNS - 1
    for row in range(last_rows):
        first = row * COLUMNS + 1
        yield from ([first], [first + 1], [first + 2, first + 3])
    first = last_rows * COLUMNS + 1
    yield [first, first + 4]
    yield [first + 1, first + 5]
    yield [tile for tile in (first + 2, first + 3, first + 6, first + 7) if tile <= count]


def solution(board, floor):
    """Drags, as (from, to), that solve a board: a dictionary of each tile's cell. `floor` has the usable cells."""
    board, floor, drags = dict(board), set(floor), []
    for tiles in _stages(len(board)):
        for source, target in _bring_home(board, tiles, floor):
            board = {tile: target if cell == source else cell for tile, cell in board.items()}
            if drags and drags[-1][1] == source and any(a == b for a, b in zip(drags[-1][0], target)):
                source = drags.pop()[0]
            if source != target:
                drags.append((source, target))
        floor -= {home_of(tile) for tile in tiles}
    return drags


class SlidingBot:
    def __init__(self, game):
        self.game = game

    def arrive(self):
        """Waits until a level has started and, unless it is finished, takes touches."""
        self.game.wait_for("previewSprite", visible=None)
        layer = self.game.find("lyBoard")
        tiles = layer.find_all(cls="ppPuzzleTile", visible=None)
        self.width = 4 if len(tiles) == 15 else 5
        self.group = {15: 8, 23: 9}.get(len(tiles), 9 if self.game.find("gameBackLat1") else 2)
        self._center = layer.center
        # The layer's box is that of its content after the scaling which fits the grid to that content's width.
        self.pitch = (layer.box[2] * 158 / self.width) ** 0.5
        return self

    def point(self, cell):
        middle = (self.width - 1) / 2
        return self._center[0] + (cell[0] - middle) * self.pitch, self._center[1] - (cell[1] - middle) * self.pitch

    def tiles(self):
        """The nodes of the picture's tiles, by number."""
        return {int(node.name.removeprefix("tile")): node for node in self.game.find_all(cls="ppPuzzleTile")}

    def board(self):
        """The cell of each tile of the picture, by number."""
        left, top = self.point((0, 0))
        return {number: (round((node.center[0] - left) / self.pitch), round((top - node.center[1]) / self.pitch))
                for number, node in sorted(self.tiles().items())}

    def floor(self):
        cells = set(itertools.product(range(self.width), repeat=2))
        return cells - {(4, 0), (4, 1), (4, 2)} if self.group == 9 else cells

    def slide(self, source, target):
        """Drags the tile on one cell to another in its row or column, and lets it settle."""
        self.game.drag(self.point(source), self.point(target), steps=2 + 4 * _distance(source, target))
        self.game.wait(5 * FRAME)

    def in_guide(self):
        return self.game.find("guideCover") is not None

    def follow_guide(self):
        """Makes the guide's moves, and starts the real game."""
        for tile, target in GUIDE_MOVES[self.group]:
            self.slide(self.board()[tile], target)
        self.game.tap("btnTouchNode")
        return self.arrive()

    def solve(self, leave=0):
        """Plays until the picture is whole, or until only `leave` drags remain. Gives those."""
        drags = solution(self.board(), self.floor())
        for drag in drags[:len(drags) - leave]:
            self.slide(*drag)
        return drags[len(drags) - leave:]

    def won(self):
        return self.game.find("praise") is not None

    def _press(self, button):
        self.game.tap(button)
        self.game.wait(5 * FRAME)

    def back(self):
        self._press("btnBackJigsaw")

    def next(self):
        self._press("btnOverJigsawnext")

    def replay(self):
        self._press("btnreplaygame")
