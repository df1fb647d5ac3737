"""The jigsaw scene, played by touches."""

import json
import os
import shutil
import subprocess

import numpy as np
import pytest
from PIL import Image

from pathlib import Path

from driver import ROOT
from jigsaw_bot import ALL_PIECES, home_of, open_jigsaw
from wall_steps import saved_progress, stored_progress

MOST_DRAW_CALLS = 60
STILL_PICTURE = 12


def start(launch, *options, **progress):
    return launch(*options).start(7, **stored_progress(**progress))


def source_of(picture):
    assets = ROOT / "build" / "assets"
    name = json.loads((assets / "list-telm.json").read_text())["list"][picture - 1][0]
    return Image.open(assets / f"{name}_pieces48_bk.webp")


def difference(image, other):
    """The mean difference of the channels, from 0 to 255, at a size where seams hardly count."""
    first, second = (np.asarray(each.convert("RGB").resize((126, 168), Image.BOX), float) for each in (image, other))
    return np.abs(first - second).mean()


def board_in_screenshot(bot, path):
    screen = Image.open(bot.game.shot(path))
    scale = screen.width / bot.width
    left, bottom, width, height = (side * scale for side in bot.picture_box())
    return screen.crop((left, screen.height - bottom - height, left + width, screen.height - bottom))


@pytest.mark.parametrize("size", ["640x1136", "1080x2340", "1536x2048"])
def test_the_first_picture_is_guided_and_can_be_finished(launch, size, tmp_path):
    game = start(launch, "--size", size)
    bot = open_jigsaw(game, 1)
    assert bot.cells() == {43: (2, 2), 31: (5, 3), 37: (4, 1)}
    assert bot.tray() == []

    assert bot.follow_guide() == 7
    assert max(bot.groups(), key=len) == {piece: home_of(piece) for piece in (31, 37, 38, 43, 44, 45, 46)}
    assert sorted([*bot.cells(), *bot.tray()]) == list(ALL_PIECES)

    bot.solve()
    assert saved_progress(game)["_finishedJigsawDic"]["1"] == 1
    game.wait(3)
    assert difference(board_in_screenshot(bot, tmp_path / "whole.png"), source_of(1)) < 4
    assert game.missing_assets() == []


def test_all_pieces_from_the_tray_make_the_picture(launch, tmp_path):
    game = start(launch, opened=STILL_PICTURE)
    bot = open_jigsaw(game, STILL_PICTURE)
    for piece in ALL_PIECES[:-1]:
        bot.take(piece)
    game.wait(1)
    assert difference(board_in_screenshot(bot, tmp_path / "pieces.png"), source_of(STILL_PICTURE)) < 10

    bot.solve()
    game.wait(3)
    assert difference(board_in_screenshot(bot, tmp_path / "whole.png"), source_of(STILL_PICTURE)) < 2
    assert game.sounds()[-48:] == ["123.mp3"] * 47 + ["jigsawOver.mp3"]
    assert game.java_calls("onEvent")[-2:] == [["lvlBegin3112"], ["lvlFinish3112"]]


def test_a_board_of_loose_pieces_stays_within_its_draw_calls(launch):
    game = start(launch)
    bot = open_jigsaw(game, 2)
    for piece in bot.tray():
        column, row = home_of(piece)
        bot.take(piece, (5 - column, 7 - row))
    assert len(bot.groups()) == 48
    game("frames", 1)
    assert game("frames", 1)["draw_calls"] <= MOST_DRAW_CALLS


def test_groups_lock_return_and_are_hinted_at(launch):
    game = start(launch)
    bot = open_jigsaw(game, 2)
    in_tray = (320, 174)
    for piece in range(1, 12):
        bot.take(piece)
    bot.move(1, in_tray)
    assert bot.cells()[1] == home_of(1), "a group flies back from the tray"
    bot.move(1, bot.point((0, 4)))
    assert bot.cells()[11] == (4, 3)

    bot.move(1, bot.point(home_of(1)))
    bot.take(12)
    bot.move(1, bot.point((0, 4)))
    assert bot.groups() == [{piece: home_of(piece) for piece in range(1, 13)}], "twelve pieces are locked"

    bot.take(13, (3, 2))
    bot.move(13, in_tray)
    assert 13 in bot.tray() and 13 not in bot.cells()

    bot.take(13, (3, 2))
    game.tap("btnHint")
    assert bot.shown_move() == ((3, 2), home_of(13))
    bot.make_shown_move()
    assert [len(group) for group in bot.groups()] == [13]
    assert not bot.is_directed()


def test_a_game_goes_on_after_a_relaunch(launch):
    game = start(launch)
    bot = open_jigsaw(game, 2)
    for piece, cell in {20: (0, 0), 21: (1, 0), 5: (4, 4), 33: (2, 6)}.items():
        bot.take(piece, cell)
    bot.move(33, (320, 174))
    cells, tray = bot.cells(), bot.tray()
    assert game.close() == 0

    bot = open_jigsaw(launch(seed=2).start(), 2)
    assert (bot.cells(), bot.tray(), len(bot.groups())) == (cells, tray, 2)


@pytest.mark.skipif(not shutil.which("ffprobe"), reason="needs ffmpeg")
def test_the_picture_and_a_video_of_its_assembly_are_saved(launch):
    game = start(launch, opened=STILL_PICTURE, finished=[STILL_PICTURE])
    open_jigsaw(game, STILL_PICTURE)
    game.wait(1)
    game.tap("btnShareOver")
    game.wait(0.5)
    game.tap("btnSaveVideo")
    assert game.wait_for("lbShareResult").text == "Your video is ready!"

    source = source_of(STILL_PICTURE)
    picture = Image.open(game.files / "pic.png")
    assert picture.size == source.size and difference(picture, source) < 0.5
    assert game.java_calls("createSaveMp4")[0][1:] == ["frame", 48]
    early, late, whole = (difference(Image.open(game.files / f"frame{n}.jpg"), source) for n in (0, 30, 47))
    assert early > late > whole < 8

    probe = subprocess.run(["ffprobe", "-v", "error", "-show_streams", "-of", "json", game.data / "gallery/video-1.mp4"],
                           capture_output=True, check=True)
    stream, = json.loads(probe.stdout)["streams"]
    assert (stream["width"], stream["height"]) == (480, 640) and int(stream["nb_frames"]) >= 49
    assert game.missing_assets() == []


def test_without_ffmpeg_the_video_fails_and_the_popup_says_so(launch, tmp_path):
    # Links to every program of the system but the encoder.
    tools = tmp_path / "bin"
    tools.mkdir()
    for folder in dict.fromkeys(os.environ["PATH"].split(os.pathsep)):
        for program in Path(folder).glob("*") if Path(folder).is_dir() else ():
            if program.name not in ("ffmpeg", "ffprobe") and not (tools / program.name).exists():
                (tools / program.name).symlink_to(program)
    game = launch(environment={"PATH": str(tools)}).start(7, **stored_progress(opened=STILL_PICTURE,
                                                                               finished=[STILL_PICTURE]))
    open_jigsaw(game, STILL_PICTURE)
    game.wait(1)
    game.tap("btnShareOver")
    game.wait(0.5)
    game.tap("btnSaveVideo")
    assert game.wait_for("lbShareResult").text == "The video could not be made."
    assert game.find("lbShareVMPercent", visible=None).text == "100%"
    assert not list((game.data / "gallery").glob("*.mp4"))
    assert (game.files / "pic.png").exists() and (game.files / "frame48.jpg").exists()

    game.tap("btnSaveVideo")
    game.wait_until(lambda: len(game.java_calls("createSaveMp4")) == 2)
