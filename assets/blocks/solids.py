"""Ray-traces the wooden blocks: standing on the board as seen from above its middle, and tumbling off it.

Space has x to the right, y up the screen and z toward the player. A block is centred on the origin.
"""

import functools
import math

import numpy as np
from PIL import Image

#: How far a block's top face lies from its foot, by window column and by window row from -2. The code places coins
#: and shadow masks with the same numbers.
LEAN_X = (-16, -11, -6, -2, 2, 7, 11, 15)
LEAN_Y = (22, 18, 13, 9, 5, 2, -2, -5, -9, -13, -18, -22)

CANVAS = (112, 132)
HALF = 35.0
TOP_ZOOM = 1.058
BEVEL = 7.5
OVERSAMPLE = 2
TUMBLE_FRAMES = 60

SUN = np.float32([-0.42, 0.58, 0.70])
SAPWOOD = np.float32([0.985, 0.800, 0.500])
LATEWOOD = np.float32([0.870, 0.590, 0.290])
SHADE = np.float32([0.62, 0.45, 0.32])


def _length(*parts):
    return np.sqrt(sum(part * part for part in parts))


def _rounded(*excesses):
    """Distance to a box with bevelled edges, from how far a point lies beyond each pair of its faces."""
    inner = [excess + BEVEL for excess in excesses]
    deepest = np.minimum(functools.reduce(np.maximum, inner), 0)
    return _length(*(np.maximum(part, 0) for part in inner)) + deepest - BEVEL


def cube(x, y, z):
    return _rounded(np.abs(x) - HALF, np.abs(y) - HALF, np.abs(z) - HALF)


def hexagon(x, y):
    """Distance from the middle of a pointy-topped hexagon, measured square to its sides."""
    return np.maximum(np.abs(x), np.abs(x) * 0.5 + np.abs(y) * 0.866)


def prism(x, y, z):
    return _rounded(hexagon(x, y) - (HALF - 1.5), np.abs(z) - HALF)


def _trace(solid, near, far):
    """How much of each ray's pixel a convex solid covers, and the points where the rays that meet it do so."""

    def distance(share):
        return solid(*(near + (far - near) * share))

    low, high = np.zeros_like(near[0]), np.ones_like(near[0])
    for _ in range(7):
        middle = (low + high) / 2
        falling = distance(middle + 1e-3) < distance(middle)
        low, high = np.where(falling, middle, low), np.where(falling, high, middle)
    coverage = np.clip(0.5 - distance(high) * OVERSAMPLE, 0, 1)

    near, far, high = near[:, coverage > 0], far[:, coverage > 0], high[coverage > 0]
    low = np.zeros_like(high)
    for _ in range(10):
        middle = (low + high) / 2
        inside = distance(middle) < 0
        low, high = np.where(inside, low, middle), np.where(inside, middle, high)
    return near + (far - near) * high, coverage


def _carving(solid, point):
    """The depth of the groove that runs round each face."""
    if solid is prism:
        ring = np.where(point[2] > HALF - 1, hexagon(point[0], point[1]), 0)
    else:
        # A squircle in the two coordinates that run along the face.
        powers = np.square(np.square(np.square(point / HALF)))
        ring = HALF * np.sqrt(np.sqrt(np.sqrt(np.abs(powers.sum(axis=0) - powers.max(axis=0)))))
    return np.exp(-(((ring - 21.5) / 1.9) ** 2))


def _normals(solid, point):
    def carved(at):
        return solid(*at) + 0.85 * _carving(solid, at)

    steps = np.eye(3, dtype=np.float32)[:, :, None] * 0.4
    gradient = np.stack([carved(point + step) - carved(point - step) for step in steps])
    return gradient / np.maximum(_length(*gradient), 1e-6)


