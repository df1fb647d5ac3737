"""Ads in the real program. Without --local-services the test itself plays the networks, through the natives."""

import io
import json
import random
import re
import shutil
import time
import zipfile

import pytest
from PIL import Image

from driver import ROOT, START_TIME
from gateway.client import Gateway
from sliding_bot import SlidingBot
from wall_steps import PROGRESS_KEY, Wall, stored_progress

CALLBACKS = "com/facebook/appevents/a/AdJniHelper"
AD_CLASS = "com/facebook/appevents/a/AdUtils"
CONFIG = json.loads((ROOT / "assets/sdk/ad.json").read_text())["ad"]
FIRST, SECOND, THIRD = "admob_interstitial_high", "facebook_interstitial", "admob_interstitial_low"
BIDDER = "bid_interstitial"
SLIDING_GROUP = 7
RESUME_GAP = CONFIG["interstitials"]["pages"]["Back"]["ctrl"]["msg"]


class Networks:
    """The Java side of the ads, played by hand."""

    def __init__(self, game):
        self.game = game

    def tell(self, callback, *arguments):
        self.game("native", CALLBACKS, callback, *arguments)

    def loaded(self, key):
        self.tell("nativeOnAdLoaded", key)

    def failed(self, key):
        self.tell("nativeOnAdLoadError", key, False, "no fill")

    def calls(self, about=""):
        """What the library has asked since the last time, about the keys that hold that word."""
        return [(entry["java"], *entry["args"]) for entry in self.game.log()
                if entry.get("class") == AD_CLASS and about in str(entry["args"])]

    def shown_on_return(self):
        """Sends the game to the background and back, and gives the keys that it then shows."""
        self.game("background")
        self.game("foreground")
        self.game.wait(0.4)
        return [key for method, key in self.calls("interstitial") if method == "show"]


@pytest.fixture
def networks(launch):
    """Of a game that has just started, and that prices the first interstitial at 8."""
    game = launch().start(SLIDING_GROUP, awu_2oi2_ci1="US", awu_2oi2_sc2=json.dumps({FIRST: 8}))
    game.log()
    return Networks(game)


def past_the_ad_free_levels(**progress):
    stored = json.loads(stored_progress(**progress)[PROGRESS_KEY])
    return {PROGRESS_KEY: json.dumps({**stored, "_lvlsPlaying": {"level_othl8_normal": 9}})}


def test_start_up_follows_the_configuration(launch):
    calls = Networks(launch().start(SLIDING_GROUP)).calls()
    assert calls[:12] == [
        ("initPlatformAdpters", 0, "admob-app-id"),
        ("initPlatformAdpters", 1, "facebook-app-id"),
        ("initPlatformAdpters", 5, "unity-app-id", "unity_interstitial,unity_video"),
        ("init", "admob_banner", "admob_banner", 400),
        ("init", "facebook_banner", "facebook_banner", 401),
        ("preload", "admob_banner"),
        ("init", FIRST, FIRST, 100),
        ("init", THIRD, THIRD, 100),
        ("init", SECOND, SECOND, 101),
        ("init", "unity_interstitial", "unity_interstitial", 105),
        ("init", BIDDER, BIDDER, 109),
        ("preload", FIRST),
    ]
    assert [call[3] for call in calls[12:] if call[0] == "init"] == [300, 301, 305, 309]


def test_the_waterfall_moves_on_after_an_error_and_after_silence(networks):
    networks.failed(FIRST)
    assert networks.calls("interstitial") == [("preload", SECOND)]
    networks.game.wait(44.9)
    assert networks.calls("interstitial") == []
    networks.game.wait(0.2)
    assert networks.calls("interstitial") == [("preload", THIRD)]
    networks.loaded(THIRD)
    assert networks.shown_on_return() == [THIRD]


