"""The jigsaw scene, its share video, and the props of its views for developers."""

from itertools import cycle

import numpy as np

from artkit import controls, emblems, paint, wood
from artkit.palette import GOLD, GREEN, GREY, IVORY, ORANGE, RED, TEAL, WHITE

from . import sharing, table

#: By frame name: size, tone, icon and caption.
BUTTONS = {
    "resume": ((340, 104), GREEN, "play", "Resume"),
    "restart": ((340, 104), ORANGE, "restart", "Restart"),
    "next": ((280, 112), GREEN, "next", "Next"),
    "save": ((200, 80), GREEN, "download", "Save"),
    "send": ((200, 80), TEAL, "share", "Share"),
}
ACTION_IMAGES = ("37_44_bg", "39_46_bg", "1_3_bg", "23_30_bg", "27_34_bg", "27_34_qian", "41_48_bg", "4_6_bg",
                 "35_36_bg", "13_32_bg", "13_32_qian", "20_21_bg", "20_21_qian", "8_15_bg", "10_18_bg")
EDITOR_WINDOW = (504, 672)


def buttons(a):
    frames = {f"jigsaw_{name}{suffix}.png": a.job(controls.button, *look, pressed=bool(suffix))
              for name, look in BUTTONS.items() for suffix in ("", "_down")}
    for name in ("save", "send"):
        size, _, icon, caption = BUTTONS[name]
        frames[f"jigsaw_{name}_off.png"] = a.job(controls.button, size, GREY, icon, caption)
    return frames


def declare_props(a):
    a.image("frame_clip.png", a.job(paint.fill, np.ones(EDITOR_WINDOW[::-1], np.float32), WHITE))
    a.image("ui_waikuang.png", a.job(wood.frame, (EDITOR_WINDOW[0] + 60, EDITOR_WINDOW[1] + 100), 50))
    looks = zip(cycle(("star", "heart", "sun", "moon", "crown")), cycle((GOLD, RED, TEAL)))
    for name, (icon, tone) in zip(ACTION_IMAGES, looks):
        a.image(f"scene4_action_{name}.png", a.job(emblems.badge, icon, 140, tone))


def declare(a):
    a.image("jigsaw_wall.jpg", a.job(table.wall, (864, 1400)), quality=90)
    a.image("jigsaw_wainscot.jpg", table.wainscot, quality=90)
    a.image("jigsaw_shelf.jpg", table.shelf, quality=92)
    a.image("jigsaw_board.png", table.board)
    a.sheet("jigsawUi", buttons(a) | {
        "jigsaw_ring.png": a.job(controls.ring, 170, 20),
        "jigsaw_ring_back.png": a.job(controls.ring, 170, 20, IVORY),
        "jigsaw_share_frame.png": a.job(wood.frame, (410, 536), 18, GOLD),
    }, trim=False)

    a.image("scene_bg.jpg", sharing.ground, quality=92)
    a.image("share_logo.png", sharing.watermark)
    a.image("share_overCover.png", sharing.cover)
    declare_props(a)
