"""The asset pipeline, run as the build runs it, on small source trees."""

import json
import plistlib
import re
import subprocess
import sys
import textwrap
import zipfile
from pathlib import Path

import pytest
from PIL import Image

BUILD_ASSETS = Path(__file__).resolve().parents[2] / "tools" / "build_assets.py"


class Checkout:
    def __init__(self, folder, cache):
        self.folder, self.cache = folder, cache
        self.out, self.served = folder / "out", folder / "served"

    def write(self, files):
        for name, text in files.items():
            path = self.folder / "assets" / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(textwrap.dedent(text))

    def run(self):
        return subprocess.run([sys.executable, BUILD_ASSETS, "--source", self.folder / "assets", "--out", self.out,
                               "--served", self.served, "--cache", self.cache, "--jobs", "2"],
                              capture_output=True, text=True)

    def build(self):
        """The numbers of files written and of jobs run."""
        result = self.run()
        assert result.returncode == 0, result.stderr
        return tuple(map(int, re.search(r"(\d+) written, (\d+) jobs", result.stdout).groups()))


@pytest.fixture
def checkout(tmp_path):
    return Checkout(tmp_path / "first", tmp_path / "cache")


SOURCES = {
    "demo/recipe.py": """
        from . import words
        def declare(a):
            a.data("word.dat", words.word)
            a.copy("note.txt", to="deep")
    """,
    "demo/words.py": "from .letters import FIRST\ndef word(): return FIRST + 'at'",
    "demo/letters.py": "FIRST = 'c'",
    "demo/note.txt": "one",
    "other/plain.ccbi": "node",
}


def test_only_what_changed_is_made_again_and_stale_products_go(checkout):
    checkout.write(SOURCES)
    assert checkout.build()[0] == 3
    assert checkout.build() == (0, 0)

    checkout.write({"demo/letters.py": "FIRST = 'b'"})
    assert checkout.build()[0] == 1
    assert (checkout.out / "word.dat").read_text() == "bat"

    checkout.write({"demo/note.txt": "two"})
    (checkout.out / "word.dat").unlink()
    (checkout.folder / "assets/other/plain.ccbi").unlink()
    (checkout.out / "foreign").touch()
    assert checkout.build() == (2, 1)
    assert sorted(path.name for path in checkout.out.iterdir()) == ["deep", "foreign", "word.dat"]
    assert (checkout.out / "deep/note.txt").read_text() == "two"


def test_another_checkout_is_served_from_the_cache(checkout, tmp_path):
    second = Checkout(tmp_path / "second", checkout.cache)
    checkout.write(SOURCES)
    second.write(SOURCES)
    checkout.build()
    assert second.build() == (3, 0)


