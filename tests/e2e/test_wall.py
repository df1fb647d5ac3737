"""The picture wall, played by touch."""

import shutil
import struct
import subprocess
import time
import zlib
from pathlib import Path

import pytest

from gateway.client import PROJECT_ROOT, Gateway

from wall_steps import Wall, saved_progress, stored_progress

GROUP = 7
BUILT_IN = 20
FIRST_PACK = BUILT_IN + 1
#: The hundreds of an ad type.
VIDEO_AD_TYPES = 3


def open_wall(game, **progress):
    return Wall(game.start(GROUP, **stored_progress(**progress))).arrive()


@pytest.mark.parametrize("size", ["640x1136", "1080x2340", "1536x2048"])
def test_a_fresh_install_points_at_its_first_picture(launch, size):
    game = launch("--size", size).start(GROUP)
    wall = Wall(game).arrive()

    first, second = wall.frame(1), wall.frame(2)
    assert (first.state, first.has_hint, first.mark) == ("opened", True, None)
    assert first.center[0] == pytest.approx(wall.width / 2, abs=1)
    assert (second.state, second.progress) == ("locked", "0/5")
    assert second.node.find("spKuangBtn").box[0] < wall.width - 30, "the next picture should invite to scroll"
    assert not game.find("btnTest") and not game.find("lbABGroup")

    wall.play(1)
    assert game.missing_assets() == []


def test_frames_show_the_saved_progress_up_to_the_clouds(launch):
    game = launch()
    wall = open_wall(game, opened=4, finished=[1, 3], pieces=3)

    assert wall.centered().number == 2
    assert [(frame.state, frame.progress) for frame in wall.frames().values()] == [
        ("finished", None), ("opened", None), ("finished", None), ("opened", None), ("locked", "3/10"), ("locked", "0/10")]
    assert [frame.is_animated for frame in wall.frames().values()] == [True, False, True, False, False, False]
    assert game("frames", 1)["draw_calls"] <= 30

    wall.press(5)
    wall.scroll_to(11)
    for _ in range(2):
        wall.scroll_by(wall.width)
    x, _, width, _ = game.find(image="lock_cloud.png").box
    assert (max(wall.frames()), x + width) == (11, wall.width)

    wall.play(3)


def test_a_drag_that_starts_on_a_button_scrolls_and_starts_nothing(launch):
    game = launch()
    wall = open_wall(game)
    x, y = game.find("btnStartJigsaw").center
    game.drag((x, y), (x - 200, y))
    released_at = wall.frame(1).center[0]
    game.wait(1)
    assert wall.frame(1).center[0] < released_at - 200, "a flick glides on"


def test_a_second_finger_cannot_stop_a_picture_from_starting(launch):
    game = launch()
    wall = open_wall(game, opened=6, finished=range(1, 6))
    game("down", 630, 300, 2)
    game.tap(wall.frame(6).node.find("btnStartJigsaw"))
    game("move", -200, 300, 2)
    game.tap("btnPlayBlock")
    game.wait_for(cls="ppPuzzleMain")


def test_a_finished_picture_is_celebrated_and_leads_on_to_the_block_game(launch):
    game = launch()
    wall = open_wall(game).reopen(type="back", curPlayIdx=0, finish=1)
    game.wait(0.8)
    assert game.find(image="ui_rays.png") and not wall.advises_blocks()
    game.wait(2)
    frame = wall.frame(1)
    assert (frame.state, frame.is_animated, frame.has_hint) == ("finished", True, False)
    assert wall.advises_blocks()
    assert saved_progress(game)["_everFinishedJigsawDic"] == {"1": 1}

    wall.play_blocks()
    assert game.missing_assets() == []


def test_the_sound_button_silences_the_wall_for_good(launch):
    with launch() as game:
        open_wall(game)
        game.tap("btnEffect")
    game = launch().start()
    Wall(game).arrive().reopen(type="unlock", pieces=5).wait_for_input()
    assert game.find(image="btnEffectOff.png") and game.sounds() == []


@pytest.mark.parametrize("stored_group", [1, 11])
def test_the_blocks_only_group_never_sees_the_wall(launch, stored_group):
    game = launch().start(stored_group)
    assert not game.find(cls="CJigsawMapLayer")
    game.wait_for(cls="CVossaGameLayer3D", seconds=0.25)


