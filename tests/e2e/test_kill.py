"""Kills at random moments of play, and data folders that are full or read-only, on the real program.

CI makes a few kills. The long run, with its figures at the end of the output:

    PICTURE_WALL_KILLS=200 /usr/bin/python3 -B -m pytest -q -s tests/e2e/test_kill.py -k kills
"""

import json
import os
import random
import re
import shutil
import subprocess
import sqlite3
import tempfile
import threading
from collections import Counter
from pathlib import Path

import pytest

from blocks_bot import BEST_KEY, LEVEL_KEY, SCENE, BlocksBot, careful, reckless
from driver import START_TIME
from jigsaw_bot import open_jigsaw
from sliding_bot import open_level, saved_level, solution
from wall_steps import PROGRESS_KEY, Wall

KILLS = int(os.environ.get("PICTURE_WALL_KILLS", 8))
SEED = int(os.environ.get("PICTURE_WALL_KILL_SEED", 1))
GROUP = 7
OPENED = 6
#: Of the wall clock, from one run to the next, so that the day's time moves on as it would.
RUN_SECONDS = 180
#: Of real time from the launch, within which a busy run is killed.
LONGEST_RUN_SECONDS = 4.0
#: The share of runs that end while the program waits for its next command, so that exactly what it held must last.
QUIET_SHARE = 0.35
#: Keys that the game keeps per level and that a short game may not have written yet.
LEVEL_KEYS = [f"{level}pushFile" for level in range(1, OPENED + 1)]
PROGRESS = {PROGRESS_KEY: json.dumps({
    "ver": "1.1", "_openedJigsawCnt": OPENED, "_jigsawPiecesLeft": 0, "_finishedJigsawDic": {},
    "_everFinishedJigsawDic": {}, "_lvlsPlaying": {LEVEL_KEY: 5}, "_openModeIdxDic": {"0": 1},
})}


def engine_keys(data):
    """The keys in the engine's store of a program that has ended, read from a copy so as to leave the files alone."""
    if not (data / "engine.db").exists():
        return set()
    with tempfile.TemporaryDirectory() as folder:
        for name in ("engine.db", "engine.db-wal"):
            if (data / name).exists():
                shutil.copy(data / name, folder)
        connection = sqlite3.connect(Path(folder) / "engine.db")
        try:
            return {key for key, in connection.execute("SELECT key FROM entries")}
        finally:
            connection.close()


def java_keys(data):
    """The keys of the Java side's store, a property list of one entry to a line."""
    file = data / "java.store"
    lines = file.read_text(errors="replace").splitlines() if file.exists() else []
    keys = (re.split(r"(?<!\\)[=:]", line, maxsplit=1)[0] for line in lines if line and not line.startswith("#"))
    return {re.sub(r"\\(.)", r"\1", key) for key in keys}


def stored(game, keys):
    """What the program holds under these keys, by store."""
    return {store: {key: game.get(key, store) for key in sorted(names)} for store, names in keys.items()}


class Player:
    """Plays at random by the modes' bots, each turn from a fresh scene, so that it can begin anywhere."""

    def __init__(self, game, chance):
        self.game, self.chance = game, chance

    def turn(self):
        getattr(self, self.chance.choice(["slide", "slide", "blocks", "blocks", "jigsaw", "wall", "leave"]))()

    def slide(self):
        bot = open_level(self.game, self.chance.randint(1, OPENED))
        bot.solve(leave=self.chance.choice([0, 5, 20, 40]))
        self.game.wait(self.chance.choice([0.1, 2.5]))
        self.game("scene", "jigsawMapLayer.ccbi", {"type": "back"})

    def blocks(self):
        self.game("scene", "gameLayer3D.ccbi", None)
        self.game.wait_for(cls=SCENE)
        self.game.wait(0.4)
        bot, taste = BlocksBot(self.game), self.chance.choice([careful, careful, reckless])
        for _ in range(self.chance.randint(1, 12)):
            # Now and then a new game asks for a rating first.
            if self.game.find("btnRate"):
                self.game.tap("btnClose")
                self.game.wait(0.5)
            if not bot.look().moves():
                break
            bot.play(1, taste)

    def jigsaw(self):
        bot = open_jigsaw(self.game, self.chance.randint(1, OPENED))
        for piece in bot.tray()[:self.chance.randint(1, 6)]:
            bot.take(piece)

    def wall(self):
        self.game("scene", "jigsawMapLayer.ccbi", None)
        Wall(self.game).arrive().scroll_by(self.chance.uniform(-600, 600))

    def leave(self):
        self.game("background")
        self.game.wait(self.chance.choice([0.02, 1]))
        self.game("foreground")
        self.game.wait(0.2)


class Watch:
    """What must hold from run to run: the stores that a quiet end leaves, and progress that never goes back."""

    def __init__(self):
        self.quietly_left = None
        self.finished = set()
        self.opened = 0
        self.best = 0

    def before_start(self, game):
        if self.quietly_left:
            assert stored(game, self.quietly_left) == self.quietly_left_values, "values that were saved are lost"
        self.quietly_left = None

    def after_start(self, game):
        assert game.tree().children, "the game has no scene"
        self.observe(game)

    def observe(self, game):
        """Progress read from a program between commands has reached the disk, so a kill cannot take it back."""
        progress = json.loads(game.get(PROGRESS_KEY))
        finished = {number for number, state in progress["_finishedJigsawDic"].items() if state}
        best = int(game.get(BEST_KEY) or 0)
        assert finished >= self.finished and progress["_openedJigsawCnt"] >= self.opened and best >= self.best
        self.finished, self.opened, self.best = finished, progress["_openedJigsawCnt"], best
        for level in range(1, OPENED + 1):
            saved_level(game, level)

    def leave_quietly(self, game):
        data = game.data
        keys = {"engine": engine_keys(data) | {PROGRESS_KEY, BEST_KEY, *LEVEL_KEYS}, "java": java_keys(data)}
        self.quietly_left, self.quietly_left_values = keys, stored(game, keys)


