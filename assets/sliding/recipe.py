"""The sliding-tile mode's two sheets, which are loaded at start-up."""

from artkit import emblems


def declare(a):
    a.sheet("game-0", {"teachfinger.png": emblems.hand})
    a.sheet("game-1", {"zhi_di.png": emblems.touch_ring})
