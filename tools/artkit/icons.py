"""The icon set, drawn on a square of 100 units."""

import math

from . import masks, paint
from .palette import SHADOW, WHITE


def _line(path, width=13, colour="#fff"):
    return f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}"/>'


def _solid(path, rounding=10, colour="#fff"):
    return f'<path d="{path}" fill="{colour}" stroke="{colour}" stroke-width="{rounding}"/>'


def _disc(x, y, radius, colour="#fff"):
    return f'<circle cx="{x}" cy="{y}" r="{radius}" fill="{colour}"/>'


def _box(x, y, width, height, radius=6, colour="#fff"):
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}" fill="{colour}"/>'


def _around(count, element):
    return "".join(f'<g transform="rotate({360 * i / count} 50 50)">{element}</g>' for i in range(count))


def _struck(icon):
    return icon + _line("M22 10L92 80", 9, "#000") + _line("M16 16L86 86", 9)


def _star():
    corners = [(50 + radius * math.sin(i * math.pi / 5), 53 - radius * math.cos(i * math.pi / 5))
               for i, radius in enumerate([41, 21] * 5)]
    return _solid("M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in corners) + "Z", 11)


_CUT = "#000"
_SPEAKER = _solid("M12 40H25L45 22V78L25 60H12Z")
_NOTES = (_line("M37 74V24M81 66V15", 9) + _solid("M36 21L82 12V26L36 35Z", 7) + _disc(26, 76, 15.5) + _disc(70, 68,
                                                                                                             15.5))
_WIFI = _line("M10 38Q50 4 90 38M25 56Q50 34 75 56", 12) + _disc(50, 76, 11)

ICONS = {
    "back": _line("M46 20L16 50L46 80M20 50H84", 17),
    "blocks": "".join(_box(x, y, 27, 27) for x, y in ((6, 52), (36.5, 52), (67, 52), (36.5, 21.5))),
    "check": _line("M16 54L40 77L85 26", 18),
    "close": _line("M23 23L77 77M77 23L23 77", 18),
    "crown": _solid("M20 66L12 32L34 48L50 22L66 48L88 32L80 66Z", 8) + _box(17, 75, 66, 11, 5)
             + _disc(11, 29, 7) + _disc(50, 18, 8) + _disc(89, 29, 7),
    "disc": _disc(50, 50, 44) + _disc(50, 50, 16, _CUT) + _disc(50, 50, 6)
            + _line("M20 46A30 30 0 0 1 46 20M80 54A30 30 0 0 1 54 80", 4, _CUT),
    "download": _line("M50 12V58M29 40L50 61L71 40", 14) + _line("M14 68V85H86V68", 12),
    "eye": _solid("M7 50Q50 -4 93 50Q50 104 7 50Z", 6) + _disc(50, 50, 20, _CUT) + _disc(50, 50, 11),
    "gear": _around(8, _box(40.5, 5, 19, 24, 5)) + _disc(50, 50, 34) + _disc(50, 50, 14, _CUT),
    "gift": _box(15, 54, 70, 38) + _box(9, 32, 82, 18, 5) + _box(46, 30, 8, 64, 0, _CUT)
            + _line("M50 28C36 0 12 22 38 28H62C88 22 64 0 50 28", 7),
    "grid": "".join(_box(10 + 28 * (i % 3), 10 + 28 * (i // 3), 24, 24, 5) for i in range(8)),
    "heart": _solid("M50 84C-12 44 22 -2 50 32C78 -2 112 44 50 84Z", 8),
    "help": _line("M30 33C30 6 72 6 71 32C70 48 50 46 50 61", 15) + _disc(50, 85, 9.5),
    "hint": _solid("M39 66C38 54 23 50 23 35C23 1 77 1 77 35C77 50 62 54 61 66Z", 5) + _line("M39 78H61M44 90H56", 9)
            + _line("M34 34Q35 21 47 19", 5, _CUT),
    "home": _solid("M50 14L88 48H77V84H23V48H12Z") + _box(40, 58, 20, 40, 7, _CUT),
    "left": _line("M63 16L29 50L63 84", 18),
    "lock": _line("M32 46V31C32 6 68 6 68 31V46", 11) + _box(16, 42, 68, 50, 11) + _disc(50, 62, 8, _CUT)
            + _line("M50 64V77", 7, _CUT),
    "mail": _box(8, 20, 84, 62, 10) + _line("M17 31L50 57L83 31", 7, _CUT),
    "moon": _disc(50, 52, 40) + _disc(70, 36, 32, _CUT),
    "music": _NOTES,
    "music_off": _struck(_NOTES),
    "next": _line("M54 20L84 50L54 80M80 50H16", 17),
    "pause": _box(20, 14, 23, 72, 9) + _box(57, 14, 23, 72, 9),
    "picture": _box(7, 14, 86, 72, 11) + _box(16, 23, 68, 54, 4, _CUT) + _disc(68, 38, 7.5)
               + _solid("M16 76V68L36 44L54 65L63 56L84 76Z", 3),
    "play": _solid("M31 19L82 50L31 81Z", 16),
    "plus": _line("M50 18V82M18 50H82", 18),
    "puzzle": _solid("M12 27H34C38 27 38 23 35 20C27 2 61 2 53 20C50 23 50 27 54 27H74V47C74 51 78 51 81 48"
                     "C99 40 99 74 81 66C78 63 74 63 74 67V89H56C52 89 53 85 55 82C62 63 26 63 33 82"
                     "C35 85 36 89 32 89H12Z", 4),
    "rank": _box(7, 42, 26, 44, 5) + _box(37, 15, 26, 71, 5) + _box(67, 56, 26, 30, 5),
    "restart": _line("M80 63A32 32 0 1 1 69 27", 15) + _solid("M86 14V43H57Z", 8),
    "right": _line("M37 16L71 50L37 84", 18),
    "share": _line("M72 22L24 50L72 78", 9) + _disc(72, 22, 16) + _disc(24, 50, 16) + _disc(72, 78, 16),
    "sound": _SPEAKER + _line("M63 37Q72 50 63 63M76 24Q97 50 76 76", 9),
    "sound_off": _SPEAKER + _line("M65 38L89 62M89 38L65 62", 10),
    "star": _star(),
    "sun": _disc(50, 50, 22) + _around(8, _line("M50 8V17", 9)),
    "trophy": _solid("M29 13H71V36C71 66 29 66 29 36Z", 7) + _line("M28 22H11Q10 46 33 48M72 22H89Q90 46 67 48", 7)
              + _box(43, 58, 14, 22, 0) + _box(27, 76, 46, 14),
    "video": _box(5, 23, 64, 54, 12) + _solid("M76 44L92 32V68L76 56Z", 7) + _solid("M30 39L48 50L30 61Z", 5, _CUT),
    "wifi": _WIFI,
    "wifi_off": _struck(_WIFI),
}


def mask(name, side, margin=0):
    """The icon, `side` pixels across, with free pixels around it."""
    free = 100 * margin / side
    return masks.svg_mask(ICONS[name], (side + 2 * margin,) * 2, (-free, -free, 100 + 2 * free, 100 + 2 * free))


def flat(name, side, colour=WHITE):
    return paint.fill(mask(name, side), colour)


def raised(shape, shade=SHADOW):
    """A mask in white, standing on a button's face."""
    face = paint.gradient(shape.shape[::-1], WHITE, WHITE, "#ffeccb")
    return paint.stack(paint.shadow(masks.grow(shape, 1.2), 0.8, (0, 1.6), 0.7, shade), paint.fill(shape, face))
