"""The five rooms that take turns along the wall, and the layouts that are made of them.

Pictures hang in runs, close enough for the next one to peep into a phone's screen, with a furnished corner between runs.
"""

from typing import NamedTuple

HEIGHT = 1388
CORNICE = 1334
STRIP_WIDTH = 320
#: The margin that every furnishing has for its shadow.
MARGIN = 18
FLOOR = 128
SIDEBOARD_TOP = FLOOR + 226
SEAT = FLOOR + 112


def sprite(name, x, y, extras=""):
    return [f"sprite wall_{name}.png at={x},{y} {extras}".rstrip()]


def standing(name, x, ground=FLOOR, scale=1):
    return sprite(name, x, ground - round(MARGIN * scale), f"anchor=bottom scale={scale}")


def on_floor(name, x, width, scale=1):
    return sprite("floor_shadow", x + 6, FLOOR + 4, f"stretch={width},44") + standing(name, x, scale=scale)


def hanging(name, x):
    return sprite(name, x, CORNICE + MARGIN, "anchor=top")


def rug(x):
    return sprite("rug", x, FLOOR - 14, "scale=1.15,1")


def sofa(x, cat=False):
    return rug(x) + on_floor("sofa", x, 520) + (standing("cat", x + 70, SEAT, 0.85) if cat else [])


def armchair(x, cat=False):
    return on_floor("armchair", x, 340) + (standing("cat", x + 6, SEAT, 0.75) if cat else [])


def plant(kind, x, scale=0.8):
    return on_floor(f"plant_{kind}", x, round(190 * scale), scale)


def floor_lamp(x):
    return on_floor("floor_lamp", x, 170)


def _pair(x, ground, reach, left, right, scale):
    return standing(left, x - reach, ground, scale) + standing(right, x + reach, ground, scale)


def sideboard(x, left="books", right="plant_succulent", scale=0.8):
    return on_floor("sideboard", x, 480) + _pair(x, SIDEBOARD_TOP, 112, left, right, scale)


def shelf(x, y, left="books", right="plant_succulent"):
    return sprite("shelf", x, y - 36) + _pair(x, y, 68, left, right, 0.8)


def window(x, curtains=""):
    return sprite("window" + curtains, x, 770)


def clock(x, y=900):
    hands = [sprite(f"clock_{hand}", x, y, f"@spClock{hand.title()}")[0] for hand in ("hour", "minute", "second")]
    return sprite("clock", x, y) + hands


def bunting(*places):
    return [line for x in places for line in sprite("bunting", x, 1160)]


class Room(NamedTuple):
    #: As in the game's start-up settings.
    width: int
    places: list
    furnishings: list


ROOMS = [
    Room(3900, [(426, 750), (856, 766), (1286, 750), (2230, 750), (2660, 766), (3490, 750)], [
        bunting(426, 1071, 2445, 3490), window(1758),
        sofa(426, cat=True), plant("rubber", 766), sideboard(1180), armchair(1700), plant("palm", 1950),
        sofa(2445), hanging("pendant", 3075), clock(3075, 850), shelf(3075, 540, "bouquet", "books"), plant("rubber", 2900), sideboard(3440),
    ]),
    Room(3600, [(380, 750), (810, 766), (1750, 766), (2180, 750), (2610, 766), (3240, 750)], [
        bunting(595, 1920, 2440, 3240), hanging("plant_ivy", 2925), window(1280, "_teal"),
        sideboard(400), plant("palm", 766), rug(1280), armchair(1280, cat=True), plant("rubber", 1590),
        sofa(2180), floor_lamp(2925), armchair(3200),
    ]),
    Room(3924, [(400, 750), (1230, 766), (1660, 750), (2600, 750), (3030, 766), (3460, 750)], [
        bunting(400, 1445, 2770, 3290), hanging("plant_ivy", 3770), window(2130, "_teal"), clock(815, 880),
        armchair(380), sideboard(815, "phonograph", "bouquet"), sofa(1445), plant("palm", 1880),
        rug(2200), standing("cat", 2200, FLOOR - 24), plant("rubber", 2620), sofa(3030), plant("palm", 3500),
    ]),
    Room(3800, [(400, 750), (830, 766), (1770, 750), (2200, 766), (3000, 750), (3430, 766)], [
        bunting(615, 1985, 3215), hanging("pendant", 2600), window(1300), shelf(2600, 790, "plant_succulent", "books"),
        shelf(2600, 560, "books", "bouquet"), sofa(615), plant("rubber", 1060), sideboard(1400, "cat", "books"),
        armchair(1985), plant("palm", 2330), rug(3000), armchair(3000), plant("rubber", 3400),
    ]),
    Room(3800, [(400, 750), (830, 766), (1260, 750), (2200, 750), (2970, 766), (3400, 750)], [
        bunting(570, 1090, 2200, 3185), hanging("plant_ivy", 2585), window(1730, "_teal"),
        plant("palm", 330), sofa(830, cat=True), plant("rubber", 1290), sideboard(1730, "phonograph"),
        rug(2250), armchair(2250), floor_lamp(2585), sofa(3185),
    ]),
]


def layout(number):
    """The text of the room's layout; rooms count from 1."""
    room = ROOMS[number - 1]
    # Whole pixels draw fastest. The last strip is cut, or it would cover the next room while a picture zooms.
    lines = [f"sprite wall_room_{number}.png at={x},0 anchor=bottom-left" for x in range(0, room.width, STRIP_WIDTH)]
    lines = [f"clip size={room.width},{HEIGHT}"] + ["  " + line for line in lines]
    # Either of two neighbours may be out of view, so each has the pillar that hides their joint.
    lines += sprite("pillar", 0, HEIGHT, "anchor=top") + sprite("pillar", room.width, HEIGHT, "anchor=top")
    lines += [line for furnishing in room.furnishings for line in furnishing]
    lines += [f"node @lnFrame{place} at={x},{y}" for place, (x, y) in enumerate(room.places, 1)]
    return f"QCoreLayer size={room.width},{HEIGHT}\n" + "".join(f"  {line}\n" for line in lines)