def test_an_ad_expires_after_an_hour_and_its_successor_shows(networks):
    networks.loaded(FIRST)
    networks.game("clock", START_TIME + 3600)
    assert networks.shown_on_return() == []
    networks.loaded(FIRST)
    assert networks.shown_on_return() == [FIRST]


@pytest.mark.parametrize("price, wins", [(8.5, True), (8, False), (7.5, False)], ids=["won", "tied", "lost"])
def test_an_auction(networks, price, wins):
    networks.loaded(FIRST)
    networks.tell("nativeCallbackOnPriceReady", BIDDER, price)
    expected = [("bidNotifyWin", BIDDER), ("preload", BIDDER)] if wins else [("bidNotifyLoss", BIDDER)]
    assert networks.calls() == expected
    if wins:
        networks.loaded(BIDDER)
    assert networks.shown_on_return() == [BIDDER if wins else FIRST]


def test_the_resume_ad_skips_an_ads_own_pause_and_keeps_its_gap(networks):
    networks.loaded(FIRST)
    networks.tell("nativeOnPauseGameByAd")
    assert networks.shown_on_return() == []
    assert networks.shown_on_return() == [FIRST]
    networks.tell("nativeOnAdShow", FIRST)
    assert networks.shown_on_return() == [], "it is still up"
    networks.tell("nativeOnAdClosed", FIRST)
    networks.loaded(FIRST)
    networks.game.wait(RESUME_GAP - 1)
    assert networks.shown_on_return() == []
    networks.game.wait(1)
    assert networks.shown_on_return() == [FIRST]


def test_the_launch_ad_waits_for_the_second_day(launch):
    for day, shown in enumerate((False, True)):
        with launch("--local-services", clock=START_TIME + day * 86400) as game:
            game.start(SLIDING_GROUP, **past_the_ad_free_levels()).wait(3)
            assert bool(game.find("btnAdClose")) == shown
            if shown:
                game("key", "back")
                game.wait(0.1)
                assert not game.find("btnAdClose")


def test_banners_rotate(networks):
    networks.game.wait(3)
    networks.loaded("admob_banner")
    networks.game.wait(CONFIG["global"]["bci"] - 0.1)
    assert networks.calls("banner") == [("showBanner", "admob_banner")]
    networks.game.wait(0.2)
    networks.failed("admob_banner")
    networks.loaded("facebook_banner")
    assert networks.calls("banner") == [
        ("preload", "admob_banner"), ("preload", "facebook_banner"),
        ("hideBanner", "admob_banner"), ("showBanner", "facebook_banner"),
    ]


def test_a_rewarded_video_unlocks_picture_7(launch):
    game = launch("--local-services").start(SLIDING_GROUP, **stored_progress(opened=7, finished=range(1, 7)))
    wall = Wall(game).arrive()
    game.wait_for("btnAdBanner")
    assert wall.scroll_to(7).mark == "video"
    wall.press(7)
    game.wait_for(text="Reward in 5 s")
    game.wait_for(text="Reward earned. Close to collect it.")
    game.tap("btnAdClose")
    game.wait(1)
    assert wall.frame(7).mark is None
    wall.play(7)
    assert game.missing_assets() == [] and "error" not in game.stderr


def test_a_house_ad_from_its_list_to_its_close(launch, gateway):
    game = launch("--local-services", "--services", gateway.url)
    game.start(SLIDING_GROUP, g_guideOver=True, **past_the_ad_free_levels(opened=2, finished=[1]))
    Wall(game).arrive().play(2)
    until_installed(game)
    assert sorted(file.parent.name for file in game.files.glob("houseAds/*/MoskInterstitialAd.ccbi")) == ["cometCourier", "pebblePond"]
    SlidingBot(game).arrive().back()

    game.wait_for(image="cometCourier_hero.png")
    game.wait(1)
    assert not game.find("btnAdBanner")
    game.tap(game.find(image="pebblePond_adIcon_face.png"))
    game.wait_for(image="pebblePond_hero.png")
    game.wait(1)
    game.tap("btnDownload")
    game.tap("btnClose")
    game.wait(0.5)

    assert game.find("btnAdBanner") and not game.find(cls="MoskInterstitialAdLayer")
    reports = [(report["data"]["cmd"], report["data"]["adsId"]) for report in gateway.requests("house_ad_report")]
    assert reports == [("Impressions", "101"), ("Impressions", "102"), ("Click", "102")]
    assert [click["fields"]["pn"] for click in gateway.requests("house_ad_tracking")] == ["com.torvane.pebblepond"]
    assert game.java_calls("showMarketForTorvane") == [["com.torvane.pebblepond"]]
    assert game.missing_assets() == [] and "error" not in game.stderr


