"""The room of the block game: wall, board, panelling, shelf and plants."""

import math

import numpy as np
from PIL import ImageOps

from artkit import light, masks, paint, wood
from artkit.palette import CHERRY, GOLD, OAK, SHADOW, WALNUT, Tone

CELL = 72
CELLS = 8
#: Covers every screen from 3:4 to 9:19.5 without being enlarged.
WALL = (860, 1400)
ROOM_WIDTH = 1460
PANELLING = Tone("#5fa79a", "#3a8079", "#2a625f", "#173d3e")


def day_wall():
    return paint.stack(light.wallpaper(WALL), light.sunbeams(WALL, 0.3), light.vignette(WALL, 0.3))


def night_wall():
    lamplight = paint.place(paint.blank(WALL), light.glow((1200, 1300), "#ffc877", 0.38), (WALL[0] / 2, 330))
    return paint.stack(light.wallpaper(WALL, "#3b4470", "#505c92"), lamplight, light.vignette(WALL, 0.55))


def board():
    side = CELL * CELLS
    size = (side + 8, side + 8)
    x, y = masks.grid(size)
    # Each cell is a shallow socket, and every other one is cut from a slightly paler board.
    socket = np.pad(np.tile(masks.box_depth((CELL, CELL), 9, 2), (CELLS, CELLS)), 4, constant_values=-2)
    pale = ((x - 4) // CELL + (y - 4) // CELL) % 2
    timber = paint.mix(wood.grain(size, WALNUT, 11), wood.grain(size, WALNUT, 12, vertical=True), pale)
    timber = paint.mix(paint.mix(timber, WALNUT.base, 0.35), WALNUT.dark, 0.62 - 0.24 * pale)
    floor = paint.mix(timber, WALNUT.deep, (1 - masks.inside(socket)) * 0.75)
    floor = paint.lit(floor, paint.rounded_edge(socket, 3), 0.4, "#e0a868", WALNUT.deep)
    well = paint.pad(paint.fill(np.ones_like(x), floor), 22)
    framed = paint.stack(well, paint.inner_shadow(masks.alpha_of(well), 9, (4, 9), 0.75),
                         wood.frame(well.size, 25, CHERRY, 16, seed=4))
    return paint.with_shadow(framed, 7, (0, 8), 0.5)


def panelling(width=208, height=600):
    """One bay of the wainscot under its rail. Bays repeat side by side."""
    size = (width, height)
    y = masks.grid(size)[1]
    relief = sum(np.interp(masks.box_depth(size, 8, (9, height / 2 - half), (0, middle - height / 2)),
                           (0, 4, 8, 13), (0, -3.5, -3.5, -1.5)) for middle, half in ((150, 110), (452, 136)))
    coat = paint.mix(wood.grain(size, PANELLING, 3, vertical=True), PANELLING.base, 0.72)
    coat = paint.lit(coat, masks.blur(relief, 0.8), 0.9, "#c9f0dc", PANELLING.deep)
    coat = paint.mix(coat, PANELLING.deep, 0.55 * np.exp(-np.maximum(y - 26, 0) / 16) + 0.4 * (y / height) ** 1.5)
    return paint.fill(np.ones_like(y), coat)


def rail():
    return paint.with_shadow(wood.block((ROOM_WIDTH, 30), OAK, 3, 9, seed=8, scale=0.6), 2, (0, 3), 0.45)


def shelf():
    """The ledge on which the offered shapes stand, seen from a little above."""
    top_size = (ROOM_WIDTH, 34)
    y = masks.grid(top_size)[1]
    top = paint.mix(wood.grain(top_size, CHERRY, 6, scale=0.45), SHADOW, 0.55 - y / 56)
    canvas = paint.place(paint.blank((ROOM_WIDTH, 112)), paint.fill(np.ones_like(y), top), (ROOM_WIDTH / 2, 17))
    for height, middle in ((16, 62), (26, 45)):
        moulding = wood.block((ROOM_WIDTH, height), CHERRY, 0, height / 3, seed=height, scale=0.6)
        paint.place(canvas, paint.with_shadow(moulding, 4, (0, 7), 0.55), (ROOM_WIDTH / 2, middle))
    return canvas


def plaque(size=(236, 140)):
    """The sign that carries the score in its window and the best score under that."""
    sign = wood.block(size, OAK, 30, 9, seed=14, scale=0.8)
    paint.place(sign, wood.hollow((size[0] - 24, 78), WALNUT, 20, 3), (size[0] / 2, 51))
    for x in (20, size[0] - 20):
        paint.place(sign, paint.emboss(masks.inside(masks.box_depth((20, 20), 10, 5)), GOLD, 1, 3, 0), (x, 112))
    return paint.with_shadow(sign, 4, (0, 6), 0.5)


def _leaf(x, y, degrees, size, shade):
    return (f'<g transform="translate({x:.1f} {y:.1f}) rotate({degrees:.0f}) scale({size:.2f})">'
            f'<path d="M0 0C-17 -9 -15 -30 0 -43C15 -30 17 -9 0 0Z" fill="{shade}" stroke="#25571c" stroke-width="1.3"/>'
            '<path d="M0 -1C-14 -9 -13 -28 0 -40Z" fill="#fff" opacity=".16"/>'
            '<path d="M0 -2V-35M0 -12L7 -19M0 -19L-7 -26" stroke="#d5f0a0" stroke-width="1.1" opacity=".7"/></g>')


def plant(mirrored=False):
    chance = np.random.default_rng(5)
    stems, leaves = "", ""
    for lean, height, count in ((-15, 150, 4), (20, 190, 5), (-2, 270, 8)):
        stems += f'<path d="M70 310Q{70 + lean / 3} {310 - height / 2} {70 + lean} {310 - height}"/>'
        for index in range(count):
            share = 0.3 + 0.7 * index / (count - 1)
            turn = 0 if index == count - 1 else math.copysign(chance.uniform(38, 62), index % 2 - 0.5)
            leaves += _leaf(70 + lean * share**1.5, 310 - height * share, turn + lean, chance.uniform(0.85, 1.05),
                            chance.choice(["#4f9c36", "#63b13f", "#3f8630"]))
    image = masks.svg(f"""<linearGradient id="p"><stop stop-color="#f0a070"/><stop offset=".45" stop-color="#d9703f"/>
        <stop offset="1" stop-color="#9c4222"/></linearGradient>
        <g fill="none" stroke="#3c6a26" stroke-width="3.4">{stems}</g>{leaves}
        <g fill="url(#p)" stroke="#6e2c14" stroke-width="1.8"><path d="M38 312H102L94 372Q93 377 88 377H52Q47 377 46 372Z"/>
        <rect x="32" y="298" width="76" height="19" rx="6"/></g>
        <path d="M42 342Q49 334 56 342T70 342T84 342T98 342" fill="none" stroke="#ffe9c0" stroke-width="3"/>""",
                      (140, 390), (0, -10, 140, 390))
    return paint.with_shadow(ImageOps.mirror(image) if mirrored else image, 4, (5, 2), 0.3)


def record():
    """The disc of the music button."""
    size = (96, 96)
    depth = masks.box_depth(size, 48, 2)
    x, y = masks.grid(size)
    sheen = np.cos(2 * np.arctan2(y - 48, x - 48)) ** 8 * (0.22 + 0.06 * np.sin(depth * 2.4))
    return paint.stack(paint.fill(masks.inside(depth), paint.mix("#241a18", "#ffffff", sheen)),
                       paint.fill(masks.inside(depth - 29) * (1 - masks.inside(depth - 43)), GOLD.base))
