"""Random play in every scene of every user group: nothing crashes, and every scene still answers afterwards."""

import math
import random

import pytest

import monkey

CASES = [(group, scene, argument) for group in monkey.GROUPS for scene, argument in monkey.SCENES]

# Over a guide's hand that shows a drag, as the sliding board's does, lies a touch area as large as the screen that
# swallows every touch and does nothing.
DEAF_SCENE = """\
QCoreLayer size=100%,100%
  sprite zhi_di.png #mark at=480,400
  button size=100%,100% anchor=0,0
timeline show 1.8 autoplay loop
  mark at 0:480,400 0.5:480,400 0.9:260,400 1.8:260,400
"""


@pytest.mark.parametrize("group, scene, argument", CASES, ids=[f"{g}-{s}-{a}" for g, s, a in CASES])
def test_random_play_breaks_nothing(tmp_path, group, scene, argument):
    assert monkey.play(group, scene, argument, frames=900, seed=7, data=tmp_path / "data") is None


def test_a_scene_that_no_longer_answers_is_told_even_under_a_guides_hand(tmp_path):
    layout = tmp_path / "deaf.ccbi"
    layout.write_text(DEAF_SCENE)
    fault = monkey.play(2, str(layout), {}, frames=300, seed=7, data=tmp_path / "data")
    assert fault == f"group 2 {layout} {{}}: touches and the back key no longer change anything"


def test_the_guides_own_drag_moves_a_guided_board_on(tmp_path):
    with monkey.Game(tmp_path / "data") as game:
        game.start(group=2, g_guideOver=False)
        game("scene", "gameMainLayer7.ccbi", {"level": 1})
        game.wait(3)
        player = monkey.Monkey(game, random.Random(7))
        (start, end), backwards = player.guide_drags()
        assert backwards == (end, start)
        assert tile_at(game, start) and not tile_at(game, end)
        player.follow(start, end)
        game.wait(1)
        assert tile_at(game, end) and not tile_at(game, start)


def tile_at(game, point):
    return any(math.dist(tile.center, point) < 10 for tile in game.find_all(cls="ppPuzzleTile"))