def test_won_pieces_are_saved_at_once_and_land_one_by_one(launch):
    game = launch()
    wall = open_wall(game, opened=3, pieces=2).reopen(type="unlock", pieces=3, x=190, y=240)
    assert saved_progress(game)["_jigsawPiecesLeft"] == 5
    assert game.find("spJigsawPiece").center == (190, 240) and not game.find("lnJigsawPiecesStory")

    seen = []
    for _ in range(14):
        counter = game.find("lbPiecesTip")
        seen.append((counter and counter.text, wall.frame(4).progress))
        game.wait(0.05)
    assert list(dict.fromkeys(seen)) == [
        ("3", "2/10"), ("2", "2/10"), ("1", "2/10"), (None, "2/10"), (None, "3/10"), (None, "4/10"), (None, "5/10")]

    wall.scroll_by(300)
    assert wall.frame(4).center[0] == wall.width / 2, "the wall moved under the flying pieces"
    wall.wait_for_input()
    wall.play(3)


def test_left_over_pieces_open_further_pictures(launch):
    game = launch()
    wall = open_wall(game, finished=[1], pieces=1).reopen(type="unlock", pieces=13, x=190, y=240)
    wall.wait_for_input()

    frames = wall.frames()
    assert [(frames[number].state, frames[number].progress, frames[number].has_hint) for number in (2, 3, 4)] == [
        ("opened", None, True), ("opened", None, False), ("locked", "4/10", False)]
    saved = saved_progress(game)
    assert (saved["_openedJigsawCnt"], saved["_jigsawPiecesLeft"]) == (3, 4)
    assert any("-1002" in str(entry["args"]) for entry in game.history("java"))
    wall.play(2)


def start_countdown(game):
    """Presses picture 7, the first behind a video, while one is ready."""
    wall = open_wall(game, opened=8, finished=range(1, 6))
    assert (wall.frame(6).mark, wall.scroll_to(7).mark) == (None, "video")
    game.wait(2)
    wall.press(7)
    game.wait(0.5)
    assert (wall.frame(7).state, wall.frame(7).progress) == ("busy", "10%")
    assert not game.find("btnAdClose")
    return wall


def test_a_video_unlocks_its_picture_even_when_closed_early(launch):
    game = launch("--local-services")
    wall = start_countdown(game)
    game.wait(1)
    game.tap("btnAdClose")
    game.wait(0.2)
    frame = wall.frame(7)
    assert (frame.state, frame.mark, frame.has_hint, wall.frame(8).mark) == ("opened", None, True, "video")
    wall.play(7)


def test_the_start_button_comes_back_when_the_video_falls_through(launch):
    game = launch("--local-services")
    wall = start_countdown(game)
    for _, key, ad_type in game.java_calls("init"):
        if ad_type // 100 == VIDEO_AD_TYPES:
            game("native", "com/facebook/appevents/a/AdJniHelper", "nativeOnChangeLoadedState2Failed", key)
    game.wait(5)
    assert not game.find("btnAdClose")
    assert (wall.frame(7).state, wall.frame(7).mark) == ("opened", "video")


def test_without_a_video_to_show_a_marked_picture_opens_at_once(launch):
    wall = open_wall(launch(), opened=7, finished=range(1, 7))
    assert wall.frame(7).mark == "video"
    wall.play(7)


def test_a_pack_is_downloaded_on_the_second_try_and_stays(launch, gateway):
    progress = {"opened": FIRST_PACK, "finished": range(1, FIRST_PACK)}
    with launch("--services", gateway.url) as game:
        open_wall(game, **progress)

    with launch("--services", gateway.url) as game:
        wall = open_wall(game, **progress)
        assert (wall.centered().number, wall.centered().mark) == (FIRST_PACK, "download")
        gateway.override("files", status=404)
        wall.press(FIRST_PACK)
        game.wait_for("btnWiFiTipClose")
        game.wait(0.5)
        wall.scroll_by(300)
        assert wall.frame(FIRST_PACK).center[0] == wall.width / 2, "the wall moved under the tip"
        game.tap("btnWiFiTipClose")
        game.wait_until(lambda: not game.find("btnWiFiTipClose"))
        assert (wall.centered().state, wall.centered().mark) == ("opened", "download")

        gateway.reset()
        wall.press(FIRST_PACK)
        game.wait_until(lambda: wall.centered().mark is None)
        assert wall.centered().node.find(image="parrot_lock.webp")
        assert game.missing_assets() == []

    wall = Wall(launch().start()).arrive()
    assert wall.frame(FIRST_PACK).mark is None
    wall.play(FIRST_PACK)