def play_until_killed(game, player, watch, chance):
    """Plays until the program is killed: between two commands, or at a random moment. Gives when it was."""
    quiet = chance.random() < QUIET_SHARE
    killed = threading.Event()
    if not quiet:
        threading.Timer(chance.uniform(0, LONGEST_RUN_SECONDS), lambda: (killed.set(), game.process.kill())).start()
    stage = "while starting"
    try:
        watch.before_start(game)
        game.start() if watch.opened else game.start(GROUP, g_guideOver=True, **PROGRESS)
        watch.after_start(game)
        stage = "while playing"
        for _ in range(chance.randint(0, 3) if quiet else 1000):
            player.turn()
            watch.observe(game)
    except Exception:
        # A reply may be cut off, or the bots may find half a screen.
        if not killed.is_set():
            raise
        game.process.wait()
        return stage
    if quiet:
        watch.leave_quietly(game)
        game.kill()
        return "between commands"
    raise AssertionError("the program outlived its timer")


def test_kills_at_random_moments_lose_nothing_that_was_saved(launch, tmp_path):
    chance = random.Random(SEED)
    watch = Watch()
    kinds = Counter()
    for run in range(KILLS):
        game = launch(clock=START_TIME + run * RUN_SECONDS, seed=chance.randrange(1 << 30))
        kinds[play_until_killed(game, Player(game, chance), watch, chance)] += 1
        assert "damaged" not in game.stderr, game.stderr[-4000:]

    game = launch(clock=START_TIME + KILLS * RUN_SECONDS)
    watch.before_start(game)
    game.start()
    watch.after_start(game)
    Player(game, chance).slide()
    assert game.close() == 0 and "damaged" not in game.stderr
    print(f"\n{KILLS} kills ({', '.join(f'{count} {kind}' for kind, count in sorted(kinds.items()))}); "
          f"pictures finished: {len(watch.finished)}, best block score: {watch.best}")


class SmallDisk:
    """A file system of its own for a data folder, which a test can fill up or make read-only."""

    def __init__(self, path):
        self.path = path
        self.path.mkdir()
        self.mounted = os.geteuid() == 0 and subprocess.run(
            ["mount", "-t", "tmpfs", "-o", "size=4m,mode=755", "tmpfs", path], capture_output=True).returncode == 0

    def full(self):
        if not self.mounted:
            pytest.skip("a file system that can be filled needs root")
        with open(self.path / "filler", "wb") as filler:
            with pytest.raises(OSError):
                while True:
                    filler.write(bytes(1 << 16))
                    filler.flush()

    def read_only(self):
        if self.mounted:
            subprocess.run(["mount", "-o", "remount,ro", self.path], check=True)
        elif os.geteuid() == 0:
            pytest.skip("root writes whatever the permissions, and this machine lets it mount nothing")
        else:
            for folder in self.path.rglob("*"):
                folder.chmod(folder.stat().st_mode & ~0o222)

    def make_room(self):
        (self.path / "filler").unlink(missing_ok=True)

    def mend(self):
        if self.mounted:
            subprocess.run(["mount", "-o", "remount,rw", self.path], check=True)
            self.make_room()
        else:
            for folder in self.path.rglob("*"):
                folder.chmod(folder.stat().st_mode | 0o200)

    def remove(self):
        if self.mounted:
            subprocess.run(["umount", "--lazy", self.path], check=True)


@pytest.fixture
def small_disk(tmp_path):
    disk = SmallDisk(tmp_path / "disk")
    try:
        yield disk
    finally:
        disk.remove()


def slide_some(bot, count):
    """Makes some moves of a solution, and goes back to the wall."""
    for drag in solution(bot.board(), bot.floor())[:count]:
        bot.slide(*drag)
    bot.back()


SAVES = {"engine": [PROGRESS_KEY, "2pushFile"], "java": ["TorvaneLoginGameNum"]}


@pytest.mark.parametrize("trouble, errors", [
    ("full", ["cannot save to the store", "cannot save"]),
    ("read_only", ["cannot use the store", "nothing will be saved"]),
])
def test_a_data_folder_that_takes_nothing_more_keeps_the_old_saves(launch, small_disk, trouble, errors):
    data = small_disk.path / "data"
    with launch(data=data).start(GROUP, g_guideOver=True, **PROGRESS) as game:
        slide_some(open_level(game, 2), 5)
        game.wait(0.5)
        saves = stored(game, SAVES)
    assert saves["engine"]["2pushFile"]

    getattr(small_disk, trouble)()
    game = launch(data=data)
    assert stored(game, SAVES) == saves, "the old saves are read"
    game.start()
    slide_some(open_level(game, 2), 5)
    game("background")
    game.wait(0.5)
    # What was played is lost, and the exit status says so.
    assert game.close() == 74
    assert all(error in game.stderr for error in errors), game.stderr[-3000:]

    small_disk.mend()
    game = launch(data=data)
    assert stored(game, SAVES) == saves
    assert game.start().tree().children
    # Before the disk goes.
    assert game.close() == 0
