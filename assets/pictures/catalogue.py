"""The pictures in the order of play. Each name is that of a module in scenes/."""

from typing import NamedTuple


class Picture(NamedTuple):
    name: str
    music: str
    frame: str

    @property
    def list_entry(self):
        return [self.name, f"music_{self.music}.mp3", f"frame_{self.frame}.png"]


BUILT_IN = [
    Picture("fox", "morning", "oak"),
    Picture("balloons", "garden", "white"),
    Picture("cat", "morning", "cherry"),
    Picture("lighthouse", "harbour", "walnut"),
]

#: Downloaded from the gateway, as packs.
ONLINE = [
]
