"""The retention gateway: the date under which it knows an install, the daily report and the full report.

Values: `server_date`, the Unix second under which it knows every install (default: SERVER_DATE).
"""

from ..checks import (
    INSTALL_ID, PACKAGE_NAME, VERSION_CODE, Exactly, Expect, Integer, Json, Number, Object, Positions, Scrambled, Text,
)
from ..routing import endpoint

PATH = "/remain/www/wwwroot/gateway.php"
SERVER_DATE = 1_773_100_800  # 2026-03-10 00:00 UTC. Fixed, so that a scripted run always stores the same.

DAILY = Positions.of(
    Integer(),  # today
    Number(),  # the server's second of the day reported
    (3, Integer()),  # use seconds, logins, user group
)
FULL = Positions.of(
    INSTALL_ID,
    Number(),  # the server's login date
    (10, Integer()),  # the return bitmap
    VERSION_CODE,  # the first installed version
    VERSION_CODE,
    (6, Text()),  # the device, until once accepted, and the install channel
    Scrambled(empty=True),  # the device id, until once accepted
    (3, Text()),  # the install source
    Number(),  # its price
    Text(),  # the country of the ad value
    (11, Exactly(0)),
    (39, Integer()),  # ad shows and worth, usage totals, counters and the user group
)


def _report(positions):
    """Plain JSON, one object in an array, closed by the test mark."""
    return {"data": Json(Positions.of(Object({"i": positions, "p": PACKAGE_NAME}))), "test": Exactly("1")}


@endpoint(PATH, act=303, expects=Expect({"data": Exactly("1"), "test": Exactly("1")}))
def server_date(request, state):
    return {"status": 1, "data": state.values.get("server_date", SERVER_DATE)}


@endpoint(PATH, act=304, expects=Expect(_report(FULL), method="POST", in_body=True))
def retention_report(request, state):
    return {"status": 1}


@endpoint(PATH, act=305, expects=Expect(_report(DAILY)))
def retention_daily(request, state):
    return {"status": 1}
