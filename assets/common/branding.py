"""The game's icon and its name as a picture."""

from PIL import Image

from artkit import emblems, masks, paint, wood
from artkit.palette import GOLD, IVORY, OAK, RED, WALNUT

_LANDSCAPE = """
    <linearGradient id="sky" x2="0" y2="1"><stop stop-color="#4fb8ec"/><stop offset=".7" stop-color="#ffeebb"/>
        </linearGradient>
    <rect x="10" y="10" width="80" height="80" rx="8" fill="url(#sky)"/>
    <circle cx="34" cy="35" r="15" fill="#fff6c0" opacity=".5"/><circle cx="34" cy="35" r="10.5" fill="#ffd84a"/>
    <path d="M30 70L62 32L90 62V80H30Z" fill="#7c8fd0"/><path d="M62 32L72 43L66 42L62 47L58 42L53 43Z" fill="#fff"/>
    <path d="M10 62Q32 50 56 66T90 68V84H10Z" fill="#8fd14a"/><path d="M12 78Q44 64 88 78V88H12Z" fill="#4ba432"/>"""


def icon(side=256):
    size = (side, side)
    window = masks.inside(masks.box_depth(size, side * 0.06, side * 0.14))
    rim = wood.frame((side - 12, side - 12), side * 0.125, OAK, side * 0.18)
    image = paint.stack(masks.svg(_LANDSCAPE, size), paint.inner_shadow(window, 4, (2, 5), 0.5), rim)
    piece = emblems.puzzle_piece(side, RED).rotate(14, Image.BICUBIC).reduce(2)
    return paint.place(image, paint.with_shadow(piece, 3, (0, 3)), (side * 0.72, side * 0.72))


def logo():
    image = paint.blank((400, 200))
    paint.place(image, paint.lettering("Picture", 92, IVORY, WALNUT.base), (200, 56))
    paint.place(image, paint.lettering("Wall", 104, GOLD, WALNUT.base), (236, 142))
    return paint.place(image, emblems.puzzle_piece(84), (76, 142))
