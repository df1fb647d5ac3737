"""What a hostile server puts inside packs and house ads, all of it in one game against the real program: sounds of a
few kilobytes that play for an hour, in a pack and in a house ad; lists that bring a hundred new ads at every start,
each with a megabyte that nothing uses; and a pack that carries another picture's image. Memory and disk stay within
their bounds, and the real packs and ads install and play whole."""

import json
import random
import shutil
import subprocess
import time
import zipfile

from PIL import Image, ImageStat

from bench.screens import MOST_RESIDENT_MB, resident_mb
from gateway.client import PROJECT_ROOT, Gateway
from sliding_bot import SlidingBot
from test_ads import past_the_ad_free_levels, until_in_real_time
from test_hostile_sounds import PACKS, Packs, encoded, resident_now_mb
from test_wall import FIRST_PACK, red_share, zip_of_file_names
from wall_steps import Wall

PASSWORD = "kpw417Mosaic860Harbinx"
#: A group whose sliding tiles show the picture; group 7's are numbered wood.
PICTURE_TILES_GROUP = 10
PARROT, WHALE = FIRST_PACK, FIRST_PACK + 1
PARROT_PACK, WHALE_PACK = "parrot_pieces48", "whale_pieces48"
#: The parrot's own music, which its pack carries: the game ships none of that name, so what the pack brings is what
#: plays.
PACK_MUSIC = "parrot_harbour.mp3"
LIST = "list-online.json"
FOREIGN_PICTURE = "whale_pieces48_bk.webp"
COMET, POND = "cometCourier", "pebblePond"
COMET_SOUND = f"{COMET}_chime.mp3"
SOUND_REFUSED = "plays longer than the 300 s that a sound may"
LIST_STARTS = 3
#: The first hundred ads of a list are taken: the hostile comet, the real pond, and new ones.
NEW_ADS = 98
FILLER_BYTES = 1 << 20
#: What the house ads may hold on disk in all (docs/ads.md).
MOST_HOUSE_AD_BYTES = 32 << 20
#: Everything else that the game keeps: the two stores (some 40 KB in a real game), the saves, and the two packs, which
#: unpack to 1.5 MB with the parrot's music.
MOST_OTHER_DATA_BYTES = 4 << 20


def an_hour_of_silence(path):
    """A FLAC of the longest frames it has, named as music: some 14 KB that decode to 635 MB."""
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", "anullsrc=r=8000:cl=mono", "-t", "3600",
                    "-c:a", "flac", "-frame_size", "65535", "-f", "flac", path], check=True)
    return path.read_bytes()


def entries_of(archive):
    with zipfile.ZipFile(archive) as whole:
        return {entry: whole.read(entry) for entry in whole.namelist()}


def write_archive(archive, entries):
    with zipfile.ZipFile(archive, "w") as written:
        for name, data in entries.items():
            written.writestr(name, data)


def folder_bytes(folder):
    return sum(file.stat().st_size for file in folder.rglob("*") if file.is_file() and not file.is_symlink())


