"""What a folder's recipe.py declares its products with."""

import json
import operator
from pathlib import Path, PurePosixPath

from . import archives, fonts, images, sheets, sounds
from .jobs import AssetError, Job


def _deferred(source):
    return Job(source) if callable(source) else source


def as_bytes(content):
    if isinstance(content, Path):
        return content.read_bytes()
    return content.encode() if isinstance(content, str) else content


class Products:
    """The files of one destination: the game's assets, the served folder or an archive."""

    def __init__(self, folder, jobs, claimed):
        self.folder = folder
        self._jobs = jobs
        self._claimed = claimed

    job = staticmethod(Job)

    def file(self, relative_path):
        """A source file beside the recipe. Jobs that are given it run again when it changes."""
        path = self.folder / relative_path
        self._claimed.add(path)
        return path

    def files(self, pattern):
        found = [self.file(path) for path in sorted(self.folder.glob(pattern)) if path.is_file()]
        if not found:
            raise AssetError(f"no file matches {self.folder / pattern}")
        return found

    def data(self, name, content):
        """A file of text, of bytes, or with the contents of a source file."""
        self._add(name, Job(as_bytes, _deferred(content)))

    def json(self, name, value):
        self.data(name, json.dumps(value, ensure_ascii=False, indent=1) + "\n")

    def copy(self, pattern, to=""):
        for path in self.files(pattern):
            self.data(str(PurePosixPath(to, path.name)), path)

    def image(self, name, source, size=None, quality=90):
        self._add(name, Job(images.encode, _deferred(source), PurePosixPath(name).suffix, size, quality))

    def svgs(self, pattern):
        """Frames for a sheet: each matching "name.svg" as "name.png"."""
        return {path.stem + ".png": Job(images.to_image, path) for path in self.files(pattern)}

    def sheet(self, name, frames, trim=True, untrimmed=(), suffix=".png", quality=92, tinted=False):
        """`name`.plist and its texture, from frame names and their picture sources. `tinted`: see `sheets.pack`."""
        sources = {frame: _deferred(source) for frame, source in frames.items()}
        whole = set(untrimmed if trim else frames)
        packed = Job(sheets.pack, sources, PurePosixPath(name + suffix).name, whole, quality, tinted)
        self._add_pair((name + suffix, name + ".plist"), packed)

    def font(self, name, typeface, size, characters=fonts.ASCII, **style):
        """`name`.fnt and its page; `style` is that of `fonts.bake`."""
        baked = Job(fonts.bake, typeface, size, characters, PurePosixPath(name + ".png").name, **style)
        self._add_pair((name + ".png", name + ".fnt"), baked)

    def sound(self, name, samples, kilobits=96):
        self._add(name, Job(sounds.encode, _deferred(samples), kilobits))

    def archive(self, name, fill, password=None):
        """A ZIP archive of the products that `fill(products)` declares."""
        entries = {}
        fill(Products(self.folder, entries, self._claimed))
        self._add(name, Job(archives.pack, entries, password))

    def _add_pair(self, names, job):
        for index, name in enumerate(names):
            self._add(name, Job(operator.getitem, job, index))

    def _add(self, name, job):
        if name in self._jobs:
            raise AssetError(f"{name} is declared twice, the second time in {self.folder}")
        self._jobs[name] = job


class Assets(Products):
    """The game's assets; `served` takes the files of the gateway."""

    def __init__(self, folder, jobs, served_jobs, claimed):
        super().__init__(folder, jobs, claimed)
        self.served = Products(folder, served_jobs, claimed)
