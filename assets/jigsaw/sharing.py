"""The ground and the cover of the share video."""

import numpy as np

from artkit import light, paint
from artkit.palette import GOLD, IVORY, WALNUT
from assets.common import branding

from . import table

FRAME = (480, 640)


def ground():
    return paint.fill(np.ones(FRAME[::-1]), table.felt(FRAME))


def watermark():
    return branding.logo().resize((136, 68))


def cover():
    canvas = table.wall(FRAME)
    for image, centre in (
        (light.rays(480, colour=GOLD.light), (240, 280)),
        (branding.logo(), (240, 280)),
        (paint.lettering("Piece it together!", 44, IVORY, WALNUT.base), (240, 450)),
    ):
        paint.place(canvas, image, centre)
    return canvas
