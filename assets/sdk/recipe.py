"""The consent prompt's pictures. They are files of their own, since the SDK cannot count on the game's sheets."""

from artkit import controls, emblems
from artkit.palette import GREEN, IVORY, TEAL


def declare(a):
    a.image("consent_card.png", a.job(controls.panel, (580, 660)))
    a.image("consent_badge.png", a.job(emblems.badge, "lock", 150, TEAL))
    for suffix, pressed in {"": False, "_down": True}.items():
        a.image(f"consent_accept{suffix}.png", a.job(controls.button, (380, 104), GREEN, pressed=pressed))
    a.image("consent_link.png", a.job(controls.plate, (460, 92), IVORY))
