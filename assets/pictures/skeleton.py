"""Makes a skeleton of a picture's layers.

The game hides the still picture while the skeleton plays, so the skeleton holds the whole scene, backdrop included.
"""

from PIL import Image

from pipeline.sheets import arrange

from .paint.motion import LOOP_SECONDS
from .paint.shapes import HEIGHT

#: The boards load a picture's skeleton at this scale to cover the picture; the wall's own scale assumes it too.
BOARD_SCALE = 1.5625
GUTTER = 2
PIECE_COUNT = 48
LOOP_ANIMATION_ONE = 0

_TRACKS = {
    "angle": ("turn", lambda degrees: f"{degrees:.2f}"),
    "offset": ("offset", lambda step: f"{step[0]:.2f},{-step[1]:.2f}"),
    "scale": ("zoom", lambda scale: f"{scale[0]:.3f},{scale[1]:.3f}"),
    "opacity": ("opacity", lambda share: str(round(255 * share))),
}


def _arranged(layers):
    return arrange({i: (layer.image.width + 2 * GUTTER, layer.image.height + 2 * GUTTER)
                    for i, layer in enumerate(layers)})


def page(layers):
    corners, size = _arranged(layers)
    image = Image.new("RGBA", size)
    for i, layer in enumerate(layers):
        x, y = corners[i]
        # Repeating the edge keeps filtering from fading the rim of a layer that reaches the picture's border.
        for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1), (0, 0)):
            image.paste(layer.image, (x + GUTTER + dx, y + GUTTER + dy))
    return image


def atlas(layers, page_name):
    corners, _ = _arranged(layers)
    regions = [f"  layer{i} {x + GUTTER},{y + GUTTER},{layers[i].image.width},{layers[i].image.height}\n"
               for i, (x, y) in sorted(corners.items())]
    return f"page {page_name}\n" + "".join(regions)


def description(layers):
    tree, tracks = [f"bone picture scale={1 / BOARD_SCALE}"], [f"animation 1 {LOOP_SECONDS}"]
    for i, layer in enumerate(layers):
        (x, y), (left, top) = layer.pivot, layer.corner
        tree.append(f"  bone joint{i} at={x:.2f},{HEIGHT - y:.2f}")
        tree.append(f"    slot layer{i} at={left - x:.2f},{y - top:.2f} anchor=0,1")
        for moving, values in layer.keys.items():
            track, written = _TRACKS[moving]
            keys = (f"{LOOP_SECONDS * k / (len(values) - 1):.3f}:{written(value)}" for k, value in enumerate(values))
            tracks.append(f"  joint{i} {track} {' '.join(keys)}")
    return "\n".join([*tree, "", *tracks, ""])


def configuration(name):
    """The picture's own configuration file. A skeleton that all pieces trigger is also the one played on the wall."""
    scene = {"名字": name, "条件块序列": list(range(1, PIECE_COUNT + 1)), "动画方式": LOOP_ANIMATION_ONE}
    return {"动画列表": [name], "动画配置": [scene]}