def house_ad_after_a_sliding_puzzle(launch, broken_comet_gateway, layout_change):
    """Serves the first house ad with that change to its screen, plays a puzzle and goes back, which brings that ad."""
    def change(files):
        files[SCREEN] = layout_change(files[SCREEN].decode()).encode()

    gateway = broken_comet_gateway(change)
    return comet_after_a_sliding_puzzle(launch, gateway), gateway


def test_a_house_ads_close_picture_is_its_close_button(launch, broken_comet_gateway):
    def close_as_picture(layout):
        button = next(line for line in layout.splitlines() if "@btnClose" in line)
        return layout.replace(button, button.replace("button", "sprite").replace(" tap=onCloseClick", ""))

    game, _ = house_ad_after_a_sliding_puzzle(launch, broken_comet_gateway, close_as_picture)
    game.wait_for(image="cometCourier_hero.png")
    game.wait(1)
    screen = game.find(cls="MoskInterstitialAdLayer")
    assert not screen.find_all(cls="ControlButton", name="btnClose"), "no button of our own over the picture"
    game.tap(screen.find("btnClose", cls="Sprite"))
    game.wait(1)
    assert not game.find(cls="MoskInterstitialAdLayer") and game.find("btnAdBanner")
    assert "wrong kind" not in game.stderr


def test_a_house_ad_drawn_flat_is_refused(launch, broken_comet_gateway):
    game, gateway = house_ad_after_a_sliding_puzzle(launch, broken_comet_gateway,
                                                    lambda layout: layout.replace("size=640,1136", "size=0,0"))
    Wall(game).arrive()
    assert not game.find(cls="MoskInterstitialAdLayer") and not game.find(image="cometCourier_hero.png")
    assert "layerWrapper has no size" in game.stderr
    assert not [report for report in gateway.requests("house_ad_report") if report["data"]["adsId"] == "101"]


def test_the_banner_stays_away_while_a_house_ad_is_up(launch, broken_comet_gateway):
    game, _ = house_ad_after_a_sliding_puzzle(launch, broken_comet_gateway, lambda layout: layout)
    game.wait_for(image="cometCourier_hero.png")
    game.wait(3)  # past the consent check that follows the wall's load
    assert not game.find("btnAdBanner")
    game.tap("btnClose")
    game.wait(1)
    assert game.find("btnAdBanner") and not game.find(cls="MoskInterstitialAdLayer")


COMET = "cometCourier"
SCREEN = "MoskInterstitialAd.ccbi"


@pytest.fixture
def broken_comet_gateway(tmp_path):
    """Makes a gateway that serves the cometCourier archive with its files, by name, changed by a function."""
    running = []

    def make(change):
        # A copy, since the gateway serves nothing that leads out of its folder.
        served = shutil.copytree(ROOT / "build/served", tmp_path / "served")
        with zipfile.ZipFile(ROOT / f"build/served/houseAds/{COMET}.zip") as whole:
            files = {entry.rsplit("/", 1)[-1]: whole.read(entry) for entry in whole.namelist() if not entry.endswith("/")}
        change(files)
        with zipfile.ZipFile(served / f"houseAds/{COMET}.zip", "w") as broken:
            broken.writestr(f"{COMET}/", b"")
            for name, data in files.items():
                broken.writestr(f"{COMET}/{name}", data)
        running.append(Gateway(served))
        return running[-1]

    yield make
    for gateway in running:
        refusals = gateway.refusals()
        gateway.close()
        assert refusals == [], "the game sent requests that the protocol does not allow"


