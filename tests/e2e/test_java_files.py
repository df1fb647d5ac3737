"""The Java side's files in the data folder (its store, the lock and the event log) when something else has put a
pipe, a link or a folder in their place, or has made the store far larger than the game would, on the real program."""

import json
import os
import shutil
import subprocess

import pytest

import driver
from blocks_bot import LEVEL_KEY
from driver import ENVIRONMENT, ROOT, START_TIME
from jigsaw_bot import open_jigsaw
from wall_steps import PROGRESS_KEY, stored_progress

#: A game that blocks on a file would otherwise hold a test for minutes.
QUICK_REPLY_SECONDS = 30
#: The store's bounds, as the host sets them.
MOST_ENTRIES = 400_000
#: A store past its bounds is cut to three quarters of them.
KEPT_ENTRIES = 300_000
MOST_BYTES = 8 << 20
KEPT_BYTES = 6 << 20
MOST_LINE_BYTES = 2 << 20
END_MARK = b"#end\n"
#: A later day, so that a value that the next run makes anew differs from the one kept.
NEXT_DAY = START_TIME + 86_400


@pytest.fixture(autouse=True)
def quick_replies(monkeypatch):
    monkeypatch.setattr(driver, "REPLY_TIMEOUT_SECONDS", QUICK_REPLY_SECONDS)


@pytest.fixture
def outside(tmp_path):
    """A folder beside the data folder, with a file that the game must never write."""
    folder = tmp_path / "outside"
    folder.mkdir()
    (folder / "kept").write_text("not the game's\n")
    return folder


def make(path, kind, outside):
    """Puts something that is not a regular file at `path`."""
    path.parent.mkdir(parents=True, exist_ok=True)
    if kind == "pipe":
        os.mkfifo(path)
    elif kind == "folder":
        path.mkdir()
        (path / "inside").write_text("x")
    elif kind == "link":
        path.symlink_to(outside / "kept")
    elif kind == "dangling link":
        path.symlink_to(outside / "made")


def same_kind(path, kind):
    return {"pipe": path.is_fifo, "folder": path.is_dir, "link": path.is_symlink,
            "dangling link": path.is_symlink}[kind]()


def untouched(outside):
    return sorted(path.name for path in outside.iterdir()) == ["kept"] and (
        outside / "kept").read_text() == "not the game's\n"


def run(data, *script):
    """One run with these script lines and no other input, with its exit status and its error output."""
    lines = "".join(line + "\n" for line in script)
    result = subprocess.run([ROOT / "run", "--script", "--data", data], env=ENVIRONMENT, input=lines,
                            capture_output=True, text=True, timeout=QUICK_REPLY_SECONDS)
    return result.returncode, result.stderr


def store_lines(path):
    return [line for line in path.read_bytes().split(b"\n") if line and not line.startswith(b"#")]


KINDS = ["pipe", "folder", "link", "dangling link"]


@pytest.mark.parametrize("kind", KINDS)
def test_a_store_that_is_not_a_regular_file_is_set_aside_and_the_game_saves_anew(launch, outside, kind):
    data = outside.parent / "data"
    make(data / "java.store", kind, outside)

    game = launch(data=data)
    game.set("text", "saved", "java")
    game.start()
    assert game.close() == 0
    aside = data / "java.store.damaged"
    assert same_kind(aside, kind), sorted(path.name for path in data.iterdir())
    assert [line for line in game.stderr.splitlines() if "java.store" in line] == [
        f"error: the store {data / 'java.store'} is not a regular file; it was set aside as {aside}"]
    assert (data / "java.store").is_file() and not (data / "java.store").is_symlink()
    assert untouched(outside)

    assert launch(data=data).get("text", "java") == "saved"


@pytest.mark.parametrize("kind", ["link", "dangling link", "folder"])
def test_whatever_stands_at_the_draft_of_the_store_is_never_written_through_nor_stops_the_saves(launch, outside, kind):
    data = outside.parent / "data"
    draft = data / "java.store.draft"
    make(draft, kind, outside)

    game = launch(data=data).start()
    game.set("text", "saved", "java")
    game.wait(0.1)
    assert game.close() == 0
    assert "cannot save" not in game.stderr
    assert untouched(outside)
    assert not draft.exists() and not draft.is_symlink()
    if kind == "folder":
        assert (data / "java.store.draft.damaged" / "inside").read_text() == "x"
    assert launch(data=data).get("text", "java") == "saved"


