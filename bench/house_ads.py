#!/usr/bin/python3
"""The longest frames of a house ad as it installs, at a later start and as it shows, for the real pond ad and for the
comet ad of forty long sounds, one after the other in one run, and the peak memory of each.

    tools/build program && bench/house_ads.py [--rounds 2]

Each ad is the only one that its gateway lists, in a data folder of its own. Frames are drawn one at a time, and each
is timed on the machine's clock, so that work that a frame waits for counts in that frame; what is judged in a process
of its own, beside the frames, does not (a script's frame waits for it, and leaves that wait out of its figure).
"""

import argparse
import shutil
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
sys.path[:0] = [str(ROOT / "tests" / "e2e"), str(ROOT)]

from driver import Game  # noqa: E402
from gateway.client import Gateway  # noqa: E402
from bench.screens import MOST_RESIDENT_MB, print_table, resident_mb  # noqa: E402
from sliding_bot import SlidingBot  # noqa: E402
from test_ads import SLIDING_GROUP, past_the_ad_free_levels  # noqa: E402
from test_hostile_content import COMET, LONG_SOUNDS, POND, comet_of_long_sounds  # noqa: E402
from wall_steps import Wall  # noqa: E402

#: However long judging the comet's sounds takes on a busy machine.
LONGEST_INSTALL_S = 120


def timed_frame(game):
    # A script's frame also waits for the judging processes, so that one script gives one result; a frame in a window
    # never does, and the command leaves that wait out of what it measures.
    return game("frames", 1)["median_ms"]


def frames_until(game, condition, seconds, then=0):
    """Draws frames until `condition()` holds, and `then` more; gives the longest, in ms."""
    longest, deadline = 0.0, time.monotonic() + seconds
    while not condition():
        assert time.monotonic() < deadline, "not within the time"
        longest = max(longest, timed_frame(game))
    for _ in range(then):
        longest = max(longest, timed_frame(game))
    return longest


def installed(game, ad):
    ads = game.files / "houseAds"
    return (ads / ad).is_dir() and not list((ads / ".staging").iterdir())


def measure(ad, served, folder):
    """The longest frame from the first to the end of the install, the first frame of a later start and the longest
    after it, the longest frame from leaving a puzzle until the ad has shown, and the peak resident size, for the ad
    that `served` lists alone."""
    data = folder / "data"
    with Gateway(served) as gateway:
        gateway.set(house_ads=[{"productId": f"com.torvane.{ad.lower()}", "adsId": "101",
                                "Path": f"{gateway.url}/houseAds/{ad}.zip"}])
        game = Game(data, "--local-services", "--services", gateway.url)
        # The first frame is that of the launch, which the start below measures.
        game.start(SLIDING_GROUP, g_guideOver=True, **past_the_ad_free_levels(opened=2, finished=[1]))
        install = frames_until(game, lambda: installed(game, ad), LONGEST_INSTALL_S, then=30)
        peaks = [resident_mb(game)]
        assert game.close() == 0

        game = Game(data, "--local-services", "--services", gateway.url)
        began = time.perf_counter()
        game.start()
        start_first = (time.perf_counter() - began) * 1000
        start = max(timed_frame(game) for _ in range(120))
        Wall(game).arrive().play(2)
        SlidingBot(game).arrive()
        game.wait(1)
        game.tap("btnBackJigsaw")
        show = frames_until(game, lambda: game.find(cls="MoskInterstitialAdLayer"), 30, then=90)
        assert game.find(image=f"{ad}_hero.png"), f"the {ad} ad did not show"
        peaks.append(resident_mb(game))
        assert game.close() == 0
    return install, start_first, start, show, max(peaks)


def main():
    options = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    options.add_argument("--rounds", type=int, default=2, help="runs of each ad, alternated")
    arguments = options.parse_args()
    rows = []
    with tempfile.TemporaryDirectory() as folder:
        folder = Path(folder)
        hostile = shutil.copytree(ROOT / "build" / "served", folder / "hostile")
        comet_of_long_sounds(hostile, folder)
        for round_ in range(1, arguments.rounds + 1):
            for ad, served, label in [(POND, ROOT / "build" / "served", "pond, as shipped"),
                                      (COMET, hostile, f"comet, {LONG_SOUNDS} long sounds")]:
                here = folder / f"{ad}{round_}"
                here.mkdir()
                install, start_first, start, show, peak = measure(ad, served, here)
                rows.append([f"{label} (run {round_})", f"{install:.0f}", f"{start_first:.0f} / {start:.0f}",
                             f"{show:.0f}", f"{peak:.0f} / {MOST_RESIDENT_MB}"])
    print("Longest frames of a house ad, in ms, software renderer at 640 x 1136\n")
    print_table(["ad", "install", "start: first frame / longest after", "show", "peak MB / bound"], rows)


if __name__ == "__main__":
    main()
