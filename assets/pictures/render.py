"""Turns a scene into pixels: its layers, the whole picture, and the two small images for its wall frame."""

import functools
from dataclasses import dataclass

import numpy as np
from PIL import Image, ImageChops, ImageEnhance, ImageFilter, ImageOps

from pipeline.images import render_svg

from .paint.canvas import BLEED, Canvas
from .paint.shapes import HEIGHT, WIDTH

WALL_SIZE = (285, 380)
PAPER = (246, 234, 208)
PENCIL = (92, 64, 52)


@dataclass
class Cutout:
    """A layer's pixels, trimmed to what is painted. `keys` maps each moving property to its values over one loop."""
    image: Image.Image
    corner: tuple
    pivot: tuple
    keys: dict


def _noise(seed, cell_width, cell_height):
    cells = np.random.default_rng(seed).standard_normal((HEIGHT // cell_height + 2, WIDTH // cell_width + 2))
    return np.asarray(Image.fromarray(cells.astype(np.float32)).resize((WIDTH, HEIGHT), Image.BICUBIC))


@functools.cache
def _paper():
    """How brightly each pixel takes the paint: the tooth of the paper, uneven pigment and slightly darker corners."""
    ys, xs = np.mgrid[-1:1:HEIGHT * 1j, -1:1:WIDTH * 1j]
    texture = 0.013 * _noise(1, 2, 1) + 0.008 * _noise(2, 3, 5) + 0.007 * _noise(3, 22, 14)
    return (1.02 + texture - 0.035 * (xs ** 2 + ys ** 2) ** 2).astype(np.float32)


def _cut_out(canvas, layer):
    image = render_svg(canvas.svg(layer)).crop((BLEED, BLEED, BLEED + WIDTH, BLEED + HEIGHT))
    left, top, right, bottom = image.getchannel("A").getbbox()
    pixels = np.asarray(image.crop((left, top, right, bottom)), np.float32).copy()
    pixels[..., :3] *= _paper()[top:bottom, left:right, None]
    keys = {motion.property: [motion.value(i / motion.keys) for i in range(motion.keys + 1)]
            for motion in layer.motions}
    return Cutout(Image.fromarray(pixels.clip(0, 255).astype(np.uint8)), (left, top), layer.pivot, keys)


def cutouts(scene, seed):
    canvas = Canvas(seed)
    scene.paint(canvas)
    return [_cut_out(canvas, layer) for layer in canvas.layers if layer.painted]


def whole(layers):
    picture = Image.new("RGBA", (WIDTH, HEIGHT), PAPER)
    for layer in layers:
        picture.alpha_composite(layer.image, layer.corner)
    return picture.convert("RGB")


def finished(picture):
    return picture.resize(WALL_SIZE, Image.LANCZOS)


def sketch(picture):
    """The picture before it is solved: pencil lines and a first thin wash of colour."""
    large = picture.resize((WALL_SIZE[0] * 2, WALL_SIZE[1] * 2), Image.LANCZOS).filter(ImageFilter.GaussianBlur(1))
    edges = ImageChops.subtract(large.filter(ImageFilter.GaussianBlur(2.5)), large).convert("L")
    wash = ImageEnhance.Color(ImageOps.autocontrast(large, 1, preserve_tone=True)).enhance(0.95)
    wash = Image.blend(wash, Image.new("RGB", large.size, PAPER), 0.45)
    wash.paste(PENCIL, mask=edges.point(lambda strength: min(200, max(0, strength - 2) * 15)))
    return finished(wash)
