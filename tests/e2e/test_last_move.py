"""What a block game's moves win is kept, and counted once, whichever way the run ends and at whichever frame.

The last move of a game is dropped, and the run ends a number of frames later: by SIGTERM, by SIGHUP (its terminal
closed), by the end of its input (its window closed), by a kill in the background, or by a kill. Every end at every
frame from the drop until 20 frames after the popup opens makes one case; CI ends the runs at the frames where
something happens with every end, and at each of the other frames with one end in turn. The whole table:

    PICTURE_WALL_EVERY_END=1 /usr/bin/python3 -B -m pytest -q tests/e2e/test_last_move.py -n 2
"""

import json
import os
import signal

import pytest

from blocks_bot import BEST_KEY, LEVEL_KEY, PROGRESS_KEY, SAVE_KEY, SCENE, open_blocks, saved_game
from driver import FRAME
from wall_steps import Wall

DOT, BIG_SQUARE = 0, 7
#: The big square fits nowhere, so the dot dropped in the gap of the top row is the last move. The row clears with its
#: coin, which makes three pieces won, and the score of 51 beats the best.
ROWS = ["$######.", "", "..#..#", "", "", "..#..#"]
COINS, SCORE, BEST, GAME = 2, 40, 20, 5
LAST_MOVE = saved_game(ROWS, [DOT, BIG_SQUARE], coins=COINS, score=SCORE)
#: With a second dot to play, the game goes on after the same move.
GOES_ON = saved_game(ROWS, [DOT, DOT, BIG_SQUARE], coins=COINS, score=SCORE)
DROP = (0, (7, 0))
WON = {"pieces": COINS + 1, "best": "51", "game": GAME + 1}

#: Frames after the release: the shape lands and its row clears; the board finds the game over; the popup opens.
LANDING, GAME_OVER, POPUP = 12, 74, 217
LAST_FRAME = POPUP + 20
MOMENTS = sorted({0, 1, LANDING - 1, LANDING, LANDING + 1, LANDING + 5, GAME_OVER - 1, GAME_OVER, GAME_OVER + 1,
                  POPUP - 1, POPUP, POPUP + 1, LAST_FRAME})


def terminated(game):
    game.process.send_signal(signal.SIGTERM)
    assert game.process.wait(60) == 0, game.stderr[-3000:]


def hung_up(game):
    game.process.send_signal(signal.SIGHUP)
    assert game.process.wait(60) == 0, game.stderr[-3000:]


def closed(game):
    assert game.close() == 0, game.stderr[-3000:]


def killed_in_the_background(game):
    game("background")
    game.kill()


def killed(game):
    game.kill()


ENDS = {"term": terminated, "hup": hung_up, "closed": closed, "background-then-kill": killed_in_the_background,
        "kill": killed}


def cases():
    every_end = os.environ.get("PICTURE_WALL_EVERY_END") == "1"
    names = list(ENDS)
    for frame in range(LAST_FRAME + 1):
        ends = names if every_end or frame in MOMENTS else [names[frame % len(names)]]
        for end in ends:
            yield pytest.param(end, frame, id=f"{end}-{frame}")


def play_and_end(launch, saved, end, frames):
    game = launch()
    open_blocks(game, GAME, saved=saved, best=BEST).drop(*DROP, then_wait=0)
    game.wait(frames * FRAME)
    ENDS[end](game)


def stored(launch):
    """What the next run reads, before it starts: the progress, the best score and the stored game."""
    game = launch()
    record, best, board = json.loads(game.get(PROGRESS_KEY)), game.get(BEST_KEY), game.get(SAVE_KEY)
    game.close()
    return record, best, json.loads(board) if board else None


def tiles(board):
    return {(tile["pos"]["x"], tile["pos"]["y"]): tile["yinfu"] for tile in board["_board"]}


@pytest.mark.parametrize("end, frames", cases())
def test_the_last_move_wins_its_pieces_best_and_level_once_whenever_the_run_ends(launch, end, frames):
    play_and_end(launch, LAST_MOVE, end, frames)
    record, best, board = stored(launch)
    outcome = {"pieces": record["_jigsawPiecesLeft"], "best": best, "game": record["_lvlsPlaying"][LEVEL_KEY]}
    if frames < LANDING:
        # The shape is still on its way: the stored game offers it again, to win the same.
        assert outcome == {"pieces": 0, "best": str(BEST), "game": GAME}
        assert not board.get("over") and (board["coins"], board["score"]) == (COINS, SCORE)
        assert tiles(board) == tiles(json.loads(LAST_MOVE)) and board["_shape"][0] == [-1, DOT, -1, 0]
        return
    assert outcome == WON, "what the last move won is lost"
    assert not board or board["over"], "the finished game is stored as one to play on, to win it all again"
    if frames in MOMENTS:
        game = launch().start()
        wall = Wall(game).arrive()
        assert wall.frame(2).progress == f"{COINS + 1}/5", "the wall counts the pieces other than once"


@pytest.mark.parametrize("end", ENDS)
@pytest.mark.parametrize("frames", [LANDING, LANDING + 2, LANDING + 4, LANDING + 6])
def test_a_coin_cleared_is_counted_with_the_board_that_no_longer_holds_it(launch, end, frames):
    play_and_end(launch, GOES_ON, end, frames)
    _, _, board = stored(launch)
    on_board = sum(coin != 0 for coin in tiles(board).values())
    # A kill saves nothing, and leaves the game as the last background stored it, coin and all.
    assert board["coins"] + on_board == COINS + 1, "the coin of the cleared row is lost"
    assert not board.get("over")


def test_the_moments_of_the_table_are_those_of_the_game(launch):
    """Where the frames of the table's moments come from: the shape's tiles, the game over and the popup."""
    game = launch()
    bot = open_blocks(game, GAME, saved=LAST_MOVE, best=BEST)
    bot.drop(*DROP, then_wait=0)
    seen = {}
    for frame in range(LAST_FRAME + 1):
        tree = game.tree()
        if len(tree.find_all(cls="CVossaTile3D")) > len(tiles(json.loads(LAST_MOVE))):
            seen.setdefault("landing", frame)
        if "over.mp3" in game.sounds():
            seen.setdefault("game over", frame)
        if tree.find("lbCurScoreO"):
            seen.setdefault("popup", frame)
        game.wait(FRAME)
    assert seen == {"landing": LANDING, "game over": GAME_OVER, "popup": POPUP}
    assert game.find(cls=SCENE)
