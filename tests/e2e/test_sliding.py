"""The sliding-tile mode, played by touches on the real program."""

import json

import pytest

from driver import FRAME, START_TIME
from sliding_bot import SlidingBot, home_of, level_save, open_level, saved_level, solution, solved_cells
from wall_steps import Wall, saved_progress, stored_progress

#: One slide from the win: tile 20 has to go left. The rest of the last column is free.
NEARLY_SOLVED = {**solved_cells(), 20: (4, 4)}


def resume(launch, cells=None, group=2, level=1, opened=1, finished=(), **stored):
    """A bot on a level of a player who is past the guide; with `cells`, on that saved board."""
    if cells:
        stored[f"{level}pushFile"] = level_save(cells)
    game = launch().start(group, g_guideOver=True, **{**stored_progress(opened, finished), **stored})
    return open_level(game, level)


def finished_pictures(game):
    return sorted(int(number) for number, state in saved_progress(game)["_finishedJigsawDic"].items() if state)


def events(game):
    return [arguments[0] for arguments in game.java_calls("onEvent")]


def covered(bot):
    return {number for number, tile in bot.tiles().items() if tile.find("numberBk.png")}


def shown_picture(game):
    return game.find("previewSprite", visible=None).image.split("_")[0]


def move_finger(bot, start, *ways, end="up"):
    """Presses a cell and moves by each way in turn, in the board layer's pixels. Only these moves count."""
    x, y = bot.point(start)
    bot.game("down", x, y)
    bot.game("move", x, y)
    for dx, dy in ways:
        x, y = x + dx * bot.pitch / 158, y + dy * bot.pitch / 158
        bot.game.wait(4 * FRAME)
        bot.game("move", x, y)
    if end:
        bot.game(end, x, y)
        bot.game.wait(5 * FRAME)


@pytest.mark.parametrize("group", [2, 7, 8, 9, 10])
def test_a_fresh_install_plays_from_the_guide_to_a_finished_picture(launch, group):
    game = launch().start(group)
    Wall(game).arrive().play(1)
    bot = SlidingBot(game).arrive()
    assert bot.in_guide() and game.find(image="teachfinger.png")
    assert covered(bot) == ({15, 16, 20} if group == 7 else set())

    bot.follow_guide()
    assert game.get("g_guideOver") and not bot.in_guide() and finished_pictures(game) == []
    assert bool(game.find("previewSprite")) == (group != 7)
    assert set(bot.board().values()) <= bot.floor()
    assert bot.board() != solved_cells(15 if group == 8 else 20), "the board after the guide is shuffled"
    assert game("frames", 1)["draw_calls"] <= 30
    remaining = bot.solve(leave=12)
    unfinished = bot.board()
    assert game.missing_assets() == []
    game.close()

    game = launch(clock=START_TIME + 100).start()
    Wall(game).arrive().play(1)
    bot = SlidingBot(game).arrive()
    assert bot.board() == unfinished
    for drag in remaining:
        assert not bot.won()
        bot.slide(*drag)
    assert bot.won() and finished_pictures(game) == [1]
    assert {f"lvlBegin{group}1", f"lvlFinish{group}1"} <= set(events(game))
    game.wait(2.2)
    assert game.find("previewSprite").find(cls="Skeleton") and game("frames", 1)["draw_calls"] <= 30

    bot.back()
    wall = Wall(game).arrive()
    assert game.find(image="ui_rays.png"), "the picture just finished is celebrated"
    game.wait_until(lambda: wall.frame(1).state == "finished")
    assert game.missing_assets() == []


def test_the_guide_allows_only_its_moves_and_ends_once(launch):
    game = launch().start(2)
    bot = open_level(game)
    start = bot.board()
    bot.slide((3, 2), (3, 3))
    bot.slide((4, 3), (4, 2))
    bot.back()
    game("background")
    game("foreground")
    assert bot.board() == start and bot.in_guide() and saved_level(game, 1) is None

    bot.slide((4, 3), (3, 3))
    game.wait(0.5)
    assert game.find(image="zhi_di.png").center == pytest.approx(bot.point((3, 3)), abs=1)
    bot.follow_guide()
    assert not game.find(image="teachfinger.png")

    shuffled = bot.board()
    game.wait(2)
    game.tap((320, 1000))
    game.wait(0.5)
    assert bot.board() == shuffled