def _timber(point, seed):
    """The colour inside a log whose growth rings wander a little."""
    chance = np.random.default_rng(seed)
    x, y, z = point

    def waves(count, along, across):
        return sum(np.sin(x * along * chance.uniform(0.4, 1.6) + (y + z * 0.7) * across * chance.uniform(0.5, 1.7)
                          + chance.uniform(0, math.tau)) for _ in range(count)) / count

    radius = _length(y + chance.uniform(-70, 70), z + chance.uniform(20, 60) + x * chance.uniform(-0.16, 0.16))
    rings = (radius / chance.uniform(5.5, 8) + 0.55 * waves(3, 0.045, 0.06)) % 1
    late = 0.42 * rings**3 * np.clip((1 - rings) * 9, 0, 1) + 0.13 * waves(6, 0.035, 1.7) + chance.uniform(0.14, 0.30)
    return SAPWOOD + (LATEWOOD - SAPWOOD) * late[..., None]


def _picture(solid, point, coverage, seed, turn=np.eye(3), openness=1.0):
    normal = (turn @ _normals(solid, point)).T
    facing = normal @ SUN
    light = np.clip(0.16 + 1.14 * facing, 0, 1.12) * 0.72 + 0.30
    light = light * openness * (1 - 0.13 * _carving(solid, point))
    colour = _timber(point, seed) * (SHADE + (1 - SHADE) * ((light - 0.3) / 0.7)[..., None])
    halfway = (SUN + [0, 0, 1]) / np.linalg.norm(SUN + [0, 0, 1])
    colour += 0.22 * (np.clip(normal @ halfway, 0, 1) ** 60)[..., None]
    pixels = np.zeros((*coverage.shape, 4), np.float32)
    pixels[coverage > 0, :3] = np.clip(colour, 0, 1)
    pixels[..., 3] = coverage
    return Image.fromarray((pixels * 255 + 0.5).astype(np.uint8)).reduce(OVERSAMPLE)


def _screen(width, height):
    xs = (np.arange(width * OVERSAMPLE, dtype=np.float32) + 0.5) / OVERSAMPLE - width / 2
    ys = height / 2 - (np.arange(height * OVERSAMPLE, dtype=np.float32) + 0.5) / OVERSAMPLE
    return np.meshgrid(xs, ys)


def lean(number):
    """The offset of the top face in the picture of that number, from -15 to 80."""
    row, column = divmod(number - 1, 8)
    return LEAN_X[column], LEAN_Y[row + 2]


def standing(number, hexagonal=False):
    """The block of one window cell. The middle of the picture is the middle of its foot."""
    solid = prism if hexagonal else cube
    lean_x, lean_y = lean(number)
    x, y = _screen(78 + 2 * abs(lean_x), (88 if hexagonal else 78) + 2 * abs(lean_y))
    near = np.stack([(x - lean_x) / TOP_ZOOM, (y - lean_y) / TOP_ZOOM, np.full_like(x, HALF + 0.5)])
    # The rays end above the bevel of the foot, so that the block stands flat.
    far = np.stack([x, y, np.full_like(x, BEVEL - HALF)])
    point, coverage = _trace(solid, near, far)
    openness = 0.72 + 0.28 * np.clip((point[2] + HALF) / (2 * HALF - BEVEL), 0, 1)
    picture = _picture(solid, point, coverage, seed=number + 100, openness=openness)
    canvas = Image.new("RGBA", CANVAS)
    canvas.paste(picture, ((canvas.width - picture.width) // 2, (canvas.height - picture.height) // 2))
    return canvas


def tumbling(frame):
    """One frame of a looping somersault, face on at its start and half way."""
    angle = math.tau * frame / TUMBLE_FRAMES
    cos, sin = math.cos(angle), math.sin(angle)
    pitch = np.float32([[1, 0, 0], [0, cos, -sin], [0, sin, cos]])
    turn = pitch @ np.float32([[cos, 0, sin], [0, 1, 0], [-sin, 0, cos]])
    x, y = _screen(116, 116)
    near, far = (np.einsum("ji,jhw->ihw", turn, np.stack([x, y, np.full_like(x, z)])) for z in (62, -62))
    point, coverage = _trace(cube, near, far)
    return _picture(cube, point, coverage, seed=7, turn=turn)
