"""The room itself: strips of wall that repeat sideways, a pillar for the joints, and a window."""

import numpy as np
from PIL import ImageOps

from artkit import light, masks, paint, wood
from artkit.palette import CHERRY, IVORY, OAK, RED, SHADOW, WALNUT

STRIP = (320, 1388)
FLOOR_HEIGHT = 170
WAINSCOT_HEIGHT = 230

#: The wallpaper's ground and figure, and the wainscot's wood, for each of the five sections.
SCHEMES = (
    ("#f6dfb0", "#e6c388", OAK),
    ("#cfe0bd", "#b0c99b", OAK),
    ("#f6cfb8", "#e9b197", CHERRY),
    ("#c3dedd", "#a0c6c8", OAK),
    ("#e3d0df", "#cdb2cb", CHERRY),
)


def _endless_grain(height, tone, seed):
    half = wood.grain((STRIP[0] // 2, height), tone, seed, scale=0.7)
    return np.hstack([half, half[:, ::-1]])


def _rail(height, tone, seed):
    """A moulded batten across the strip."""
    rows = masks.grid((STRIP[0], height))[1]
    surface = paint.lit(_endless_grain(height, tone, seed), wood.moulding(rows, height), shade=tone.deep)
    return paint.fill(np.ones_like(rows), paint.mix(surface, tone.deep, (rows > height - 1.5) * 0.7))


def _wainscot(tone):
    size = (STRIP[0] // 2, WAINSCOT_HEIGHT)
    panels = []
    for seed in (1, 2):
        depth = masks.box_depth(size, 6, (18, 46), (0, -6))
        relief = np.interp(depth, (-1, 3, 6, 18), (0, -3, -3, 1))
        surface = paint.lit(wood.grain(size, tone, seed, True, 0.8), relief, shade=tone.deep)
        panels.append(paint.mix(surface, tone.deep, 0.1 - relief * 0.07))
    return paint.fill(np.ones((size[1], STRIP[0])), np.hstack(panels))


def _floor():
    edges = np.round(np.linspace(0, 1, 6) ** 1.35 * FLOOR_HEIGHT).astype(int)
    boards = []
    for index, height in enumerate(np.diff(edges)):
        board = paint.mix(_endless_grain(height, CHERRY, index), OAK.base, 0.25 + 0.1 * (index % 2))
        board[0] = paint.mix(board[0], WALNUT.deep, 0.6)
        board[:, index * 131 % STRIP[0]] *= 0.65
        boards.append(board)
    floor = np.vstack(boards)
    return paint.fill(np.ones(floor.shape[:2]), floor)


def _shade_under(row, reach, opacity):
    below = masks.grid(STRIP)[1] - row
    return paint.fill((below >= 0) * np.exp(-np.abs(below) / reach), SHADOW, opacity)


def strip(section):
    ground, figure, tone = SCHEMES[section]
    floor_top = STRIP[1] - FLOOR_HEIGHT
    wainscot_top = floor_top - WAINSCOT_HEIGHT
    image = light.wallpaper(STRIP, ground, figure)
    for part, top in ((_wainscot(tone), wainscot_top), (_floor(), floor_top), (_rail(30, tone, 3), wainscot_top - 8),
                      (_rail(34, tone, 4), floor_top - 34), (_rail(56, tone, 5), 0)):
        image.alpha_composite(part, (0, top))
    return paint.stack(image, _shade_under(56, 190, 0.2), _shade_under(56, 9, 0.35),
                       _shade_under(wainscot_top + 22, 7, 0.45), _shade_under(floor_top, 26, 0.45))


def pillar():
    """Stands over the joint of two sections, from the floor's back edge to the ceiling."""
    height = STRIP[1] - FLOOR_HEIGHT + 14
    size = (76, height)
    x = masks.grid(size)[0]
    flutes = -2.2 * np.clip(np.cos((x - size[0] / 2) / 18 * 2 * np.pi), 0, 1) * (np.abs(x - size[0] / 2) < 24)
    shaft = wood.bevelled(masks.box_depth(size), paint.lit(wood.grain(size, OAK, 7, True), flutes, shade=OAK.deep), OAK,
                          5)
    image = paint.place(paint.blank((150, height)), shaft, (75, height / 2))
    for block_height, middle in ((70, 35), (34, height - WAINSCOT_HEIGHT - 8), (64, height - 32)):
        paint.place(image, wood.block((96, block_height), OAK, 4, seed=block_height), (75, middle))
    return paint.stack(paint.shadow(masks.alpha_of(image), 6, (7, 0)), image)


_VIEW = """
    <linearGradient id="sky" x2="0" y2="1"><stop stop-color="#7cc8f0"/><stop offset=".75" stop-color="#fff3cf"/>
        </linearGradient>
    <rect width="240" height="360" fill="url(#sky)"/>
    <g fill="#fffbe0"><circle cx="70" cy="86" r="52" opacity=".25"/><circle cx="70" cy="86" r="38" opacity=".4"/>
    <circle cx="70" cy="86" r="26"/></g>
    <path d="M130 150a17 17 0 0 1 14 -26a24 24 0 0 1 46 -4a16 16 0 0 1 14 30Z" fill="#fff" opacity=".9"/>
    <path d="M0 250Q60 200 130 244T240 226V360H0Z" fill="#a9d2a0"/><path d="M0 300Q110 244 240 290V360H0Z"
            fill="#8cc653"/>
    <path d="M164 300V250" stroke="#7a4a28" stroke-width="7"/>
    <g fill="#58a344"><circle cx="164" cy="228" r="27"/><circle cx="144" cy="248" r="19"/><circle cx="185" cy="247"
            r="19"/></g>
    <circle cx="156" cy="222" r="14" fill="#7fc050"/><path d="M0 330Q90 300 240 340V360H0Z" fill="#63ab3e"/>"""


def _curtain(size, tone):
    """The left one, gathered by a cord."""
    x, y = masks.grid(size)
    down = y / size[1]
    width = size[0] * np.where(down < 0.66, 0.36 + 0.6 * np.abs(np.cos(down / 0.66 * np.pi / 2)) ** 0.8,
                               0.36 + 0.24 * np.sin((down - 0.66) * 4.4))
    folds = np.sin(x / width * 8 * np.pi)
    cloth = masks.inside(width - x) * masks.inside(size[1] - 5 + 3 * folds - y) * masks.inside(x - 1)
    cord = masks.inside(5 - np.abs(y - size[1] * 0.66)) * masks.inside(width + 2 - x)
    colour = paint.ramp(0.5 - 0.3 * folds, tone.light, tone.base, tone.dark)
    return paint.stack(paint.fill(cloth, colour), paint.fill(cord, "#ffd76a"))


def window(curtains=RED):
    image = paint.blank((380, 490))
    middle = (190, 236)
    paint.place(image, masks.svg(_VIEW, (240, 360), (0, 0, 240, 360)), middle)
    for bar in (wood.block((12, 360), IVORY, 2, 3, vertical=True), wood.block((240, 12), IVORY, 2, 3)):
        paint.place(image, bar, middle)
    paint.place(image, wood.frame((280, 400), 24, IVORY), middle)
    paint.place(image, wood.block((310, 24), IVORY, 6, 4), (190, 440))
    curtain = paint.with_shadow(_curtain((128, 450), curtains), 3, (0, 3))
    paint.place(image, curtain, (84, 250))
    paint.place(image, ImageOps.mirror(curtain), (296, 250))
    paint.place(image, wood.block((376, 16), WALNUT, 8, 6), (190, 24))
    return paint.with_shadow(image, 6, (4, 8), 0.35)
