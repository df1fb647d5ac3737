"""Plays the block game by touch, and checks the screen against its own model of the rules after every move."""

import json
from dataclasses import dataclass

from driver import FRAME

SIDE = 8
CELLS = frozenset((x, y) for x in range(SIDE) for y in range(SIDE))
LINES = [frozenset(cell for cell in CELLS if cell[axis] == index) for axis in (0, 1) for index in range(SIDE)]

SCENE = "CVossaGameLayer3D"
SAVE_KEY = "block_gamesave_blockothl8_modenormal"
BEST_KEY = "block_gamehighscore_blockothl8_modenormal"
PROGRESS_KEY = "block_gameCfg"
LEVEL_KEY = "level_othl8_normal"
#: From the release until the lines have cleared, the score has counted up and the board has checked for its end.
MOVE_SECONDS = 1.35


def shifted(shape, corner):
    return frozenset((x + corner[0], y + corner[1]) for x, y in shape)


def corners(board, shape):
    """Where the top left corner of the shape's box may go."""
    free = CELLS - board
    return [corner for corner in sorted(CELLS) if shifted(shape, corner) <= free]


def outcome(board, shape, corner):
    """The board after a move, and the points that it scores."""
    filled = board | shifted(shape, corner)
    full = [line for line in LINES if line <= filled]
    return filled.difference(*full), len(shape) + line_points(len(full))


def line_points(lines):
    return (5 * lines + 5) * lines


def level_score(level):
    """The score that completes a level."""
    if level < 2:
        return 80 * level
    return level_score(level - 1) + level // 10 * 40 + 30 * level + 40


@dataclass
class Level:
    """The level of a game, with the scores around it, as the stored game keeps them."""

    lvl: int = 1
    lastScore: int = 0
    armScore: int = 80

    def add(self, score, points):
        """Adds one award of points to the score; a level needs more than its target, and comes one at a time."""
        score += points
        if score > self.armScore:
            self.lvl, self.lastScore, self.armScore = self.lvl + 1, self.armScore, level_score(self.lvl + 1)
        return score


def roughness(board):
    """The length of the border between blocks and free cells, with the frame counting as blocks."""
    free = CELLS - board
    return sum((x + dx, y + dy) not in free for x, y in free for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))


def careful(board):
    return -roughness(board) - len(board)


def reckless(board):
    return roughness(board) + len(board)


@dataclass
class View:
    """What the player sees."""

    board: frozenset
    shapes: dict  # By slot: the cells, counted from the top left corner of their box.
    score: int
    coins: frozenset = frozenset()  # The cells of the board whose blocks carry a coin.
    shape_coins: dict = None  # By slot: the cells of the shape that carry one.

    def moves(self):
        return [(slot, corner) for slot, shape in self.shapes.items() for corner in corners(self.board, shape)]


def _blocks(shape_node):
    return [child for child in shape_node.children if child.cls == "Sprite"]


def _has_coin(node):
    return any((part.image or "").startswith("coin_puzzle") for part in node.walk())


def _top_left(shape_node):
    xs, ys = zip(*(block.center for block in _blocks(shape_node)))
    return min(xs), max(ys)