def play_blocks(game):
    """The block mode's scene sends its analytics events at once."""
    game("scene", "gameLayer3D.ccbi", None)
    game.wait(0.5)


@pytest.mark.parametrize("kind", KINDS)
def test_an_event_log_that_is_not_a_regular_file_is_set_aside_and_a_new_one_begun(launch, outside, kind):
    data = outside.parent / "data"
    make(data / "events.log", kind, outside)

    game = launch(data=data).start(group=7)
    play_blocks(game)
    play_blocks(game)
    assert game.close() == 0
    assert same_kind(data / "events.log.damaged", kind)
    assert [line for line in game.stderr.splitlines() if "events.log" in line] == [
        f"error: the event log {data / 'events.log'} is not a regular file; it was set aside as "
        f"{data / 'events.log.damaged'}"]
    log = data / "events.log"
    assert not log.is_symlink() and log.read_text().count("\tstartLevel\t") == 2
    assert untouched(outside)


@pytest.mark.parametrize("kind", KINDS)
def test_a_full_event_log_makes_way_for_a_new_one_whatever_stands_at_the_old_ones_name(launch, outside, kind):
    data = outside.parent / "data"
    data.mkdir()
    full = b"2026-03-10T12:00:00Z\tearlier\n" * (1 << 16)
    (data / "events.log").write_bytes(full)
    make(data / "events.old.log", kind, outside)

    game = launch(data=data).start(group=7)
    play_blocks(game)
    assert game.close() == 0
    assert [line for line in game.stderr.splitlines() if "events" in line] == [
        f"error: the old event log {data / 'events.old.log'} is not a regular file; it was set aside as "
        f"{data / 'events.old.log.damaged'}"]
    assert same_kind(data / "events.old.log.damaged", kind)
    old = data / "events.old.log"
    assert old.is_file() and not old.is_symlink() and old.read_bytes() == full
    assert "\tstartLevel\t" in (data / "events.log").read_text()
    assert untouched(outside)


@pytest.mark.parametrize("kind", ["pipe", "link", "dangling link"])
def test_the_high_score_page_is_written_anew_in_place_of_a_pipe_or_a_link(launch, outside, kind):
    data = outside.parent / "data"
    make(data / "high-score.html", kind, outside)

    # Past the guided games, whose guide holds the pause button.
    progress = {"ver": "1.1", "_openedJigsawCnt": 6, "_lvlsPlaying": {LEVEL_KEY: 5}}
    game = launch(data=data).start(group=7, g_guideOver=True, **{PROGRESS_KEY: json.dumps(progress)})
    play_blocks(game)
    game.tap("btnPauseLayer")
    game.wait(0.5)
    game.tap("btnRank")
    assert game.close() == 0
    page = data / "high-score.html"
    assert not page.is_symlink() and "Your best score" in page.read_text()
    assert untouched(outside)


@pytest.mark.skipif(not shutil.which("ffmpeg"), reason="needs ffmpeg")
@pytest.mark.parametrize("kind", ["link", "pipe"])
def test_the_gallery_in_the_data_folder_is_a_folder_of_its_own(launch, outside, kind):
    data = outside.parent / "data"
    gallery = data / "gallery"
    make(gallery, kind, outside)
    if kind == "link":
        gallery.unlink()
        gallery.symlink_to(outside, target_is_directory=True)

    still_picture = 12
    game = launch(data=data).start(7, **stored_progress(opened=still_picture, finished=[still_picture]))
    open_jigsaw(game, still_picture)
    game.wait(1)
    game.tap("btnShareOver")
    game.wait(0.5)
    game.tap("btnSaveVideo")
    assert game.wait_for("lbShareResult").text == "Your video is ready!"
    assert game.close() == 0
    assert [line for line in game.stderr.splitlines() if line.startswith("error:") and "gallery" in line] == [
        f"error: the gallery {gallery} is not a folder; it was set aside as {data / 'gallery.damaged'}"]
    assert same_kind(data / "gallery.damaged", kind)
    assert sorted(path.name for path in gallery.iterdir()) == ["picture-1.png", "video-1.mp4"]
    assert untouched(outside)


