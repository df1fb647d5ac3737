"""The level-statistics gateway."""

from ..checks import (
    INSTALL_ID, PACKAGE_NAME, VERSION_CODE, Agreeing, Exactly, Expect, Integer, Json, Object, OneOf, Packed, Positions,
    Scrambled,
)
from ..routing import endpoint

FLAG = OneOf((0, 1))
EVENT = Positions.of(
    Integer(),  # level
    VERSION_CODE,
    Integer(),  # mode
    OneOf((1, 2, 3, 4, 5)),  # start, finish, fail, quit, replay
    FLAG,  # the first report of that level and event
    (7, Integer()),  # seconds in the level and since the first launch, the five values of the event
    FLAG,  # failed the level before
    Integer(),  # ad clicks in the level before
    FLAG,  # those clicks not reported yet
    Exactly(0),
    FLAG,  # quit the level before
    (3, Exactly(0)),
    (10, Integer()),  # the level spares
)
PLAYER = Positions.of(
    INSTALL_ID,
    (4, Integer()),
    VERSION_CODE,
    Integer(),  # seconds since the first launch
    Exactly(0),
    (12, Integer()),  # clicks, the player spares
    Integer(),  # mode
    VERSION_CODE,  # the first installed version
    Integer(),  # Facebook interstitial clicks
    Exactly(0),
)
DEVICE = Positions.of((5, Scrambled()))

# Plain JSON in the query: one object in an array.
REPORT = Expect(
    {
        "data": Json(
            Positions.of(
                Agreeing(
                    Object(
                        {"f": EVENT, "g": PLAYER, "p": PACKAGE_NAME, "rl": Integer()},
                        optional={"h": DEVICE, "r": Packed()},
                    ),
                    lambda report: report["rl"] == report["f"][0],
                    "the tag is not the level",
                )
            )
        ),
        "test": Exactly("1"),
    }
)


@endpoint("/appfloor/selfpush/gameframe/www/wwwroot/gateway.php", act=203, expects=REPORT)
def level_report(request, state):
    return {"status": 1}
