"""The picture wall's sections, and one sheet with all that a frame shows, so that each takes few draw calls."""

from artkit import controls, emblems
from artkit.palette import BLUE, GOLD, GREEN, PLUM, RED, TEAL

from assets.gallery import furniture

from . import art, sections


def declare(a):
    for number in range(1, len(sections.ROOMS) + 1):
        a.data(f"jigsawMapWall_{number}.ccbi", sections.layout(number))

    a.sheet("gameWall0", {
        "lock_cloud.png": art.cloud,
        "puzzle_2.png": a.job(art.flying_piece, TEAL),
        "wall_advice.png": art.advice,
        "wall_beam.png": art.beam,
        "wall_blocks.png": a.job(art.blocks_button, False),
        "wall_blocks_down.png": a.job(art.blocks_button, True),
        "wall_count.png": a.job(controls.button, (84, 64), RED),
        "wall_flash.png": art.flash,
        "wall_gauge.png": art.gauge,
        "wall_hand.png": a.job(emblems.hand, 150),
        "wall_lamp.png": furniture.picture_light,
        "wall_lamplight.png": art.lamplight,
        "wall_logo.png": art.logo,
        "wall_mark_download.png": a.job(controls.round_button, "download", 76, BLUE),
        "wall_mark_video.png": a.job(controls.round_button, "video", 76, PLUM),
        "wall_padlock.png": a.job(emblems.badge, "lock", 76),
        "wall_plaque.png": art.plaque,
        "wall_progress.png": a.job(controls.ring, 132, 16, GOLD),
        "wall_rosette.png": art.rosette,
        "wall_start.png": a.job(controls.round_button, "play", 132, GREEN),
        "wall_story_piece.png": a.job(art.flying_piece, PLUM),
        "wall_touch.png": a.job(emblems.touch_ring),
    }, untrimmed={"wall_progress.png"})
