"""SIGTERM, SIGINT and SIGHUP end the real program as the end of its input does: it goes to the background and saves."""

import json
import signal
import time

import pytest

from jigsaw_bot import open_jigsaw
from wall_steps import stored_progress

PICTURE = 2
PLACED = {20: (0, 0), 5: (4, 4)}
#: Far longer than the test may take: the signal has to cut it short.
LONG_WAIT_SECONDS = 1e6


def between_commands(game, signals):
    for number in signals:
        game.process.send_signal(number)
    return None


def during_a_wait(game, signals):
    """Gives the reply to the wait that the signal came into."""
    print(json.dumps(["wait", LONG_WAIT_SECONDS]), file=game.process.stdin, flush=True)
    time.sleep(1)
    between_commands(game, signals)
    return game.process.stdout.readline()


@pytest.mark.parametrize("moment, signals", [
    (between_commands, [signal.SIGTERM]),
    (between_commands, [signal.SIGINT]),
    (during_a_wait, [signal.SIGINT]),
    # As the terminal that runs the game is closed.
    (between_commands, [signal.SIGHUP]),
    (during_a_wait, [signal.SIGHUP]),
    # Two of one kind that come close together may reach the program as one.
    (between_commands, [signal.SIGTERM, signal.SIGINT]),
], ids=["term", "int", "int-during-a-wait", "hup", "hup-during-a-wait", "term-then-int"])
def test_an_end_signal_saves_the_board_as_the_end_of_input_does(launch, moment, signals):
    game = launch().start(7, **stored_progress(opened=PICTURE))
    bot = open_jigsaw(game, PICTURE)
    for piece, cell in PLACED.items():
        bot.take(piece, cell)
    cells, tray = bot.cells(), bot.tray()
    assert cells == PLACED

    reply = moment(game, signals)
    status = game.process.wait(60)
    game.close()

    again = open_jigsaw(launch(seed=2).start(), PICTURE)
    assert (again.cells(), again.tray()) == (cells, tray), "the pieces placed before the signal are lost"
    assert status == 0, game.stderr[-3000:]
    if reply is not None:
        assert json.loads(reply) == {"ok": False, "error": "the game is ending"}
    if len(signals) > 1:
        assert "already ending" in game.stderr


def test_a_game_started_to_outlive_its_terminal_does(launch):
    """As `nohup ./run` does: the hang-up is ignored from the start, and stays so."""
    previous = signal.signal(signal.SIGHUP, signal.SIG_IGN)
    try:
        game = launch().start(7)
    finally:
        signal.signal(signal.SIGHUP, previous)
    game.process.send_signal(signal.SIGHUP)
    game.wait(0.5)
    assert game.process.poll() is None and "already ending" not in game.stderr
