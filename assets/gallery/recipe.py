"""The gallery's room, its furnishings and the frames of its pictures."""

from artkit import controls
from artkit.palette import INK, RED, TEAL

from . import frames, furniture, phonograph, plants, room

FURNISHINGS = {
    "plant_rubber": plants.rubber_plant,
    "plant_palm": plants.palm,
    "plant_succulent": plants.succulent,
    "plant_ivy": plants.hanging_ivy,
    "bouquet": plants.bouquet,
    "floor_lamp": furniture.floor_lamp,
    "sconce": furniture.sconce,
    "pendant": furniture.pendant,
    "clock": furniture.clock_face,
    "shelf": furniture.shelf,
    "books": furniture.books,
    "sideboard": furniture.sideboard,
    "rug": furniture.rug,
    "cat": furniture.sleeping_cat,
    "bunting": furniture.bunting,
    "floor_shadow": furniture.floor_shadow,
    "window": room.window,
}


def declare_frames(a):
    a.image("zhezhao.png", frames.mask)
    a.image("zhezhao_10_15.png", a.job(frames.mask, arched=True))
    for finish in (*frames.WOODS, *frames.PAINTS):
        a.image(f"frame_{finish}.png", a.job(frames.overlay, finish))
    a.image("frame_arch.png", a.job(frames.overlay, "maple", arched=True))
    a.image("lock_preDownload.jpg", frames.undownloaded)


def declare(a):
    declare_frames(a)
    # As files of their own the strips are opaque, and so are drawn without blending.
    for section in range(len(room.SCHEMES)):
        a.image(f"wall_room_{section + 1}.png", a.job(room.strip, section))
    a.sheet("gameWall1", {"wall_pillar.png": room.pillar})
    a.sheet("gameWallAdornment", {
        **{f"wall_{name}.png": drawing for name, drawing in FURNISHINGS.items()},
        "wall_window_teal.png": a.job(room.window, TEAL),
        "wall_armchair.png": a.job(furniture.seat, 1, "red"),
        "wall_sofa.png": a.job(furniture.seat, 2, "teal"),
        "wall_clock_hour.png": a.job(furniture.clock_hand, 44, 9, INK),
        "wall_clock_minute.png": a.job(furniture.clock_hand, 68, 6, INK),
        "wall_clock_second.png": a.job(furniture.clock_hand, 74, 1, RED.base),
    })
    a.sheet("phonograph", {
        "wall_phonograph.png": phonograph.player,
        "wall_record.png": phonograph.record,
        "btn_mutou_1.png": a.job(controls.wood_button, (180, 80)),
        "btn_mutou_2.png": a.job(controls.wood_button, (180, 80), pressed=True),
    })