class HostileContent:
    """A copy of the served folder, and the hostile forms of what it serves."""

    def __init__(self, folder):
        self.folder = folder
        self.served = shutil.copytree(PROJECT_ROOT / "build" / "served", folder / "served")
        self.hour = an_hour_of_silence(folder / "hour.flac")
        self.pack = self.served / "packs" / f"{PARROT_PACK}.zip"
        for pack in (self.pack, self.served / "packs" / f"{WHALE_PACK}.zip"):
            subprocess.run(["unzip", "-q", "-P", PASSWORD, pack], cwd=folder, check=True)
        self.whale = Image.open(folder / WHALE_PACK / FOREIGN_PICTURE)
        pictures = json.loads((self.served / LIST).read_text())
        next(entry for entry in pictures["list"] if entry[0] == "parrot")[1] = PACK_MUSIC
        (self.served / LIST).write_text(json.dumps(pictures))
        self.music = (PROJECT_ROOT / "build" / "assets" / "music_harbour.mp3").read_bytes()
        self.comet = entries_of(self.served / "houseAds" / f"{COMET}.zip")
        hostile_comet = {**self.comet, f"{COMET}/{COMET_SOUND}": self.hour}
        write_archive(self.served / "houseAds" / f"{COMET}.zip", hostile_comet)

    def serve_parrot(self, **changes):
        """The whole parrot pack with its music, a real one of under a minute, and these files as well or instead."""
        pack_folder = self.folder / "pack"
        shutil.rmtree(pack_folder, ignore_errors=True)
        shutil.copytree(self.folder / PARROT_PACK, pack_folder / PARROT_PACK)
        for name, data in {PACK_MUSIC: self.music, **changes}.items():
            (pack_folder / PARROT_PACK / name).write_bytes(data)
        zip_of_file_names(self.pack, pack_folder / PARROT_PACK, PASSWORD)

    def list_of_new_ads(self, start, base_url):
        """The list of a start: the comet with its hour-long chime, the real pond, and ads that no list named before,
        each a real ad under a name of its own, with a megabyte of noise that none of its layouts names."""
        def ad(product, number, name):
            return {"productId": product, "adsId": str(number), "Path": f"{base_url}/houseAds/{name}.zip"}

        listed = [ad(f"com.torvane.{name.lower()}", number, name) for number, name in enumerate((COMET, POND), 101)]
        # The last list's, which no list names any more.
        for archive in (self.served / "houseAds").glob("ad*n*.zip"):
            archive.unlink()
        for number in range(NEW_ADS):
            name = f"ad{start}n{number:02}"
            entries = {entry.replace(COMET, name): data.replace(COMET.encode(), name.encode())
                       if entry.endswith((".ccbi", ".plist")) else data for entry, data in self.comet.items()}
            entries[f"{name}/filler.bin"] = random.Random(name).randbytes(FILLER_BYTES)
            write_archive(self.served / "houseAds" / f"{name}.zip", entries)
            listed.append(ad(f"com.other.{name}", number, name))
        return listed


def colour_of(image):
    return [round(channel) for channel in ImageStat.Stat(image.convert("RGB")).mean]


class Figures:
    """What each run measured, printed as it goes, so that a failure later in the scenario still shows them."""

    def __init__(self):
        self.peaks = []

    def start(self, game, name, group=None, **stored):
        """`game.start`, timed."""
        if group is not None:
            stored = {"already_open": True, "user_group": group, **stored}
        for key, value in stored.items():
            game.set(key, value)
        began = time.perf_counter()
        game("start")
        print(f"{name}: the start took {time.perf_counter() - began:.2f} s")
        return game

    def end(self, game, name):
        peak = resident_mb(game)
        self.peaks.append(peak)
        print(f"{name}: a peak of {peak:.0f} MB resident")
        assert peak <= MOST_RESIDENT_MB, f"{name}: a peak of {peak:.0f} MB"
        assert game.close() == 0


def refusals_of(game, sound):
    """The lines that refuse a pack or an ad for that sound."""
    return game.stderr.count(f"{sound} {SOUND_REFUSED}")


def installed_ads(game):
    return {folder.name for folder in (game.files / "houseAds").iterdir() if folder.name != ".staging"}


def play_the_whale(game, wall, shot, picture):
    """Plays the whale's sliding puzzle, and checks from the screen that its own picture is drawn: no red tiles, and a
    preview of the colours of the whale's picture."""
    wall.play(WHALE)
    SlidingBot(game).arrive()
    game.wait(1)
    red = red_share(game.shot(shot))
    x, y, width, height = game.find("previewSprite").box
    top = Image.open(shot).height - y - height
    preview = colour_of(Image.open(shot).crop((round(x), round(top), round(x + width), round(top + height))))
    print(f"the whale's puzzle: {red:.1%} of the screen plain red, a preview of colour {preview}")
    assert red < 0.05, f"the whale plays as red tiles: {red:.0%} of the screen"
    assert max(abs(shown - own) for shown, own in zip(preview, colour_of(picture))) <= 16, (preview, colour_of(picture))
    assert game.missing_assets() == []


