"""The colours of a warm, sunlit gallery, and its typeface."""

from pathlib import Path
from typing import NamedTuple

TYPEFACE = Path("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf")

INK = "#5a3418"
INK_SOFT = "#96683f"
SHADOW = "#2e1505"
WHITE = "#ffffff"
CREAM = "#fff6e0"
PAPER = "#f9e6bf"
SUNLIGHT = "#ffe9a8"


class Tone(NamedTuple):
    """One colour in the light, as it is, in the shade and as an outline."""

    light: str
    base: str
    dark: str
    deep: str


GREEN = Tone("#b4e858", "#6cbf2e", "#43931f", "#2a6414")
TEAL = Tone("#74dcd0", "#2fb0ad", "#1c8389", "#11565e")
BLUE = Tone("#8fd3ff", "#469fe6", "#2c72b8", "#1b4a80")
ORANGE = Tone("#ffc860", "#f9952a", "#d3691a", "#8f400e")
RED = Tone("#ff9678", "#ea5844", "#b93630", "#7c2020")
PLUM = Tone("#d9a5f2", "#a468d2", "#7945a8", "#4e2a73")
GOLD = Tone("#fff3a0", "#ffcb35", "#e2921a", "#94520c")
IVORY = Tone("#fffdf4", "#fbebc8", "#dfbd88", "#9a6a3a")
GREY = Tone("#dcd5cb", "#b3a99c", "#8a7f72", "#5c5248")

# Woods, from the palest to the darkest.
MAPLE = Tone("#fbdfa8", "#efc381", "#d59c58", "#8d5a28")
OAK = Tone("#eab672", "#d2914c", "#ac6a30", "#6b3a16")
CHERRY = Tone("#cf8350", "#ad5e33", "#853f20", "#4f2210")
WALNUT = Tone("#8c5a36", "#6b4024", "#4e2b17", "#2c160a")