def changing_the_close(change):
    def change_files(files):
        layout = files[SCREEN].decode()
        files[SCREEN] = re.sub(r"^.*@btnClose.*$", lambda line: change(line[0]), layout, flags=re.M).encode()
    return change_files


def close_in_a_sheet_with_a_frame_outside_its_picture(files):
    """The close's own sheet, of which one frame lies beyond the picture, which drops the whole sheet."""
    frame = "<key>{}</key><dict><key>frame</key><string>{}</string></dict>"
    files[f"{COMET}_close.plist"] = (
        '<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict><key>frames</key><dict>'
        + frame.format(f"{COMET}_cross.png", "{{565,766},{76,76}}") + frame.format(f"{COMET}_beyond.png", "{{600,880},{76,76}}")
        + f"</dict><key>metadata</key><dict><key>textureFileName</key><string>{COMET}_parts.png</string></dict></dict></plist>"
    ).encode()
    changing_the_close(lambda line: line.replace("_close.png", "_cross.png"))(files)


def close_drawn_in_transparent_pixels(files):
    """The close's frame in the sheet of the ad's parts, every pixel of it of alpha 0: a picture of nothing."""
    sheet = files[f"{COMET}_parts.plist"].decode()
    frame = re.search(rf"<key>{COMET}_close.png</key>\s*<dict>\s*<key>frame</key>\s*<string>([^<]*)</string>", sheet)
    x, y, width, height = map(int, re.findall(r"\d+", frame[1]))
    parts = Image.open(io.BytesIO(files[f"{COMET}_parts.png"])).convert("RGBA")
    parts.paste((255, 255, 255, 0), (x, y, x + width, y + height))
    written = io.BytesIO()
    parts.save(written, "PNG")
    files[f"{COMET}_parts.png"] = written.getvalue()


def comet_after_a_sliding_puzzle(launch, gateway):
    game = launch("--local-services", "--services", gateway.url)
    game.start(SLIDING_GROUP, g_guideOver=True, **past_the_ad_free_levels(opened=2, finished=[1]))
    until_installed(game)
    Wall(game).arrive().play(2)
    SlidingBot(game).arrive().back()
    return game


@pytest.mark.parametrize("change", [
    changing_the_close(lambda line: line.replace("_close.png", "_lost.png")),
    close_in_a_sheet_with_a_frame_outside_its_picture,
    changing_the_close(lambda line: line + " hidden"),
    changing_the_close(lambda line: line.replace("at=100%-60", "at=100%+80")),
    changing_the_close(lambda line: line.replace(" tap=onCloseClick", "") + "\n  button size=2,2 at=5,5 tap=onCloseClick"),
    changing_the_close(lambda line: line + "\n  button size=100%,100% at=50%,50% tap=onDownloadClick"),
    changing_the_close(lambda line: line + "\n    sprite cometCourier_scene.jpg at=50%,50%"),
    changing_the_close(lambda line: "    clip size=50%,100%\n  " + line.replace("at=100%-60", "at=580")),
    changing_the_close(lambda line: line.replace(f"{COMET}_close.png", 'size=96,96 title=" "')),
    changing_the_close(lambda line: line.replace(f"{COMET}_close.png", "size=96,96")
                       + f"\n      clip size=1,1\n        sprite {COMET}_close.png at=48,48"),
    close_drawn_in_transparent_pixels,
], ids=["its picture is missing", "its sheet has a frame outside its picture", "it is hidden", "it is off the screen",
        "it calls nothing and a speck closes", "another button takes its touches", "a picture is drawn over it",
        "a clip cuts it away", "its title is a blank", "a clip of its own cuts its picture away",
        "its picture is drawn in transparent pixels"])
