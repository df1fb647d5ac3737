"""The ad reports of the miscellaneous gateway: valuable users, and shows by position and by day."""

from ..checks import NOT_EMPTY, PACKAGE_NAME, Expect, Object, Text, scrambled_json
from ..routing import endpoint

FOLDER = "/other/www/wwwroot"

VALUABLE_USER = Expect({"data": scrambled_json(Object({"gghm": NOT_EMPTY, "pn": PACKAGE_NAME}))})
POSITION = Expect({"packname": PACKAGE_NAME, "pos": Text(r".+_[1-9][0-9]*", empty=False)})
SHOWS_OF_DAY = Expect(
    {"packname": PACKAGE_NAME, "times": Text(r"[0-9]+", empty=False), "spareDay": Text(r"[1-9][0-9]*", empty=False)}
)


@endpoint(f"{FOLDER}/gateway.php", act=301, expects=VALUABLE_USER)
def valuable_user(request, state):
    return {"status": 1}


# These two answer a bare "1" or "0".
@endpoint(f"{FOLDER}/testAdPos.php", expects=POSITION, refusal="0")
def ad_position(request, state):
    return "1"


@endpoint(f"{FOLDER}/testAdPosDay.php", expects=SHOWS_OF_DAY, refusal="0")
def ad_shows_of_day(request, state):
    return "1"
