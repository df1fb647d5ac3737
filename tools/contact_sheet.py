#!/usr/bin/python3
"""Puts every picture of the last build, those in packs too, on one sheet: docs/pictures.jpg."""

import io
import math
import sys
import zipfile
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

ROOT = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT))
sys.dont_write_bytecode = True

from assets.pictures.catalogue import BUILT_IN, ONLINE  # noqa: E402
from assets.pictures.recipe import PACK_FOLDER, PACK_PASSWORD  # noqa: E402

BUILD = ROOT / "build"
COLUMNS = 6
PICTURE_SIZE = (300, 400)
MARGIN, CAPTION_HEIGHT = 16, 28
PAPER, INK = "#f6ead0", "#5c4034"


def pack_path(picture):
    return BUILD / "served" / PACK_FOLDER / f"{picture.id}.zip"


def load(picture):
    name = f"{picture.id}_bk.webp"
    if picture in BUILT_IN:
        return Image.open(BUILD / "assets" / name)
    with zipfile.ZipFile(pack_path(picture)) as pack:
        return Image.open(io.BytesIO(pack.read(f"{picture.id}/{name}", PACK_PASSWORD.encode())))


def main():
    pictures = BUILT_IN + ONLINE
    width, height = PICTURE_SIZE[0] + MARGIN, PICTURE_SIZE[1] + CAPTION_HEIGHT + MARGIN
    sheet = Image.new("RGB", (COLUMNS * width + MARGIN, math.ceil(len(pictures) / COLUMNS) * height + MARGIN), PAPER)
    font = ImageFont.truetype(str(BUILD / "assets" / "ui.ttf"), 20)
    for i, picture in enumerate(pictures):
        x, y = MARGIN + i % COLUMNS * width, MARGIN + i // COLUMNS * height
        sheet.paste(load(picture).resize(PICTURE_SIZE, Image.LANCZOS), (x, y))
        caption = f"{i + 1}. {picture.name}" + (" (pack)" if picture in ONLINE else "")
        ImageDraw.Draw(sheet).text((x, y + PICTURE_SIZE[1] + 4), caption, INK, font)
    sheet.save(ROOT / "docs" / "pictures.jpg", quality=86)


if __name__ == "__main__":
    main()