def test_a_house_ad_whose_close_cannot_be_used_gets_one_of_the_games_own(launch, broken_comet_gateway, change):
    gateway = broken_comet_gateway(change)
    game = comet_after_a_sliding_puzzle(launch, gateway)
    game.wait_for(cls="MoskInterstitialAdLayer")
    game.wait(1)
    assert game.find(image=f"{COMET}_hero.png") and game.find(image="pebblePond_adIcon_face.png")
    close = game.find("btnGameClose")
    width, height = game.find(cls="Scene").box[2:]
    x, y, side, other_side = close.box
    assert min(side, other_side) >= 60 and width - 30 <= x + side <= width and height - 30 <= y + other_side <= height
    assert "own close cannot be seen and tapped" in game.stderr
    game("key", "back")
    game.wait(0.5)
    assert game.find(cls="MoskInterstitialAdLayer"), "the back key is the ad's"
    game.tap(close)
    game.wait(1)
    assert not game.find(cls="MoskInterstitialAdLayer") and not game.find("btnGameClose") and game.find("btnAdBanner")
    assert [report["data"]["cmd"] for report in gateway.requests("house_ad_report")] == ["Impressions"]


def test_a_house_ad_whose_pictures_exist_nowhere_is_refused(launch, broken_comet_gateway):
    def backdrop_of_another_ad(files):
        files[SCREEN] = files[SCREEN].replace(f"{COMET}_scene.jpg".encode(), b"otherAd_scene.jpg")

    gateway = broken_comet_gateway(backdrop_of_another_ad)
    game = comet_after_a_sliding_puzzle(launch, gateway)
    Wall(game).arrive()
    game.wait(1)
    assert not game.find(cls="MoskInterstitialAdLayer") and not game.find(image=f"{COMET}_hero.png")
    assert "1 of the 6 pictures that the house ad's layout names exist nowhere" in game.stderr
    assert not [report for report in gateway.requests("house_ad_report") if report["data"]["adsId"] == "101"]


def test_a_house_ad_with_a_sound_that_would_end_the_mixer_is_refused_start_after_start(launch, broken_comet_gateway):
    """A wave of 256 channels, of under a kilobyte, under a name that no layout gives: the mixer, which keeps the count
    in 8 bits, divided by zero as the ad was weighed, and the game ended within a second of the wall at every start."""
    from test_hostile_sounds import wave_of

    def with_the_wave(files):
        files["filler.bin"] = wave_of(256, bits=8, frames=3)

    gateway = broken_comet_gateway(with_the_wave)
    refusal = f"the house ad {COMET} is refused: filler.bin gives 256 channels"
    game = launch("--local-services", "--services", gateway.url)
    game.start(SLIDING_GROUP, g_guideOver=True, **past_the_ad_free_levels(opened=2, finished=[1]))
    wall = Wall(game).arrive()
    until_installed(game)
    assert game.stderr.count(refusal) == 1, game.stderr[-3000:]
    assert not (game.files / f"houseAds/{COMET}").exists()
    # The game plays on, and the other ad shows in its place.
    wall.play(2)
    SlidingBot(game).arrive().back()
    game.wait_for(image="pebblePond_hero.png")
    game.tap("btnClose")
    game.wait(1)
    assert game.close() == 0

    game = launch("--local-services", "--services", gateway.url).start()
    Wall(game).arrive()
    until_installed(game)
    game.wait(2)
    assert game.stderr.count(refusal) == 1, game.stderr[-3000:]
    assert game.close() == 0


