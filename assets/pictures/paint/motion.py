"""How the parts of a finished picture move. Every motion starts from the still picture and loops without a jump."""

import math
from dataclasses import dataclass
from typing import Callable

LOOP_SECONDS = 8


@dataclass(frozen=True)
class Motion:
    """One property ("angle", "offset", "scale" or "opacity") as a function of the share of the loop played."""
    property: str
    value: Callable
    keys: int


def _wave(share, beats, phase=0):
    return math.sin(math.tau * (share * beats + phase)) - math.sin(math.tau * phase)


def _dip(share, beats):
    return (1 - math.cos(math.tau * share * beats)) / 2


def sway(degrees, beats=2, phase=0):
    return Motion("angle", lambda t: degrees * _wave(t, beats, phase), 16 * beats)


def spin(turns=1):
    return Motion("angle", lambda t: 360 * turns * t, 8 * abs(turns))


def drift(dx, dy, beats=1):
    """Wanders in a figure of eight."""
    return Motion("offset", lambda t: (dx * _wave(t, beats), dy * _wave(t, 2 * beats)), 32 * beats)


def pulse(scale_x, scale_y, beats=2):
    """Swells or shrinks to the given scale and back: breath, flames, wings."""
    return Motion("scale", lambda t: tuple(1 + (s - 1) * _dip(t, beats) for s in (scale_x, scale_y)), 8 * beats)


def flicker(opacity, beats=3):
    return Motion("opacity", lambda t: 1 + (opacity - 1) * _dip(t, beats), 8 * beats)


def blink():
    """Shuts a pair of eyes twice in a loop."""
    keys = 80
    return Motion("scale", lambda t: (1, 0.08 if round(t * keys) in (14, 15, 56) else 1), keys)
