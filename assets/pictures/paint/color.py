"""Colours as "#rrggbb" texts, and gradients that stretch over whatever shape they fill."""

from dataclasses import dataclass

SUNLIGHT = "#fff8dc"
SHADE = "#24143c"


def _channels(color):
    return [int(color[i:i + 2], 16) for i in (1, 3, 5)]


def mix(first, second, amount):
    pairs = zip(_channels(first), _channels(second))
    return "#" + "".join(f"{min(255, max(0, round(a + (b - a) * amount))):02x}" for a, b in pairs)


def lighter(color, amount=0.3):
    return mix(color, SUNLIGHT, amount)


def darker(color, amount=0.3):
    """Shadows gain saturation and lean to violet; mixing in black would make them muddy."""
    deepened = "#" + "".join(f"{value * value // 255:02x}" for value in _channels(color))
    return mix(mix(color, deepened, min(1, amount * 1.3)), SHADE, amount * 0.8)


def fade(color, opacity):
    return f"{color[:7]}{round(opacity * 255):02x}"


def ramp(colors, position):
    """The colour at `position` (0 to 1) along evenly spaced colours."""
    scaled = min(max(position, 0), 0.9999) * (len(colors) - 1)
    return mix(colors[int(scaled)], colors[int(scaled) + 1], scaled % 1)


def tones(color, spread=0.25):
    """Five neighbours of a colour, from dark to light."""
    return [darker(color, spread), darker(color, spread / 2), color, lighter(color, spread / 2), lighter(color, spread)]


@dataclass(frozen=True)
class Gradient:
    element: str
    geometry: str
    colors: tuple


def vertical(*colors):
    return Gradient("linearGradient", 'x2="0" y2="1"', colors)


def horizontal(*colors):
    return Gradient("linearGradient", 'x2="1" y2="0"', colors)


def radial(*colors, centre=(0.5, 0.5), radius=0.5):
    return Gradient("radialGradient", f'cx="{centre[0]}" cy="{centre[1]}" r="{radius}"', colors)