@pytest.mark.parametrize("group, tile_count", [(3, 9), (6, 20)])
def test_an_old_group_starts_without_a_guide(launch, group, tile_count):
    bot = open_level(launch().start(group))
    assert not bot.in_guide() and len(bot.board()) == tile_count
    bot.back()
    assert bot.game.find(cls="CJigsawMapLayer") and bot.game.missing_assets() == []


def test_every_shuffle_of_fifteen_tiles_can_be_solved(launch):
    bot = resume(launch, group=8)
    boards = set()
    for _ in range(8):
        assert solution(bot.board(), bot.floor())
        boards.add(tuple(bot.board().values()))
        # The shuffle is seeded with the second.
        bot.game.wait(1)
        bot.replay()
        bot.arrive()
    assert len(boards) == 8


def test_drags(launch):
    start = {**solved_cells(), 1: (4, 0)}
    bot = resume(launch, start)
    # Tile 12 stands at (3, 2), with only the cell to its right free.
    for description, ways, end, cell in [
        ("within the threshold", [(20, 0)], "up", (3, 2)),
        ("too short for a flick", [(30, 0)], "up", (3, 2)),
        ("a flick", [(42, 0)], "up", (4, 2)),
        ("a cancelled flick", [(42, 0)], "cancel", (3, 2)),
        ("past a third of the tile", [(55, 0)], "cancel", (4, 2)),
        ("there and back", [(90, 0), (-65, 0)], "up", (3, 2)),
        ("against a neighbour", [(-60, 0), (-60, 0)], "up", (3, 2)),
        ("round a corner", [(90, 0), (79, 0), (0, -79), (0, -79), (0, -79)], "up", (4, 4)),
        ("no turn between cells", [(79, 0), (0, -79)], "up", (4, 2)),
    ]:
        move_finger(bot, (3, 2), *ways, end=end)
        assert bot.board() == {**start, 12: cell}, description
        assert bot.tiles()[12].center == pytest.approx(bot.point(cell), abs=0.1), description
        if cell[1] != 2:
            bot.slide(cell, (4, 2))
        if cell[0] != 3:
            bot.slide((4, 2), (3, 2))
    assert {"tuodong.mp3", "B_07.mp3"} <= set(bot.game.sounds())


def test_a_second_finger_does_not_disturb_a_drag(launch):
    bot = resume(launch, NEARLY_SOLVED, opened=2)
    game = bot.game
    move_finger(bot, (3, 0), (79, 0), end=None)
    game("down", *bot.point((3, 1)), 1)
    for step in (0.3, 0.6, 1):
        game("move", *bot.point((3 + step, 1)), 1)
    game("up", *bot.point((4, 1)), 1)
    game("up", *bot.point((3.5, 0)))
    game.wait(5 * FRAME)
    assert bot.board() == {**NEARLY_SOLVED, 4: (4, 0)}

    move_finger(bot, (3, 1), (40, 0), end=None)
    for phase in ("down", "up"):
        game(phase, *game.find("btnOverJigsawnext").center, 1)
    game.wait(0.5)
    shuffled = bot.board()
    game("move", *bot.point((4, 1)))
    game("up", *bot.point((4, 1)))
    assert shown_picture(game) == "balloons" and bot.board() == shuffled
    bot.solve()
    assert bot.won()


def test_a_picture_wins_off_its_home_and_the_cover_fits_it(launch):
    bot = resume(launch, {**solved_cells(shift=1), 1: (0, 0)})
    game = bot.game
    move_finger(bot, (0, 0), (60, 0))
    assert bot.won() and "jigsawOver.mp3" in game.sounds()
    assert saved_level(game, 1)["finish"] is True

    left, bottom, width, height = game.find("previewSprite").box
    first, last = (bot.tiles()[number].children[0].box for number in (1, 20))
    assert (left, bottom + height) == pytest.approx((first[0], first[1] + first[3]), abs=0.1)
    assert (left + width, bottom) == pytest.approx((last[0] + last[2], last[1]), abs=1.5)
    bot.slide((1, 2), (0, 2))
    assert bot.board() == solved_cells(shift=1)


