"""Limits on threads and on address space that the virtual machine lives with: the game plays on under them, or ends
with one line, having kept what it was given."""

import json
import os
import resource
import shutil
import subprocess
import tempfile
from pathlib import Path

import pytest

from driver import ENVIRONMENT, ROOT, Game

#: A user of its own, so that a limit on threads counts the game's threads alone.
PLAYER_UID = 61000 + os.getpid() % 1000


def under_limit(kind, value):
    def limit():
        if kind == "threads":
            resource.setrlimit(resource.RLIMIT_NPROC, (value, value))
            os.setgroups([])
            os.setgid(PLAYER_UID)
            os.setuid(PLAYER_UID)
        else:
            resource.setrlimit(resource.RLIMIT_AS, (value, value))
    return limit


@pytest.fixture
def data():
    """A data folder that the player's own user can reach, which pytest's folders are not."""
    folder = Path(tempfile.mkdtemp(prefix="picture-wall-limits-"))
    if os.geteuid() == 0:
        os.chown(folder, PLAYER_UID, PLAYER_UID)
    yield folder
    shutil.rmtree(folder, ignore_errors=True)


@pytest.mark.parametrize("kind, value", [("address space", 4_000_000 * 1024), ("threads", 30), ("threads", 50)])
def test_the_game_plays_on_under_a_limit_and_keeps_what_it_was_given(data, kind, value):
    if kind == "threads" and os.geteuid() != 0:
        pytest.skip("a limit on threads counts every process of the user; only root can give the game a user of its own")
    game = Game(data, environment={"HOME": str(data)}, before_exec=under_limit(kind, value))
    try:
        game.start(group=2)
        game.wait(1)
        # Set in the frame that enters the block game, whose words need fonts that the wall did not.
        game.set("limit_probe", 5)
        game("scene", "gameLayer3D.ccbi", {})
        game.wait(2)
        texts = [node.text for node in game.tree().walk() if node.text]
        assert "Drag the blocks onto the board." in texts
        assert game.close() == 0, game.stderr[-3000:]
    finally:
        if game.process.poll() is None:
            game.kill()
    assert "terminate called" not in game.stderr and "GLib-ERROR" not in game.stderr, game.stderr[-3000:]

    with Game(data) as again:
        assert again.get("limit_probe") == 5


def test_under_a_limit_on_threads_the_virtual_machine_keeps_its_messages_off_the_replies(data):
    """The virtual machine says which of its threads it could not start; a driver reads the replies as JSON."""
    if os.geteuid() != 0:
        pytest.skip("a limit on threads counts every process of the user; only root can give the game a user of its own")
    outputs, errors = [], ""
    # From a limit at which the virtual machine cannot start at all, up to one under which the game answers.
    for limit in range(8, 40):
        result = subprocess.run([ROOT / "run", "--script", "--data", data / str(limit)], env=ENVIRONMENT,
                                input='["start"]\n["get", "engine", "probe"]\n', capture_output=True, text=True,
                                timeout=120, preexec_fn=under_limit("threads", limit))
        outputs += result.stdout.splitlines()
        errors += result.stderr
        if result.returncode == 0 and result.stdout:
            break
    assert [line for line in outputs if not is_reply(line)] == []
    assert "[warning][os,thread] Failed to start thread" in errors, errors[-3000:]


def is_reply(line):
    try:
        return json.loads(line)["ok"] is True
    except (ValueError, KeyError, TypeError):
        return False
