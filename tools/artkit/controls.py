"""Buttons, panels, plates and ribbons. Each fills the size that it is given, its shadow included."""

import numpy as np

from . import icons, masks, paint, wood
from .palette import CREAM, GREEN, IVORY, MAPLE, OAK, ORANGE, PAPER, RED, SHADOW, WHITE

_FULLY_ROUND = 1e6
_MARGIN = 7
_LIP = 5


def _content(icon, text, height):
    """The mask of an icon, a caption or both side by side; None for neither."""
    parts = [icons.mask(icon, round(height * (0.44 if text else 0.5)), 5)] if icon else []
    parts += [masks.text_mask(text, height * 0.36, 5)] if text else []
    if not parts:
        return None
    tallest = max(len(part) for part in parts)
    return np.hstack([np.pad(part, (((tallest - len(part)) // 2, (tallest - len(part) + 1) // 2), (0, 0)))
                      for part in parts])


def button(size, tone=GREEN, icon=None, text=None, pressed=False, radius=_FULLY_ROUND):
    """A glossy pill in an ivory rim. Its face's centre lies 4 pixels above the picture's."""
    width, height = size
    rim_width = min(max(height * 0.055, 3), 7)
    rise = -1 if pressed else -4
    inset = (_MARGIN - 1, _MARGIN)
    base = masks.inside(masks.box_depth(size, radius, inset, (0, _LIP - 4)) + 1)
    rim = masks.box_depth(size, radius, inset, (0, rise))
    face = rim - rim_width
    top, bottom = _MARGIN + rise + rim_width, height - _MARGIN + rise - rim_width

    colour = paint.gradient(size, tone.light, tone.base, paint.mix(tone.base, tone.dark, 0.55), span=(top, bottom))
    colour = paint.lit(colour, paint.rounded_edge(face, height * 0.1), 0.9, WHITE, tone.deep)
    gloss = masks.inside(face - height * 0.045) * np.clip(1 - (masks.grid(size)[1] - top) / (bottom - top) * 2, 0,
                                                          1) ** 0.8
    colour = paint.mix(paint.mix(colour, WHITE, gloss * 0.3), tone.deep, 0.2 if pressed else 0)
    rim_colour = paint.lit(paint.gradient(size, IVORY.light, IVORY.base), paint.rounded_edge(rim, 3), shade=IVORY.deep)
    image = paint.stack(paint.shadow(base, 1.7, (0, 1.6), 0.45), paint.fill(base, "#b9834a"),
                        paint.fill(masks.inside(rim + 1), IVORY.deep, 0.6), paint.fill(masks.inside(rim), rim_colour),
                        paint.fill(masks.inside(face + 1.2), tone.deep, 0.75), paint.fill(masks.inside(face), colour))
    content = _content(icon, text, height)
    return image if content is None else paint.place(image, icons.raised(content, tone.deep),
                                                     (width / 2, height / 2 + rise))


def round_button(icon, side=96, tone=ORANGE, pressed=False):
    return button((side, side + 2), tone, icon, pressed=pressed)


def wood_button(size, icon=None, text=None, pressed=False, tone=MAPLE, radius=_FULLY_ROUND, seed=3):
    """A carved button with its icon or caption cut into it."""
    rise = -1 if pressed else -4
    inset = (_MARGIN - 1, _MARGIN)
    base = masks.inside(masks.box_depth(size, radius, inset, (0, _LIP - 4)))
    face = masks.box_depth(size, radius, inset, (0, rise))
    image = paint.stack(paint.shadow(base, 1.7, (0, 1.6), 0.5), paint.fill(base, paint.mix(tone.dark, tone.deep, 0.7)),
                        wood.carve(face, tone, size[1] * 0.09, seed, scale=0.7),
                        paint.fill(masks.inside(face), tone.deep, 0.18 if pressed else 0))
    content = _content(icon, text, size[1] * 1.08)
    return image if content is None else paint.place(image, wood.engraving(content, tone),
                                                     (size[0] / 2, size[1] / 2 + rise))


def panel(size, tone=OAK, border=22, radius=44, seed=5):
    """A popup's card: paper in a wooden rim, with 20 pixels of shadow around it."""
    depth = masks.box_depth(size, radius, 20)
    paper = masks.inside(depth - border)
    sheet = paint.mix(paint.gradient(size, CREAM, PAPER), IVORY.dark,
                      np.clip(1 - (depth - border) / 46, 0, 1) ** 2 * 0.4)
    rim = np.minimum(depth, border + 1 - depth)
    return paint.stack(paint.shadow(masks.inside(depth), 6, (0, 7), 0.5),
                       paint.fill(masks.shift(masks.inside(depth), 0, 5), tone.deep), paint.fill(paper, sheet),
                       paint.inner_shadow(paper, 3, (0, 4), 0.35),
                       wood.bevelled(rim, wood.mitred_grain(size, tone, seed), tone, border * 0.4))


def plate(size, tone=IVORY, radius=20):
    """A smooth raised plate for texts, which stretches well as a nine-patch."""
    depth = masks.box_depth(size, radius, 6, (0, -2))
    mask = masks.inside(depth)
    face = paint.lit(paint.gradient(size, tone.light, tone.base), paint.rounded_edge(depth - 1.5, 4), shade=tone.deep)
    return paint.stack(paint.shadow(mask, 2, (0, 3), 0.4), paint.fill(mask, tone.deep),
                       paint.fill(masks.inside(depth - 1.5), face))


def well(size, radius=_FULLY_ROUND, colour=SHADOW, opacity=0.45):
    """A see-through dent behind a number or a progress bar, on any ground."""
    mask = masks.inside(masks.box_depth(size, radius, 2))
    return paint.stack(paint.fill(masks.shift(mask, 0, 1.6) * (1 - mask), WHITE, 0.55),
                       paint.fill(mask, colour, opacity),
                       paint.inner_shadow(mask, 2, (0, 3), opacity))


def bar(size, tone=GREEN):
    """The filling of a progress bar."""
    depth = masks.box_depth(size, _FULLY_ROUND, 1)
    face = paint.gradient(size, tone.light, tone.base, tone.dark)
    return paint.fill(masks.inside(depth), paint.lit(face, paint.rounded_edge(depth, 4), 1, WHITE, tone.deep))


def ring(side, width, tone=GREEN):
    """The filling of a radial progress."""
    outer = masks.box_depth((side, side), _FULLY_ROUND, 1)
    depth = np.minimum(outer, width - outer)
    face = paint.lit(paint.mix(tone.base, tone.light, 0.35), paint.rounded_edge(depth, width / 2), 1, WHITE, tone.deep)
    return paint.fill(masks.inside(depth), face)


def ribbon(size=(480, 120), tone=RED, text=None):
    """A banner with folded tails. Its band's centre lies a tenth of the height above the picture's."""
    width = 100 * size[0] / size[1]
    tail = (f'<path d="M62 30L8 36L24 60L6 88L72 84Z" fill="{tone.dark}" stroke="{tone.deep}" stroke-width="2.2"/>'
            f'<path d="M40 74L72 84V68Z" fill="{tone.deep}" stroke="{tone.deep}" stroke-width="2"/>')

    def arc(y, inset=0):
        return f"{40 + inset} {y}Q{width / 2} {y - 14} {width - 40 - inset} {y}"

    band = f"M{arc(13)}V75Q{width / 2} 61 40 75Z"
    image = masks.svg(
        f'<linearGradient id="g" x2="0" y2="1"><stop stop-color="{tone.light}"/>'
        f'<stop offset=".4" stop-color="{tone.base}"/><stop offset="1" stop-color="{tone.dark}"/></linearGradient>'
        f'{tail}<g transform="translate({width}) scale(-1 1)">{tail}</g>'
        f'<path d="{band}" fill="url(#g)" stroke="{tone.deep}" stroke-width="2.2"/>'
        f'<path d="M{arc(19, 5)}M{arc(69, 5)}" fill="none" stroke="#ffe9a8" stroke-width="1.4" opacity=".8" '
        f'stroke-dasharray="5 4"/>', size, (0, 0, width, 100))
    image = paint.stack(paint.shadow(masks.alpha_of(image), 2, (0, 3), 0.4), image)
    if text:
        paint.place(image, icons.raised(masks.text_mask(text, size[1] * 0.35, 5), tone.deep),
                    (size[0] / 2, size[1] * 0.38))
    return image


def bubble(size, tone=IVORY, radius=22, tail=16):
    """A speech bubble whose tail points down from its middle."""
    x, y = masks.grid(size)
    box = masks.box_depth(size, radius, (8, 8 + tail / 2), (0, -tail / 2 - 2))
    point = np.minimum((size[1] - 9 - y - np.abs(x - size[0] / 2)) / np.sqrt(2), y - size[1] / 2)
    return paint.emboss(masks.inside(np.maximum(box, point)), tone, 2, 4, 1)
