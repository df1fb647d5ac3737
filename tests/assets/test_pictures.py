"""The built pictures can be played: no tile of the sliding puzzle is blank or looks like another."""

import itertools
import zipfile

import numpy as np
import pytest
from PIL import Image

import contact_sheet
from assets.pictures.catalogue import BUILT_IN, ONLINE

CUT_ORIGIN = 150
#: Tile size, columns and rows of the largest board of each tile size.
BOARDS = [(150, 4, 5), (200, 3, 4)]
GLANCE = (15, 15)
LEAST_DETAIL, LEAST_DIFFERENCE = 15, 24


def tiles_at_a_glance(image, size, columns, rows):
    for column, row in itertools.product(range(columns), range(rows)):
        left, top = CUT_ORIGIN + column * size, CUT_ORIGIN + row * size
        yield (column, row), np.asarray(image.resize(GLANCE, Image.BOX, (left, top, left + size, top + size)), float)


@pytest.mark.parametrize("picture", BUILT_IN + ONLINE, ids=lambda picture: picture.name)
def test_every_tile_can_be_told_from_the_others(picture):
    image = contact_sheet.load(picture).convert("RGB")
    assert image.size == (756, 1008)
    for board in BOARDS:
        tiles = dict(tiles_at_a_glance(image, *board))
        blank = [place for place, tile in tiles.items() if np.sqrt(tile.var((0, 1)).mean()) < LEAST_DETAIL]
        alike = [(first, second) for first, second in itertools.combinations(tiles, 2)
                 if np.sqrt(np.mean((tiles[first] - tiles[second]) ** 2)) < LEAST_DIFFERENCE]
        assert (blank, alike) == ([], []), board


def test_packs_need_the_password():
    for picture in ONLINE:
        with zipfile.ZipFile(contact_sheet.pack_path(picture)) as pack, pytest.raises(RuntimeError, match="password"):
            pack.read(f"{picture.id}/{picture.id}_bk.webp")
