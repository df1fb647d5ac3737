#!/usr/bin/python3
"""Frame times, draw calls, start-up, scene changes, memory and leaks of the real program, as a table.

    tools/build program && bench/screens.py [--rounds 200] [--frames 240]

Every screen is played at 640 x 1136 on the software renderer: each frame is drawn by ["frames", 1], most of them
while a finger moves, so that the figures are those of the screen in play. It takes a few minutes.
"""

import argparse
import json
import statistics
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
sys.path[:0] = [str(ROOT / "tests" / "e2e"), str(ROOT)]

from blocks_bot import BlocksBot, saved_game  # noqa: E402
from driver import Game  # noqa: E402
from gateway.client import Gateway  # noqa: E402
from jigsaw_bot import home_of, open_jigsaw  # noqa: E402
from sliding_bot import open_level, solution  # noqa: E402
from test_ads import until_installed  # noqa: E402
from wall_steps import PROGRESS_KEY, Wall  # noqa: E402

GROUP = 7
OPENED = 6
#: Not won by the other screens, so that each round plays on the same board.
ROUND_LEVEL = 5
MOST_DRAW_CALLS, MOST_JIGSAW_DRAW_CALLS = 30, 60
LONGEST_MEDIAN_MS, LONGEST_P99_MS = 8, 16.7
LONGEST_FIRST_FRAME_S, LONGEST_SCENE_CHANGE_MS, MOST_RESIDENT_MB = 1, 100, 360
LONGEST_FRAME_MS = 16.7
#: The screens whose first open in a run is measured beside their later ones, each in fresh runs.
FIRST_OPENS = [("sliding", "gameMainLayer7.ccbi", {"level": 2}), ("blocks", "gameLayer3D.ccbi", None),
               ("jigsaw", "jigsawGameLayer.ccbi", {"playLvl": 2})]
FRESH_RUNS, LATER_OPENS = 3, 2
#: How long the player looks at the wall before choosing, in seconds of game time.
WALL_SECONDS = 2
PROGRESS = {PROGRESS_KEY: json.dumps({
    "ver": "1.1", "_openedJigsawCnt": OPENED, "_jigsawPiecesLeft": 0, "_finishedJigsawDic": {"1": 1, "3": 1},
    "_everFinishedJigsawDic": {"1": 1, "3": 1}, "_lvlsPlaying": {"level_othl8_normal": 5}, "_openModeIdxDic": {"0": 1},
})}
#: Blocks at the bottom and a big square on offer that fits nowhere else: one drop ends the game.
LAST_MOVE = saved_game(["", "", "..#..#", "", "", "..#..#"], [0, 7], coins=2, score=40)