class BlocksBot:
    def __init__(self, game, level=None):
        self.game = game
        #: Followed move by move when the game's level is known at the start, as are the pieces won.
        self.level = level
        self.pieces = 0

    def look(self):
        tree = self.game.tree()
        board = tree.find("lyBoard1")
        left, bottom, width, height = board.box
        pitch = width / SIDE
        tiles = {(int((tile.center[0] - left) // pitch), int((bottom + height - tile.center[1]) // pitch)): tile
                 for tile in board.find_all(cls="CVossaTile3D")}
        nodes = self._shape_nodes(tree)
        return View(frozenset(tiles), {slot: self._cells(node) for slot, node in nodes.items()},
                    int(tree.find("lbCurScore").text), frozenset(cell for cell, tile in tiles.items() if _has_coin(tile)),
                    {slot: self._cells(node, coins_only=True) for slot, node in nodes.items()})

    def carry(self, slot, corner):
        """Picks a shape up and holds it over the board. Gives the finger's position."""
        tree = self.game.tree()
        x, y = self._grips(tree)[slot].center
        self.game("down", x, y)
        self.game.wait(0.15)
        held = max(self.game.find_all(cls="CVossaShape3D"), key=lambda node: node.box[2])
        from_x, from_y = _top_left(held)
        left, bottom, width, height = tree.find("lyBoard1Top").box
        to_x, to_y = left + (corner[0] + 0.5) * width / SIDE, bottom + height - (corner[1] + 0.5) * height / SIDE
        for share in (0.5, 1):
            finger = x + (to_x - from_x) * share, y + (to_y - from_y) * share
            self.game("move", *finger)
            self.game.wait(FRAME)
        return finger

    def drop(self, slot, corner, then_wait=MOVE_SECONDS):
        self.game("up", *self.carry(slot, corner))
        self.game.wait(then_wait)

    def move(self, view, slot, corner):
        """Makes a legal move, checks what comes of it and gives the new view."""
        board, points = outcome(view.board, view.shapes[slot], corner)
        coins = view.coins | shifted(view.shape_coins[slot], corner)
        self.drop(slot, corner)
        after = self.look()
        assert (after.board, after.score) == (board, view.score + points), f"slot {slot} to {corner} in {view}"
        assert after.coins == coins & board, f"coins of slot {slot} to {corner} in {view}"
        self.pieces += len(coins - board)
        if self.level:
            # The placed cells score first, and the lines they complete apart.
            placed = len(view.shapes[slot])
            self.level.add(self.level.add(view.score, placed), points - placed)
        left = {other: shape for other, shape in view.shapes.items() if other != slot}
        if left:
            assert after.shapes == left
        else:
            assert len(set(after.shapes.values())) == 3 and after.moves()
        return after

    def play(self, moves, taste=careful):
        """Up to that many moves, each leaving the board that `taste` rates highest. Gives the last view."""
        view = self.look()
        for _ in range(moves):
            if not (choices := view.moves()):
                break
            best = max(choices, key=lambda move: taste(outcome(view.board, view.shapes[move[0]], move[1])[0]))
            view = self.move(view, *best)
        return view

    def play_to_the_end(self, careful_moves=0):
        """Plays well for a while, then badly until nothing fits. Gives the last view; the popup is still to come."""
        self.play(careful_moves)
        view = self.play(500, reckless)
        assert not view.moves()
        return view

    def follow_guide(self):
        """Plays the guided games that are left, each with the move that clears its board."""
        self.game.wait(0.1)
        while self.game.find("spFinger"):
            view = self.look()
            self.drop(*min(view.moves(), key=lambda move: len(outcome(view.board, view.shapes[1], move[1])[0])))

    @staticmethod
    def _grips(tree):
        return [tree.find(f"ntShape{slot}") or tree.find(f"tnShape{slot}") for slot in range(3)]

    def _shape_nodes(self, tree):
        middles = [grip.center[0] for grip in self._grips(tree)]
        return {min(range(3), key=lambda slot: abs(middles[slot] - node.center[0])): node
                for node in tree.find_all(cls="CVossaShape3D")}

    @staticmethod
    def _cells(shape_node, coins_only=False):
        pitch = shape_node.box[2] / 5
        left, top = _top_left(shape_node)
        return frozenset((round((block.center[0] - left) / pitch), round((top - block.center[1]) / pitch))
                         for block in _blocks(shape_node) if _has_coin(block) or not coins_only)


def saved_game(rows, patterns, **progress):
    """A stored game. In `rows`, "#" is a tile and "$" one with a coin; a pattern is an index or None."""
    tiles = [{"pos": {"x": x, "y": y}, "value": 1, "yinfu": int(mark == "$")}
             for y, row in enumerate(rows) for x, mark in enumerate(row) if mark in "#$"]
    slots = [-1 if pattern is None else [-1, pattern, -1, 0] for pattern in patterns]
    return json.dumps({"lvl": 1, "armScore": 80, "isPlayMusic": True, "_board": tiles, "_shape": slots, **progress})


def open_blocks(game, number=5, group=7, saved=None, best=None, pieces=0):
    """Launches straight into the block game of that number, and gives a bot for it. `pieces` are held towards the
    picture being collected, the second."""
    stored = {PROGRESS_KEY: json.dumps(
        {"ver": "1.1", "_openedJigsawCnt": 1, "_jigsawPiecesLeft": pieces, "_lvlsPlaying": {LEVEL_KEY: number}})}
    stored |= {SAVE_KEY: saved} if saved else {}
    stored |= {BEST_KEY: str(best)} if best else {}
    game.start(group, **stored)
    if group != 11:
        game("scene", "gameLayer3D.ccbi", None)
    game.wait_for(cls=SCENE)
    game.wait(0.4)
    return BlocksBot(game, None if saved else Level())
