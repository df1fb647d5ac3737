"""Plays the jigsaw scene by touches, going only by what is on the screen."""

import re
from collections import Counter

COLUMNS, ROWS = 6, 8
ALL_PIECES = range(1, COLUMNS * ROWS + 1)
SNAP_SECONDS = 0.2
_PIECE_IMAGE = re.compile(r"_pieces48_(\d+)\.png$")


def open_jigsaw(game, picture):
    game("scene", "jigsawGameLayer.ccbi", {"playLvl": picture})
    game.wait(0.6)
    return JigsawBot(game)


def home_of(piece):
    """The column, and the row from the top."""
    return (piece - 1) % COLUMNS, ROWS - 1 - (piece - 1) // COLUMNS


def _pieces_in(node):
    """The centre of each piece under the node, by id."""
    return {int(match[1]): sprite.center for sprite in node.walk() if (match := _PIECE_IMAGE.search(sprite.image or ""))}


class JigsawBot:
    def __init__(self, game):
        self.game = game
        screen = game.tree()
        self.width = screen.box[2]
        # The board's node is scaled about its centre, so that the grid fills the area that the layout gave it.
        board = screen.find("lyBoard")
        self.center = board.center
        self.cell_size = (board.box[2] * 756) ** 0.5 / COLUMNS

    def point(self, cell):
        column, row = cell
        return (self.center[0] + (column + 0.5 - COLUMNS / 2) * self.cell_size,
                self.center[1] - (row + 0.5 - ROWS / 2) * self.cell_size)

    def cell(self, point):
        return (round((point[0] - self.center[0]) / self.cell_size + COLUMNS / 2 - 0.5),
                round((self.center[1] - point[1]) / self.cell_size + ROWS / 2 - 0.5))

    def picture_box(self):
        """Left, bottom, width and height."""
        width, height = COLUMNS * self.cell_size, ROWS * self.cell_size
        return self.center[0] - width / 2, self.center[1] - height / 2, width, height

    def groups(self):
        """The groups on the board, each as the cells of its pieces by id."""
        return [{piece: self.cell(point) for piece, point in _pieces_in(group).items()}
                for group in self.game.find("lyBoard").find_all(cls="CPieceContainer")]

    def cells(self):
        return {piece: cell for group in self.groups() for piece, cell in group.items()}

    def tray_points(self):
        tray = self.game.find(cls="jigsawScrollView")
        return _pieces_in(tray) if tray else {}

    def tray(self):
        """The ids in the tray, from the left."""
        points = self.tray_points()
        return sorted(points, key=points.get)

    def scroll_to(self, piece):
        """Scrolls the tray until the piece shows, and gives its centre."""
        for _ in ALL_PIECES:
            x, y = self.tray_points()[piece]
            if 40 < x < self.width - 40:
                return x, y
            middle = self.width / 2
            way = middle - x
            start = middle - way / abs(way) * 250
            # Stays inside the tray's rectangle, and stands still before letting go so that the row does not glide.
            end = start + max(-500, min(500, way))
            self.game.drag((start, y + 50), (end, y + 50), release=False)
            self.game("move", end, y + 50)
            self.game("up", end, y + 50)
            self.game.wait(SNAP_SECONDS)
        raise AssertionError(f"piece {piece} does not come into view")

    def take(self, piece, cell=None):
        """Drags a piece out of the tray onto a cell, by default its own."""
        x, y = self.scroll_to(piece)
        self.game.drag((x, y), (x, y + 120), steps=3, release=False)
        target = self.point(cell or home_of(piece))
        self.game("move", *target)
        self.game("up", *target)
        self.game.wait(SNAP_SECONDS)

    def move(self, piece, target):
        """Drags a piece on the board, with its group, to a point."""
        self.game.drag(self.point(self.cells()[piece]), target)
        self.game.wait(0.6)

    def is_directed(self):
        return self.game.find("spFinger") is not None

    def shown_move(self):
        """Watches the guide's touch mark for one round: the cell where it presses, and the one where it lets go."""
        stays = Counter()
        for _ in range(22):
            stays[tuple(map(round, self.game.find("spFingerDi").center))] += 1
            self.game.wait(0.1)
        # It rests at both ends of its way, and longer at the far one.
        (end, _), (start, _) = stays.most_common(2)
        return self.cell(start), self.cell(end)

    def make_shown_move(self):
        start, end = self.shown_move()
        self.game.drag(self.point(start), self.point(end))
        self.game.wait(SNAP_SECONDS)

    def follow_guide(self):
        """Gives the number of moves."""
        for moves in range(20):
            if not self.is_directed():
                return moves
            self.make_shown_move()
        raise AssertionError("the guide does not end")

    def solve(self):
        """Takes home what lies on the board, then every piece of the tray, and waits for the win popup."""
        for _ in ALL_PIECES:
            astray = [piece for group in reversed(self.groups()) for piece, cell in group.items() if cell != home_of(piece)]
            if not astray:
                break
            self.move(astray[0], self.point(home_of(astray[0])))
        for piece in self.tray():
            self.take(piece)
        self.game.wait_for("btnRestartOver")
        self.game.wait(1.2)
        return self
