"""The statistics gateway. It takes scrambled JSON, and every answer of it is gzipped."""

from ..checks import (
    INSTALL_ID, LANGUAGE, PACKAGE_NAME, VERSION_CODE, Agreeing, Array, Exactly, Expect, Integer, MapOf, Number, Object,
    Text, scrambled_json,
)
from ..messages import Reply
from ..routing import endpoint

PATH = "/statistics/www/wwwroot/gateway.php"

DAYS = 730  # The day index runs from 0, the day of the first launch, to 729.
SYNC_MEMBERS = Object(
    {
        "days": MapOf(r"0|[1-9][0-9]*", Text(r".{2,}", empty=False)),  # played days, by day index
        **dict.fromkeys(
            ("pps", "dcl", "di", "cnt", "device", "screen", "osVersion", "channel", "sc", "dbg"), Text()
        ),
        "lg": LANGUAGE,
        **dict.fromkeys(
            ("flt", "llt", "lv", "up", "md", "tuc", "tas", "tpc", "fpl", "gc", "tcg", "ci1", "ci2", "ci3", "ci4",
             "ci5"),
            Integer(),
        ),
        "ruid": INSTALL_ID,
        "pck": PACKAGE_NAME,
        "fst": VERSION_CODE,
        "lst": VERSION_CODE,
        "tm": Number(),
        "tp": Number(),
        "v": Exactly(203),
    }
)
# Every played day that the gateway has not accepted yet, up to today's.
SYNC = Agreeing(
    SYNC_MEMBERS, lambda sync: 0 <= sync["md"] < DAYS and all(int(day) <= sync["md"] for day in sync["days"]),
    "the days reach past today's, or today's is out of range",
)
_RECORD = {
    **dict.fromkeys(("pid", "lsl", "cml", "cdi", "pltid", "flt", "ptm", "lth", "ci1", "ci2", "pt", "ai"), Integer()),
    "gais": Array(Integer()),
    "deviceId": Text(),
    "randomUUID": INSTALL_ID,
}
PROPS = Object({"pck": PACKAGE_NAME, "props": Array(Object({**_RECORD, "pc": Integer()}))})
PURCHASES = Object({"pck": PACKAGE_NAME, "props": Array(Object({**_RECORD, "pm": Number()}))})


def _answer(accepted):
    return Reply.gzipped({"status": int(accepted), "data": {"info": "ok" if accepted else "malformed"}})


ACCEPTED, REFUSED = _answer(True), _answer(False)


def _scrambled(shape):
    return Expect({"data": scrambled_json(shape)})


@endpoint(PATH, act=113, expects=_scrambled(SYNC), refusal=REFUSED)
def usage_sync(request, state):
    return ACCEPTED


@endpoint(PATH, act=111, expects=_scrambled(PROPS), refusal=REFUSED)
def usage_props(request, state):
    return ACCEPTED


@endpoint(PATH, act=114, expects=_scrambled(PURCHASES), refusal=REFUSED)
def usage_purchases(request, state):
    return ACCEPTED


@endpoint(PATH, act=115, expects=Expect({"data": Exactly("")}), refusal=REFUSED)
def usage_reachability(request, state):
    return ACCEPTED
