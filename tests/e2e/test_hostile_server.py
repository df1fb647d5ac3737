"""The real program against a hostile server, start after start: replies and stored sets far past any real one, and
packs damaged in every way that a broken transfer or a careless publisher leaves them."""

import time

from bench.screens import MOST_RESIDENT_MB, resident_mb
from wall_steps import Wall, saved_progress, stored_progress

GROUP = 7
FIRST_PACK = 21
PACK_ARCHIVE = "parrot_pieces48.zip"
STARTS = 20
#: Timed for the record only: how long a start takes depends on the machine's other work, so it is a benchmark's
#: figure, while what makes a start slow, the size of what is stored, is checked below.
START_TIMINGS = 3
#: The two stores hold some 40 KB in a real game; merging every reply of these runs would keep megabytes.
MOST_STORED_MB = 1
#: The gateway's faults (gateway/hostile.py). Huge replies in one start and, in the next, replies of a size that the
#: game may take but each with entries of its own, which grow whatever set the game merges them into.
HUGE_REPLIES = ("server_config", "ecpm", "house_ad_list")
MANY_ENTRIES = ("ecpm", "house_ad_list")
DAMAGED_PACKS = ("huge_images", "truncated_images", "no_record", "empty_lock")
STORED = {"engine": "a value of the engine's store", "java": "a value of the Java store"}
STORED_IN_PLAY = "set while the huge replies came"


class Runs:
    """Starts the game against a hostile gateway, and keeps what each run did wrong for one list at the end, rather
    than stop at the first."""

    def __init__(self, launch, gateway):
        self.launch, self.gateway = launch, gateway
        self.problems = []
        self.asked = dict.fromkeys(HUGE_REPLIES, 0)

    def game(self, run, *options):
        """A run, not yet started, with the stand-in ad network, whose Java side brings the device id and with it the
        house ads."""
        self.gateway.reset()
        for endpoint in HUGE_REPLIES:
            self.gateway.override(endpoint, fault="many" if run % 2 == 0 and endpoint in MANY_ENTRIES else "huge")
        return self.launch("--local-services", "--services", self.gateway.url, *options)

    def end(self, game, run):
        peak = resident_mb(game)
        status = game.close()
        for endpoint in self.asked:
            self.asked[endpoint] += len(self.gateway.requests(endpoint))
        out_of_memory = game.stderr.count("OutOfMemoryError")
        stored_mb = sum(path.stat().st_size for path in (game.data / "engine.db", game.data / "java.store")
                        if path.exists()) / 1e6
        # Shown when the test fails, so that a failure later in the scenario still shows how each run went.
        print(f"run {run}: peak {peak:.0f} MB, exit status {status}, {out_of_memory} OutOfMemoryError, "
              f"{stored_mb:.2f} MB stored")
        if status != 0:
            self.problems.append(f"run {run}: exit status {status}")
        if out_of_memory:
            self.problems.append(f"run {run}: {out_of_memory} OutOfMemoryError in the output")
        if peak > MOST_RESIDENT_MB:
            self.problems.append(f"run {run}: a peak of {peak:.0f} MB, past the bench's {MOST_RESIDENT_MB} MB")
        if stored_mb > MOST_STORED_MB:
            self.problems.append(f"run {run}: {stored_mb:.1f} MB stored")


def press_damaged_pack(game, wall, gateway, fault):
    gateway.override("files", fault=fault, times=1)
    wall.press(FIRST_PACK)
    game.wait_for("btnWiFiTipClose", seconds=10)
    assert gateway.requests("files")[-1]["target"].endswith(PACK_ARCHIVE), "the fault went to another download"
    assert (wall.centered().state, wall.centered().mark) == ("opened", "download"), fault
    assert not (game.files / PACK_ARCHIVE.removesuffix(".zip")).exists(), fault
    game.tap("btnWiFiTipClose")
    game.wait_until(lambda: not game.find("btnWiFiTipClose"))


def test_a_hostile_server_exhausts_nothing_and_costs_nothing_stored(launch, gateway):
    runs = Runs(launch, gateway)
    game = runs.game(1)
    for store, value in STORED.items():
        game.set("hostile_kept", value, store=store)
    game.start(GROUP, g_guideOver=True, **stored_progress(opened=FIRST_PACK, finished=range(1, FIRST_PACK)))
    game.wait(5)
    game.set("hostile_kept_in_play", STORED_IN_PLAY, store="java")
    game.wait(1)
    runs.end(game, 1)
    for run in range(2, STARTS + 1):
        game = runs.game(run).start()
        game.wait(5)
        runs.end(game, run)
    assert all(count >= STARTS for count in runs.asked.values()), runs.asked

    # The first frame waits for the transfers under way, and the gateway takes a second to make its huge replies:
    # without them, the start shows what the game makes of all it has kept. Without the ad network, too, so that a
    # marked picture downloads at once rather than after a video.
    gateway.reset()
    timings = []
    for attempt in range(START_TIMINGS):
        if attempt:
            assert game.close() == 0
        game = launch("--services", gateway.url)
        began = time.perf_counter()
        game("start")
        timings.append(time.perf_counter() - began)
    print(f"after {STARTS} starts, starts of {', '.join(f'{seconds:.2f}' for seconds in timings)} s")
    wall = Wall(game).arrive()
    assert wall.scroll_to(FIRST_PACK).mark == "download"
    for fault in DAMAGED_PACKS:
        press_damaged_pack(game, wall, gateway, fault)
    wall.press(FIRST_PACK)
    game.wait_until(lambda: wall.centered().mark is None)
    assert wall.centered().node.find(image="parrot_lock.webp")
    wall.play(FIRST_PACK)
    assert game.missing_assets() == []
    runs.end(game, STARTS + 1)

    game = runs.game(STARTS + 2).start()
    kept = {store: game.get("hostile_kept", store=store) for store in STORED}
    assert (kept, game.get("hostile_kept_in_play", store="java")) == (STORED, STORED_IN_PLAY)
    assert saved_progress(game)["_openedJigsawCnt"] == FIRST_PACK
    runs.end(game, STARTS + 2)
    assert runs.problems == []
