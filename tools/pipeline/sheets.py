"""Packs pictures into one texture, described by an XML property list."""

import io
import math
import plistlib

import numpy as np
from PIL import Image

from .images import encode, to_image
from .jobs import AssetError

MAX_SIDE = 4096
#: Each frame's edge pixels are repeated this far outwards, so that filtering never reads a neighbour.
BLEED = 2


def arrange(sizes):
    """Places rectangles (name to size) on shelves. Gives each one's top left corner, and the size of the whole."""
    area = sum(w * h for w, h in sizes.values())
    narrowest = max([w for w, _ in sizes.values()] + [1])
    widths = {min(MAX_SIDE, max(narrowest, int(math.sqrt(area) * stretch))) for stretch in (1, 1.1, 1.25, 1.5, 2)}
    fitting = [layout for width in sorted(widths) if max((layout := _shelve(sizes, width))[1]) <= MAX_SIDE]
    if not fitting:
        raise AssetError(f"the frames do not fit into {MAX_SIDE} x {MAX_SIDE} pixels")
    return min(fitting, key=lambda layout: math.prod(layout[1]))


def _shelve(sizes, width):
    corners = {}
    x = y = right = bottom = 0
    for name, (w, h) in sorted(sizes.items(), key=lambda item: (-item[1][1], -item[1][0], item[0])):
        if x + w > width:
            x, y = 0, bottom
        corners[name] = (x, y)
        x += w
        right, bottom = max(right, x), max(bottom, y + h)
    return corners, (max(right, 1), max(bottom, 1))


def _content_box(image):
    """The box of what is visible, grown by a clear pixel, and by another where that keeps its offset whole."""
    left, top, right, bottom = image.getchannel("A").getbbox() or (0, 0, 1, 1)

    def widen(low, high, limit):
        low, high = max(low - 1, 0), min(high + 1, limit)
        if (limit - (high - low)) % 2:
            low, high = (low - 1, high) if low else (low, high + 1)
        return low, high

    (left, right), (top, bottom) = widen(left, right, image.width), widen(top, bottom, image.height)
    return left, top, right, bottom


def _frame_entry(image, box, corner, tint=None):
    left, top, right, bottom = box
    width, height = right - left, bottom - top
    entry = {
        "frame": "{{%d,%d},{%d,%d}}" % (corner[0] + BLEED, corner[1] + BLEED, width, height),
        "offset": "{%g,%g}" % ((left + right - image.width) / 2, (image.height - top - bottom) / 2),
        "rotated": False,
        "sourceSize": "{%d,%d}" % image.size,
    }
    if tint and tint != (255, 255, 255):
        entry["color"] = "{%d,%d,%d}" % tint
    return entry


def _as_shape(name, image):
    """A picture of one colour as that colour, and the same picture in white."""
    pixels = np.asarray(image)
    colors = np.unique(pixels[pixels[..., 3] > 0][:, :3], axis=0)
    if len(colors) > 1:
        raise AssetError(f"the frame {name} has {len(colors)} colours, not one")
    tint = tuple(int(channel) for channel in colors[0]) if len(colors) else (255, 255, 255)
    white = pixels.copy()
    white[..., :3] = 255
    return tint, Image.fromarray(white)


def pack(frames, texture_name, untrimmed, quality, tinted=False):
    """The texture file and the property list for `frames` (name to picture source).

    With `tinted`, every frame must be of one colour: the texture holds the shapes in white, in two channels, and each
    frame's entry names its colour, which a sprite of it is drawn in."""
    images = {name: to_image(source) for name, source in frames.items()}
    tints = {}
    if tinted:
        for name in images:
            tints[name], images[name] = _as_shape(name, images[name])
    boxes = {name: (0, 0, *image.size) if name in untrimmed else _content_box(image) for name, image in images.items()}
    margins = ((BLEED, BLEED), (BLEED, BLEED), (0, 0))
    tiles = {name: Image.fromarray(np.pad(np.asarray(image.crop(boxes[name])), margins, "edge"))
             for name, image in images.items()}
    corners, size = arrange({name: tile.size for name, tile in tiles.items()})
    texture = Image.new("RGBA", size)
    for name, tile in tiles.items():
        texture.paste(tile, corners[name])
    description = {
        "frames": {name: _frame_entry(images[name], boxes[name], corners[name], tints.get(name)) for name in images},
        "metadata": {"size": "{%d,%d}" % size, "textureFileName": texture_name},
    }
    if tinted:
        output = io.BytesIO()
        texture.convert("LA").save(output, "PNG")
        return output.getvalue(), plistlib.dumps(description)
    return encode(texture, "." + texture_name.rpartition(".")[2], quality=quality), plistlib.dumps(description)
