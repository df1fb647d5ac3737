"""A new player's whole road, on the real program with the local services: from the first start to the reports."""

import json

from blocks_bot import BlocksBot
from jigsaw_bot import open_jigsaw
from sliding_bot import SlidingBot
from wall_steps import PROGRESS_KEY, Wall, saved_progress

#: A seed whose install is drawn into the first group that plays the wall.
SEED = 3
GROUP = 7
CONSENT_PROMPT = "TorvanePrivacyPromptLayer"
FIRST_PACK = 21
MOST_BLOCK_GAMES = 6
LEVEL_REPORT_SHAPE = (30, 24)
RETENTION_REPORT_LENGTH = 76


def start(launch, gateway, **stored):
    """A run whose stand-in ad network and gateway the test can see, in a country that asks for consent."""
    return launch("--local-services", "--services", gateway.url, "--country", "DE", seed=SEED).start(**stored)


def accept_consent(game):
    """In the first run the prompt comes at every load of the wall, also after accepting, 2 s after the load."""
    game.wait_for(cls=CONSENT_PROMPT, seconds=3)
    game.tap("btnPrivacyConfirm")
    game.wait_until(lambda: not game.find(cls=CONSENT_PROMPT), seconds=2)


def finish_first_picture(game):
    """Follows the wall's hint into the sliding guide, and solves the picture."""
    wall = Wall(game).arrive()
    assert wall.frame(1).has_hint
    wall.play(1)
    bot = SlidingBot(game).arrive()
    assert bot.in_guide()
    bot.follow_guide()
    bot.solve()
    assert bot.won() and "jigsawOver.mp3" in game.sounds()
    bot.back()

    wall = Wall(game).arrive()
    accept_consent(game)
    game.wait_until(lambda: wall.frame(1).state == "finished" and wall.advises_blocks(), seconds=5)
    return wall


def close_interstitial(game, seconds=2):
    """Closes the stand-in's interstitial if one comes up. Gives whether one did."""
    try:
        game.wait_for("btnAdClose", seconds=seconds)
    except AssertionError:
        return False
    game.tap("btnAdClose")
    game.wait_until(lambda: not game.find("btnAdClose"), seconds=2)
    return True


def watch_video(game):
    game.wait_for(text="Reward earned. Close to collect it.", seconds=10)
    game.tap("btnAdClose")
    game.wait_until(lambda: not game.find("btnAdClose"), seconds=2)


def play_block_games(game, wall):
    """Goes through the block guide, and plays on until pieces have flown to the wall and an interstitial has come."""
    wall.play_blocks()
    bot = BlocksBot(game)
    game.wait_for("spFinger", seconds=3)
    bot.follow_guide()
    landed = interstitial = False
    for _ in range(MOST_BLOCK_GAMES):
        before = saved_progress(game)["_jigsawPiecesLeft"]
        bot.play_to_the_end(careful_moves=80)
        game.wait_for("lbCurScoreO", seconds=5)
        game.wait_for(cls="CJigsawMapLayer", seconds=15)
        if not landed and (won := saved_progress(game)["_jigsawPiecesLeft"] - before):
            watch_pieces_land(game, wall, before, won)
            landed = True
        # The interstitial comes over the prompt.
        interstitial |= close_interstitial(game)
        accept_consent(game)
        if landed and interstitial:
            return
        wall.arrive().play_blocks()
        game.wait(0.4)
    raise AssertionError(f"in {MOST_BLOCK_GAMES} block games, pieces won: {landed}, interstitial: {interstitial}")


def watch_pieces_land(game, wall, before, won):
    """The pieces fly one by one onto the next locked picture, which counts them as they land, or opens."""
    number = min(number for number, frame in wall.frames().items() if frame.state == "locked")
    counts = []
    for _ in range(40):
        progress = wall.frame(number).progress
        counts.append(progress and int(progress.split("/")[0]))
        game.wait(0.05)
    wall.wait_for_input()
    *landed, last = dict.fromkeys(counts)
    landed += [last] if last is not None else []
    assert landed == list(range(before, before + len(landed))), counts
    assert last is None or last == before + won, counts


def check_reports(gateway):
    endpoints = {request["endpoint"] for request in gateway.requests()}
    assert {"server_config", "server_date", "attribution_report", "ecpm", "house_ad_list", "files"} <= endpoints

    retention = [report["i"] for request in gateway.requests("retention_report") for report in request["data"]]
    assert retention and all(len(report) == RETENTION_REPORT_LENGTH and report[75] == GROUP for report in retention)
    levels = [report for request in gateway.requests("level_report") for report in request["data"]]
    assert all((len(report["f"]), len(report["g"])) == LEVEL_REPORT_SHAPE for report in levels)
    # A level is its number in the block game, and minus the picture's otherwise; each begins (1) and finishes (2).
    finished = {report["f"][0] for report in levels if report["f"][3] == 2}
    assert {-1, 1, 2, 3, -FIRST_PACK} <= finished
    assert gateway.requests("usage_sync")


def test_a_new_player_goes_the_whole_road(launch, gateway):
    game = start(launch, gateway)
    assert game.get("user_group") == GROUP, f"seed {SEED} now draws another group"
    accept_consent(game)
    assert game.wait_for("btnAdBanner")

    wall = finish_first_picture(game)
    play_block_games(game, wall)

    # No flow leads to the jigsaw; past the guides, it comes without one.
    bot = open_jigsaw(game, 1)
    assert not bot.is_directed()
    bot.solve()
    progress = saved_progress(game)
    assert progress["_finishedJigsawDic"]["1"] == 1
    assert game.missing_assets() == [], "on the first day"
    assert game.close() == 0

    # Twenty pictures later, the game fetches the list of those that come as downloads, for the next start.
    finished = {str(number): 1 for number in range(1, FIRST_PACK)}
    progress |= {"_openedJigsawCnt": FIRST_PACK, "_finishedJigsawDic": finished, "_everFinishedJigsawDic": finished}
    with start(launch, gateway, **{PROGRESS_KEY: json.dumps(progress)}) as game:
        Wall(game).arrive()
        assert not game.find(cls=CONSENT_PROMPT), "consent is asked for once"
    assert (game.files / "list-online.json").exists()

    game = start(launch, gateway)
    wall = Wall(game).arrive()
    assert (wall.centered().number, wall.centered().mark) == (FIRST_PACK, "download")
    wall.press(FIRST_PACK)
    watch_video(game)
    game.wait_until(lambda: wall.centered().mark is None, seconds=5)
    assert wall.centered().node.find(image="parrot_lock.webp")
    wall.play(FIRST_PACK)
    SlidingBot(game).arrive().solve()
    assert game.missing_assets() == [], "after the download"
    assert game.close() == 0
    print([line for line in game.stderr.splitlines() if "rror" in line or "fail" in line])

    check_reports(gateway)
