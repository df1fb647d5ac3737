"""The launcher, the stores and script mode itself, through the real JVM."""

import sqlite3
import subprocess

import pytest
from PIL import Image

from driver import ENVIRONMENT, ROOT, CommandFailed
from test_kill import small_disk  # noqa: F401

PLATFORM = "a/a/a/platform"
STORES = {"engine": "engine.db", "java": "java.store"}
VALUES = {"flag": True, "count": -3, "share": 0.25, "text": "12", "wide": "é 中 🧩\n"}


def run(*options, **environment):
    return subprocess.run([ROOT / "run", *map(str, options)], env={**ENVIRONMENT, **environment}, input="",
                          capture_output=True, text=True, timeout=120)


@pytest.mark.parametrize("options", [
    ["--nonsense"], ["--size", "640"], ["--seed"], ["--services", "ftp://host"], ["--settings", "/no/such/file"],
    ["--scene", "a.ccbi", "--argument", "{"],
])
def test_a_bad_option_gets_one_line_and_status_2(tmp_path, options):
    result = run("--script", "--data", tmp_path, *options)
    assert (result.returncode, result.stdout, len(result.stderr.splitlines())) == (2, "", 1)


def test_every_command_works_and_is_clean_under_the_jni_checks(launch, tmp_path):
    game = launch("--size", "540x1170", environment={"JAVA_TOOL_OPTIONS": "-Xcheck:jni"})
    for bad in (["wait", 1], ["nonsense"], ["set", "other", "key", 1], ["clock", "noon"]):
        with pytest.raises(CommandFailed):
            game(*bad)
    for store in STORES:
        game.set("wide", VALUES["wide"], store)
        assert game.get("wide", store) == VALUES["wide"]
    game("clock", 1767225600)
    game.start(group=2)
    assert "setGameLaunchFinished" in [entry.get("java") for entry in game.log()]
    game.wait(0.5)
    assert game.get("wide", "java") == VALUES["wide"]

    assert game("native", PLATFORM, "nativeIsTorvaneHasDeviceId") is False
    game("native", PLATFORM, "nativeTorvaneRequesInterstitialAdMapCallback", "device-1")
    assert game("native", PLATFORM, "nativeIsTorvaneHasDeviceId") is True
    for bad in (["native", PLATFORM, "nativeSendMessage2Cpp", 1], ["native", "no/Class", "x"], ["scene", "no.ccbi"]):
        with pytest.raises(CommandFailed):
            game(*bad)
    assert game.missing_assets() == ["no.ccbi"]

    game("scene", "gameLayer3D.ccbi", {})
    tree = game("tree")
    assert {"class", "name", "box", "visible", "children"} <= set(tree) and len(tree["box"]) == 4
    assert game.find(cls="CVossaGameLayer3D")
    for touch in (["down", 10, 600], ["down", 20, 600, 1], ["move", 30, 600], ["up", 30, 600], ["cancel", 20, 600, 1]):
        game(*touch)
    game("key", "back")
    game("background")
    game("foreground")
    figures = game("frames", 3)
    assert set(figures) == {"median_ms", "p99_ms", "draw_calls", "live_objects", "texture_bytes"}
    assert min(figures.values()) > 0
    assert Image.open(game.shot(tmp_path / "screen.png")).size == (540, 1170)

    assert game.close() == 0
    assert "WARNING" not in game.stderr


def test_one_seed_clock_and_script_give_one_picture(launch, tmp_path):
    def picture(name):
        game = launch(data=tmp_path / name).start(group=1)
        game.wait(3)
        return game.shot(tmp_path / f"{name}.png").read_bytes()

    assert picture("first") == picture("second")


def test_stored_values_keep_their_type_through_a_kill(launch):
    game = launch().start()
    for store in STORES:
        for key, value in VALUES.items():
            game.set(key, value, store)
    game.wait(0.02)
    game.kill()

    game = launch()
    for store in STORES:
        assert {key: repr(game.get(key, store)) for key in VALUES} == {key: repr(v) for key, v in VALUES.items()}
        assert game.get("absent", store) is None


def test_damaged_stores_are_set_aside_and_the_game_starts(launch, tmp_path):
    rubbish = b"not a store " * 100
    (tmp_path / "data").mkdir()
    for name in STORES.values():
        (tmp_path / "data" / name).write_bytes(rubbish)

    game = launch().start()
    assert game.close() == 0
    for name in STORES.values():
        assert (game.data / f"{name}.damaged").read_bytes() == rubbish
    assert launch().get("already_open") is True


def test_a_second_process_on_one_data_folder_is_refused(launch):
    first = launch()
    second = run("--script", "--data", first.data)
    assert second.returncode == 1
    assert "already running" in second.stderr


def test_a_damaged_line_of_the_java_store_costs_that_line_alone(launch, tmp_path):
    damaged = (b"#a comment\nflag=true\nno separator\nescape='\\u12\ncount=-3\nbytes='\xff\nhuge=99999999999999999999\n"
               b"text='12\n")
    (tmp_path / "data").mkdir()
    (tmp_path / "data" / "java.store").write_bytes(damaged)

    game = launch()
    assert {key: game.get(key, "java") for key in ("flag", "count", "text", "escape", "huge")} == {
        "flag": True, "count": -3, "text": "12", "escape": None, "huge": None}
    assert game.close() == 0
    assert (game.data / "java.store.damaged").read_bytes() == damaged
    assert game.stderr.count("java.store is damaged") == 1

    # The file was written whole, so the next run reads it without a word and keeps no second copy.
    game = launch()
    assert (game.get("flag", "java"), game.get("text", "java")) == (True, "12")
    assert game.close() == 0
    assert "damaged" not in game.stderr
    assert sorted(path.name for path in game.data.glob("java.store*")) == ["java.store", "java.store.damaged"]


def test_a_full_disk_leaves_no_draft_of_the_java_store(launch, small_disk):
    game = launch(data=small_disk.path / "data").start()
    draft = game.data / "java.store.draft"
    small_disk.full()
    game.set("text", "kept", "java")
    game.wait(0.1)
    assert "cannot save" in game.stderr
    assert not draft.exists()
    small_disk.mend()
    game.wait(0.1)
    assert game.close() == 0
    assert not draft.exists()
    assert launch(data=game.data).get("text", "java") == "kept"


def test_the_engine_store_keeps_everything_in_its_main_file_after_the_background_and_an_exit(launch, tmp_path):
    def main_file_values(path):
        alone = tmp_path / "alone.db"
        alone.write_bytes(path.read_bytes())
        with sqlite3.connect(alone) as database:
            return dict(database.execute("SELECT key, value FROM entries"))

    game = launch().start()
    game.set("before", 1)
    game("background")
    assert main_file_values(game.data / "engine.db")["before"] == 1
    game("foreground")
    game.set("after", "2")
    assert game.close() == 0
    assert main_file_values(game.data / "engine.db").keys() >= {"before", "after"}
    log = game.data / "engine.db-wal"
    assert not log.exists() or log.stat().st_size == 0