@pytest.mark.parametrize("kind", KINDS)
def test_a_lock_that_is_not_a_regular_file_refuses_the_start_with_one_line(tmp_path, outside, kind):
    data = tmp_path / "data"
    make(data / "lock", kind, outside)

    status, errors = run(data, '["set", "java", "text", "lost"]')
    assert (status, errors.splitlines()) == (1, [
        f"error: the lock {data / 'lock'} of the data folder is not a regular file; remove it to play"])
    assert same_kind(data / "lock", kind)
    assert sorted(path.name for path in data.iterdir()) == ["lock"]
    assert untouched(outside)


def test_a_second_game_on_a_locked_folder_is_refused_while_the_first_saves(launch):
    first = launch().start()
    status, errors = run(first.data, '["set", "java", "text", "second"]')
    assert (status, errors.splitlines()) == (1, [
        f"error: Picture Wall is already running with the data folder {first.data}"])
    first.set("text", "first", "java")
    assert first.close() == 0
    assert launch().get("text", "java") == "first"


def small_keys(count):
    return b"".join(b"key%07d='%d\n" % (number, number) for number in range(count))


def test_a_store_of_300000_small_keys_starts_and_saves(launch, tmp_path):
    data = tmp_path / "data"
    data.mkdir()
    (data / "java.store").write_bytes(b"#a large store\n" + small_keys(300_000) + END_MARK)

    game = launch(data=data)
    assert game.get("key0299999", "java") == "299999"
    game.start()
    game.set("text", "saved", "java")
    game.wait(0.1)
    assert game.close() == 0
    assert "error" not in game.stderr

    assert len(store_lines(data / "java.store")) > 300_000
    game = launch(data=data)
    assert (game.get("text", "java"), game.get("key0000000", "java")) == ("saved", "0")
    assert not (data / "java.store.damaged").exists()


def test_a_value_too_large_to_keep_costs_its_line_alone(launch, tmp_path):
    data = tmp_path / "data"
    data.mkdir()
    with open(data / "java.store", "wb") as file:
        file.write(b"before='1\nhuge='")
        for _ in range(100):
            file.write(b"x" * (1 << 20))
        file.write(b"\nafter=2\n" + END_MARK)

    game = launch(data=data)
    assert (game.get("before", "java"), game.get("huge", "java"), game.get("after", "java")) == ("1", None, 2)
    game.start()
    game.set("text", "saved", "java")
    assert game.close() == 0
    assert game.stderr.count("java.store is damaged (1 unreadable lines)") == 1
    assert (data / "java.store.damaged").stat().st_size > 100 << 20

    game = launch(data=data)
    assert (game.get("before", "java"), game.get("after", "java"), game.get("text", "java")) == ("1", 2, "saved")
    assert game.close() == 0
    assert "damaged" not in game.stderr


def test_a_store_past_its_bound_keeps_a_copy_of_the_whole_and_room_for_the_games_new_keys(launch, tmp_path):
    data = tmp_path / "data"
    data.mkdir()
    whole = small_keys(MOST_ENTRIES + 10) + END_MARK
    (data / "java.store").write_bytes(whole)

    game = launch(data=data)
    first, last, cut = (f"key{number:07d}" for number in (0, KEPT_ENTRIES - 1, KEPT_ENTRIES))
    assert (game.get(first, "java"), game.get(last, "java"), game.get(cut, "java")) == (
        "0", str(KEPT_ENTRIES - 1), None), "the first entries in the file are kept"
    game.set(first, "replaced", "java")
    game.set("new", 1, "java")
    assert (game.get(first, "java"), game.get("new", "java")) == ("replaced", 1)
    assert game.close() == 0
    assert game.stderr.count(f"java.store is damaged (0 unreadable lines, past its bound of {MOST_ENTRIES} entries") == 1
    assert "is full" not in game.stderr
    assert (data / "java.store.damaged").read_bytes() == whole
    assert len(store_lines(data / "java.store")) == KEPT_ENTRIES + 1

    # The store that was cut is whole: it is read as it is, and takes the keys of the next run too.
    game = launch(data=data)
    game.set("newer", 2, "java")
    assert game.close() == 0
    assert "error" not in game.stderr
    assert sorted(path.name for path in data.glob("java.store*")) == ["java.store", "java.store.damaged"]
    game = launch(data=data)
    assert (game.get("new", "java"), game.get("newer", "java"), game.get(first, "java")) == (1, 2, "replaced")