def test_callbacks_in_any_order_leave_the_ads_working(networks):
    chance = random.Random(11)
    units = [FIRST, SECOND, THIRD, BIDDER, "torvane_interstitial", "admob_banner", "admob_video", "bid_video"]
    extra_arguments = {
        "nativeOnAdStartLoading": (), "nativeOnAdLoaded": (), "nativeOnAdLoadError": (True, "%s%n"),
        "nativeOnChangeLoadedState2Failed": (), "onSdkAdContinue": (), "nativeOnAdShow": (), "nativeOnAdClicked": (),
        "nativeOnAdClosed": (), "nativeOnVideoAdRewardGot": (), "nativeCallbackOnPriceReady": (9.5,),
    }
    for _ in range(60):
        for callback in chance.choices(list(extra_arguments), k=40):
            networks.tell(callback, chance.choice([*units, "unknown", "", None]), *extra_arguments[callback])
        if chance.random() < 0.2:
            networks.tell("nativeOnPauseGameByAd")
        networks.shown_on_return()

    for key in units:
        networks.tell("nativeOnAdClosed", key)
    networks.game.wait(RESUME_GAP + 1)
    networks.loaded(FIRST)
    assert networks.shown_on_return() == [FIRST]


def until_in_real_time(game, condition, seconds=60):
    """Lets game time pass until `condition()` holds. A house ad's sounds are judged in processes of their own, which
    take the machine's time, not the game's."""
    deadline = time.monotonic() + seconds
    while not condition():
        assert time.monotonic() < deadline, f"not within {seconds} s of the machine's time"
        game.wait(0.25)
        time.sleep(0.02)


def until_installed(game):
    """Until no house ad is being fetched or checked."""
    staging = game.files / "houseAds/.staging"
    until_in_real_time(game, lambda: not staging.is_dir() or not list(staging.iterdir()))


def an_ad_like_comet(name, filler):
    """The entries of an archive of the comet ad under another name, with noise that its layouts never name."""
    with zipfile.ZipFile(ROOT / f"build/served/houseAds/{COMET}.zip") as whole:
        files = {entry.rsplit("/", 1)[-1]: whole.read(entry) for entry in whole.namelist() if not entry.endswith("/")}
    renamed = {file.replace(f"{COMET}_adIcon.", f"{name}_adIcon."): data for file, data in files.items()}
    return {**renamed, "filler.bin": random.Random(name).randbytes(filler)}


def test_house_ads_hold_bounded_disk_start_after_start(launch, tmp_path):
    """Start after start, each list names forty ads that the last did not, each with a megabyte that it never uses."""
    from bench.screens import MOST_RESIDENT_MB, resident_mb

    served = shutil.copytree(ROOT / "build/served", tmp_path / "served")
    with Gateway(served) as gateway:
        for start in range(3):
            listed = []
            for number in range(40):
                name = f"ad{start}n{number:02}"
                with zipfile.ZipFile(served / f"houseAds/{name}.zip", "w") as archive:
                    for file, data in an_ad_like_comet(name, 1 << 20).items():
                        archive.writestr(f"{name}/{file}", data)
                listed.append({"productId": f"com.other.{name}", "adsId": str(number), "Path": f"{gateway.url}/houseAds/{name}.zip"})
            gateway.set(house_ads=listed)
            game = launch("--local-services", "--services", gateway.url).start(SLIDING_GROUP)
            game.wait(8)
            ads = game.files / "houseAds"
            until_installed(game)
            held = sum(file.stat().st_size for file in ads.rglob("*") if file.is_file())
            kept = sorted(folder.name for folder in ads.iterdir() if folder.name != ".staging")
            assert held <= 32 << 20, f"start {start}: {held / 1e6:.1f} MB"
            assert kept and set(kept) <= {ad["Path"].rsplit("/", 1)[1][:-4] for ad in listed}, kept
            assert not list(ads.rglob("filler.bin")) and not list((ads / ".staging").iterdir())
            assert resident_mb(game) <= MOST_RESIDENT_MB
            print(f"start {start}: {len(kept)} ads, {held / 1e6:.1f} MB, peak {resident_mb(game):.0f} MB")
            assert game.close() == 0
        assert gateway.refusals() == []
