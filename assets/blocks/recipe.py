"""The block game's sheets, digits and prepared boards."""

import numpy as np

from artkit import controls, emblems, light, paint
from artkit.palette import CREAM, GOLD, GREEN, IVORY, ORANGE, PLUM, RED, TEAL, TYPEFACE, WALNUT

from . import effects, guide, scenery, shadows, solids

WINDOW_NUMBERS = range(-15, 81)
MOST_LINES = 10
PILE_PICTURES = 7


def blocks(a):
    """Everything on the board shares one texture: the shader reads the masks from it, and it draws in few calls."""
    frames = {
        "orthShadow.png": a.job(shadows.under_shape, (5, 9), 3, 0.4),
        "hexShadow.png": a.job(shadows.under_shape, (5, 9), 3, 0.4, True),
        "orthShadow2.png": a.job(shadows.under_shape, (7, 15), 3.5, 0.34),
        "orthHint_2.png": shadows.ghost,
        "coin_puzzle_normal1.png": a.job(effects.coin, TEAL),
        "coin_puzzle_story.png": a.job(effects.coin, PLUM),
        **{f"shadow_{kind}.png": a.job(shadows.ground, kind) for kind in shadows.GROUND_REACH},
        **{f"mask_{kind}.png": a.job(shadows.join_mask, kind) for kind in shadows.JOINS},
        **{f"orthShadow_A_{n}.png": a.job(shadows.over_board, n) for n in WINDOW_NUMBERS},
    }
    for base, hexagonal in (("orth", False), ("hex", True)):
        frames[f"{base}Hint.png"] = a.job(shadows.hint, hexagonal)
        frames[f"{base}bk.png"] = a.job(shadows.empty_cell, hexagonal)
        frames |= {f"{base}{n}.png": a.job(solids.standing, n, hexagonal) for n in WINDOW_NUMBERS}
    return frames


def flying(a):
    return {
        "block_dust.png": effects.dust,
        "block_chip.png": effects.chip,
        "block_sparkle.png": a.job(light.sparkle, 56),
        **{f"xiaochu_{n}.png": a.job(solids.tumbling, n) for n in range(solids.TUMBLE_FRAMES)},
        **{f"fenshu_{n}.png": a.job(effects.points, n) for n in range(1, MOST_LINES + 1)},
        **{f"block_praise_{name}.png": a.job(effects.praise, name) for name in effects.PRAISES},
        **{f"puzzle_shoujikuai_suikuai_{n}.png": a.job(effects.piece, n) for n in range(1, PILE_PICTURES + 1)},
    }


def furniture(a):
    return {
        "block_board.png": scenery.board,
        "block_panelling.png": scenery.panelling,
        "block_rail.png": scenery.rail,
        "block_shelf.png": scenery.shelf,
        "block_plaque.png": scenery.plaque,
        "block_plant_left.png": scenery.plant,
        "block_plant_right.png": a.job(scenery.plant, True),
        "block_record.png": scenery.record,
        "block_caption.png": a.job(controls.plate, (120, 120), IVORY, 32),
        "block_well.png": a.job(controls.well, (120, 120), 28, "#b5772f", 0.2),
        "block_counter.png": a.job(controls.plate, (84, 48), WALNUT, 18),
        "block_badge.png": a.job(controls.plate, (48, 48), RED, 18),
        "block_title_paused.png": a.job(controls.ribbon, (440, 120), TEAL, "Paused"),
        "block_title_over.png": a.job(controls.ribbon, (560, 128), RED, "No more moves"),
        "block_title_record.png": a.job(controls.ribbon, (560, 128), GREEN, "New record!"),
        "block_continue.png": a.job(controls.button, (380, 112), GREEN, "play", "Continue"),
        "block_restart.png": a.job(controls.button, (380, 112), ORANGE, "restart", "Restart"),
        "block_crown.png": a.job(emblems.badge, "crown", 44),
        "block_emblem.png": a.job(solids.tumbling, 7),
        **{f"puzzle_shoujikuai_{n}.png": a.job(effects.pile, n) for n in range(PILE_PICTURES + 1)},
    }


def golden_digit(coverage, line):
    return paint.emboss(np.asarray(coverage, np.float32) / 255, GOLD._replace(light=CREAM, base=GOLD.light), 2.5, 2, 2,
                        line, WALNUT.deep)


def declare(a):
    a.sheet("pTile3d", blocks(a))
    a.sheet("pTile3dDrop-0", flying(a))
    a.sheet("blockScene", furniture(a))
    a.sheet("blockWalls", {"bg1.png": scenery.day_wall, "bg2.png": scenery.night_wall}, trim=False, suffix=".webp")
    a.font("blockScore", TYPEFACE, 64, "0123456789", paint=golden_digit, margin=9, spacing=1)
    a.font("blockDigits", TYPEFACE, 34, "0123456789")

    a.data("proj.plist", guide.property_list)
    a.image("guideSrc.png", guide.source_window)
    for game in (1, 2):
        a.image(f"newguideDst{game}.png", a.job(guide.target_window, game))