def test_a_finished_picture_whose_pack_is_gone_is_fetched_again_and_stays_finished(launch, gateway, tmp_path):
    # As after a start that found a file of the installed pack changed: finished, and not there.
    progress = {"opened": FIRST_PACK + 1, "finished": range(1, FIRST_PACK + 1)}
    with launch("--services", gateway.url) as game:
        open_wall(game, **progress)

    with launch("--services", gateway.url) as game:
        wall = open_wall(game, **progress)
        frame = wall.scroll_to(FIRST_PACK)
        game.wait(0.5)
        game.shot(tmp_path / "offered.png")
        assert (frame.state, frame.mark) == ("opened", "download")
        assert frame.node.find(image="lock_preDownload.jpg")
        assert game.missing_assets() == []

        wall.press(FIRST_PACK)
        game.wait_until(lambda: wall.frame(FIRST_PACK).mark is None)
        frame = wall.frame(FIRST_PACK)
        assert (frame.state, frame.mark) == ("finished", None)
        assert saved_progress(game)["_everFinishedJigsawDic"][str(FIRST_PACK)] == 1
        game.wait_until(lambda: wall.frame(FIRST_PACK).is_animated)
        game.wait(1)
        game.shot(tmp_path / "fetched.png")
        assert game.missing_assets() == []

    wall = Wall(launch().start()).arrive()
    assert wall.scroll_to(FIRST_PACK).state == "finished"
    wall.play(FIRST_PACK)


def wall_at_first_pack(launch, gateway):
    """A wall whose online list has come, scrolled to its first pack, which is not yet downloaded."""
    progress = {"opened": FIRST_PACK, "finished": range(1, FIRST_PACK)}
    with launch("--services", gateway.url) as game:
        open_wall(game, **progress)
    game = launch("--services", gateway.url)
    wall = open_wall(game, **progress)
    assert (wall.centered().number, wall.centered().mark) == (FIRST_PACK, "download")
    return game, wall


def fail_and_close_the_tip(game, wall):
    game.wait_for("btnWiFiTipClose")
    assert (wall.centered().state, wall.centered().mark) == ("opened", "download")
    game.tap("btnWiFiTipClose")
    game.wait_until(lambda: not game.find("btnWiFiTipClose"))


def refused_then_installed(launch, gateway, pack, whole, play=False):
    """The first press fails and leaves no folder; with the whole archive served, the next one installs the pack."""
    game, wall = wall_at_first_pack(launch, gateway)
    with game:
        wall.press(FIRST_PACK)
        fail_and_close_the_tip(game, wall)
        assert not (game.files / "parrot_pieces48").exists()

        pack.write_bytes(whole)
        wall.press(FIRST_PACK)
        game.wait_until(lambda: wall.centered().mark is None)
        assert wall.centered().node.find(image="parrot_lock.webp")
        if play:
            wall.play(FIRST_PACK)
            assert game.missing_assets() == []


def test_a_pack_without_its_pictures_files_is_refused_and_fetched_again(launch, tmp_path):
    served = tmp_path / "served"
    shutil.copytree(PROJECT_ROOT / "build" / "served", served)
    pack = served / "packs" / "parrot_pieces48.zip"
    whole = pack.read_bytes()
    (tmp_path / "parrot_pieces48").mkdir()
    (tmp_path / "parrot_pieces48" / "notes.txt").write_text("nothing to see")
    pack.unlink()
    password = "kpw417Mosaic860Harbinx"
    subprocess.run(["zip", "-qr", "-P", password, pack, "parrot_pieces48"], cwd=tmp_path, check=True)

    with Gateway(served) as gateway:
        refused_then_installed(launch, gateway, pack, whole)
        assert len(gateway.requests("files")) == 2


def red_share(path):
    """The share of a screenshot that is plain red."""
    from PIL import Image
    pixels = list(Image.open(path).convert("RGB").getdata())
    return sum(1 for r, g, b in pixels if r > 200 and g < 40 and b < 40) / len(pixels)


