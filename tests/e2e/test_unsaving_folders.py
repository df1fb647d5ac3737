"""Data folders in which the game cannot save as it should: it still saves, says so on the screen, or does not start."""

import contextlib
import os
import resource
import shutil
import subprocess

import pytest

from driver import ENVIRONMENT, ROOT
from jigsaw_bot import open_jigsaw
from sliding_bot import open_level, saved_level, solution
from test_kill import SmallDisk, small_disk  # noqa: F401 (a fixture)
from wall_steps import stored_progress

GROUP = 7
NOTICE = "savingNotice"
#: The exit status of a run that ends with something that it could not save.
UNSAVED = 74
#: Bytes of the longest data folder whose stores can be named.
LONGEST_STARTING = 4078


def folder_of_length(base, length):
    """A path of exactly `length` bytes beneath `base`, in names of at most 200 bytes."""
    path = str(base)
    while len(path) < length:
        path += "/" + "d" * min(200, length - len(path) - 1)
    assert len(path) == length
    return path


def slide_some(game, count=4):
    bot = open_level(game, 2)
    for drag in solution(bot.board(), bot.floor())[:count]:
        bot.slide(*drag)
    bot.back()
    return saved_level(game, 2)


def run(data):
    """A run that may be refused: its exit status and its error lines."""
    result = subprocess.run([ROOT / "run", "--script", "--data", data], env=ENVIRONMENT, input='["start"]\n',
                            capture_output=True, text=True, timeout=60)
    return result.returncode, [line for line in result.stderr.splitlines() if line.startswith("error:")]


# The store's library takes paths of about 500 bytes, the system 4096.
@pytest.mark.parametrize("length", [495, 3000])
def test_a_data_folder_of_a_long_path_keeps_what_is_played(launch, tmp_path, length):
    data = folder_of_length(tmp_path, length)
    with launch(data=data).start(GROUP, g_guideOver=True) as game:
        assert game.find(NOTICE, visible=None) is None
        board = slide_some(game)
        game.set("probe", "kept")
    assert "nothing will be saved" not in game.stderr, game.stderr[-3000:]

    again = launch(data=data)
    assert again.get("probe") == "kept"
    assert saved_level(again, 2) == board
    assert os.path.isfile(os.path.join(data, "engine.db"))


# Up to 4,089 bytes the folder itself can be named, and the Java store in it, but not the draft of its next save.
@pytest.mark.parametrize("length", [4079, 4089, 5000])
def test_a_data_folder_longer_than_the_system_takes_refuses_the_start_with_one_line(tmp_path, length):
    data = folder_of_length(tmp_path, length)
    status, lines = run(data)
    assert (status, len(lines)) == (1, 1), lines
    assert "too long" in lines[0].lower() and "nothing will be saved" not in lines[0]


def test_a_file_of_the_files_folder_that_cannot_be_written_is_told_like_a_store_that_cannot(launch, tmp_path):
    # The longest data folder that starts holds the stores, but a jigsaw board's name takes it past the system's bound.
    data = folder_of_length(tmp_path, LONGEST_STARTING)
    game = launch(data=data).start(GROUP, **stored_progress())
    open_jigsaw(game, 2).take(20, (0, 0))
    game("background")
    game("foreground")
    assert game.wait_for(NOTICE, seconds=1), game.stderr[-3000:]
    assert game.close() == UNSAVED
    assert "File name too long" in game.stderr


@pytest.mark.parametrize("kind", ["file", "pipe", "dangling link"])
def test_something_else_in_place_of_the_files_folder_refuses_the_start_with_one_line(tmp_path, kind):
    data = tmp_path / "data"
    data.mkdir()
    files = data / "files"
    if kind == "file":
        files.write_text("someone's notes\n")
    elif kind == "pipe":
        os.mkfifo(files)
    else:
        files.symlink_to(tmp_path / "nowhere")

    assert run(data) == (1, [f"error: {files} is not a folder; move it away to play"])
    assert kind != "file" or files.read_text() == "someone's notes\n"
    assert not (tmp_path / "nowhere").exists()


@contextlib.contextmanager
def read_only_data_folder(launch, small_disk):
    """A data folder that a run has played in, on a disk made read-only until the block ends."""
    data = small_disk.path / "data"
    with launch(data=data).start(GROUP, g_guideOver=True) as game:
        game.wait(0.1)
    small_disk.read_only()
    try:
        yield data
    finally:
        small_disk.mend()