def test_copies_of_damaged_stores_take_a_bounded_room(launch, tmp_path):
    data = tmp_path / "data"
    data.mkdir()
    for number in range(1, 101):
        (data / f"java.store.damaged{number if number > 1 else ''}").write_text(f"an earlier copy {number}\n")
    (data / "java.store").write_bytes(b"kept=1\nbroken\n" + END_MARK)

    game = launch(data=data)
    assert game.get("kept", "java") == 1
    assert game.close() == 0
    assert [line for line in game.stderr.splitlines() if "java.store" in line] == [
        f"error: the store {data / 'java.store'} is damaged (1 unreadable lines) and no copy of it could be kept: "
        "java.io.IOException: 100 copies of other files are kept already"]
    assert len(list(data.glob("java.store.damaged*"))) == 100


def test_a_value_too_large_to_keep_is_refused_and_everything_else_saved(launch):
    game = launch().start()
    game.set("config", "small", "java")
    game.set("config", "x" * MOST_LINE_BYTES, "java")
    game.set("config", "y" * MOST_LINE_BYTES, "java")
    game.set("other", "saved", "java")
    game.wait(0.1)
    assert game.get("config", "java") == "small"
    assert game.close() == 0
    assert game.stderr.count("too large to keep") == 1

    game = launch()
    assert (game.get("config", "java"), game.get("other", "java")) == ("small", "saved")