def test_a_packs_extra_file_never_stands_in_for_another_pictures(launch, tmp_path):
    served = tmp_path / "served"
    shutil.copytree(PROJECT_ROOT / "build" / "served", served)
    password = "kpw417Mosaic860Harbinx"
    pack = served / "packs" / "parrot_pieces48.zip"
    subprocess.run(["unzip", "-q", "-P", password, pack], cwd=tmp_path, check=True)
    write_png_of_size(tmp_path / "parrot_pieces48" / "whale_pieces48_bk.webp", 756, 1008, red=True)
    zip_of_file_names(pack, tmp_path / "parrot_pieces48", password)

    progress = {"opened": FIRST_PACK + 1, "finished": range(1, FIRST_PACK)}
    with Gateway(served) as gateway:
        with launch("--services", gateway.url) as game:
            open_wall(game, **progress)
        with launch("--services", gateway.url) as game:
            wall = open_wall(game, **progress)
            for number in (FIRST_PACK, FIRST_PACK + 1):
                wall.press(number)
                game.wait_until(lambda: wall.frame(number).mark is None)
            wall.play(FIRST_PACK + 1)
            game.wait(1)
            assert red_share(game.shot(tmp_path / "in_the_run.png")) < 0.05

    game = launch().start()
    Wall(game).arrive().play(FIRST_PACK + 1)
    game.wait(1)
    assert red_share(game.shot(tmp_path / "after_a_restart.png")) < 0.05
    assert game.missing_assets() == []


def write_png_of_size(path, width, height, red=False):
    """A black (or red) PNG that is a few kilobytes on disk and a quarter of a gigabyte once decoded, made row by row."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    packer, row = zlib.compressobj(9), b"\0" + (b"\xff\0\0" * width if red else bytes(width))
    pixels = b"".join(packer.compress(row) for _ in range(height)) + packer.flush()
    header = struct.pack(">IIBBBBB", width, height, 8, 2 if red else 0, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", pixels) + chunk(b"IEND", b""))


def zip_of_file_names(pack, folder, password):
    """Zips the files of the folder by their names alone, as `zip` does from a list: no entry for the folder itself."""
    pack.unlink(missing_ok=True)
    names = sorted(f"{folder.name}/{file.name}" for file in folder.iterdir())
    subprocess.run(["zip", "-q", "-P", password, pack, *names], cwd=folder.parent, check=True)
    return pack.read_bytes()


DAMAGES = {
    "a lock image of 8192 x 8192": lambda folder: write_png_of_size(folder / "parrot_lock.webp", 8192, 8192),
    "a lock image as large as an atlas page": lambda folder: write_png_of_size(folder / "parrot_lock.webp", 2000, 2000),
    "a picture cut off": lambda folder: (folder / "parrot_pieces48_bk.webp").write_bytes(
        (folder / "parrot_pieces48_bk.webp").read_bytes()[:50000]),
    "no record": lambda folder: (folder / "parrot_pieces48.json").unlink(),
    "a picture of 2 x 3 pixels": lambda folder: write_png_of_size(folder / "parrot_pieces48_bk.webp", 2, 3),
}


@pytest.mark.parametrize("damage", DAMAGES)
def test_a_pack_that_cannot_be_shown_is_refused_and_the_whole_one_then_plays(launch, tmp_path, damage):
    served = tmp_path / "served"
    shutil.copytree(PROJECT_ROOT / "build" / "served", served)
    pack = served / "packs" / "parrot_pieces48.zip"
    password = "kpw417Mosaic860Harbinx"
    subprocess.run(["unzip", "-q", "-P", password, pack], cwd=tmp_path, check=True)
    folder = tmp_path / "parrot_pieces48"
    whole = zip_of_file_names(pack, folder, password)
    DAMAGES[damage](folder)
    zip_of_file_names(pack, folder, password)

    with Gateway(served) as gateway:
        refused_then_installed(launch, gateway, pack, whole, play=True)


def test_a_trickling_download_fails_within_a_minute_and_the_next_press_asks_again(launch, gateway):
    game, wall = wall_at_first_pack(launch, gateway)
    with game:
        gateway.override("files", fault="trickle", times=1)
        began = time.monotonic()
        wall.press(FIRST_PACK)
        fail_and_close_the_tip(game, wall)
        assert time.monotonic() - began < 60

        wall.press(FIRST_PACK)
        game.wait_until(lambda: wall.centered().mark is None)
        assert len(gateway.requests("files")) == 2
