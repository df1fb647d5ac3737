"""Sounds of a few kilobytes that play for an hour, in a pack and in a house ad, against the real program."""

import shutil
import subprocess
import zipfile

from bench.screens import MOST_RESIDENT_MB, resident_mb
from gateway.client import PROJECT_ROOT, Gateway
from sliding_bot import SlidingBot
from test_ads import SLIDING_GROUP, past_the_ad_free_levels
from test_wall import FIRST_PACK, fail_and_close_the_tip, wall_at_first_pack, zip_of_file_names
from wall_steps import Wall

PASSWORD = "kpw417Mosaic860Harbinx"
PACK_MUSIC = "music_harbour.mp3"
COMET = "cometCourier"
COMET_SOUND = f"{COMET}_chime.mp3"
REFUSED = "plays longer than the 300 s that a sound may"


def an_hour_of_silence(path):
    """FLAC of the longest frames it has: 14 KB that decode to 635 MB."""
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", "anullsrc=r=8000:cl=mono", "-t", "3600",
                    "-c:a", "flac", "-frame_size", "65535", "-f", "flac", path], check=True)
    return path.read_bytes()


def serve_with_an_hour_long_sound(tmp_path):
    """The served folder, with the parrot's pack carrying music of its own and the comet's ad a chime, each an hour of
    silence; and the whole pack, to serve once the hostile one is refused."""
    served = shutil.copytree(PROJECT_ROOT / "build" / "served", tmp_path / "served")
    hour = an_hour_of_silence(tmp_path / "hour.flac")

    pack = served / "packs" / "parrot_pieces48.zip"
    subprocess.run(["unzip", "-q", "-P", PASSWORD, pack], cwd=tmp_path, check=True)
    folder = tmp_path / "parrot_pieces48"
    whole = zip_of_file_names(pack, folder, PASSWORD)
    (folder / PACK_MUSIC).write_bytes(hour)
    zip_of_file_names(pack, folder, PASSWORD)

    ad = served / "houseAds" / f"{COMET}.zip"
    with zipfile.ZipFile(ad) as original:
        entries = {entry: original.read(entry) for entry in original.namelist()}
    entries[f"{COMET}/{COMET_SOUND}"] = hour
    with zipfile.ZipFile(ad, "w") as hostile:
        for name, data in entries.items():
            hostile.writestr(name, data)
    return served, pack, whole


def test_a_pack_and_a_house_ad_whose_sounds_play_for_an_hour_are_refused_at_no_cost(launch, tmp_path):
    served, pack, whole = serve_with_an_hour_long_sound(tmp_path)
    with Gateway(served) as gateway:
        game, wall = wall_at_first_pack(launch, gateway)
        with game:
            wall.press(FIRST_PACK)
            fail_and_close_the_tip(game, wall)
            assert game.stderr.count(REFUSED) == 1 and f"{PACK_MUSIC} {REFUSED}" in game.stderr
            assert not (game.files / "parrot_pieces48").exists()
            peak = resident_mb(game)
            print(f"refusing the pack: a peak of {peak:.0f} MB")
            assert peak <= MOST_RESIDENT_MB

            pack.write_bytes(whole)
            wall.press(FIRST_PACK)
            game.wait_until(lambda: wall.centered().mark is None)
            wall.play(FIRST_PACK)
            assert game.missing_assets() == []

        # The comet's ad is never installed; the other one shows in its place.
        game = launch("--local-services", "--services", gateway.url)
        with game:
            game.start(SLIDING_GROUP, g_guideOver=True, **past_the_ad_free_levels(opened=2, finished=[1]))
            Wall(game).arrive().play(2)
            assert sorted(path.name for path in (game.files / "houseAds").iterdir()) == [".staging", "pebblePond"]
            assert game.stderr.count(REFUSED) == 1 and f"{COMET_SOUND} {REFUSED}" in game.stderr
            SlidingBot(game).arrive().back()
            game.wait_for(image="pebblePond_hero.png")
            game.wait(1)
            game.tap("btnClose")
            game.wait(1)
            assert not game.find(cls="MoskInterstitialAdLayer")
            peak = resident_mb(game)
            print(f"with the house ads: a peak of {peak:.0f} MB")
            assert peak <= MOST_RESIDENT_MB