def test_hostile_packs_and_house_ads_together_cost_bounded_memory_and_disk(launch, tmp_path):
    content = HostileContent(tmp_path)
    figures = Figures()
    with Gateway(content.served) as gateway:
        # Start after start, a list of ads that the last did not name.
        progress = {"g_guideOver": True, **past_the_ad_free_levels(opened=WHALE, finished=range(1, FIRST_PACK))}
        previous = set()
        for start in range(LIST_STARTS):
            listed = content.list_of_new_ads(start, gateway.url)
            gateway.set(house_ads=listed)
            game = launch("--local-services", "--services", gateway.url)
            first = {"group": PICTURE_TILES_GROUP, **progress} if start == 0 else {}
            figures.start(game, f"list {start}", **first)
            # All but the comet fit within the bound, once the filler is dropped.
            expected = {ad["Path"].rsplit("/", 1)[1][:-4] for ad in listed} - {COMET}
            until_in_real_time(game, lambda: expected <= installed_ads(game))
            assert COMET not in installed_ads(game), "the comet's chime that plays for an hour was installed"
            ads = game.files / "houseAds"
            held = folder_bytes(ads)
            print(f"list {start}: {len(expected)} ads installed, houseAds/ holds {held / 1e6:.1f} MB")
            assert held <= MOST_HOUSE_AD_BYTES
            assert not installed_ads(game) & previous - {POND}, "ads that no list names any more are kept"
            assert not list(ads.rglob("filler.bin")) and not list((ads / ".staging").iterdir())
            assert refusals_of(game, COMET_SOUND) == 1
            previous = installed_ads(game)
            figures.end(game, f"list {start}")

        # The parrot's music lasts an hour: refused with one line, and nothing of it kept.
        game = figures.start(launch("--services", gateway.url), "packs")
        wall = Wall(game).arrive()
        assert [wall.scroll_to(number).mark for number in (PARROT, WHALE)] == ["download", "download"]
        content.serve_parrot(**{PACK_MUSIC: content.hour})
        wall.press(PARROT)
        game.wait_for("btnWiFiTipClose", seconds=20)
        assert (wall.centered().number, wall.centered().mark) == (PARROT, "download")
        assert refusals_of(game, PACK_MUSIC) == 1
        assert not list(game.files.rglob(f"{PARROT_PACK}*")), "the refused pack left files behind"
        game.tap("btnWiFiTipClose")
        game.wait_until(lambda: not game.find("btnWiFiTipClose"))

        # Served again with a red picture named as the whale's: it installs, and the whale keeps its own.
        red = tmp_path / "red.webp"
        Image.new("RGB", (756, 1008), (255, 0, 0)).save(red, lossless=True)
        content.serve_parrot(**{FOREIGN_PICTURE: red.read_bytes()})
        for number in (PARROT, WHALE):
            wall.press(number)
            game.wait_until(lambda: wall.frame(number).mark is None, seconds=20)
        play_the_whale(game, wall, tmp_path / "whale.png", content.whale)
        figures.end(game, "packs")

        # After a restart, with the ads of the last list installed: the parrot whole, an ad as the player leaves it,
        # and the whale again.
        game = figures.start(launch("--local-services", "--services", gateway.url), "house ad")
        wall = Wall(game).arrive()
        wall.play(PARROT)
        parrot = SlidingBot(game).arrive()
        game.wait(1)
        game.shot(tmp_path / "parrot.png")
        assert PACK_MUSIC in game.sounds(), "the parrot plays without its own music"
        parrot.back()
        game.wait_for(image=f"{POND}_hero.png")
        game.wait(1)
        game.shot(tmp_path / "house_ad.png")
        game.tap("btnClose")
        game.wait(1)
        assert not game.find(cls="MoskInterstitialAdLayer")
        play_the_whale(game, wall.arrive(), tmp_path / "whale_after_a_restart.png", content.whale)
        figures.end(game, "house ad")

    ads = folder_bytes(game.files / "houseAds")
    total = folder_bytes(game.data)
    print(f"at the end: houseAds/ {ads / 1e6:.1f} MB, the data folder {total / 1e6:.1f} MB in all, "
          f"peaks of {', '.join(f'{peak:.0f}' for peak in figures.peaks)} MB")
    assert ads <= MOST_HOUSE_AD_BYTES and total - ads <= MOST_OTHER_DATA_BYTES


