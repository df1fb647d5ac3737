"""What flies when lines clear, and the coins that become jigsaw pieces."""

import numpy as np
from PIL import Image

from artkit import emblems, light, masks, paint, wood
from artkit.palette import BLUE, CREAM, GOLD, GREEN, MAPLE, ORANGE, PLUM, RED, TEAL

PIECE_TONES = (TEAL, RED, BLUE, GREEN, ORANGE, PLUM, GOLD)
#: Where each piece of the pile lies, and how it is turned.
PILE = ((48, 54, -8), (30, 60, 24), (66, 60, -32), (38, 40, 52), (60, 40, 14), (48, 62, -50), (48, 28, -16))
PRAISES = {"good": ("Good!", GREEN), "cool": ("Cool!", BLUE), "excellent": ("Excellent!", RED)}


def dust():
    size = (96, 96)
    billows = np.clip(masks.alpha_of(light.glow(size)) * (1.5 + 0.9 * masks.noise(size, (15, 15), 4)), 0, 1)
    return paint.fill(billows, paint.gradient(size, CREAM, "#f1cf9a"))


def chip():
    splinter = masks.svg_mask('<path d="M8 46L62 26L94 44L70 72L26 70Z"/>', (20, 20))
    return wood.carve(masks.depth_of(splinter, 4), MAPLE, 2)


def points(lines):
    return paint.lettering(f"+{(5 * lines + 5) * lines}", 56 + 4 * min(lines, 5), GOLD)


def praise(name):
    text, tone = PRAISES[name]
    return paint.with_shadow(paint.lettering(text, 88, tone._replace(light="#ffffff", base=tone.light, dark=tone.base)),
                             3, (0, 4))


def coin(tone):
    return paint.with_shadow(emblems.puzzle_piece(56, tone), 1.5, (1, 2))


def piece(number, side=96):
    return emblems.puzzle_piece(side, PIECE_TONES[number - 1])


def pile(count):
    canvas = paint.blank((96, 96))
    for number, (x, y, degrees) in enumerate(PILE[:max(count, 1)], 1):
        side = 68 if count <= 1 else 54
        paint.place(canvas, paint.pad(piece(number, side), 8).rotate(degrees, Image.BICUBIC), (x, y - 6))
    if count == 0:
        return Image.blend(canvas, canvas.convert("LA").convert("RGBA"), 0.75)
    return canvas
