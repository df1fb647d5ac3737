"""The pictures in the order of play. Each name is that of a module in scenes/."""

from typing import NamedTuple


class Picture(NamedTuple):
    name: str
    music: str
    frame: str
    animated: bool = True

    @property
    def id(self):
        return f"{self.name}_pieces48"

    @property
    def list_entry(self):
        return [self.name, f"music_{self.music}.mp3", f"frame_{self.frame}.png"]


BUILT_IN = [
    Picture("fox", "morning", "oak"),
    Picture("balloons", "garden", "white"),
    Picture("cat", "morning", "cherry"),
    Picture("lighthouse", "harbour", "walnut"),
    Picture("windmill", "garden", "teal"),
    Picture("owl", "evening", "gold"),
    Picture("teatime", "morning", "white"),
    Picture("reef", "harbour", "oak"),
    Picture("canal", "harbour", "walnut"),
    Picture("winter", "evening", "cherry"),
    Picture("panda", "garden", "oak"),
    Picture("sunflowers", "morning", "gold", animated=False),
    Picture("train", "harbour", "walnut"),
    Picture("mushroom", "garden", "white"),
    Picture("penguins", "evening", "teal"),
    Picture("koi", "garden", "cherry"),
    Picture("bakery", "morning", "white"),
    Picture("savanna", "evening", "walnut"),
    Picture("pagoda", "garden", "gold"),
    Picture("library", "evening", "oak"),
]

#: Downloaded from the gateway, as packs.
ONLINE = [
    Picture("parrot", "harbour", "teal"),
    Picture("whale", "evening", "gold"),
]
