"""Shapes as masks. Plain shapes come as depths (pixels inside the edge, negative outside), which bevels need."""

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from pipeline.images import render_svg

from .palette import TYPEFACE


def grid(size):
    """The x and the y of every pixel's centre."""
    return np.meshgrid(np.arange(size[0], dtype=np.float32) + 0.5, np.arange(size[1], dtype=np.float32) + 0.5)


def box_depth(size, radius=0, inset=0, offset=(0, 0)):
    """A rounded box `inset` pixels (one number, or x and y) within a canvas. A huge radius gives a pill or a disc."""
    x, y = grid(size)
    half_width, half_height = np.array(size) / 2 - inset
    radius = min(radius, half_width, half_height)
    dx = np.abs(x - size[0] / 2 - offset[0]) - half_width + radius
    dy = np.abs(y - size[1] / 2 - offset[1]) - half_height + radius
    return radius - np.hypot(np.maximum(dx, 0), np.maximum(dy, 0)) - np.minimum(np.maximum(dx, dy), 0)


def inside(depth, softness=1.0):
    """The mask of a depth."""
    return np.clip(depth / softness + 0.5, 0, 1)


def depth_of(mask, reach):
    """The depth of any mask, up to `reach` pixels on either side of its edge."""

    def distance_from(seed):
        distance = np.where(seed > 0, 1 - seed, reach + 1).astype(np.float32)
        steps = [(dx, dy) for dx in range(-2, 3) for dy in range(-2, 3) if np.gcd(dx, dy) == 1]
        height, width = seed.shape
        for _ in range(int(reach) + 1):
            padded = np.pad(distance, 2, "edge")
            for dx, dy in steps:
                np.minimum(distance, padded[2 + dy:2 + dy + height, 2 + dx:2 + dx + width] + np.hypot(dx, dy), distance)
        return distance

    outside = distance_from(mask)
    return np.where(mask >= 1, distance_from(1 - mask) - 0.5, 0.5 - outside)


def grow(mask, pixels):
    """The mask made fatter, or thinner by a negative amount."""
    return inside(depth_of(mask, abs(pixels) + 1) + pixels)


def blur(mask, sigma):
    if sigma <= 0:
        return mask
    margin = int(3 * sigma) + 1
    padded = np.pad(mask, margin, "edge")
    fy, fx = np.fft.fftfreq(padded.shape[0])[:, None], np.fft.rfftfreq(padded.shape[1])
    spectrum = np.fft.rfft2(padded) * np.exp(-2 * (np.pi * sigma) ** 2 * (fx**2 + fy**2))
    return np.fft.irfft2(spectrum, padded.shape)[margin:-margin, margin:-margin].astype(np.float32)


def shift(mask, dx, dy):
    """The mask moved right and down, by fractions of a pixel too."""
    moved = Image.fromarray(mask.astype(np.float32)).transform(
        mask.shape[::-1], Image.AFFINE, (1, 0, -dx, 0, 1, -dy), Image.BILINEAR)
    return np.asarray(moved)


def alpha_of(image):
    return np.asarray(image.getchannel("A"), np.float32) / 255


def svg(body, size, view=(0, 0, 100, 100)):
    """The picture of SVG elements, with the `view` box fitted into `size`."""
    return render_svg(f'<svg xmlns="http://www.w3.org/2000/svg" width="{size[0]}" height="{size[1]}" '
                      f'viewBox="{" ".join(map(str, view))}" stroke-linecap="round" '
                      f'stroke-linejoin="round">{body}</svg>')


def svg_mask(body, size, view=(0, 0, 100, 100)):
    """The mask of SVG elements: white ones add to it, black ones cut from it."""
    image = svg(f'<g fill="#fff">{body}</g>', size, view)
    return alpha_of(image) * np.asarray(image.getchannel("R"), np.float32) / 255


def text_mask(text, font_size, margin=0, weight=0.02):
    """A line of text in the game's typeface, fattened by `weight` of its size on each side."""
    oversampling = 3
    font = ImageFont.truetype(str(TYPEFACE), round(font_size * oversampling))
    stroke = round(font_size * oversampling * weight)
    left, top, right, bottom = font.getbbox(text, stroke_width=stroke)
    free = margin * oversampling
    image = Image.new("L", (right - left + 2 * free, bottom - top + 2 * free))
    ImageDraw.Draw(image).text((free - left, free - top), text, 255, font, stroke_width=stroke)
    return np.asarray(image.reduce(oversampling), np.float32) / 255


def noise(size, cell, seed=0):
    """Smooth noise of about -1..1, with features of `cell` pixels (x, y)."""
    columns, rows = size[0] / cell[0], size[1] / cell[1]
    coarse = np.random.default_rng(seed).uniform(-1, 1, (int(rows) + 5, int(columns) + 5)).astype(np.float32)
    return np.asarray(Image.fromarray(coarse).resize(size, Image.BICUBIC, (2, 2, 2 + columns, 2 + rows)))
