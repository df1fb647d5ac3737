"""The sheets of the jigsaw pieces, for each way of cutting a picture. The grids are those of `jigsawCfgArr`."""

from . import layers
from .outlines import Grid

GRIDS = {
    "": Grid(6, 8, (126, 126)),
    "4_6_": Grid(4, 6, (188, 168)),
    "3_4_": Grid(3, 4, (252, 252)),
    "9_12_": Grid(9, 12, (84, 84)),
}
#: By sheet: the frames' names up to the piece's id, and what they show.
SHEETS = {
    "pJigsaw": {"_jigsaw_piece_": layers.mask, "_jigsaw_piece_LinearBurn_": layers.shading},
    "pJigsawLight": {"piece_light_": layers.glow, "piece_light1_": layers.sheen},
    "pJigsawLine": {"piece_line_": layers.line},
    "pJigsawShadowDown": {"piece_shadow_down_": layers.resting_shadow},
    "pJigsawShadowUp": {"piece_shadow_up_": layers.lifted_shadow},
}

SMALL_GRID = GRIDS["4_6_"]
SMALL_SHEETS = {
    "pJigsawSmall": {"_jigsaw_piece_small_": layers.mask, "_jigsaw_piece_LinearBurn_small_": layers.shading},
    "pJigsawLightShadowSmall": {"piece_light_small_": layers.glow, "piece_shadow_small_": layers.resting_shadow},
    "pJigsawLineSmall": {"piece_line_small_": layers.line},
}


def declare_sheets(a, sheets, grid, prefix=""):
    shapes = {piece: a.job(layers.coverage, grid, piece) for piece in grid.ids}
    for sheet, kinds in sheets.items():
        # Every layer is one colour over a shape, so the sheets hold shapes alone, at half the memory.
        a.sheet(prefix + sheet, {f"{prefix}{kind}{piece}.png": a.job(layer, shape)
                                 for kind, layer in kinds.items() for piece, shape in shapes.items()}, tinted=True)


def declare(a):
    for prefix, grid in GRIDS.items():
        declare_sheets(a, SHEETS, grid, prefix)
    declare_sheets(a, SMALL_SHEETS, SMALL_GRID)