def test_frames_of_a_sheet_can_be_put_back_as_they_were(checkout):
    checkout.write({"demo/recipe.py": """
        import numpy as np
        def speckles(seed):
            pixels = np.zeros((31 + seed, 40, 4), np.uint8)
            pixels[seed:20, 3 * seed:30] = np.random.default_rng(seed).integers(1, 256, (20 - seed, 30 - 3 * seed, 4))
            return pixels
        def declare(a):
            frames = {f"{seed}.png": a.job(speckles, seed) for seed in range(8)}
            a.sheet("sheet", frames, untrimmed={"7.png"})
            for name, source in frames.items():
                a.image(name, source)
    """})
    checkout.build()
    texture = Image.open(checkout.out / "sheet.png")
    frames = plistlib.loads((checkout.out / "sheet.plist").read_bytes())["frames"]
    assert len(frames) == 8
    for name, entry in frames.items():
        x, y, w, h, dx, dy, width, height = map(int, re.findall(r"-?\d+",
                                                                entry["frame"] + entry["offset"] + entry["sourceSize"]))
        restored = Image.new("RGBA", (width, height))
        restored.paste(texture.crop((x, y, x + w, y + h)), ((width - w) // 2 + dx, (height - h) // 2 - dy))
        assert restored.tobytes() == Image.open(checkout.out / name).tobytes()
        assert ((w, h) == (width, height)) == (name == "7.png")
        assert texture.getpixel((x - 2, y + h // 2)) == texture.getpixel((x, y + h // 2))


def test_a_tinted_sheet_holds_white_shapes_and_names_each_frames_colour(checkout):
    checkout.write({"demo/recipe.py": """
        import numpy as np
        def blot(color, alpha):
            pixels = np.zeros((6, 6, 4), np.uint8)
            pixels[..., :3] = color
            pixels[1:5, 1:5, 3] = alpha
            return pixels
        def declare(a):
            a.sheet("shapes", {"brown.png": a.job(blot, (143, 133, 122), 200),
                               "white.png": a.job(blot, (255, 255, 255), 90)}, tinted=True)
    """})
    checkout.build()
    texture = Image.open(checkout.out / "shapes.png")
    frames = plistlib.loads((checkout.out / "shapes.plist").read_bytes())["frames"]
    assert texture.mode == "LA"
    assert frames["brown.png"]["color"] == "{143,133,122}" and "color" not in frames["white.png"]
    for name, alpha in [("brown.png", 200), ("white.png", 90)]:
        x, y = map(int, re.findall(r"\d+", frames[name]["frame"])[:2])
        assert texture.getpixel((x + 1, y + 1)) == (255, alpha)


def test_an_archive_opens_only_with_its_password(checkout):
    checkout.write({"demo/recipe.py": """
        def declare(a):
            a.served.archive("packs/fox.zip", lambda pack: pack.data("fox/tale.txt", "brown"), password="open sesame")
    """})
    checkout.build()
    with zipfile.ZipFile(checkout.served / "packs/fox.zip") as archive:
        assert archive.read("fox/tale.txt", b"open sesame") == b"brown"
        with pytest.raises(RuntimeError):
            archive.read("fox/tale.txt")


def test_the_check_names_exactly_what_is_missing(checkout):
    checkout.write({
        "demo/recipe.py": """
            from PIL import Image
            def declare(a):
                dot = Image.new("RGBA", (2, 2), "red")
                a.sheet("ui", {"up.png": dot})
                for name in ("fox_lock.webp", "fox_unlock.webp", "rim.png", "zhezhao.png"):
                    a.image(name, dot)
        """,
        "demo/screen.ccbi": """\
            node // not.png
              button up.png@ui.plist pressed=down.png title="see help.png"
              include part.ccbi
              skeleton owl
            timeline in
              sound 0:ding.mp3
        """,
        "demo/owl.atlas": "page owl0.webp",
        "demo/list-telm.json": json.dumps({"list": [["fox", "tune.mp3", "rim.png"]]}),
    })
    result = checkout.run()
    assert result.returncode != 0
    assert re.findall(r"(\S+): (\S+) is missing", result.stderr) == [
        ("list-telm.json:fox", "fox_pieces48_bk.webp"), ("list-telm.json:fox", "tune.mp3"),
                                                                     ("owl.atlas:1", "owl0.webp"),
        ("screen.ccbi:2", "down.png"), ("screen.ccbi:3", "part.ccbi"), ("screen.ccbi:4", "owl.skel"),
        ("screen.ccbi:6", "ding.mp3")]


@pytest.mark.parametrize("declaration, message", [
    ('a.data("x", "1"); a.data("x", "2")', "x is declared twice"),
    ('a.image("x.png", a.file("gone.svg"))', "gone.svg does not exist"),
    ('a.image("x.png", "<svg")', "x.png: rsvg-convert failed"),
    ('a.data("x", lambda: 1 / 0)', "ZeroDivisionError"),
    ('a.sound("x.mp3", numpy.full(99, 1.5))', "x.mp3: the sound clips"),
    ('a.sheet("s", {"two.png": numpy.array([[[255, 0, 0, 255], [0, 0, 255, 255]]], numpy.uint8)}, tinted=True)',
     "the frame two.png has 2 colours"),
])
def test_a_fault_in_a_recipe_fails_every_build(checkout, declaration, message):
    checkout.write({"demo/recipe.py": f"import numpy\ndef declare(a): {declaration}"})
    for result in (checkout.run(), checkout.run()):
        assert result.returncode != 0
        assert message in result.stderr
