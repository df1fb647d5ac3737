"""The fittings of a frame, and the wall's own button and captions."""

import numpy as np
from PIL import Image

from artkit import controls, emblems, icons, masks, paint, wood
from artkit.palette import CHERRY, GOLD, INK, INK_SOFT, IVORY, ORANGE, RED, SHADOW, SUNLIGHT, WALNUT, WHITE

from assets.common import branding
from assets.gallery import frames


def _text(text, size, colour):
    return paint.fill(masks.text_mask(text, size, 2), colour)


def _disc(size, radius, centre=None):
    """The depth of a circle."""
    x, y = masks.grid(size)
    middle_x, middle_y = centre or (size[0] / 2, size[1] / 2)
    return radius - np.hypot(x - middle_x, y - middle_y)


def logo():
    return branding.logo().resize((192, 96), Image.LANCZOS)


def beam(size=(864, 96)):
    """Runs along the top of the screen, behind the logo and the sound button."""
    width, height = size
    rows = masks.grid(size)[1]
    surface = paint.lit(wood.grain(size, CHERRY, 4, scale=0.8), wood.moulding(np.maximum(rows - height + 22, 0), 22),
                        shade=CHERRY.deep)
    board = paint.fill(np.ones_like(rows), paint.mix(surface, CHERRY.deep, (rows > height - 2) * 0.7))
    below = masks.grid((width, height + 24))[1] - height
    image = paint.fill(np.exp(-np.maximum(below, 0) / 6), SHADOW, 0.4)
    return paint.place(image, board, (width / 2, height / 2))


def gauge():
    """The medallion on a locked picture, with the groove in which the progress ring runs."""
    size = (176, 176)
    depth = _disc(size, 76)
    groove = masks.inside(np.minimum(depth - 10, 26 - depth))
    face = masks.inside(depth - 6)
    return paint.stack(paint.shadow(masks.inside(depth), 4, (1, 4), 0.5),
                       paint.emboss(masks.inside(depth), IVORY, 1.5, 4, 2),
                       paint.fill(face, paint.gradient(size, WALNUT.light, WALNUT.base)),
                       paint.fill(groove, WALNUT.deep, 0.85), paint.inner_shadow(face, 2, (0, 2), 0.5))


def flying_piece(tone):
    """A puzzle piece in a white rim, which stands out against any furniture."""
    piece = paint.pad(emblems.puzzle_piece(112, tone), 8)
    rim = masks.inside(masks.depth_of(np.clip(masks.alpha_of(piece) * 2 - 1, 0, 1), 6) + 4)
    return paint.stack(paint.shadow(rim, 1.5, (0, 2)), paint.fill(rim, WHITE), piece)


def plaque():
    """A small board for the picture's number, held by two brass nails."""
    size = (116, 56)
    image = paint.emboss(masks.inside(masks.box_depth(size, 12, 8, (0, -2))), WALNUT, 1.5, 3, 2)
    for x in (20, size[0] - 20):
        paint.place(image, paint.emboss(masks.inside(_disc((18, 18), 3.5)), GOLD, 0.8, 2, 0), (x, 26))
    return image


def rosette():
    """The prize on a finished picture."""
    size, centre = (120, 156), (60, 56)
    tails = masks.svg_mask('<path d="M36 70L16 136L38 128L50 147L66 80ZM84 70L104 136L82 128L70 147L54 80Z"/>', size,
                           (0, 0, *size))
    x, y = masks.grid(size)
    scallops = 2.6 * np.cos(16 * np.arctan2(y - centre[1], x - centre[0]))
    image = paint.stack(paint.emboss(tails, RED, 1.5, 3, 1),
                        paint.emboss(masks.inside(_disc(size, 46, centre) + scallops), RED, 1.5, 5, 2))
    return paint.place(image, emblems.coin(84, "star"), (centre[0], centre[1] + 2))


def lamplight(size=(340, 190)):
    """What a picture's lamp throws down over it."""
    x, y = masks.grid(size)
    down = y / size[1]
    across = np.abs(x - size[0] / 2) / (88 + 82 * down)
    cone = np.clip((1 - across) * 3, 0, 1) * (1 - down) ** 1.8
    return paint.fill(masks.blur(cone, 2), paint.mix(SUNLIGHT, WHITE, 0.55), 0.62)


def flash():
    return Image.new("RGBA", (8, 8), WHITE)


def blocks_button(pressed):
    """Leads to the block game, and says what there is to win."""
    size = (392, 124)
    middle = size[1] / 2 - (1 if pressed else 4)
    image = controls.button(size, ORANGE, pressed=pressed)
    paint.place(image, icons.raised(icons.mask("blocks", 56, 5), ORANGE.deep), (74, middle))
    paint.place(image, icons.raised(masks.text_mask("Play Blocks", 40, 5), ORANGE.deep), (228, middle - 13))
    paint.place(image, _text("to win pieces", 23, "#6e2f08"), (212, middle + 25))
    return paint.place(image, emblems.puzzle_piece(34), (308, middle + 24))


def advice():
    image = controls.bubble((476, 146), radius=28, tail=18)
    paint.place(image, emblems.puzzle_piece(72), (64, 62))
    paint.place(image, _text("Win pieces here to", 30, INK), (280, 44))
    return paint.place(image, _text("open the next picture!", 30, INK), (280, 82))


def cloud():
    image = frames.cloud()
    paint.place(image, emblems.badge("lock", 110), (392, 590))
    for row, line in enumerate(("Open more", "pictures to see", "what lies ahead")):
        paint.place(image, _text(line, 32, INK_SOFT), (392, 690 + 42 * row))
    return image
