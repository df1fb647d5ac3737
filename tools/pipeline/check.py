"""Finds the files and frames that layouts, atlases and the picture list name, but that no recipe makes."""

import json
import plistlib
import re
from pathlib import PurePosixPath

from .jobs import AssetError

PICTURE_LIST = "list-telm.json"
DEFAULT_MASK = "zhezhao.png"

_TEXT_OR_COMMENT = re.compile(r'"(?:\\.|[^"\\])*"|//.*')
_FILE_NAME = re.compile(r"[^\s=:@~,]+\.(?:png|jpe?g|webp|mp3|ogg|wav|fnt|ttf|plist|ccbi)\b")


def _names_in_text(text):
    """(line number, names of which one must exist) for a layout or an atlas."""
    for number, line in enumerate(text.splitlines(), 1):
        line = _TEXT_OR_COMMENT.sub('""', line)
        for name in _FILE_NAME.findall(line):
            yield number, [name]
        match line.split():
            case ["skeleton", name, *_]:
                yield number, [name + ".skel", name + ".json"]
                yield number, [name + ".atlas"]
            case ["styles", name] if not _FILE_NAME.fullmatch(name):
                yield number, [name]


def _names_in_picture_list(text):
    for base, music, overlay, *mask in json.loads(text)["list"]:
        own = [base + suffix for suffix in ("_pieces48_bk.webp", "_lock.webp", "_unlock.webp")]
        for name in (*own, music, overlay, "".join(mask) or DEFAULT_MASK):
            yield base, [name]


def _frames_of(sheet):
    try:
        description = plistlib.loads(sheet.read_bytes(), fmt=plistlib.FMT_XML)
    except Exception as error:
        raise AssetError(f"{sheet.name}: {error}") from None
    return description.get("frames", {}) if isinstance(description, dict) else {}


def missing_references(folder, products):
    """One line for each fault among the `products` (file names) in `folder`."""
    known = set(products) | {frame for name in products if name.endswith(".plist")
                             for frame in _frames_of(folder / name)}
    faults = []
    for product in sorted(products):
        if product == PICTURE_LIST:
            read_names = _names_in_picture_list
        elif product.endswith((".ccbi", ".atlas")):
            read_names = _names_in_text
        else:
            continue
        beside = PurePosixPath(product).parent
        for place, choices in read_names((folder / product).read_text(encoding="utf-8")):
            if not any(name in known or str(beside / name) in known for name in choices):
                faults.append(f"{product}:{place}: {choices[0]} is missing")
    return faults
