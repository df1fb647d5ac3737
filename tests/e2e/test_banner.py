"""The banner of the stand-in network along the bottom of every screen, and the buttons that must stay clear of it."""

import json

import pytest

from blocks_bot import LEVEL_KEY
from jigsaw_bot import open_jigsaw
from sliding_bot import open_level
from wall_steps import PROGRESS_KEY, Wall, stored_progress

SHAPES = ["640x1136", "480x800", "1080x1920", "1920x1080"]
#: Past every guide, on picture 3 of five opened, with pictures 2 and 5 finished.
PLAYING, WON, LAST_OPENED = 3, 2, 5
#: A block game past the guided ones, and before the interstitials.
BLOCK_GAME = 3
BANNER_CLICKS = "TotalBannerAdClickNum"


def progress():
    stored = json.loads(stored_progress(opened=LAST_OPENED, finished=[WON, LAST_OPENED])[PROGRESS_KEY])
    stored["_lvlsPlaying"][LEVEL_KEY] = BLOCK_GAME
    return {PROGRESS_KEY: json.dumps(stored), "g_guideOver": True}


def tapped_boxes(node, owner=""):
    """What a player can tap: every button, and every picture that the game makes into a button, each with its name
    or that of the nearest named node above it."""
    if not node.visible:
        return
    owner = node.name or owner
    if node.cls == "ControlButton":
        yield owner, node.box
    elif node.cls == "LunButton" and node.children:
        yield owner, node.children[0].box
    for child in node.children:
        yield from tapped_boxes(child, owner)


def overlap(box, other):
    (x, y, width, height), (ox, oy, other_width, other_height) = box, other
    return x < ox + other_width and ox < x + width and y < oy + other_height and oy < y + height


class Screens:
    """Looks at one screen after another, and keeps what the banner covers on each."""

    def __init__(self, game):
        self.game = game
        self.covered = {}

    def look(self, screen):
        tree = self.game.tree()
        banner = tree.find("btnAdBanner")
        assert banner, f"no banner over {screen}"
        game = [child for child in tree.children if child.cls != "OverlayView"]
        self.covered[screen] = [f"{name} {[round(side) for side in box]}" for node in game
                                for name, box in tapped_boxes(node) if overlap(box, banner.box)]


def start(launch, shape):
    game = launch("--local-services", "--size", shape).start(7, **progress())
    game.wait_for("btnAdBanner")
    return game


@pytest.mark.parametrize("shape", SHAPES)
def test_no_button_lies_under_the_banner(launch, shape):
    game = start(launch, shape)
    screens = Screens(game)
    Wall(game).arrive()
    screens.look("wall")

    open_jigsaw(game, PLAYING)
    game.wait(0.5)
    screens.look("jigsaw")
    game.tap("btnPause")
    game.wait(0.4)
    screens.look("jigsaw paused")
    game.tap("btnResume")
    game.wait(0.4)
    game.tap("btnShare")
    game.wait(0.6)
    screens.look("jigsaw share")
    game.tap("btnShareBack")

    open_jigsaw(game, WON)
    game.wait(1.5)
    screens.look("jigsaw won")
    open_jigsaw(game, LAST_OPENED)
    game.wait(1.5)
    game.tap("btnNextGame")
    game.wait_for("btnTipOk")
    game.wait(0.5)
    screens.look("jigsaw tip")

    open_level(game, PLAYING)
    screens.look("sliding")
    open_level(game, WON)
    game.wait(2.5)
    screens.look("sliding won")

    game("scene", "gameLayer3D.ccbi", None)
    game.wait(1)
    screens.look("blocks")
    game.tap("btnPauseLayer")
    game.wait(0.5)
    screens.look("blocks paused")

    covered = [f"{screen}: {', '.join(nodes)}" for screen, nodes in screens.covered.items() if nodes]
    assert not covered, "under the banner, on\n" + "\n".join(covered)


@pytest.mark.parametrize("shape", SHAPES)
def test_a_tap_on_the_foot_of_the_hint_button_gives_a_hint(launch, shape):
    game = start(launch, shape)
    bot = open_jigsaw(game, PLAYING)
    bot.take(1, (1, 4))
    bot.take(2, (4, 2))
    x, y, width, _ = game.find("btnHint").box
    game.tap((x + width / 2, y + 2))
    game.wait(0.5)
    # The store holds no count before the first click.
    assert (bot.is_directed(), game.get(BANNER_CLICKS, store="java") or 0) == (True, 0)
