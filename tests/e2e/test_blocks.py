"""The block game, played by touch on the real program."""

import json
import signal

import pytest
from PIL import Image

from blocks_bot import BEST_KEY, LEVEL_KEY, PROGRESS_KEY, SAVE_KEY, SCENE, BlocksBot, open_blocks, saved_game
from wall_steps import Frame

WALL = "CJigsawMapLayer"
BLOCKS_ONLY_GROUP = 11
DOT, ROW_OF_3, SQUARE, BIG_SQUARE = 0, 1, 4, 7
MOST_DRAW_CALLS = 30
#: The big square fits nowhere between these, so the game ends as soon as it is the last shape on offer.
POSTS = ["", "", "..#..#", "", "", "..#..#"]
#: With the dot dropped in its gap, the top row clears and its coin makes three pieces won.
THREE_PIECES = saved_game(["$######.", *POSTS[1:]], [DOT, BIG_SQUARE], coins=2, score=40)


def events(game):
    return [name for name, in game.java_calls("onEvent")]


def progress(game):
    return json.loads(game.get(PROGRESS_KEY))


def stored_game(game):
    game("background")
    game("foreground")
    return json.loads(game.get(SAVE_KEY))


def colour_at(game, path, point):
    picture = Image.open(game.shot(path)).convert("RGB")
    return picture.getpixel((point[0], picture.height - point[1]))


def is_grey(colour):
    return max(colour) - min(colour) < 45


@pytest.mark.parametrize("group", [BLOCKS_ONLY_GROUP, None])
def test_a_fresh_install_is_guided_through_two_games_into_free_play(launch, group):
    game = launch().start(group)
    if group is None and game.get("user_group") != BLOCKS_ONLY_GROUP:
        assert game.get("user_group") in (7, 8, 9, 10, 12)
        game.tap("btnPlayBlock")
    bot = BlocksBot(game)
    game.wait_for("spFinger")
    before = bot.look()
    bot.drop(1, (0, 0))
    game.tap("btnPauseLayer")
    game.wait(0.5)
    assert bot.look() == before, "only the target takes the shape"
    assert game.find("spFinger") and not game.find("btnContinue")

    bot.follow_guide()
    assert not game.find("spFinger", visible=None)
    assert progress(game)["_lvlsPlaying"][LEVEL_KEY] == 3
    assert [name for name in events(game) if name.startswith("lvl")] == [
        "lvlBegin1", "lvlFinish1", "lvlBegin2", "lvlFinish2", "lvlBegin3"]
    assert bot.play(4).score > 30
    assert game.missing_assets() == []


def test_a_line_and_a_cross_score_and_raise_the_level(launch):
    rows = ["#####...", "#", "#", "#", "#", ".#######", "#", "#"]
    game = launch()
    bot = open_blocks(game, saved=saved_game(rows, [ROW_OF_3, DOT, DOT], score=60), best=90)

    bot.drop(0, (5, 0), 0.4)
    assert game.find(image="fenshu_1.png") and not game.find("n0")
    game.wait(1)
    assert (bot.look().score, game.find("lbHighScore").text, stored_game(game)["lvl"]) == (73, "90", 1)

    bot.drop(1, (0, 0))
    bot.drop(2, (0, 5), 0.4)
    assert game.find(image="fenshu_2.png") and game.find("n0", image="block_praise_good.png")
    game.wait(1)
    view, stored = bot.look(), stored_game(game)
    assert (view.board, view.score, game.find("lbHighScore").text) == (frozenset(), 105, "105")
    assert [stored[key] for key in ("lvl", "lastScore", "armScore", "newRecord", "step")] == [2, 80, 180, True, 3]
    assert game.get(BEST_KEY) == "90", "the best score is stored when the game is over"


def test_a_refused_drop_changes_nothing(launch):
    bot = open_blocks(launch(), saved=saved_game(POSTS, [SQUARE, ROW_OF_3]))
    before = bot.look()
    for corner in (1, 1), (7, 0), (3, -2):
        bot.drop(0, corner, 0.6)
        assert bot.look() == before
    assert "put1.mp3" not in bot.game.sounds()
    bot.move(before, 0, (0, 0))


def test_shapes_that_fit_nowhere_are_grey_and_a_single_fit_is_shown(launch, tmp_path):
    rows = ["..#.#.#.", "..##.#.#", *["#.#.#.#.", ".#.#.#.#"] * 3]
    rows[2] = "###.#.#."
    game = launch()
    bot = open_blocks(game, saved=saved_game(rows, [DOT, SQUARE, BIG_SQUARE]))
    assert not game.find(image="orthHint.png")

    bot.drop(0, (7, 0))
    assert len(game.find_all(image="orthHint.png")) == 4
    square, big_square = sorted(game.find_all(cls="CVossaShape3D"), key=lambda shape: shape.center)
    assert not is_grey(colour_at(game, tmp_path / "shapes.png", square.children[-1].center))
    assert is_grey(colour_at(game, tmp_path / "shapes.png", big_square.children[-1].center))

    finger = bot.carry(1, (4, 4))
    assert not game.find(image="orthHint.png")
    game("up", *finger)
    assert game.wait_for(image="orthHint.png")


def test_a_game_survives_the_end_of_the_program_and_a_visit_to_the_wall(launch):
    with launch() as game:
        view = open_blocks(game).play(7)
    game = launch().start()
    game("scene", "gameLayer3D.ccbi", None)
    game.wait(0.5)
    bot = BlocksBot(game)
    assert bot.look() == view

    view = bot.play(1)
    game.tap("btnBackMapLayer")
    game.wait_for(cls=WALL)
    game("scene", "gameLayer3D.ccbi", None)
    game.wait(0.5)
    assert bot.look() == view
    assert "lvlBegin5" not in events(game)


