"""How the letters of the bitmap fonts are painted."""

import functools

import numpy as np

from artkit import masks, paint


def _paint(size, tone, edge, coverage, line):
    shape = masks.grow(np.asarray(coverage, np.float32) / 255, size * 0.022)
    return paint.emboss(shape, tone, size * 0.05, max(size * 0.04, 1.5), size * 0.04, line, edge)


def style(size, tone, edge=None):
    """The options of a font with plump, outlined letters."""
    return {"paint": functools.partial(_paint, size, tone, edge), "margin": round(size * 0.12) + 5,
            "spacing": size * 0.06}
