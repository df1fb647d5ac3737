"""Plays the real program through script mode (docs/script-mode.md)."""

import json
import os
import subprocess
import threading
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
START_TIME = 1_773_144_000  # 2026-03-10 12:00 UTC
FRAME = 1 / 60
REPLY_TIMEOUT_SECONDS = 240
ENVIRONMENT = {**os.environ, "NO_BUILD": "1"}


class CommandFailed(Exception):
    """The program answered a command with an error."""


class Node:
    """One node of a snapshot of the scene."""

    def __init__(self, description):
        self.cls = description["class"]
        self.name = description["name"]
        self.box = description["box"]
        self.visible = description["visible"]
        self.text = description.get("text")
        self.image = description.get("image")
        self.children = [Node(child) for child in description["children"]]

    @property
    def center(self):
        x, y, width, height = self.box
        return x + width / 2, y + height / 2

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()

    def find_all(self, name=None, **wanted):
        """The visible nodes with these attributes; `visible=None` takes hidden ones too."""
        wanted = {"name": name, "visible": True, **wanted}
        checks = [(attribute, value) for attribute, value in wanted.items() if value is not None]
        return [node for node in self.walk() if all(getattr(node, key) == value for key, value in checks)]

    def find(self, name=None, **wanted):
        """The top-most match, or None."""
        matches = self.find_all(name, **wanted)
        return matches[-1] if matches else None

    def outline(self, depth=0):
        """The visible nodes, one to a line."""
        lines = ["  " * depth + repr(self)]
        return "\n".join(lines + [child.outline(depth + 1) for child in self.children if child.visible])

    def __repr__(self):
        labels = [self.cls, self.name, self.image, self.text and repr(self.text)]
        return f"<{' '.join(filter(None, labels))} {[round(side) for side in self.box]}>"


class Game:
    """One run of `./run --script` on a data folder. It builds nothing: run `tools/build program` first."""

    def __init__(self, data, *options, seed=1, clock=START_TIME, environment=None, before_exec=None):
        """`before_exec` runs in the new process before the program does, as `preexec_fn` of subprocess."""
        self.data = Path(data)
        self.files = self.data / "files"
        self._errors = []
        self._journal = []
        self._unread = 0
        seeding = [] if seed is None else ["--seed", str(seed)]
        self.process = subprocess.Popen(
            [ROOT / "run", "--script", "--data", self.data, *seeding, *map(str, options)],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
            env={**ENVIRONMENT, **(environment or {})}, text=True, errors="replace", preexec_fn=before_exec,
        )
        self._reader = threading.Thread(target=lambda: self._errors.extend(self.process.stderr), daemon=True)
        self._reader.start()
        self("clock", clock)

    def __call__(self, *command):
        """Sends one command, and gives its value."""
        watchdog = threading.Timer(REPLY_TIMEOUT_SECONDS, self.process.kill)
        watchdog.start()
        try:
            print(json.dumps(command), file=self.process.stdin, flush=True)
            line = self.process.stdout.readline()
        except BrokenPipeError:
            line = ""
        finally:
            watchdog.cancel()
        if not line:
            self._reader.join(5)
            raise RuntimeError(f"the game ended at {command}:\n{self.stderr[-6000:]}")
        reply = json.loads(line)
        if not reply["ok"]:
            raise CommandFailed(f"{command}: {reply['error']}")
        return reply["value"]

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()

    @property
    def stderr(self):
        return "".join(self._errors)

    def start(self, group=None, **stored):
        """Launches, as a member of that user group and with these values in the engine's store."""
        if group is not None:
            stored = {"already_open": True, "user_group": group, **stored}
        for key, value in stored.items():
            self.set(key, value)
        self("start")
        return self

    def close(self):
        """Ends the input, so that the game saves and exits. Gives the exit status."""
        if self.process.poll() is None:
            self.process.stdin.close()
        status = self.process.wait(60)
        self._reader.join(5)
        return status

    def kill(self):
        self.process.kill()
        self.process.wait()

    def set(self, key, value, store="engine"):
        self("set", store, key, value)

    def get(self, key, store="engine"):
        return self("get", store, key)

    def wait(self, seconds):
        self("wait", seconds)

    def shot(self, path):
        self("shot", str(path))
        return path

    def tree(self):
        return Node(self("tree"))

    def find(self, name=None, **wanted):
        return self.tree().find(name, **wanted)

    def find_all(self, name=None, **wanted):
        return self.tree().find_all(name, **wanted)

    def wait_until(self, condition, seconds=10, step=0.25):
        """Lets game time pass until `condition()` gives something, and gives that."""
        for _ in range(round(seconds / step) + 1):
            if found := condition():
                return found
            self.wait(step)
        raise AssertionError(f"not within {seconds} s; on screen:\n{self.tree().outline()[:6000]}")

    def wait_for(self, name=None, seconds=10, **wanted):
        return self.wait_until(lambda: self.find(name, **wanted), seconds)

    def tap(self, target):
        """Taps a point, a node, or the node of that name once it shows."""
        point = self._point(target)
        self("down", *point)
        self.wait(2 * FRAME)
        self("up", *point)
        self.wait(FRAME)

    def drag(self, source, target, steps=6, release=True):
        """Drags from one place to another, one step a frame."""
        (x, y), (to_x, to_y) = self._point(source), self._point(target)
        self("down", x, y)
        for step in range(1, steps + 1):
            self.wait(FRAME)
            self("move", x + (to_x - x) * step / steps, y + (to_y - y) * step / steps)
        self.wait(FRAME)
        if release:
            self("up", to_x, to_y)

    def log(self):
        """What happened since the last call."""
        self._journal += self("log")
        entries, self._unread = self._journal[self._unread:], len(self._journal)
        return entries

    def history(self, kind):
        """Every "java", "sound" or "missing" entry of this run."""
        self._journal += self("log")
        return [entry for entry in self._journal if kind in entry]

    def java_calls(self, method):
        """The arguments of every call of that Java method in this run."""
        return [entry["args"] for entry in self.history("java") if entry["java"] == method]

    def sounds(self):
        return [entry["sound"] for entry in self.history("sound")]

    def missing_assets(self):
        return sorted({entry["missing"] for entry in self.history("missing")})

    def _point(self, target):
        if isinstance(target, str):
            target = self.wait_for(target)
        return target.center if isinstance(target, Node) else target