#: Four values that leave less room in the store's bytes than the start of a run takes.
BIG_VALUE = "x" * (MOST_BYTES // 4 - 150)
NEAR_THE_BOUNDS = {
    "in entries": (small_keys(MOST_ENTRIES - 10), {f"key{number:07d}": str(number)
                                                    for number in range(0, MOST_ENTRIES - 10, 9_999)}),
    "in bytes": (b"".join(b"big%d='%s\n" % (number, BIG_VALUE.encode()) for number in range(4)), {"big3": BIG_VALUE}),
}


@pytest.mark.parametrize("bound", NEAR_THE_BOUNDS)
def test_a_store_that_reaches_its_bounds_in_a_run_makes_room_and_keeps_what_the_run_uses(launch, tmp_path, bound):
    data = tmp_path / "data"
    data.mkdir()
    # Earlier runs have left a store just short of its bounds; the start of this one adds the SDK's keys.
    lines, read_in_the_run = NEAR_THE_BOUNDS[bound]
    earlier = lines + END_MARK
    (data / "java.store").write_bytes(earlier)

    game = launch(data=data)
    game.set("early", "set before the bound", "java")
    assert {key: game.get(key, "java") for key in read_in_the_run} == read_in_the_run
    game.start(group=7)
    game.set("late", "set after the bound", "java")
    game.wait(0.1)
    first_launch = game.get("TorvaneFirstLaunchSec", "java")
    assert game.close() == 0
    assert "is full" not in game.stderr
    assert game.stderr.count(f"java.store reached its bound of {MOST_ENTRIES} entries") == 1, game.stderr[-2000:]
    assert (data / "java.store.damaged").read_bytes() == earlier
    kept = store_lines(data / "java.store")
    # Cut to three quarters of its bounds, then given the rest of the run's values.
    assert len(kept) <= KEPT_ENTRIES + 100 and sum(len(line) + 1 for line in kept) <= KEPT_BYTES + (64 << 10)

    game = launch(data=data, clock=NEXT_DAY).start(group=7)
    game.set("later", "set in the next run", "java")
    game.wait(0.1)
    assert [game.get(key, "java") for key in ("early", "late", "later", "TorvaneLoginGameNum")] == [
        "set before the bound", "set after the bound", "set in the next run", 2]
    assert game.get("TorvaneFirstLaunchSec", "java") == first_launch
    assert {key: game.get(key, "java") for key in read_in_the_run} == read_in_the_run
    assert game.close() == 0
    assert "error" not in game.stderr
    assert sorted(path.name for path in data.glob("java.store*")) == ["java.store", "java.store.damaged"]


@pytest.mark.parametrize("when", ["in the run", "when it is read"])
def test_the_cut_that_makes_room_keeps_the_programs_own_keys_before_any_other(launch, tmp_path, when):
    data = tmp_path / "data"
    with launch(data=data).start(group=7) as game:
        play_blocks(game)
    own = store_lines(data / "java.store")
    assert any(line.startswith(b"mLSN=") for line in own), own
    # Other entries before them fill the store to its bound, or past it, and none of the program's keys has been read
    # when the store is cut.
    others = small_keys(MOST_ENTRIES - len(own) if when == "in the run" else MOST_ENTRIES - 1_000)
    later = b"" if when == "in the run" else b"".join(b"later%07d=1\n" % number for number in range(2_000))
    (data / "java.store").write_bytes(others + b"\n".join(own) + b"\n" + later + END_MARK)

    game = launch(data=data)
    game.set("new", 1, "java")
    assert game.close() == 0
    told = f"reached its bound of {MOST_ENTRIES}" if when == "in the run" else f"past its bound of {MOST_ENTRIES}"
    assert game.stderr.count(told) == 1, game.stderr[-2000:]
    kept = set(store_lines(data / "java.store"))
    assert [line for line in own if line not in kept] == []
    assert len(kept) == KEPT_ENTRIES + 1 and b"new=1" in kept


def crlf(text):
    return text.replace(b"\n", b"\r\n")


@pytest.mark.parametrize("edit", [
    pytest.param(crlf, id="CRLF"),
    pytest.param(lambda text: text + b"\n", id="a blank line after the end"),
    pytest.param(lambda text: crlf(text) + b" \r\n\t\r\n", id="CRLF and blank lines after the end"),
    pytest.param(lambda text: text[:-1], id="an end without its line end"),
    pytest.param(lambda text: text.replace(b"\n", b"\r"), id="lone CR"),
    pytest.param(lambda text: b"\xef\xbb\xbf" + text, id="a byte-order mark"),
    pytest.param(lambda text: b"\xef\xbb\xbf" + crlf(text), id="a byte-order mark and CRLF"),
])
def test_a_store_edited_elsewhere_keeps_its_values(launch, tmp_path, edit):
    data = tmp_path / "data"
    game = launch(data=data).start(group=7)
    game.set("text", "two\r\nlines", "java")
    game.set("flag", True, "java")
    game.wait(0.1)
    first_launch, identity = game.get("TorvaneFirstLaunchSec", "java"), game.get("RandomUUID", "java")
    assert game.close() == 0
    store = data / "java.store"
    store.write_bytes(edit(store.read_bytes()))

    game = launch(data=data, clock=NEXT_DAY).start(group=7)
    game.wait(0.1)
    assert [game.get(key, "java") for key in ("text", "flag", "TorvaneLoginGameNum", "TorvaneFirstLaunchSec",
                                              "RandomUUID")] == ["two\r\nlines", True, 2, first_launch, identity]
    assert game.close() == 0
    assert "damaged" not in game.stderr
    assert sorted(path.name for path in data.glob("java.store*")) == ["java.store"]
    assert b"\r" not in store.read_bytes() and store.read_bytes().startswith(b"#"), "the store writes its own lines"


def test_a_store_edited_elsewhere_and_cut_short_is_still_kept_as_damaged(launch, tmp_path):
    data = tmp_path / "data"
    game = launch(data=data)
    game.set("kept", 1, "java")
    game.set("cut", 12345, "java")
    assert game.close() == 0
    store = data / "java.store"
    text = crlf(store.read_bytes())
    cut = text[:text.index(b"cut=12345") + len(b"cut=123")]
    store.write_bytes(cut)

    game = launch(data=data)
    assert (game.get("kept", "java"), game.get("cut", "java")) == (1, None)
    assert game.close() == 0
    assert game.stderr.count("java.store is damaged (1 unreadable lines)") == 1
    assert (data / "java.store.damaged").read_bytes() == cut
