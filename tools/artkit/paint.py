"""Colour, light and shadow for masks. A paint is a colour text, or an array of RGB floats as large as the mask."""

import numpy as np
from PIL import Image, ImageColor

from . import masks
from .palette import SHADOW


def rgb(paint):
    return np.array(ImageColor.getrgb(paint)[:3], np.float32) / 255 if isinstance(paint, str) else paint


def mix(first, second, share):
    """`share` (a number or a mask) of the second paint over the first."""
    share = np.clip(np.asarray(share, np.float32), 0, 1)[..., None]
    return rgb(first) * (1 - share) + rgb(second) * share


def ramp(values, *colours):
    """Values in 0..1 looked up in evenly spaced colours."""
    channels = np.array([rgb(colour) for colour in colours]).T
    return np.stack([np.interp(values, np.linspace(0, 1, len(colours)), channel) for channel in channels], -1)


def gradient(size, *colours, span=None):
    """From the top down, or between the two rows of `span`."""
    top, bottom = span or (0, size[1])
    return ramp((masks.grid(size)[1] - top) / (bottom - top), *colours)


def fill(mask, paint, opacity=1.0):
    colour = np.broadcast_to(rgb(paint), (*mask.shape, 3))
    return Image.fromarray((np.clip(np.dstack([colour, mask * opacity]), 0, 1) * 255 + 0.5).astype(np.uint8))


def stack(*layers):
    """The layers from the bottom up, each centred on the first."""
    result = layers[0].copy()
    for layer in layers[1:]:
        place(result, layer, (result.width / 2, result.height / 2))
    return result


def place(canvas, image, centre):
    """Draws `image` onto `canvas`, and gives the canvas."""
    left, top = int(centre[0] - image.width / 2), int(centre[1] - image.height / 2)
    canvas.alpha_composite(image, (max(left, 0), max(top, 0)), (max(-left, 0), max(-top, 0)))
    return canvas


def blank(size):
    return Image.new("RGBA", size)


def pad(image, margin):
    return stack(blank((image.width + 2 * margin, image.height + 2 * margin)), image)


def shadow(mask, softness=4, offset=(0, 4), opacity=0.4, colour=SHADOW):
    return fill(masks.shift(masks.blur(mask, softness), *offset), colour, opacity)


def with_shadow(image, softness=4, offset=(0, 4), opacity=0.4):
    """The image over its shadow, on a canvas grown evenly to hold both."""
    image = pad(image, int(2.5 * softness + max(map(abs, offset))))
    return stack(shadow(masks.alpha_of(image), softness, offset, opacity), image)


def inner_shadow(mask, softness=4, offset=(0, 4), opacity=0.5, colour=SHADOW):
    """What the rim of a hollow casts into it."""
    return fill(mask * (1 - masks.shift(masks.blur(mask, softness), *offset)), colour, opacity)


def rounded_edge(depth, width):
    """The height of a surface that curves down to its edge over `width` pixels."""
    return width * 0.5 * np.sin(np.clip(depth / width, 0, 1) * np.pi / 2)


def lit(paint, height, strength=1.0, highlight="#fffbe8", shade=SHADOW):
    """The paint as it looks on a surface with that relief (in pixels)."""
    down, right = np.gradient(height)
    facing = (0.45 * right + 0.9 * down) / np.sqrt(1 + right**2 + down**2) * strength
    return mix(mix(paint, highlight, facing * 0.9), shade, -facing * 0.75)


def emboss(mask, tone, outline=3, bevel=4, lip=3, span=None, edge=None):
    """Any shape as a plump, outlined piece with a shadow. The mask needs outline + lip + 4 free pixels around it."""
    rows = np.flatnonzero(mask.max(axis=1) > 0.5)
    span = span or ((rows[0], rows[-1] + 1) if rows.size else None)
    depth = masks.depth_of(mask, max(outline, bevel) + 1)
    rim = masks.inside(depth + outline)
    body = np.maximum.reduce([masks.shift(rim, 0, drop) for drop in np.linspace(0, lip, int(lip) + 2)])
    face = gradient(mask.shape[::-1], tone.light, mix(tone.light, tone.base, 0.7), mix(tone.base, tone.dark, 0.35),
                    span=span)
    face = lit(face, masks.blur(rounded_edge(depth, bevel), 0.7), 1.3, "#ffffff", tone.dark)
    return stack(shadow(body, 1.2, (0, 1.5), 0.35), fill(body, edge or tone.deep), fill(mask, face))


def lettering(text, font_size, tone, edge=None):
    """A title as a picture."""
    outline, lip = max(font_size * 0.065, 1.5), font_size * 0.05
    mask = masks.text_mask(text, font_size, int(outline + lip) + 5, 0.03)
    return emboss(mask, tone, outline, max(font_size * 0.05, 1.5), lip, edge=edge)
