"""Install attribution: the publisher's lookup and report, the two time services and the conversion endpoint.

Values: `lookup`, the five texts of the source that the publisher knows for every device (default: none);
`ad_event`, the click to which the ad network attributes every conversion (default: none); and `unix_time`
(default: the machine's).
"""

import time

from ..checks import (
    DECIMAL_TEXT, INSTALL_ID, NOT_EMPTY, PACKAGE_NAME, VERSION_TEXT, Exactly, Expect, Integer, Json, Number, Object,
    OneOf, Positions, Text,
)
from ..messages import Reply
from ..routing import endpoint
from .ad_value import ADDRESS, BAD_REQUEST, ONLY_THE_PATH

TRACKING = "/adtrack/www/wwwroot/gateway.php"
ADVERTISING_ID = NOT_EMPTY
SOURCE = (Text(), Text(), Text(), Number())  # sub-channel origin and creative, country, price

# The current source with its channel, then the stored source of each kind: the Facebook referrer, the lookup (with
# its channel), the referrer broadcast and the referrer API.
REPORT_ITEMS = Positions.of(
    Integer(minimum=1),  # the server's login date
    INSTALL_ID,
    ADVERTISING_ID,
    Text(),
    *SOURCE,
    (4, Exactly("")),
    *SOURCE,
    Text(),
    *SOURCE,
    *SOURCE,
    *SOURCE,
    Exactly(""),
)
EVENT_TYPES = (
    "first_open", "in_app_purchase", "view_item_list", "view_item", "add_to_cart", "session_start",
    "view_search_results", "ecommerce_purchase", "custom",
)


def _wrapped(shape):
    """Plain JSON, one object in an array, closed by the test mark."""
    return Expect({"data": Json(Positions.of(shape)), "test": Exactly("1")})


LOOKUP = _wrapped(Object({"pn": PACKAGE_NAME, "ia": ADVERTISING_ID, "ud": INSTALL_ID}))
IGNORE = _wrapped(Object({"pn": PACKAGE_NAME, "ia": ADVERTISING_ID, "cn": NOT_EMPTY}))
REPORT = _wrapped(Object({"i": REPORT_ITEMS, "p": PACKAGE_NAME}))
_CONVERSION_HEAD = ("dev_token", "link_id")
_CONVERSION_TAIL = ("rdid", "id_type", "lat", "app_version", "os_version", "sdk_version", "timestamp")


def _conversion_layout(fields):
    """The fields of each kind of conversion in the order of its format, with the empty one before a custom type."""
    kind = fields["app_event_type"]
    if kind == "custom":
        return (*_CONVERSION_HEAD, "", "app_event_type", "app_event_name", *_CONVERSION_TAIL)
    extra = ("value", "currency_code") if kind == "in_app_purchase" else ()
    return (*_CONVERSION_HEAD, "app_event_type", *_CONVERSION_TAIL, *extra)


# A POST with the event in the query; the developer token and the link id are empty until a build sets them.
CONVERSION = Expect(
    {
        "dev_token": Text(),
        "link_id": Text(),
        "app_event_type": OneOf(EVENT_TYPES),
        "rdid": ADVERTISING_ID,
        "id_type": Exactly("advertisingid"),
        "lat": Exactly("0"),
        "app_version": VERSION_TEXT,
        "os_version": DECIMAL_TEXT,
        "sdk_version": VERSION_TEXT,
        "timestamp": Text(r"[0-9]+\.123456", empty=False),
    },
    method="POST",
    cases={
        ("app_event_type", "in_app_purchase"): {
            "value": Text(r"[0-9]+\.[0-9]{4}", empty=False),
            "currency_code": Exactly("USD"),
        },
        ("app_event_type", "custom"): {"app_event_name": NOT_EMPTY},
    },
    rules=((lambda fields: fields["sdk_version"] == fields["app_version"], "sdk_version is not the app version"),),
    layout=_conversion_layout,
)
MALFORMED = Reply(b"malformed conversion", 400, "text/plain")


def _now(state):
    return state.values.get("unix_time", int(time.time()))


@endpoint(TRACKING, act=113, expects=LOOKUP)
def attribution_lookup(request, state):
    return {"status": 1, "data": state.values.get("lookup", [])}


@endpoint(TRACKING, act=112, expects=IGNORE)
def attribution_ignore(request, state):
    return {"status": 1}


@endpoint("/remain/www/wwwroot/gateway.php", act=307, expects=REPORT)
def attribution_report(request, state):
    return {"status": 1}


@endpoint("/api/ip", expects=ONLY_THE_PATH, refusal=BAD_REQUEST)
def outside_time(request, state):
    return {"unixtime": _now(state), "client_ip": ADDRESS}


@endpoint("/adtrack/www/wwwroot/getip.php", expects=ONLY_THE_PATH, refusal=BAD_REQUEST)
def publisher_time(request, state):
    return {"time": _now(state), "ip": ADDRESS}


@endpoint("/pagead/conversion/app/1.0", expects=CONVERSION, refusal=MALFORMED)
def conversion(request, state):
    click = state.values.get("ad_event")
    return {"ad_events": [click] if click else [], "errors": [], "attributed": bool(click)}