class Recorder:
    """Draws frames one at a time and keeps each one's figures."""

    def __init__(self, game):
        self.game = game
        self.frames = []

    def draw(self, count=1):
        for _ in range(count):
            self.frames.append(self.game("frames", 1))

    def drag(self, start, end, steps):
        """A finger from one point to another, a frame a step."""
        (x, y), (to_x, to_y) = start, end
        self.game("down", x, y)
        for step in range(1, steps + 1):
            self.draw()
            self.game("move", x + (to_x - x) * step / steps, y + (to_y - y) * step / steps)
        self.draw()
        self.game("up", to_x, to_y)
        self.draw()

    def row(self, name, bound):
        times = sorted(frame["median_ms"] for frame in self.frames)
        draw_calls = max(frame["draw_calls"] for frame in self.frames)
        median, p99 = statistics.median(times), times[(len(times) * 99 - 1) // 100]
        passed = median <= LONGEST_MEDIAN_MS and p99 < LONGEST_P99_MS and draw_calls <= bound
        return [name, len(times), f"{median:.2f}", f"{p99:.2f}", f"{times[-1]:.2f}", f"{draw_calls} / {bound}",
                "yes" if passed else "NO"]


def launch(data, *options, **stored):
    game = Game(data, *options)
    game.start(GROUP, g_guideOver=True, **PROGRESS, **stored)
    return game


def settle(game, recorder):
    """Lets the screen come in, then warms the renderer up with frames that are not counted."""
    game.wait(1)
    game("frames", 30)
    return recorder


def wall_screen(game, frames):
    game("scene", "jigsawMapLayer.ccbi", None)
    wall = Wall(game).arrive()
    recorder = settle(game, Recorder(game))
    while len(recorder.frames) < frames:
        for way in (-1, 1):
            recorder.drag((320 + way * 200, 330), (320 - way * 200, 330), steps=30)
            recorder.draw(10)
    assert wall.frames()
    return recorder


def fly_in_screen(game, frames):
    Wall(game).reopen(type="unlock", pieces=9, x=190, y=240)
    recorder = Recorder(game)
    recorder.draw(frames)
    return recorder


def consent_screen(data, frames):
    game = launch(data, "--country", "DE")
    game.wait_for(cls="TorvanePrivacyPromptLayer", seconds=3)
    recorder = settle(game, Recorder(game))
    recorder.draw(frames)
    game.close()
    return recorder


def sliding_screen(game, frames):
    bot = open_level(game, 2)
    recorder = settle(game, Recorder(game))
    drags = solution(bot.board(), bot.floor())
    for source, target in drags:
        if len(recorder.frames) >= frames:
            break
        recorder.drag(bot.point(source), bot.point(target), steps=4 + 4 * (abs(source[0] - target[0]) + abs(source[1] - target[1])))
        recorder.draw(4)
    return recorder


def sliding_won_screen(game, frames):
    bot = open_level(game, 4)
    for drag in solution(bot.board(), bot.floor()):
        bot.slide(*drag)
    assert bot.won()
    recorder = Recorder(game)
    recorder.draw(frames)
    return recorder


def blocks_screen(game, frames):
    game("scene", "gameLayer3D.ccbi", None)
    game.wait_for(cls="CVossaGameLayer3D")
    recorder = settle(game, Recorder(game))
    bot = BlocksBot(game)
    while len(recorder.frames) < frames and (moves := bot.look().moves()):
        slot, corner = moves[len(recorder.frames) % len(moves)]
        tree = game.tree()
        grip = bot._grips(tree)[slot].center
        game("down", *grip)
        recorder.draw(9)
        # The shape is lifted above the finger: aim its top left block at the corner's cell.
        held = max(game.find_all(cls="CVossaShape3D"), key=lambda node: node.box[2])
        block = min(held.children, key=lambda node: (node.center[0], -node.center[1])) if held.children else held
        left, bottom, width, height = tree.find("lyBoard1Top").box
        target = left + (corner[0] + 0.5) * width / 8, bottom + height - (corner[1] + 0.5) * height / 8
        end = grip[0] + target[0] - block.center[0], grip[1] + target[1] - block.center[1]
        for step in range(1, 21):
            game("move", grip[0] + (end[0] - grip[0]) * step / 20, grip[1] + (end[1] - grip[1]) * step / 20)
            recorder.draw()
        game("up", *end)
        recorder.draw(60)
    return recorder


def blocks_over_screen(data, frames):
    game = launch(data, block_gamesave_blockothl8_modenormal=LAST_MOVE)
    game("scene", "gameLayer3D.ccbi", None)
    game.wait_for(cls="CVossaGameLayer3D")
    game.wait(0.5)
    BlocksBot(game).drop(0, (0, 0), 0.1)
    recorder = Recorder(game)
    recorder.draw(frames)
    game.close()
    return recorder


def jigsaw_screen(game, frames):
    bot = open_jigsaw(game, 2)
    recorder = settle(game, Recorder(game))
    for piece in bot.tray():
        if len(recorder.frames) >= frames:
            break
        x, y = bot.scroll_to(piece)
        column, row = home_of(piece)
        recorder.drag((x, y), bot.point((5 - column, 7 - row)), steps=24)
        recorder.draw(6)
    return recorder


def jigsaw_loose_screen(game, frames):
    """Every piece on the board, each in its own group and away from its home: the most groups to draw."""
    bot = open_jigsaw(game, 5)
    for piece in bot.tray():
        column, row = home_of(piece)
        bot.take(piece, (5 - column, 7 - row))
    recorder = settle(game, Recorder(game))
    while len(recorder.frames) < frames:
        for start, end in [((2, 2), (3, 5)), ((3, 5), (2, 2))]:
            recorder.drag(bot.point(start), bot.point(end), steps=30)
            recorder.draw(10)
    return recorder


def jigsaw_won_screen(game, frames):
    bot = open_jigsaw(game, 4)
    bot.solve()
    recorder = Recorder(game)
    recorder.draw(frames)
    return recorder


def house_ad_screen(data, frames):
    with Gateway() as gateway:
        game = launch(data, "--local-services", "--services", gateway.url)
        game.wait(1)
        until_installed(game)
        game("scene", "gameMainLayer7.ccbi", {"level": 2})
        game.wait(1)
        game.tap("btnBackJigsaw")
        game.wait_for(cls="MoskInterstitialAdLayer", seconds=10)
        recorder = settle(game, Recorder(game))
        recorder.draw(frames)
        game.close()
    return recorder


def resident_mb(game):
    """The peak resident size of the whole program, virtual machine and all."""
    status = Path(f"/proc/{game.process.pid}/status").read_text()
    return int(next(line.split()[1] for line in status.splitlines() if line.startswith("VmHWM"))) / 1024


def first_frame_seconds(folder, checks_build=False):
    """From the launch to the end of the first frame; with `checks_build`, `./run` first sees that the build is fresh."""
    begin = time.perf_counter()
    game = Game(folder / "first", environment={"NO_BUILD": ""} if checks_build else None)
    game("start")
    elapsed = time.perf_counter() - begin
    game.close()
    return elapsed


def scene_changes(game):
    """The real time from asking for a scene to the end of its first drawn frame, by change."""
    changes = [("wall", "jigsawMapLayer.ccbi", None), ("sliding", "gameMainLayer7.ccbi", {"level": 2}),
               ("wall", "jigsawMapLayer.ccbi", None), ("blocks", "gameLayer3D.ccbi", None),
               ("wall", "jigsawMapLayer.ccbi", None), ("jigsaw", "jigsawGameLayer.ccbi", {"playLvl": 2})]
    times, previous = {}, "wall"
    game("scene", *changes[0][1:])
    game.wait(1)
    for name, layout, argument in changes[1:] * 3:
        begin = time.perf_counter()
        game("scene", layout, argument)
        game("frames", 1)
        elapsed = (time.perf_counter() - begin) * 1000
        times[f"{previous} to {name}"] = max(times.get(f"{previous} to {name}", 0), elapsed)
        previous = name
        game.wait(1)
    return times


def first_second(game):
    """The longest of the next 60 frames, each drawn on its own."""
    return max(game("frames", 1)["median_ms"] for _ in range(60))


def timed_open(game, layout, argument):
    """The real time from a scene command to the end of its first drawn frame, and the longest frame of the second
    that begins with that frame."""
    begin = time.perf_counter()
    game("scene", layout, argument)
    first = game("frames", 1)["median_ms"]
    elapsed = (time.perf_counter() - begin) * 1000
    return elapsed, max(first, max(game("frames", 1)["median_ms"] for _ in range(59)))


def first_opens(folder):
    """Per screen, in fresh runs: its first open after the wall has been looked at, and its later opens, each by
    `timed_open`; and the longest frame of the wall's first second after the start."""
    opens, wall_frames = {}, []
    for name, layout, argument in FIRST_OPENS:
        first, later = [], []
        for attempt in range(FRESH_RUNS):
            game = launch(folder / f"{name}{attempt}")
            wall_frames.append(first_second(game))
            for number in range(1 + LATER_OPENS):
                game.wait(WALL_SECONDS)
                (later if number else first).append(timed_open(game, layout, argument))
                game.wait(1)
                game("scene", "jigsawMapLayer.ccbi", None)
            game.close()
        opens[name] = first, later
    return opens, max(wall_frames)


def changes_by_touch(game):
    """The real time of the frame in which a touch replaces the scene, and the longest frame on the way, by change.

    Script mode finishes background loads before each frame, so the longest frame also holds the decoding of what a
    scene preloads while its way in is animated; in a window that decoding runs beside the frames."""
    def change(name, press, arrived):
        press()
        frames = []
        while not arrived() and len(frames) < 300:
            begin = time.perf_counter()
            game("frames", 1)
            frames.append((time.perf_counter() - begin) * 1000)
        assert arrived(), name
        return name, frames[-1], max(frames)

    def touch(target):
        """A tap whose frames are all counted."""
        point = target.center
        return lambda: (game("down", *point), game("frames", 2), game("up", *point))

    def found(cls):
        return lambda: game.find(cls=cls)

    game("scene", "jigsawMapLayer.ccbi", None)
    start = Wall(game).arrive().scroll_to(2).node.find("btnStartJigsaw")
    results = [change("wall to sliding, by its picture", touch(start), found("ppPuzzleMain"))]
    game.wait(1)
    results.append(change("sliding to wall, by its button", touch(game.find("btnBackJigsaw")), found("CJigsawMapLayer")))
    Wall(game).arrive()
    results.append(change("wall to blocks, by its button", touch(game.find("btnPlayBlock")), found("CVossaGameLayer3D")))
    game.wait(1)
    results.append(change("blocks to wall, by its button", touch(game.find("btnBackMapLayer")), found("CJigsawMapLayer")))
    return results


def rounds(game, count):
    """Wall, sliding, wall, blocks, over and over. Gives the live objects and texture bytes on the wall, by round."""
    figures = []
    for number in range(1, count + 1):
        game("scene", "jigsawMapLayer.ccbi", None)
        game.wait(0.8)
        figures.append(game("frames", 1))
        bot = open_level(game, ROUND_LEVEL)
        # There and back, so that no round comes nearer to winning the picture than the first.
        for source, target in solution(bot.board(), bot.floor())[:1]:
            bot.slide(source, target)
            bot.slide(target, source)
        bot.back()
        game.wait(0.8)
        game("scene", "gameLayer3D.ccbi", None)
        game.wait(0.5)
        blocks = BlocksBot(game)
        if moves := blocks.look().moves():
            blocks.drop(*moves[0])
        game.wait(0.2)
    return figures


def print_table(header, rows):
    widths = [max(len(str(row[column])) for row in [header, *rows]) for column in range(len(header))]
    for index, row in enumerate([header, *rows]):
        print("| " + " | ".join(str(cell).ljust(width) for cell, width in zip(row, widths)) + " |")
        if index == 0:
            print("|" + "|".join("-" * (width + 2) for width in widths) + "|")


def main():
    options = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    options.add_argument("--rounds", type=int, default=200)
    options.add_argument("--frames", type=int, default=240, help="frames drawn on each screen")
    options.add_argument("--first-opens", action="store_true", help="only the first opens and their later ones")
    arguments = options.parse_args()
    frames = arguments.frames
    if arguments.first_opens:
        with tempfile.TemporaryDirectory() as folder:
            return print_first_opens(*first_opens(Path(folder)))

    with tempfile.TemporaryDirectory() as folder:
        folder = Path(folder)
        game = launch(folder / "play")
        rows, peaks = [], []
        for name, play, bound in [
            ("wall, scrolled", wall_screen, MOST_DRAW_CALLS),
            ("wall, pieces flying in", fly_in_screen, MOST_DRAW_CALLS),
            ("sliding, in play", sliding_screen, MOST_DRAW_CALLS),
            ("sliding, won", sliding_won_screen, MOST_DRAW_CALLS),
            ("blocks, in play", blocks_screen, MOST_DRAW_CALLS),
            ("jigsaw, pieces taken", jigsaw_screen, MOST_JIGSAW_DRAW_CALLS),
            ("jigsaw, 48 loose pieces", jigsaw_loose_screen, MOST_JIGSAW_DRAW_CALLS),
            ("jigsaw, won", jigsaw_won_screen, MOST_JIGSAW_DRAW_CALLS),
        ]:
            rows.append(play(game, frames).row(name, bound))
            peaks.append(resident_mb(game))
        for name, play, data in [("consent prompt", consent_screen, "consent"),
                                 ("blocks, game over", blocks_over_screen, "over"),
                                 ("house ad", house_ad_screen, "house")]:
            rows.append(play(folder / data, frames).row(name, MOST_DRAW_CALLS))

        changes = scene_changes(game)
        touched = changes_by_touch(game)
        peaks.append(resident_mb(game))
        figures = rounds(game, arguments.rounds)
        peaks.append(resident_mb(game))
        game.close()
        opens, wall_first_second = first_opens(folder)
        first_frame = min(first_frame_seconds(folder / str(attempt)) for attempt in range(3))
        checked_first_frame = min(first_frame_seconds(folder / f"checked{attempt}", True) for attempt in range(3))

    print("Screens at 640 x 1136, software renderer; times in ms per frame\n")
    print_table(["screen", "frames", "median", "p99", "worst", "draw calls", "within bounds"], rows)
    print()
    second, last = figures[min(1, len(figures) - 1)], figures[-1]
    print_table(["figure", "measured", "bound", "within"], [
        *[[f"first frame after ./run --script{label}", f"{seconds:.2f} s", f"{LONGEST_FIRST_FRAME_S} s",
           "yes" if seconds <= LONGEST_FIRST_FRAME_S else "NO"]
          for label, seconds in [("", first_frame), (", with its build check", checked_first_frame)]],
        *[[f"scene command, {change}", f"{ms:.0f} ms", f"{LONGEST_SCENE_CHANGE_MS} ms",
           "yes" if ms <= LONGEST_SCENE_CHANGE_MS else "NO"] for change, ms in changes.items()],
        *[[f"{change} (longest frame on the way)", f"{ms:.0f} ms ({longest:.0f} ms)", f"{LONGEST_SCENE_CHANGE_MS} ms",
           "yes" if max(ms, longest) <= LONGEST_SCENE_CHANGE_MS else "NO"] for change, ms, longest in touched],
        ["peak resident size with the JVM", f"{max(peaks):.0f} MB", f"{MOST_RESIDENT_MB} MB",
         "yes" if max(peaks) <= MOST_RESIDENT_MB else "NO"],
        [f"live objects, round 2 / round {len(figures)}", f"{second['live_objects']} / {last['live_objects']}",
         "equal", "yes" if last["live_objects"] <= second["live_objects"] else "NO"],
        [f"texture bytes, round 2 / round {len(figures)}", f"{second['texture_bytes']} / {last['texture_bytes']}",
         "equal", "yes" if last["texture_bytes"] <= second["texture_bytes"] else "NO"],
    ])
    print()
    print_first_opens(opens, wall_first_second)


def print_first_opens(opens, wall_first_second):
    print(f"First opens in a run, after {WALL_SECONDS} s on the wall, beside later opens ({FRESH_RUNS} fresh runs, "
          f"{LATER_OPENS} later opens in each): scene command and first frame, medians; the longest frame of each "
          "one's first second\n")
    rows = [["wall, at the start", "", "", "", f"{wall_first_second:.1f} ms", f"{LONGEST_FRAME_MS} ms",
             "yes" if wall_first_second <= LONGEST_FRAME_MS else "NO"]]
    for name, (first, later) in opens.items():
        first_ms, later_ms = (statistics.median(ms for ms, _ in each) for each in (first, later))
        longest = max(frame for _, frame in first + later)
        rows.append([name, f"{first_ms:.0f} ms", f"{later_ms:.0f} ms", "yes" if first_ms <= later_ms else "NO",
                     f"{max(frame for _, frame in first):.1f} / {max(frame for _, frame in later):.1f} ms",
                     f"{LONGEST_FRAME_MS} ms", "yes" if longest <= LONGEST_FRAME_MS else "NO"])
    print_table(["screen", "first open", "later opens", "first within later", "longest frame, first / later",
                 "bound", "within"], rows)


if __name__ == "__main__":
    main()