def test_number_covers_come_off_at_home_for_good(launch):
    start = {**NEARLY_SOLVED, 4: (4, 0), 8: (4, 1)}
    bot = resume(launch, start, group=7)
    assert covered(bot) == {4, 8, 20}
    bot.slide((4, 0), home_of(4))
    bot.slide(home_of(4), (4, 0))
    assert covered(bot) == {8, 20}
    bot.back()
    assert covered(open_level(bot.game)) == {8, 20}


def test_the_save_is_written_only_after_a_change(launch):
    bot = resume(launch, NEARLY_SOLVED, group=9)
    game = bot.game
    bot.slide((3, 1), (4, 1))
    assert bot.board() == NEARLY_SOLVED
    bot.slide((3, 3), (4, 3))
    game("background")
    save = saved_level(game, 1)
    records = save.pop("boardInfo")
    assert save == {"curPlayIdx": 0, "evenFinish": 0, "finish": False, "hasSaveData": False, "type": "back"}
    assert [record["tileIndex"] for record in records[:6]] == [1, 2, 3, 4, 21, 5] and len(records) == 23
    assert {"hasNumberCover": False, "pos": {"x": 4, "y": 3}, "tileIndex": 16} in records

    game.set("1pushFile", "")
    game("foreground")
    game("background")
    assert saved_level(game, 1) is None


def test_a_damaged_save_starts_afresh_and_an_unshuffled_board_is_not_saved(launch):
    damaged = level_save({**NEARLY_SOLVED, 2: (99, 0)}, finish=True)
    bot = resume(launch, opened=3, **{"1pushFile": damaged})
    assert not bot.won() and len(set(bot.board().values())) == 20

    bot.next()
    bot.next()
    assert saved_level(bot.game, 1) and saved_level(bot.game, 2) is None
    bot.arrive()
    assert shown_picture(bot.game) == "cat" and bot.board() != solved_cells()


def test_next_and_replay(launch):
    bot = resume(launch, opened=3, finished=[3], **{"2pushFile": level_save(NEARLY_SOLVED)})
    game = bot.game
    bot.next()
    assert bot.arrive().board() != NEARLY_SOLVED and "onNextGame" in events(game)
    bot.next()
    game.wait(2.2)
    assert bot.won() and bot.board() == solved_cells()

    bot.replay()
    bot.back()
    game.wait(0.4)
    assert not bot.won() and finished_pictures(game) == [] and not game.find(cls="Skeleton")
    records = saved_level(game, 3)["boardInfo"]
    saved = {record["tileIndex"]: (record["pos"]["x"], record["pos"]["y"]) for record in records}
    assert saved == bot.board() != solved_cells()


def test_the_tip_after_the_last_picture_leads_to_the_blocks(launch):
    bot = resume(launch, NEARLY_SOLVED)
    game = bot.game
    bot.next()
    game.wait(0.5)
    bot.slide((4, 4), (3, 4))
    game.tap("btnTipClose")
    game.wait(0.3)
    assert bot.board() == NEARLY_SOLVED and not game.find("btnTipOk")

    bot.next()
    game.wait(0.5)
    game.tap("btnTipOk")
    game.tap("btnTipClose")
    game.wait_for(cls="CVossaGameLayer3D", seconds=1)


def test_next_returns_to_the_wall_for_a_picture_that_is_not_downloaded(launch, tmp_path):
    files = tmp_path / "data" / "files"
    files.mkdir(parents=True)
    # An address that can be fetched, though nothing answers there: a list whose packs could never come offers none.
    prefix = "http://127.0.0.1:9/packs/"
    online = {"version": "1", "downloadUrlPrefix": prefix, "list": [["parrot", "music_garden.mp3", "frame_oak.png"]]}
    (files / "list-online.json").write_text(json.dumps(online))
    bot = resume(launch, level=20, opened=21)
    bot.next()
    assert Wall(bot.game).arrive().centered().number == 21 and bot.game.missing_assets() == []


def test_levels_leave_nothing_behind(launch):
    bot = resume(launch, opened=9, finished=range(2, 9, 2))

    def use_after(levels):
        for _ in range(levels):
            bot.next()
            bot.game.wait(2.2)
        return bot.game("frames", 1)

    early, late = use_after(2), use_after(6)
    assert late["live_objects"] <= early["live_objects"] + 5
    assert late["texture_bytes"] <= early["texture_bytes"]
