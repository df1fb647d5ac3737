#!/usr/bin/python3
"""Plays every scene of every user group at random: touches, drags, the back key, backgrounding and Java callbacks.

The test suite runs it briefly. The long run, under AddressSanitizer and UBSan:

    PRESET=sanitize tools/build program
    PRESET=sanitize tests/e2e/monkey.py --frames 1000000 --seed 1

Each run must end without a crash or a sanitizer report, and every scene must still answer the player afterwards.
"""

import argparse
import itertools
import math
import random
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from driver import FRAME, Game

GROUPS = (1, 2, 7, 8, 9, 10, 11, 12)
SCENES = (
    ("jigsawMapLayer.ccbi", {}),
    ("gameMainLayer7.ccbi", {"level": 1}),
    ("gameMainLayer7.ccbi", {"level": 5}),
    ("gameLayer3D.ccbi", {}),
    ("jigsawGameLayer.ccbi", {"playLvl": 2}),
)
WIDTH, HEIGHT = 640, 1136
#: The mark under the fingertip of a guide's hand: the sliding board's, and the one of the other guides' layouts.
GUIDE_MARK_IMAGE = "zhi_di.png"
GUIDE_MARK_NAME = "spFingerDi"
#: Longer than one showing of a guide's drag, in which its mark goes the whole way once.
GUIDE_WATCH_SECONDS = 2.6
GUIDE_LOOK_SECONDS = 4 * FRAME
#: A guide's hand holds its press this long before it moves, as a shape needs to be picked up, and then slides
#: at about this pace: a drag much faster than that may count as a flick.
GUIDE_PRESS_SECONDS = 0.3
GUIDE_SLIDE_FRAMES = 30

AD_CALLBACKS = "com/facebook/appevents/a/AdJniHelper"
AD_KEYS = ("admob_interstitial_high", "facebook_interstitial", "admob_video", "admob_banner", "bid_interstitial",
           "torvane_interstitial", "unknown", "")
AD_ARGUMENTS = {
    "nativeOnAdStartLoading": (), "nativeOnAdLoaded": (), "nativeOnAdLoadError": (False, "no fill"),
    "nativeOnChangeLoadedState2Failed": (), "onSdkAdContinue": (), "nativeOnAdShow": (), "nativeOnAdClicked": (),
    "nativeOnAdClosed": (), "nativeOnVideoAdRewardGot": (), "nativeCallbackOnPriceReady": (3.5,),
}
MESSAGES = (
    ("picturewall/app/GameActivity", "CPPNotiFun", lambda chance: chance.choice(
        ["VMPercent", "appEnterBackground", "JigsawDownloading", "unknown"]), lambda chance: chance.choice(
        ["{}", "[1,2]", "50", "not JSON", '{"percent":-1}'])),
    ("a/a/a/platform", "nativeSendMessage2Cpp", lambda chance: chance.choice(["JigsawDownloading", "other"]),
     lambda chance: chance.choice(["", "{}", "\u00e9\u0000"])),
    ("com/facebook/appevents/b/AdSourceUtils", "receiveGoogleReferrerApi",
     lambda chance: chance.choice(["utm_source=google-play&utm_medium=organic", "&&&", "x" * 300]), None),
)


