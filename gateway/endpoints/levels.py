"""The level-statistics gateway."""

from ..checks import (
    INSTALL_ID, PACKAGE_NAME, VERSION_CODE, Exactly, Expect, Integer, Json, Object, OneOf, Positions, Scrambled, Text,
)
from ..routing import endpoint

EVENT = Positions.of(
    Integer(),  # level
    VERSION_CODE,
    Integer(),  # mode
    OneOf((1, 2, 3, 4, 5)),  # start, finish, fail, quit, replay
    OneOf((0, 1)),  # the first report of that level and event
    (25, Integer()),
)
PLAYER = Positions.of(
    INSTALL_ID,
    (4, Integer()),
    VERSION_CODE,
    (14, Integer()),
    Integer(),  # mode
    VERSION_CODE,  # the first installed version
    (2, Integer()),
)
DEVICE = Positions.of((5, Scrambled()))
PACKED_TEXT = Text(r"[A-Za-z0-9_=-]+", empty=False)  # zlib and base64, with URL-safe letters.

# Plain JSON in the query: one object in an array.
REPORT = Expect(
    {
        "data": Json(
            Positions.of(
                Object(
                    {"f": EVENT, "g": PLAYER, "p": PACKAGE_NAME, "rl": Integer()},
                    optional={"h": DEVICE, "r": PACKED_TEXT},
                )
            )
        ),
        "test": Exactly("1"),
    }
)


@endpoint("/appfloor/selfpush/gameframe/www/wwwroot/gateway.php", act=203, expects=REPORT)
def level_report(request, state):
    return {"status": 1}
