"""Turns any kind of picture source into pixels, and pixels into files."""

import io
from pathlib import Path

import numpy as np
from PIL import Image

from .jobs import AssetError
from .tools import run_tool


def render_svg(text, size=None):
    """SVG text as an RGBA image, at its own size or stretched to `size`."""
    scaling = ["--width", str(size[0]), "--height", str(size[1])] if size else []
    return Image.open(io.BytesIO(run_tool(["rsvg-convert", *scaling], text.encode()))).convert("RGBA")


def to_image(source, size=None):
    """An RGBA image of SVG text, an SVG or image file, a Pillow image, or an array of bytes or of floats in 0..1."""
    if isinstance(source, Path):
        source = source.read_text() if source.suffix == ".svg" else Image.open(source)
    if isinstance(source, str):
        return render_svg(source, size)
    if isinstance(source, np.ndarray):
        if source.dtype.kind == "f":
            source = np.clip(source, 0, 1) * 255 + 0.5
        source = Image.fromarray(source.astype(np.uint8))
    if not isinstance(source, Image.Image):
        raise AssetError(f"a value of the type {type(source).__name__} is not a picture")
    image = source.convert("RGBA")
    return image.resize(size, Image.LANCZOS) if size and tuple(size) != image.size else image


def encode(source, suffix, size=None, quality=90):
    image = to_image(source, size)
    opaque = image.getchannel("A").getextrema()[0] == 255
    output = io.BytesIO()
    if suffix == ".png":
        image.save(output, "PNG")
    elif suffix == ".webp":
        (image.convert("RGB") if opaque else image).save(output, "WEBP", quality=quality, lossless=quality == 100)
    elif suffix in (".jpg", ".jpeg"):
        image.convert("RGB").save(output, "JPEG", quality=quality, subsampling=0)
    else:
        raise AssetError(f"'{suffix}' is not an image format")
    return output.getvalue()
