"""Install attribution: the publisher's lookup and report, the two time services and the conversion endpoint.

Values: `lookup`, the five texts of the source that the publisher knows for every device (default: none);
`ad_event`, the click to which the ad network attributes every conversion (default: none); and `unix_time`
(default: the machine's).
"""

import time

from ..messages import Reply
from ..routing import endpoint
from .ad_value import ADDRESS

TRACKING = "/adtrack/www/wwwroot/gateway.php"
REPORT_ITEMS = 30
CONVERSION_FIELDS = {
    "dev_token", "link_id", "app_event_type", "rdid", "id_type", "lat",
    "app_version", "os_version", "sdk_version", "timestamp",
}


def _now(state):
    return state.values.get("unix_time", int(time.time()))


@endpoint(TRACKING, act=113)
def attribution_lookup(request, state):
    match request.data:
        case [{"pn": str(), "ia": str(), "ud": str()}]:
            return {"status": 1, "data": state.values.get("lookup", [])}
    return {"status": 0}


@endpoint(TRACKING, act=112)
def attribution_ignore(request, state):
    match request.data:
        case [{"pn": str(), "ia": str(), "cn": str()}]:
            return {"status": 1}
    return {"status": 0}


@endpoint("/remain/www/wwwroot/gateway.php", act=307)
def attribution_report(request, state):
    match request.data:
        case [{"i": list(items), "p": str()}] if len(items) == REPORT_ITEMS:
            return {"status": 1}
    return {"status": 0}


@endpoint("/api/ip")
def outside_time(request, state):
    return {"unixtime": _now(state), "client_ip": ADDRESS}


@endpoint("/adtrack/www/wwwroot/getip.php")
def publisher_time(request, state):
    return {"time": _now(state), "ip": ADDRESS}


@endpoint("/pagead/conversion/app/1.0")
def conversion(request, state):
    if request.method != "POST" or not CONVERSION_FIELDS <= request.fields.keys():
        return Reply(b"malformed conversion", 400, "text/plain")
    click = state.values.get("ad_event")
    return {"ad_events": [click] if click else [], "errors": [], "attributed": bool(click)}
