"""The pictures that make a piece look like thick card, centred on its cell and lit from the top left."""

import math

import numpy as np
from PIL import Image, ImageDraw, ImageOps

from .outlines import KNOB_REACH, outline

SUPERSAMPLING = 4
SHADOW_ROOM = 30
SHADOW_COLOR = (0.16, 0.09, 0.04)


def coverage(grid, piece):
    """How much of each pixel lies inside the piece."""
    margin = math.ceil(KNOB_REACH * grid.unit) + SHADOW_ROOM
    size = np.add(grid.cell, 2 * margin)
    points = (outline(grid, piece) * (1, -1) + size / 2) * SUPERSAMPLING
    canvas = Image.new("L", tuple(size * SUPERSAMPLING))
    ImageDraw.Draw(canvas).polygon([tuple(point) for point in points], fill=255)
    shares = np.asarray(canvas.reduce(SUPERSAMPLING), np.float32) / 255
    # A polygon is drawn with its right and bottom border, which would stick out of the picture's straight sides.
    column, row = grid.place(piece)
    if column == grid.cols - 1:
        shares[:, -margin:] = 0
    if row == 0:
        shares[-margin:] = 0
    return shares


def _blurred(values, sigma):
    reach = math.ceil(3 * sigma)
    steps = range(-reach, reach + 1)
    weights = np.exp(-0.5 * (np.array(steps, np.float32) / sigma) ** 2)
    for axis in (0, 1):
        values = sum(weight * np.roll(values, step, axis) for step, weight in zip(steps, weights / weights.sum()))
    return values


def _moved(values, right, down):
    return np.roll(values, (down, right), axis=(0, 1))


def _rim(shape, sigma):
    """1 on the outline, falling to 0 on both sides of it."""
    return np.maximum(1 - np.abs(2 * _blurred(shape, sigma) - 1), 0)


def _slope_to_light(shape, sigma):
    """From -1 on the edges that face away from the light to 1 on those that face it."""
    down, right = np.gradient(_blurred(shape, sigma))
    return (0.6 * right + 0.8 * down) * sigma * math.sqrt(2 * math.pi)


def _tinted(color, alpha):
    pixels = np.empty((*alpha.shape, 4), np.uint8)
    pixels[..., :3] = np.multiply(color, 255)
    pixels[..., 3] = np.clip(alpha, 0, 1) * 255 + 0.5
    return Image.fromarray(pixels)


def _without_shadow_room(image):
    """A piece is picked up by its sprite's rectangle, which should not reach far beyond its knobs."""
    return ImageOps.crop(image, SHADOW_ROOM - 1)


def mask(shape):
    """Half a pixel wider than the outline, so that nothing shines through between two neighbours."""
    return _without_shadow_room(_tinted((1, 1, 1), 2 * shape))


def shading(shape):
    """Burnt into the piece. Visible wherever the mask is, so that both frames are trimmed alike."""
    depth = 0.30 * _rim(shape, 1.6) + 0.55 * np.clip(-_slope_to_light(shape, 2.2), 0, 1)
    return _without_shadow_room(_tinted((0.56, 0.52, 0.48), np.where(shape > 0, np.maximum(depth, 1 / 255), 0)))


def sheen(shape):
    inside = np.clip(4 * _blurred(shape, 1) - 2.6, 0, 1)
    return _tinted((1, 0.99, 0.95), 0.85 * np.clip(_slope_to_light(shape, 2), 0, 1) * inside)


def line(shape):
    return _tinted(SHADOW_COLOR, 0.5 * _rim(shape, 0.7) ** 1.5)


def glow(shape):
    return _tinted((1, 0.95, 0.78), 0.8 * _blurred(shape, 1) + 0.5 * _rim(shape, 3))


def resting_shadow(shape):
    card_edge = _blurred(_moved(shape, 1, 2), 0.7)
    return _tinted(SHADOW_COLOR, np.maximum(0.75 * card_edge, 0.45 * _blurred(_moved(shape, 2, 4), 2.5)))


def lifted_shadow(shape):
    card_edge = _blurred(_moved(shape, 1, 2), 0.7)
    return _tinted(SHADOW_COLOR, np.maximum(0.75 * card_edge, 0.36 * _blurred(_moved(shape, 7, 13), 5)))