class Monkey:
    """One game, played at random from one seed."""

    def __init__(self, game, chance):
        self.game = game
        self.chance = chance
        self.frames = 0
        self.buttons = []

    def wait(self, seconds):
        self.game.wait(seconds)
        self.frames += round(seconds / FRAME)

    def point(self):
        if self.buttons and self.chance.random() < 0.6:
            x, y, width, height = self.chance.choice(self.buttons).box
            return x + width * self.chance.uniform(0.2, 0.8), y + height * self.chance.uniform(0.2, 0.8)
        return self.chance.uniform(0, WIDTH), self.chance.uniform(0, HEIGHT)

    def look(self):
        self.buttons = [node for node in self.game.tree().walk()
                        if node.visible and ("Button" in node.cls or node.name.startswith("btn"))
                        and node.box[2] > 0 and node.box[3] > 0]

    def step(self):
        roll = self.chance.random()
        if roll < 0.55:
            x, y = self.point()
            self.game("down", x, y)
            self.wait(self.chance.choice([FRAME, 2 * FRAME, 0.3]))
            self.game("up", x, y)
        elif roll < 0.7:
            (x, y), (to_x, to_y) = self.point(), self.point()
            self.game("down", x, y)
            for share in (0.25, 0.5, 0.75, 1):
                self.wait(FRAME)
                self.game("move", x + (to_x - x) * share, y + (to_y - y) * share)
            self.game(self.chance.choice(["up", "up", "cancel"]), to_x, to_y)
        elif roll < 0.74:
            x, y = self.point()
            self.game("down", x, y)
            self.game("down", *self.point(), 2)
            self.wait(FRAME)
            self.game("up", x, y)
            self.game("up", *self.point(), 2)
        elif roll < 0.79:
            self.game("key", "back")
        elif roll < 0.82:
            self.game("background")
            self.wait(self.chance.choice([0.1, 2, 30]))
            self.game("foreground")
        elif roll < 0.92:
            callback = self.chance.choice(list(AD_ARGUMENTS))
            self.game("native", AD_CALLBACKS, callback, self.chance.choice(AD_KEYS), *AD_ARGUMENTS[callback])
        else:
            cls, method, first, second = self.chance.choice(MESSAGES)
            arguments = [first(self.chance)] + ([second(self.chance)] if second else [])
            self.game("native", cls, method, *arguments)
        self.wait(self.chance.choice([FRAME, 0.1, 0.5, 1.5]))

    def play(self, frames):
        while self.frames < frames:
            self.look()
            for _ in range(5):
                self.step()

    def still_answers(self):
        """Whether the back key, a tap or a drag still changes what is on screen, once the scene has come to rest.

        A guide waits for the one drag that its hand shows, so that drag comes first; drags between things on screen
        are tried too.
        """
        self.wait(10)
        resting = set()
        for _ in range(4):
            resting.add(signature(self.game.tree()))
            self.wait(0.5)
        probes = [("guide", *way) for way in self.guide_drags()]
        self.look()
        shown = [node.center for node in self.game.tree().walk()
                 if node.visible and node.image and 0 < node.box[2] < WIDTH and 0 < node.box[3] < HEIGHT]
        probes += ["back"] + [("tap", node.center) for node in self.buttons]
        # A guided drag goes from a tile to a neighbouring cell, or from an offered shape onto the board.
        steps = [(dx, dy) for distance in (110, 150) for dx, dy in ((distance, 0), (-distance, 0), (0, distance),
                                                                   (0, -distance))]
        drags = [("drag", (x, y), (x + dx, y + dy)) for x, y in shown for dx, dy in steps]
        drags += [("drag", self.chance.choice(shown), self.chance.choice(shown)) for _ in range(40 if shown else 0)]
        probes += self.chance.sample(drags, min(len(drags), 160))
        for probe in probes:
            if probe == "back":
                self.game("key", "back")
            elif probe[0] == "tap":
                self.game.tap(probe[1])
            elif probe[0] == "guide":
                self.follow(probe[1], probe[2])
            else:
                self.game.drag(probe[1], probe[2])
            self.wait(1)
            if signature(self.game.tree()) not in resting:
                return True
        return False

    def guide_drags(self):
        """The drag that a guide's hand shows, then the same drag backwards; none without a guide.

        The mark under the fingertip waits where the drag starts, slides along it, and jumps back once it has faded.
        """
        path = []
        for _ in range(round(GUIDE_WATCH_SECONDS / GUIDE_LOOK_SECONDS)):
            marks = [node for node in self.game.tree().walk()
                     if node.visible and (node.image == GUIDE_MARK_IMAGE or node.name == GUIDE_MARK_NAME)]
            if not marks:
                return []
            path.append(marks[-1].center)
            self.wait(GUIDE_LOOK_SECONDS)
        start, end = max(itertools.combinations(path, 2), key=lambda pair: math.dist(*pair))
        length = math.dist(start, end)
        if length < 1:
            return []
        slide = [(b[0] - a[0], b[1] - a[1]) for a, b in itertools.pairwise(path) if 0 < math.dist(a, b) < length / 2]
        if sum(dx * (end[0] - start[0]) + dy * (end[1] - start[1]) for dx, dy in slide) < 0:
            start, end = end, start
        return [(start, end), (end, start)]

    def follow(self, start, end):
        """Drags as a guide's hand does: a press held for a moment, then a steady slide."""
        self.game("down", *start)
        self.wait(GUIDE_PRESS_SECONDS)
        for step in range(1, GUIDE_SLIDE_FRAMES + 1):
            share = step / GUIDE_SLIDE_FRAMES
            self.game("move", start[0] + (end[0] - start[0]) * share, start[1] + (end[1] - start[1]) * share)
            self.wait(FRAME)
        self.game("up", *end)


def signature(tree):
    return frozenset((node.cls, node.name, node.text, node.image) for node in tree.walk() if node.visible)


def play(group, scene, argument, frames, seed, data):
    """Plays one scene of one group; gives a line that says what went wrong, or None."""
    chance = random.Random(f"{seed}-{group}-{scene}-{argument}")
    with Game(data, seed=seed) as game:
        game.start(group=group, g_guideOver=chance.random() < 0.5)
        game("scene", scene, argument)
        monkey = Monkey(game, chance)
        monkey.play(frames)
        answers = monkey.still_answers()
        status = game.close()
        faults = [line for line in game.stderr.splitlines() if "runtime error" in line or "Sanitizer" in line]
    if status != 0 or faults:
        return f"group {group} {scene}: exit {status}; {faults[:3]}"
    if not answers:
        return f"group {group} {scene} {argument}: touches and the back key no longer change anything"
    return None


def run(frames, seed, workers=4):
    """Splits `frames` over every group and scene. Gives the faults found."""
    cases = [(group, scene, argument) for group in GROUPS for scene, argument in SCENES]
    share = max(60, frames // len(cases))
    with tempfile.TemporaryDirectory() as folder, ThreadPoolExecutor(workers) as pool:
        jobs = [pool.submit(play, group, scene, argument, share, seed, Path(folder) / f"{index}")
                for index, (group, scene, argument) in enumerate(cases)]
        return [fault for job in jobs if (fault := job.result())]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--frames", type=int, default=20_000, help="frames in all, shared by the groups and scenes")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--workers", type=int, default=4)
    options = parser.parse_args()
    faults = run(options.frames, options.seed, options.workers)
    print("\n".join(faults) or f"{options.frames} frames played without a fault")
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