#: As the comet of the scenario below brings them: each some 8 KB of FLAC that would decode to about 50 MB.
LONG_SOUNDS = 40


def comet_of_long_sounds(served, folder):
    """The comet ad with forty FLACs of between 256 and 295 s, each of a length of its own, that its opening timeline
    plays all at once: 2.3 GB decoded."""
    archive = served / "houseAds" / f"{COMET}.zip"
    entries = entries_of(archive)
    screen = f"{COMET}/MoskInterstitialAd.ccbi"
    layout = entries[screen].decode()
    chime = f"  sound 0:{COMET_SOUND}\n"
    plays = ""
    for number in range(LONG_SOUNDS):
        name = f"{COMET}_long{number:02}.mp3"
        entries[f"{COMET}/{name}"] = encoded(folder, "anullsrc=r=8000:cl=mono", 256 + number, "-c:a", "flac",
                                             "-frame_size", "65535", "-f", "flac")
        plays += f"  sound 0:{name}\n"
    entries[screen] = layout.replace(chime, chime + plays).encode()
    assert layout != entries[screen].decode()
    write_archive(archive, entries)


def test_the_comet_of_forty_long_sounds_and_two_packs_of_long_music_in_turn_hold_bounded_memory(launch, tmp_path):
    packs = Packs(tmp_path)
    comet_of_long_sounds(packs.served, tmp_path)
    for number, seconds in ((PARROT, 295), (WHALE, 290)):
        packs.serve(number, encoded(tmp_path, "anullsrc=r=8000:cl=mono", seconds, "-c:a", "flac", "-frame_size",
                                    "65535", "-f", "flac"))
    figures = Figures()
    with Gateway(packs.served) as gateway:
        progress = {"g_guideOver": True, **past_the_ad_free_levels(opened=WHALE, finished=range(1, FIRST_PACK))}
        # The first start installs the ads and fetches the list that names the packs; the next shows them.
        game = figures.start(launch("--local-services", "--services", gateway.url), "installing",
                             PICTURE_TILES_GROUP, **progress)
        until_in_real_time(game, lambda: {COMET, POND} <= installed_ads(game))
        assert (game.files / "list-online.json").exists()
        assert f"{COMET} is refused" not in game.stderr
        figures.end(game, "installing")

        # Fetched where no video ad stands before a pack.
        game = figures.start(launch("--services", gateway.url), "fetching the packs")
        wall = Wall(game).arrive()
        for number in (PARROT, WHALE):
            wall.press(number)
            game.wait_until(lambda: wall.frame(number).mark is None, seconds=20)
        figures.end(game, "fetching the packs")

        game = figures.start(launch("--local-services", "--services", gateway.url), "playing")
        wall = Wall(game).arrive()
        shown = []
        for number in (PARROT, WHALE):
            wall.play(number)
            puzzle = SlidingBot(game).arrive()
            game.wait(2)
            assert PACKS[number][2] in game.sounds()
            puzzle.back()
            game.wait(1)
            if ad := game.find(cls="MoskInterstitialAdLayer"):
                shown.append(next(name for name in (COMET, POND) if ad.find(image=f"{name}_hero.png")))
                game.wait(3)
                print(f"the {shown[-1]} ad over the wall: {resident_now_mb(game):.0f} MB resident")
                game.tap("btnClose")
                game.wait(1)
            wall = Wall(game).arrive()
            game.wait(1)
            print(f"after the puzzle of pack {number}: {resident_now_mb(game):.0f} MB resident")
        assert shown and shown[0] == COMET, shown
        played = [sound for sound in game.sounds() if sound.startswith(f"{COMET}_long")]
        print(f"the comet began {len(played)} of its {LONG_SOUNDS} long sounds; the mixer plays a few at once")
        assert f"{COMET}_long00.mp3" in played
        figures.end(game, "playing")
