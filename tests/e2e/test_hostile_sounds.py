"""Sounds that a hostile server or a tampered copy of the assets brings, against the real program: headers whose
fields the mixer divides by, a FLAC whose header leaves its length unknown, a wave whose metadata claims 2 GB, and
music of a few kilobytes that decodes to 50 MB. None ends the game, each refusal says what was found, and what a
pack's music costs is given back when its puzzle ends."""

import json
import shutil
import struct
import subprocess

from bench.screens import resident_mb
from gateway.client import PROJECT_ROOT, Gateway
from sliding_bot import SlidingBot
from test_ads import past_the_ad_free_levels
from test_wall import FIRST_PACK, zip_of_file_names
from wall_steps import Wall

PASSWORD = "kpw417Mosaic860Harbinx"
PICTURE_TILES_GROUP = 10
PARROT, WHALE = FIRST_PACK, FIRST_PACK + 1
PACKS = {PARROT: ("parrot", "parrot_pieces48", "parrot_harbour.mp3"),
         WHALE: ("whale", "whale_pieces48", "whale_tide.mp3")}
#: Loaded at every start, before the wall shows.
SHIPPED_SOUND = "move.mp3"
#: What a pack's music of a few kilobytes may still cost once its puzzle has ended: it plays as a stream, and is
#: given back. Decoded whole, the whale's would hold 52 MB.
MOST_MB_KEPT_AFTER_A_PUZZLE = 30


def wave_of(channels, rate=8000, bits=16, frames=1, extensible=False):
    frame_bytes = channels * bits // 8
    samples = bytes(frames * frame_bytes)
    fmt = struct.pack("<HHIIHH", 0xFFFE if extensible else 1, channels, rate, rate * frame_bytes, frame_bytes, bits)
    if extensible:
        fmt += struct.pack("<HHI", 22, bits, 0) + bytes.fromhex("0100000000001000800000aa00389b71")
    body = b"WAVEfmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(samples)) + samples
    return b"RIFF" + struct.pack("<I", len(body)) + body


def aiff_of(channels, rate=8000, frames=1):
    samples = bytes(frames * channels * 2)
    exponent = 16383 + rate.bit_length() - 1
    comm = struct.pack(">HIH", channels, frames, 16) + struct.pack(">HQ", exponent, rate << (64 - rate.bit_length()))
    body = (b"AIFFCOMM" + struct.pack(">I", len(comm)) + comm + b"SSND" + struct.pack(">III", 8 + len(samples), 0, 0)
            + samples)
    return b"FORM" + struct.pack(">I", len(body)) + body


def encoded(folder, source, seconds, *encoding):
    path = folder / "encoded"
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", source, "-t", str(seconds), *encoding,
                    path], check=True)
    return path.read_bytes()


def with_no_length(flac):
    """As the format allows: a count of samples of 0 says that the length is unknown."""
    flac = bytearray(flac)
    flac[21] &= 0xF0
    flac[22:26] = bytes(4)
    return bytes(flac)


class Packs:
    """A copy of the served folder, whose list gives the parrot and the whale music that the game does not ship."""

    def __init__(self, folder):
        self.folder = folder
        self.served = shutil.copytree(PROJECT_ROOT / "build" / "served", folder / "served")
        for _, pack, _ in PACKS.values():
            subprocess.run(["unzip", "-q", "-P", PASSWORD, self.served / "packs" / f"{pack}.zip"], cwd=folder,
                           check=True)
        pictures = json.loads((self.served / "list-online.json").read_text())
        for name, _, music in PACKS.values():
            next(entry for entry in pictures["list"] if entry[0] == name)[1] = music
        (self.served / "list-online.json").write_text(json.dumps(pictures))

    def serve(self, number, music):
        _, pack, name = PACKS[number]
        staged = self.folder / "staged" / pack
        shutil.rmtree(staged.parent, ignore_errors=True)
        shutil.copytree(self.folder / pack, staged)
        (staged / name).write_bytes(music)
        zip_of_file_names(self.served / "packs" / f"{pack}.zip", staged, PASSWORD)


def lines_with(game, text):
    return [line for line in game.stderr.splitlines() if text in line]


def refuse(game, wall, packs, number, music, finding):
    """Serves the pack with that music, presses its picture, and sees it refused with one line, the game alive."""
    _, pack, name = PACKS[number]
    packs.serve(number, music)
    line = f"{pack} is refused: {name} {finding}"
    before = len(lines_with(game, line))
    wall.press(number)
    game.wait_for("btnWiFiTipClose", seconds=20)
    # The lines of standard error are read beside the replies, and may come a little after them.
    game.wait_until(lambda: len(lines_with(game, line)) > before)
    assert len(lines_with(game, line)) == before + 1, game.stderr[-3000:]
    assert wall.frame(number).mark == "download"
    game.tap("btnWiFiTipClose")
    game.wait_until(lambda: not game.find("btnWiFiTipClose"))


