#!/usr/bin/python3
"""Start-up, save cost and live heap of the real program with Java stores far larger than the game makes, as a table.

    tools/build program && bench/java_store.py [--old-classes DIR]

Each store is written into a fresh data folder, then the program is launched on it: "first reply" is the time from
the launch to the answer of its first command (the store is read before it), "start" that of the start command.
"saving frame" is the median of frames that each follow one change of a Java value, so that each saves the store;
"live heap" is what the Java heap holds after a full collection. With --old-classes, the same runs are made first
with the host's classes from that folder (as `javac -d DIR host/src/**/*.java` makes them) beside this build's
library, so that both are measured in one run.
"""

import argparse
import re
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
sys.path[:0] = [str(ROOT / "tests" / "e2e")]

import driver  # noqa: E402
from driver import Game  # noqa: E402

SAVING_FRAMES = 30
END_MARK = b"#end\n"


def small_keys(count):
    return b"".join(b"key%07d='%d\n" % (number, number) for number in range(count))


def one_huge_value(file):
    file.write(b"before='1\nhuge='")
    for _ in range(100):
        file.write(b"x" * (1 << 20))
    file.write(b"\nafter=2\n")


def many_small_keys(file):
    for first in range(0, 10_000_000, 100_000):
        file.write(b"".join(b"key%08d='%d\n" % (number, number) for number in range(first, first + 100_000)))


STORES = {
    "none": None,
    "300,000 small keys": lambda file: file.write(small_keys(300_000)),
    "390,000 small keys": lambda file: file.write(small_keys(390_000)),
    # The start adds the SDK's keys, so that the store reaches its bounds in the run.
    "399,990 small keys": lambda file: file.write(small_keys(399_990)),
    "one 100 MB value": one_huge_value,
    "1,000,000 small keys": lambda file: file.write(small_keys(1_000_000)),
    "10,000,000 small keys": many_small_keys,
}


def live_heap_mb(pid):
    subprocess.run(["jcmd", str(pid), "GC.run"], capture_output=True, check=True)
    info = subprocess.run(["jcmd", str(pid), "GC.heap_info"], capture_output=True, text=True, check=True).stdout
    return sum(int(used) for used in re.findall(r"(?:generation|space) +total \d+K, used (\d+)K", info)) / 1024


def measure(data, build):
    """The figures of one run, or the way it failed."""
    environment = {"PRESET": build} if build else None
    began = time.monotonic()
    game = None
    try:
        game = Game(data, environment=environment)
        first_reply = time.monotonic() - began
        began = time.monotonic()
        game.start(group=7)
        start = time.monotonic() - began
        frames = []
        for number in range(SAVING_FRAMES):
            game.set("counter", number, "java")
            frames.append(game("frames", 1)["median_ms"])
        heap = live_heap_mb(game.process.pid)
        game.set("survivor", "set in the run", "java")
        game.wait(0.1)
        if game.close() != 0:
            return {"failed": "exit status"}
    except (RuntimeError, driver.CommandFailed) as failure:
        if game:
            game.kill()
        return {"failed": next((line for line in str(failure).splitlines() if "Error" in line), "no answer")[:90]}
    again = Game(data, environment=environment)
    survived = again.get("survivor", "java") == "set in the run"
    again.close()
    return {"first reply s": first_reply, "start s": start, "saving frame ms": statistics.median(frames),
            "live heap MB": heap, "value survived": survived, "errors": game.stderr.count("error: ")}


def old_build(classes):
    """A build folder with this build's library and the other classes, for ./run to use."""
    folder = ROOT / "build" / "java-store-bench"
    folder.mkdir(parents=True, exist_ok=True)
    for name, target in (("libpicturewall.so", ROOT / "build/default/libpicturewall.so"), ("classes", classes)):
        link = folder / name
        link.unlink(missing_ok=True)
        link.symlink_to(Path(target).resolve())
    return folder.name


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--old-classes", type=Path, help="measure these classes of the host too, first")
    parser.add_argument("--reply-seconds", type=float, default=60, help="how long a command may take")
    options = parser.parse_args()
    driver.REPLY_TIMEOUT_SECONDS = options.reply_seconds
    builds = ([("old", old_build(options.old_classes))] if options.old_classes else []) + [("this", None)]

    columns = ["first reply s", "start s", "saving frame ms", "live heap MB", "value survived", "errors"]
    print(f"{'classes':8} {'store':22} " + " ".join(f"{column:>15}" for column in columns))
    for label, build in builds:
        for name, write in STORES.items():
            with tempfile.TemporaryDirectory() as folder:
                data = Path(folder) / "data"
                data.mkdir()
                if write:
                    with open(data / "java.store", "wb") as file:
                        write(file)
                        file.write(END_MARK)
                figures = measure(data, build)
            cells = [figures["failed"]] if "failed" in figures else [
                f"{figures[column]:>15.2f}" if isinstance(figures[column], float) else f"{figures[column]!s:>15}"
                for column in columns]
            print(f"{label:8} {name:22} " + " ".join(cells), flush=True)


if __name__ == "__main__":
    main()
