"""Finds the recipes, makes what they declare and brings the output folders up to date."""

import importlib
import json
import os
import sys

from . import cache as caching
from . import check, jobs
from .recipe import Assets

#: Sources that are products as they stand: copied to the assets' root, unless a recipe names them.
COPIED_SUFFIXES = {".ccbi", ".skel", ".atlas", ".json", ".plist", ".vert", ".frag", ".vsh", ".fsh", ".txt"}


def declared_products(source):
    """The jobs of the game's assets and those of the served folder, by file name."""
    sys.path.insert(0, str(source.parent))
    jobs.import_roots.append(source.parent)
    assets, served, claimed = {}, {}, set()
    for recipe in sorted(source.rglob("recipe.py")):
        module = importlib.import_module(".".join(recipe.relative_to(source.parent).with_suffix("").parts))
        module.declare(Assets(recipe.parent, assets, served, claimed))
    for path in sorted(source.rglob("*")):
        if path.suffix in COPIED_SUFFIXES and path not in claimed:
            Assets(path.parent, assets, served, claimed).data(path.name, path)
    return assets, served


class Output:
    """A folder of products. A list beside it tells which job made each, so nothing else in it is ever removed."""

    def __init__(self, folder, products):
        self._folder = folder
        self._products = products
        self._list = folder.with_name(folder.name + ".manifest")
        try:
            self._made_by = json.loads(self._list.read_text())
        except (OSError, ValueError):
            self._made_by = {}
        self.outdated = {name: job for name, job in products.items()
                         if self._made_by.get(name) != job.key or not (folder / name).is_file()}

    def update(self, cache):
        self._folder.mkdir(parents=True, exist_ok=True)
        for name in self._made_by.keys() - self._products.keys():
            (self._folder / name).unlink(missing_ok=True)
        # Should the build be cut short, the list must not vouch for a file that was already replaced.
        self._write_list(unsure=self.outdated)
        for name, job in self.outdated.items():
            _replace(self._folder / name, cache.result(job))
        self._write_list()

    def _write_list(self, unsure=()):
        made_by = {name: None if name in unsure else job.key for name, job in self._products.items()}
        _replace(self._list, json.dumps(made_by, indent=0).encode())


def _replace(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(f".{path.name}.{os.getpid()}")
    draft.write_bytes(data)
    os.replace(draft, path)


def build(source, assets_folder, served_folder, cache_folder, workers):
    """Gives a line that says how much was done."""
    assets, served = declared_products(source)
    outputs = [Output(assets_folder, assets), Output(served_folder, served)]
    outdated = [product for output in outputs for product in output.outdated.items()]
    cache = caching.Cache(cache_folder)
    jobs_run = caching.make(outdated, cache, workers)
    for output in outputs:
        output.update(cache)
    if faults := check.missing_references(assets_folder, assets.keys()):
        raise jobs.AssetError("\n".join(["some assets name others that do not exist", *faults]))
    return f"{len(assets) + len(served)} files, {len(outdated)} written, {jobs_run} jobs run"