def test_game_over_greys_the_board_and_takes_the_won_pieces_to_the_wall(launch, tmp_path):
    game = launch()
    bot = open_blocks(game, saved=THREE_PIECES, best=20)
    bot.drop(0, (7, 0), 0.4)
    game.tap("btnBackMapLayer")
    game.wait(2.6)
    assert game.find(cls=SCENE), "the wall button is ignored once the game is over"
    assert is_grey(colour_at(game, tmp_path / "wave.png", game.find(cls="CVossaTile3D").center))
    assert "over.mp3" in game.sounds() and game.get(BEST_KEY) == "51"

    assert game.wait_for("lbPiecesTip").text == "3"
    assert [game.find(name).text for name in ("lbCurScoreO", "lbHighScoreO")] == ["51", "51"]
    assert game("frames", 5)["draw_calls"] <= MOST_DRAW_CALLS
    game.wait_for(cls=WALL)
    game.wait_until(lambda: progress(game)["_jigsawPiecesLeft"] == 3)
    assert progress(game)["_lvlsPlaying"][LEVEL_KEY] == 6
    assert "GameEnd_othl8_normal" in events(game)
    assert game.missing_assets() == []


def terminated(game):
    game.process.send_signal(signal.SIGTERM)
    assert game.process.wait(60) == 0, game.stderr[-3000:]


def killed_in_the_background(game):
    """As a phone may end an app that is out of sight."""
    game("background")
    game.kill()


@pytest.mark.parametrize("end", [terminated, killed_in_the_background, lambda game: game.kill()],
                         ids=["term", "background-then-kill", "kill"])
def test_pieces_won_are_kept_from_the_moment_the_popup_shows_them(launch, end):
    game = launch()
    open_blocks(game, saved=THREE_PIECES).drop(0, (7, 0), 0.4)
    assert game.wait_for("lbPiecesTip").text == "3"
    end(game)

    again = launch().start()
    assert progress(again)["_jigsawPiecesLeft"] == 3, "the pieces that the popup showed are lost"
    # A game stored before its end would be played on, and win its pieces a second time.
    stored = again.get(SAVE_KEY)
    assert not stored or json.loads(stored).get("over"), "the finished game is stored as one to play on"


@pytest.mark.parametrize("held, landings, saved", [
    (0, ["0/5", "1/5", "2/5", "3/5"], (1, 3)),
    # The pieces complete the second picture: the wall shows it locked until they have landed, and then opens it.
    (3, ["3/5", "4/5", "5/5", None], (2, 1)),
])
def test_the_wall_shows_the_pieces_of_a_game_arrive_and_counts_them_once(launch, held, landings, saved):
    game = launch()
    open_blocks(game, saved=THREE_PIECES, pieces=held).drop(0, (7, 0), 0.4)
    game.wait_for("lbPiecesTip")
    seen = []
    for _ in range(300):
        if wall := game.find(cls=WALL):
            frames = {frame.number: frame for frame in map(Frame, wall.find_all(cls="CJigsawFrame"))}
            seen.append(frames[2].progress)
            blocker = wall.children[-1]
            if blocker.cls != "Node" or blocker.children:
                break
        game.wait(0.05)
    assert list(dict.fromkeys(seen)) == landings
    assert (progress(game)["_openedJigsawCnt"], progress(game)["_jigsawPiecesLeft"]) == saved


def test_without_a_wall_a_new_game_follows_and_the_tenth_asks_for_a_rating(launch):
    game = launch()
    bot = open_blocks(game, 9, BLOCKS_ONLY_GROUP, saved_game(POSTS, [DOT, BIG_SQUARE]))
    assert not game.find("btnBackMapLayer") and not game.find("btnRate")
    bot.drop(0, (0, 0))
    game.wait_for("btnRate")
    game.wait(0.4)
    view = bot.look()
    assert (view.board, view.score, len(view.shapes)) == (frozenset(), 0, 3)


@pytest.mark.parametrize("number, ads", [(3, 0), (4, 1)])
def test_the_first_interstitial_follows_the_fourth_game(launch, number, ads):
    game = launch()
    bot = open_blocks(game, number, BLOCKS_ONLY_GROUP, saved_game(POSTS, [DOT, BIG_SQUARE]))
    game.wait(20)  # Any sooner, and the launch would take the ad.
    game("native", "com/facebook/appevents/a/AdJniHelper", "nativeOnAdLoaded", "admob_interstitial_high")
    bot.drop(0, (0, 0))
    assert game.java_calls("show") == []
    game.wait_for("lbCurScoreO")
    game.wait(0.4)
    assert len(game.java_calls("show")) == ads


@pytest.mark.parametrize("size, seed", [("640x1136", 1), ("1080x2340", 2), ("1536x2048", 3)])
def test_whole_games_agree_with_the_rules(launch, size, seed):
    game = launch("--size", size, seed=seed)
    bot = open_blocks(game)
    bot.play(30)
    assert game("frames", 2)["draw_calls"] <= MOST_DRAW_CALLS
    stored = stored_game(game)
    assert [stored[key] for key in ("lvl", "lastScore", "armScore")] == [
        bot.level.lvl, bot.level.lastScore, bot.level.armScore]
    final = bot.play_to_the_end()
    game.wait_for("lbCurScoreO")
    game.wait(1.2)
    assert game.find("lbCurScoreO").text == game.get(BEST_KEY) == str(final.score)
    assert game.find("lbPiecesTip", visible=None).text == str(bot.pieces)
    assert game.missing_assets() == []