def resident_now_mb(game):
    """What the program holds now, where `resident_mb` gives its peak."""
    with open(f"/proc/{game.process.pid}/status") as status:
        status = status.read()
    return int(next(line.split()[1] for line in status.splitlines() if line.startswith("VmRSS"))) / 1024


def wall_with_packs(launch, gateway):
    """The wall, at a second start: the first fetched the list that names the packs."""
    progress = {"g_guideOver": True, **past_the_ad_free_levels(opened=WHALE, finished=range(1, FIRST_PACK))}
    game = launch("--services", gateway.url).start(PICTURE_TILES_GROUP, **progress)
    game.wait_until(lambda: (game.files / "list-online.json").exists())
    assert game.close() == 0
    game = launch("--services", gateway.url).start()
    return game, Wall(game).arrive()


def install(game, wall, packs, number, music):
    packs.serve(number, music)
    wall.press(number)
    game.wait_until(lambda: wall.frame(number).mark is None, seconds=20)


def test_a_pack_music_that_the_mixer_cannot_take_is_refused_start_after_start(launch, tmp_path):
    packs = Packs(tmp_path)
    hostile = {
        "a wave of 256 channels": wave_of(256),
        "an extensible wave of 256 channels": wave_of(256, extensible=True),
        "an AIFF of 256 channels": aiff_of(256),
    }
    with Gateway(packs.served) as gateway:
        game, wall = wall_with_packs(launch, gateway)
        for name, music in hostile.items():
            print(name, len(music), "bytes")
            refuse(game, wall, packs, PARROT, music, "gives 256 channels, where the mixer takes 1 to 8")
        assert game.close() == 0

        # At the next start, pressed again: refused again.
        game = launch("--services", gateway.url).start()
        wall = Wall(game).arrive()
        refuse(game, wall, packs, PARROT, hostile["a wave of 256 channels"], "gives 256 channels")


def test_a_pack_music_is_weighed_by_what_it_holds_and_refused_for_what_it_is(launch, tmp_path):
    packs = Packs(tmp_path)
    claims = wave_of(1, bits=8, frames=1000)
    with Gateway(packs.served) as gateway:
        game, wall = wall_with_packs(launch, gateway)
        refuse(game, wall, packs, PARROT, claims[:36] + b"LIST\0\0\0\x80" + claims[36:],
               'has a chunk "LIST" that claims 2147483648 bytes, in a file of 1052')
        assert "plays longer than" not in game.stderr

        # A real FLAC of 40 s whose header leaves its length unknown installs and plays.
        install(game, wall, packs, PARROT,
                with_no_length(encoded(tmp_path, "anoisesrc=r=8000:a=0.3", 40, "-c:a", "flac", "-f", "flac")))
        wall.play(PARROT)
        SlidingBot(game).arrive()
        assert PACKS[PARROT][2] in game.sounds()


def test_pack_music_that_decodes_to_50_mb_costs_nothing_once_its_puzzle_ends(launch, tmp_path):
    packs = Packs(tmp_path)
    # 8 KB of FLAC that decode to 52 MB, as the music of both packs.
    music = encoded(tmp_path, "anullsrc=r=8000:cl=mono", 295, "-c:a", "flac", "-frame_size", "65535", "-f", "flac")
    with Gateway(packs.served) as gateway:
        game, wall = wall_with_packs(launch, gateway)
        figures = []
        for number in (PARROT, WHALE):
            install(game, wall, packs, number, music)
            wall.play(number)
            puzzle = SlidingBot(game).arrive()
            game.wait(3)
            assert PACKS[number][2] in game.sounds()
            puzzle.back()
            wall = Wall(game).arrive()
            game.wait(2)
            figures.append((resident_now_mb(game), resident_mb(game)))
        # The first puzzle of a run costs what its pictures and sheets take; the second, what its music kept.
        (after_one, peak_one), (after_two, peak_two) = figures
        print(f"after the parrot's puzzle {after_one:.0f} MB resident, after the whale's {after_two:.0f} MB; "
              f"peaks of {peak_one:.0f} and {peak_two:.0f} MB")
        assert after_two - after_one <= MOST_MB_KEPT_AFTER_A_PUZZLE
        assert peak_two - peak_one <= MOST_MB_KEPT_AFTER_A_PUZZLE


def test_a_shipped_sound_that_the_mixer_cannot_take_is_refused_at_every_start(launch, tmp_path):
    assets = shutil.copytree(PROJECT_ROOT / "build" / "assets", tmp_path / "assets")
    (assets / SHIPPED_SOUND).write_bytes(wave_of(256))
    for start in range(2):
        game = launch("--assets", assets).start(PICTURE_TILES_GROUP, g_guideOver=True)
        Wall(game).arrive()
        refused = f"{SHIPPED_SOUND} gives 256 channels"
        game.wait_until(lambda: lines_with(game, refused))
        game.wait(2)
        assert len(lines_with(game, refused)) == 1, (start, game.stderr[-3000:])
        assert game.close() == 0