def test_a_read_only_data_folder_plays_on_and_tells_the_player_on_the_screen(launch, small_disk, tmp_path):
    with read_only_data_folder(launch, small_disk) as data:
        game = launch(data=data).start()
        notice = game.find(NOTICE)
        assert notice is not None, game.tree().outline()[:3000]
        texts = [node.text for node in notice.walk() if node.text]
        assert texts[0] == "Nothing will be saved" and "cannot be written" in texts[1], texts
        x, y, width, height = notice.box
        assert (x, y + height, width) == (0, 1136, 640) and height < 300
        game.shot(tmp_path / "notice.png")

        game.tap(notice)
        game.wait(1)
        assert game.find(NOTICE, visible=None) is None
        assert game.find("btnStartJigsaw") is not None
        game.close()
        assert "nothing will be saved" in game.stderr

        left_alone = launch(data=data).start()
        left_alone.wait(14)
        assert left_alone.find(NOTICE, visible=None) is None
        left_alone.close()

        never_made = launch(data=small_disk.path / "never-made").start()
        assert never_made.find(NOTICE) is not None
        assert never_made.close() == UNSAVED


def texts(notice):
    return [node.text for node in notice.walk() if node.text]


@pytest.fixture
def two_megabytes(tmp_path):
    """A disk small enough to fill in a moment."""
    disk = SmallDisk(tmp_path / "two-megabytes", "2m")
    try:
        yield disk
    finally:
        disk.remove()


def test_saves_that_fail_in_play_are_told_on_the_screen_until_one_succeeds(launch, two_megabytes, tmp_path):
    data = two_megabytes.path / "data"
    game = launch(data=data).start(GROUP, g_guideOver=True)
    game.wait(0.5)
    assert game.find(NOTICE, visible=None) is None
    two_megabytes.full()
    board = slide_some(game)
    notice = game.wait_for(NOTICE, seconds=1)
    assert texts(notice)[0] == "Nothing will be saved" and "full" in texts(notice)[1], texts(notice)
    game.shot(tmp_path / "failing.png")

    two_megabytes.make_room()
    game.wait(1)
    assert game.find(NOTICE, visible=None) is None, "a save that succeeds puts the strip away"
    two_megabytes.full()
    game.set("probe", "lost")
    assert game.wait_for(NOTICE, seconds=1), "a save that fails again shows it again"
    assert game.close() == UNSAVED
    assert "cannot save" in game.stderr

    two_megabytes.mend()
    again = launch(data=data)
    assert (saved_level(again, 2), again.get("probe")) == (board, None)


def test_under_a_limit_on_the_size_of_files_every_save_fails_and_the_run_says_so(launch, tmp_path):
    data = tmp_path / "data"
    with launch(data=data).start(GROUP, g_guideOver=True) as game:
        game.set("probe", "kept")
        game.wait(0.1)
    limited = launch(data=data, before_exec=lambda: resource.setrlimit(resource.RLIMIT_FSIZE, (1024, 1024)))
    limited.start()
    slide_some(limited)
    limited.set("probe", "lost")
    assert limited.wait_for(NOTICE, seconds=1)
    assert limited.close() == UNSAVED
    assert "File too large" in limited.stderr, limited.stderr[-3000:]
    assert launch(data=data).get("probe") == "kept"


@pytest.fixture(scope="session")
def german_messages(tmp_path_factory):
    """A German UTF-8 locale, in which the C library words its error messages in German."""
    if not shutil.which("localedef"):
        pytest.skip("needs localedef (Debian's locales)")
    folder = tmp_path_factory.mktemp("locales")
    subprocess.run(["localedef", "-i", "de_DE", "-f", "UTF-8", folder / "de_DE.UTF-8"], capture_output=True)
    environment = {"LOCPATH": str(folder), "LC_ALL": "de_DE.UTF-8"}
    said = subprocess.run(["cat", "/no/such/file"], env={**os.environ, **environment}, capture_output=True, text=True)
    if "Verzeichnis" not in said.stderr:
        pytest.skip("the C library has no German messages here")
    return environment


def test_a_read_only_data_folder_is_told_by_its_error_number_in_any_language(launch, small_disk, german_messages):
    with read_only_data_folder(launch, small_disk) as data:
        game = launch(data=data, environment=german_messages).start()
        assert game.find(NOTICE) is not None, game.stderr[-3000:]
        assert game.close() == UNSAVED
        assert "choose another to play" not in game.stderr
