"""Small figures: puzzle piece, coin, star, trophy and the pointing hand."""

import numpy as np

from . import icons, masks, paint
from .palette import GOLD, GREY, TEAL, WHITE

#: Where the hand's fingertip is, as an anchor: shares of its size from the bottom left.
HAND_TIP = (0.27, 0.73)


def badge(icon, side=96, tone=GOLD):
    """Any icon as a plump figure that fills `side`."""
    outline, lip = max(side * 0.028, 1.2), side * 0.035
    margin = int(outline + lip) + 2
    return paint.emboss(icons.mask(icon, side - 2 * margin, margin), tone, outline, side * 0.07, lip)


def puzzle_piece(side=96, tone=TEAL):
    return badge("puzzle", side, tone)


def star(side=96, earned=True):
    return badge("star", side, GOLD if earned else GREY)


def coin(side=96, icon="puzzle", tone=GOLD):
    size = (side, side)
    depth = masks.box_depth(size, side, side * 0.08, (0, -side * 0.025))
    field = masks.inside(depth - side * 0.085)
    stamp = icons.mask(icon, round(side * 0.46), 4)
    image = paint.stack(paint.emboss(masks.inside(depth), tone, max(side * 0.02, 1), side * 0.04, side * 0.04),
                        paint.fill(field, paint.gradient(size, tone.dark, tone.base)),
                        paint.inner_shadow(field, side * 0.015, (0, side * 0.025), 0.55, tone.deep))
    relief = paint.stack(paint.shadow(stamp, 0.7, (0, side * 0.02), 0.8, tone.deep),
                         paint.fill(stamp, paint.gradient(stamp.shape, "#fffbe0", tone.light)))
    return paint.place(image, relief, (side / 2, side * 0.475))


def trophy(side=200):
    """A golden cup on a wooden foot."""
    stops = "".join(f'<stop offset="{offset}" stop-color="{colour}"/>' for offset, colour in (
        (0, GOLD.dark), (0.22, GOLD.light), (0.5, GOLD.base), (1, "#cf7d14")))
    image = masks.svg(f"""<linearGradient id="g">{stops}</linearGradient>
        <g fill="none"><path d="M28 20C4 10 6 46 36 50M72 20C96 10 94 46 64 50" stroke="{GOLD.deep}"
            stroke-width="7.4"/>
        <path d="M28 20C4 10 6 46 36 50M72 20C96 10 94 46 64 50" stroke="{GOLD.base}" stroke-width="4.4"/></g>
        <g fill="url(#g)" stroke="{GOLD.deep}" stroke-width="1.5">
        <path d="M45 56Q47 70 36 76H64Q53 70 55 56Z"/><rect x="41" y="58" width="18" height="6" rx="3"/>
        <path d="M25 12H75C76 42 66 58 50 59C34 58 24 42 25 12Z"/><rect x="22" y="7" width="56" height="8" rx="4"/>
        <rect x="30" y="75" width="40" height="15" rx="2" fill="#853f20" stroke="#4f2210"/>
        <rect x="26" y="88" width="48" height="6" rx="2.5" fill="#ad5e33" stroke="#4f2210"/>
        <rect x="40" y="79" width="20" height="6" rx="1.5" stroke="none"/></g>
        <path d="M31 20Q31 38 38 48" fill="none" stroke="#fff" stroke-width="2.6" opacity=".75"/>
        <g fill="#fffbe0" transform="translate(38 21) scale(.25)">{icons.ICONS["star"]}</g>""", (side, side))
    return paint.stack(paint.shadow(masks.alpha_of(image), side * 0.01, (0, side * 0.015)), image)


def hand(side=180):
    """A white glove that points to the top left, with its fingertip at `HAND_TIP`."""
    pose = f"translate({HAND_TIP[0] * 100} {100 - HAND_TIP[1] * 100}) rotate(-32) scale(.63)"
    glove = masks.svg_mask(f"""<g transform="{pose}">
        <path d="M0 6V52M15 36V54M28 40V58M40 46V62M-4 66L-21 48" stroke="#fff" stroke-width="16"/>
        <path d="M-8 46H48V62Q48 78 38 88H4Q-4 80 -9 70Z"/></g>""", (side, side))
    details = masks.svg(f"""<g transform="{pose}" stroke="#9a6a3a" stroke-width="2.4" fill="none">
        <path d="M8 33V48M22 35V50M34.5 41V53M-8 48V58"/><path d="M12 64L13 75M22 64V75M32 64L31 75" opacity=".45"/>
        <rect x="-1" y="85" width="44" height="14" rx="6" fill="{TEAL.base}" stroke="{TEAL.deep}" stroke-width="3"/>
        <path d="M6 90H28" stroke="{TEAL.light}"/></g>""", (side, side))
    tone = GREY._replace(light=WHITE, base="#fff8ec", dark="#d9bf9c", deep="#7a4a22")
    image = paint.stack(paint.emboss(glove, tone, side * 0.016, side * 0.05, 0), details)
    return paint.stack(paint.shadow(masks.alpha_of(image), side * 0.016, (side * 0.015, side * 0.03), 0.35), image)


def touch_ring(side=120):
    """The ripple under the pointing hand."""
    depth = masks.box_depth((side, side), side, 4)
    band = masks.inside(np.minimum(depth, side * 0.05 - depth))
    return paint.stack(paint.shadow(band, 1.5, (0, 0), 0.35), paint.fill(masks.inside(depth), WHITE, 0.25),
                       paint.fill(band, WHITE), paint.fill(masks.inside(depth - side * 0.28, 3), WHITE, 0.7))
