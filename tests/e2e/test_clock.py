"""A clock far ahead: past the last second of a signed 32-bit integer, in January 2038, and on to 2106.

An overflow ends a run of the sanitized build, so these tests play that build as well as the ordinary one when it is
there (PRESET=sanitize tools/build program).
"""

import json

import pytest

from blocks_bot import LEVEL_KEY, SCENE, BlocksBot, careful
from driver import ROOT, START_TIME
from jigsaw_bot import open_jigsaw
from sliding_bot import open_level
from wall_steps import PROGRESS_KEY, Wall

DAY = 86400
LAST_INT_SECOND = 2**31 - 1
NOON_2040 = 2_208_988_800 + DAY // 2
NOON_2106 = 4_291_747_200 + DAY // 2
GROUP = 7
PROGRESS = {PROGRESS_KEY: json.dumps({
    "ver": "1.1", "_openedJigsawCnt": 3, "_jigsawPiecesLeft": 0, "_finishedJigsawDic": {},
    "_everFinishedJigsawDic": {}, "_lvlsPlaying": {LEVEL_KEY: 5}, "_openModeIdxDic": {"0": 1},
})}
USAGE_RECORD = "user_data_gt_214_201"


@pytest.fixture(params=["default", "sanitize"])
def preset(request):
    if not (ROOT / "build" / request.param / "libpicturewall.so").exists():
        pytest.skip(f"PRESET={request.param} tools/build program has not run")
    return {"PRESET": request.param}


def faults(game):
    return [line for line in game.stderr.splitlines() if "runtime error" in line or "Sanitizer" in line]


def away(game, seconds):
    game("background")
    game.wait(seconds)
    game("foreground")
    game.wait(0.2)


def play_every_mode(game):
    """A little of each mode, each left for the background in its midst."""
    game("scene", "jigsawMapLayer.ccbi", None)
    Wall(game).arrive().scroll_by(300)
    away(game, 1)

    open_level(game, 1).solve(leave=30)
    away(game, 130)

    game("scene", "gameLayer3D.ccbi", None)
    game.wait_for(cls=SCENE)
    game.wait(0.4)
    if game.find("btnRate"):
        game.tap("btnClose")
        game.wait(0.5)
    BlocksBot(game).play(2, careful)
    away(game, 2)

    bot = open_jigsaw(game, 2)
    for piece in bot.tray()[:2]:
        bot.take(piece)
    away(game, 1)


def days_of_use(game):
    """The days on which the retention record counts a visit, and those on which it counts seconds of use."""
    return [set(map(int, json.loads(game.get(key, "java") or "{}"))) for key in ("c1_nfd", "c2_sfd")]


def test_a_clock_set_across_2038_and_on_to_2106_during_play_breaks_nothing(launch, gateway, preset):
    game = launch("--services", gateway.url, environment=preset)
    game.start(GROUP, g_guideOver=True, **PROGRESS)
    play_every_mode(game)
    for clock in (LAST_INT_SECOND - 20, NOON_2040, NOON_2106):
        game("clock", clock)
        play_every_mode(game)
        assert not faults(game), faults(game)[:3]

    logins, used = days_of_use(game)
    assert {START_TIME // DAY, LAST_INT_SECOND // DAY, NOON_2040 // DAY, NOON_2106 // DAY} <= logins
    assert {NOON_2040 // DAY, NOON_2106 // DAY} <= used
    assert min(logins | used) == START_TIME // DAY, "no visit is booked on a day before the install"
    assert game.close() == 0
    assert not faults(game), faults(game)[:3]


def test_an_install_in_2106_counts_its_days_of_use(launch, gateway, preset):
    game = launch("--services", gateway.url, clock=NOON_2106, environment=preset)
    game.start(GROUP, g_guideOver=True, **PROGRESS)
    play_every_mode(game)
    game("background")
    game.wait(0.2)

    record = json.loads(game.get(USAGE_RECORD))
    played = int(record["0"].split(",")[1])
    assert played > 5 and record["totalUseCount"] == 2, record["0"]
    assert days_of_use(game) == [{NOON_2106 // DAY}] * 2
    assert game.close() == 0
    assert not faults(game), faults(game)[:3]
