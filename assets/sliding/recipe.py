"""The sliding-tile mode: its room, its tray, and what surrounds the tiles of each cell."""

from artkit import controls, emblems

from . import scenery, tiles

#: The prefixes of the images of the tiles and of the bottom covers, for each width of grid that is played.
GRIDS = {4: ("", "4_"), 5: ("w", "w5_")}
#: How far a shadow reaches, by the end of its name: in the open, beside a wall, and at the ends of a column.
SHADOW_REACHES = {"y": (7, 10), "y1": (3, 10), "y2": (5, 6)}
LAST_ROW_REACH = (5, 3)


def cell_frames(a, width):
    prefix, cover_prefix = GRIDS[width]
    for column in range(width):
        for row in range(width):
            stem = f"{prefix}{row + 1}_{column + 1}"
            yield f"{stem}.png", a.job(tiles.body, width, column, row)
            at_side, at_end = column in (0, width - 1), row in (0, width - 1)
            for kind, needed in (("y", True), ("y1", at_side), ("y2", at_end)):
                if needed:
                    yield f"{stem}{kind}.png", a.job(tiles.shadow, width, column, row, SHADOW_REACHES[kind])
        stem = f"{cover_prefix}{column + 1}"
        yield f"{stem}y3.png", a.job(tiles.shadow, width, column, width - 1, LAST_ROW_REACH, full_size=True)
        yield f"{stem}y4.png", tiles.front_shadow


def declare(a):
    a.sheet("game-0", {
        **{name: drawing for width in GRIDS for name, drawing in cell_frames(a, width)},
        "0.png": a.job(tiles.body, 1, 0, 0),
        "2a_pian.png": scenery.inlay,
    })
    a.sheet("game-1", {
        "teachfinger.png": emblems.hand,
        "zhi_di.png": emblems.touch_ring,
        "sliding_frame.png": scenery.thumbnail_frame,
        "sliding_mystery.png": scenery.mystery,
        "sliding_hint.png": a.job(controls.plate, (596, 108), radius=20),
    })
    a.image("sliding_wall.jpg", scenery.wall, quality=92)
    a.image("sliding_sideboard.png", scenery.sideboard)
    a.image("sliding_tray.png", scenery.tray)
    a.image("sliding_tray_walled.png", a.job(scenery.tray, walled=True))
    a.image("sliding_floor.png", scenery.floor_lines)
    a.image("frame.png", tiles.frames)
    a.image("numberBk.png", tiles.number_covers)
    a.image("numberBk1.png", tiles.number_badges)
    a.image("img_all_light.png", scenery.gleam)
