"""The gateway refuses what the publisher's servers would refuse: one well-formed request per endpoint is accepted,
and each way of getting it wrong is refused."""

import base64
import copy
import gzip
import http.client
import socket
import json
import zlib
from dataclasses import dataclass, field
from urllib.parse import urlencode, urlsplit

import pytest

from gateway import codec, routing
from gateway.client import Gateway

INSTALL_ID = "k3" * 25
PACKAGE = "com.torvane.picturewall"
FORM = "application/x-www-form-urlencoded"


class _Gone:
    def __deepcopy__(self, _):
        return self


GONE = _Gone()  # Put in place of a member or a field to leave it out.


@dataclass
class Ask:
    """One request: its form fields, with the JSON value of "data" kept apart until it is sent."""

    path: str
    fields: dict = field(default_factory=dict)
    data: object = GONE
    # "plain", "scrambled", "listed" for a plain JSON text inside "[" and "]", or "raw" for a text sent as it is.
    encoding: str = "plain"
    method: str = "GET"
    in_body: bool = False
    headers: dict = field(default_factory=dict)

    def form(self):
        fields = dict(self.fields)
        if self.data is not GONE:
            if self.encoding in ("raw", "unencoded"):
                fields["data"] = self.data
            else:
                text = json.dumps(self.data, ensure_ascii=False, separators=(",", ":"))
                forms = {"plain": text, "scrambled": codec.scramble(text), "listed": f"[{text}]"}
                fields["data"] = forms[self.encoding]
        if self.encoding == "unencoded":
            plain = json.dumps(self.data, ensure_ascii=False, separators=(",", ":"))
            others = urlencode({name: value for name, value in fields.items() if value is not GONE and name != "data"})
            return f"{others}&data={plain}"
        return urlencode({name: value for name, value in fields.items() if value is not GONE})


def listed(path, act, value, **fields):
    return Ask(path, {"act": str(act), **fields, "test": "1"}, value, "listed")


def scrambled(path, act, value, **fields):
    return Ask(path, {"act": str(act), **fields}, value, "scrambled")


def form_post(path, act, value):
    """The game's own requests: a form-encoded body with the act and the JSON value."""
    return Ask(path, {"act": str(act)}, value, method="POST", in_body=True, headers={"Content-Type": FORM})


SOURCE = ["", "", "", 0]
AUDIENCE = {"country": "US", "lan": "en", "launchDay": 1, "maxLevel": 0}
RECORD = {
    **dict.fromkeys(("pid", "lsl", "cml", "cdi", "pltid", "flt", "ptm", "lth", "ci1", "ci2", "pt", "ai"), 1),
    "gais": [1],
    "deviceId": "device",
    "randomUUID": INSTALL_ID,
}
SYNC = {
    "days": {"0": "1,20,1"},
    **dict.fromkeys(("pps", "dcl", "di", "cnt", "device", "screen", "osVersion", "channel", "sc", "dbg"), ""),
    "lg": "en",
    **dict.fromkeys(
        ("flt", "llt", "lv", "up", "md", "tuc", "tas", "tpc", "fpl", "gc", "tcg", "ci1", "ci2", "ci3", "ci4", "ci5"), 0
    ),
    "ruid": INSTALL_ID,
    "pck": PACKAGE,
    "fst": 11,
    "lst": 12,
    "tm": 1.5,
    "tp": 0.0,
    "v": 203,
}
CONVERSION = {
    "dev_token": "",
    "link_id": "",
    "app_event_type": "session_start",
    "rdid": "advertising-id",
    "id_type": "advertisingid",
    "lat": "0",
    "app_version": "11",
    "os_version": "34",
    "sdk_version": "11",
    "timestamp": "1773144000.123456",
}

# A request that each endpoint accepts.
GOOD = {
    "server_config": Ask(
        "/adsaccount/www/gateway.php",
        {"act": "105"},
        {"sdkVersion": "1", "appVersion": "12", "adVersion": "0", "packname": PACKAGE, "uid": INSTALL_ID},
    ),
    "house_ad_list": scrambled(
        "/newPush/www/wwwroot/gateway.php",
        106,
        {**AUDIENCE, "DeviceID": "device", "adPList": [], "placementId": "spot", "screen": "portrait", "sdkVersion": 2},
    ),
    "house_ad_report": scrambled(
        "/newPush/www/wwwroot/gateway.php",
        105,
        {**AUDIENCE, "DeviceID": "device", "adsId": "101", "cmd": "Click", "placementId": "spot"},
    ),
    "house_ad_tracking": Ask(
        "/adtrack/www/wwwroot/push/tracking.php",
        {"dd": codec.scramble("device"), "placementId": "spot", "adsId": "101", "pn": "com.torvane.other", "lan": "en",
         "country": "US", "launchDay": "1", "maxLevel": "0"},
    ),
    "level_report": listed(
        "/appfloor/selfpush/gameframe/www/wwwroot/gateway.php",
        203,
        {
            "f": [1, 12, 9, 1, 1] + [0] * 25,
            "g": [INSTALL_ID, 1, 0, 0, 0, 12] + [0] * 14 + [9, 11, 0, 0],
            "h": [codec.scramble(text) for text in ("14", "Slate 7", "640x1136", "en", "NZ")],
            "p": PACKAGE,
            "r": base64.urlsafe_b64encode(zlib.compress(b"1,2,3")).decode(),
            "rl": 1,
        },
    ),
    "valuable_user": scrambled("/other/www/wwwroot/gateway.php", 301, {"gghm": "device", "pn": PACKAGE}),
    "ad_position": Ask("/other/www/wwwroot/testAdPos.php", {"packname": PACKAGE, "pos": "Back_1"}),
    "ad_shows_of_day": Ask("/other/www/wwwroot/testAdPosDay.php", {"packname": PACKAGE, "times": "2", "spareDay": "1"}),
    "server_date": Ask("/remain/www/wwwroot/gateway.php", {"act": "303", "data": "1", "test": "1"}),
    "retention_daily": listed(
        "/remain/www/wwwroot/gateway.php", 305, {"i": [20522, 1773100800, 60, 1, 9], "p": PACKAGE}
    ),
    "retention_report": Ask(
        "/remain/www/wwwroot/gateway.php",
        {"act": "304", "test": "1"},
        {
            "i": [INSTALL_ID, 1773100800] + [0] * 10 + [11, 12] + [""] * 6 + [codec.scramble("device")]
            + ["", "", "", 0, "US"] + [0] * 11 + [0] * 39,
            "p": PACKAGE,
        },
        "listed",
        method="POST",
        in_body=True,
    ),
    "attribution_lookup": listed(
        "/adtrack/www/wwwroot/gateway.php", 113, {"pn": PACKAGE, "ia": "advertising-id", "ud": INSTALL_ID}
    ),
    "attribution_ignore": listed(
        "/adtrack/www/wwwroot/gateway.php", 112, {"cn": "s2s", "ia": "advertising-id", "pn": PACKAGE}
    ),
    "attribution_report": listed(
        "/remain/www/wwwroot/gateway.php",
        307,
        {
            "i": [1773100800, INSTALL_ID, "advertising-id", "google", "", "", "US", 0.5] + [""] * 4 + SOURCE + [""]
            + SOURCE + SOURCE + SOURCE + [""],
            "p": PACKAGE,
        },
    ),
    "usage_sync": scrambled("/statistics/www/wwwroot/gateway.php", 113, SYNC),
    "usage_props": scrambled(
        "/statistics/www/wwwroot/gateway.php", 111, {"pck": PACKAGE, "props": [{**RECORD, "pc": 2}]}
    ),
    "usage_purchases": scrambled(
        "/statistics/www/wwwroot/gateway.php", 114, {"pck": PACKAGE, "props": [{**RECORD, "pm": 0.99}]}
    ),
    "usage_reachability": Ask("/statistics/www/wwwroot/gateway.php", {"act": "115", "data": ""}),
    "behaviour_user": Ask(
        "/other/www/wwwroot/gateway.php",
        {"act": "501", "test": "1"},
        {"createTime": 1, "uuid": INSTALL_ID, "packname": PACKAGE, "firstVersion": 11, "usInfo": "1,2,3"},
        "scrambled",
    ),
    "behaviour_login": Ask(
        "/other/www/wwwroot/gateway.php",
        {"act": "502", "test": "1"},
        {"createTime": 1, "uuid": INSTALL_ID, "packname": PACKAGE, "loginId": 3, "loginInfo": "1,2"},
        "scrambled",
    ),
    "behaviour_level": Ask(
        "/other/www/wwwroot/gateway.php",
        {"act": "503", "test": "1"},
        {"createTime": 1, "uuid": INSTALL_ID, "packname": PACKAGE, "lvId": 4, "playId": 1, "loginId": 3,
         "lvInfo": "1,2"},
        "scrambled",
    ),
    "picture_list": form_post("/other/www/wwwroot/gameRes/Quillory/checkJigsawList.php", 1, {"curVersion": "none"}),
    "today_rank": form_post(
        "/", -1, {"appInfo": "Wall_" + PACKAGE + "_1.0", "rankId": "picturewall30", "score": 1000, "uid": "player"}
    ),
    "ecpm": Ask("/pelmora/getecpm.php", {"packagename": PACKAGE, "country": "US"}),
    "geolocation1": Ask("/geo.json"),
    "geolocation2": Ask("/json/"),
    "geolocation3": Ask("/self"),
    "outside_time": Ask("/api/ip"),
    "publisher_time": Ask("/adtrack/www/wwwroot/getip.php"),
    "conversion": Ask("/pagead/conversion/app/1.0", CONVERSION, method="POST"),
}


def member(*path_and_value):
    """Sets the member of the data at that path (names and positions), or leaves it out for GONE."""
    *path, value = path_and_value

    def change(ask):
        *outer, last = path
        holder = ask.data
        for step in outer:
            holder = holder[step]
        if value is GONE:
            del holder[last]
        else:
            holder[last] = value

    return change


def field_(name, value):
    def change(ask):
        ask.fields[name] = value

    return change


def encoded(encoding):
    def change(ask):
        ask.encoding = encoding

    return change


def sent_as(method, in_body=False):
    def change(ask):
        ask.method, ask.in_body = method, in_body

    return change


def data(value):
    def change(ask):
        ask.data = value

    return change


def header(name, value):
    def change(ask):
        ask.headers = {name: value} if value is not GONE else {}

    return change


def unencoded(ask):
    """Sends the JSON of "data" without URL-encoding it, as a client would that forgot to."""
    ask.encoding = "unencoded"


def raw_data(text):
    """Sends this text as the JSON of "data", for what a JSON writer of ours cannot write."""

    def change(ask):
        ask.encoding, ask.data = "raw", text

    return change


# How each endpoint's request can be wrong. Each of these is refused.
WRONG = {
    "server_config": {
        "scrambled": encoded("scrambled"),
        "no data": data(GONE),
        "a text for its object": data("config"),
        "an integer version": member("adVersion", 0),
        "no install id": member("uid", ""),
        "a short install id": member("uid", "u1"),
        "a bad package name": member("packname", "a&act=1#"),
        "an unknown member": member("extra", "1"),
        "not URL-encoded": unencoded,
    },
    "house_ad_list": {
        "plain": encoded("plain"),
        "a text version": member("sdkVersion", "2"),
        "a text for the products": member("adPList", "com.a"),
        "no device id": member("DeviceID", GONE),
        "launch day 0": member("launchDay", 0),
    },
    "house_ad_report": {
        "plain": encoded("plain"),
        "an unknown command": member("cmd", "View"),
        "no ad id": member("adsId", ""),
    },
    "house_ad_tracking": {
        "a plain device id": field_("dd", "device"),
        "no product": field_("pn", GONE),
        "a launch day that is no number": field_("launchDay", "x"),
    },
    "level_report": {
        "scrambled": encoded("scrambled"),
        "not in an array": encoded("plain"),
        "no test mark": field_("test", GONE),
        "29 event positions": member("f", [0] * 29),
        "no install id": member("g", 0, ""),
        "version 0": member("f", 1, 0),
        "four device texts": member("h", ["a", "b", "c", "d"]),
        "plain device texts": member("h", ["14", "Slate 7", "640x1136", "en", "NZ"]),
        "a scrambled play record": member("r", codec.scramble("record")),
        "a tag that is not the level": member("rl", 2),
        "no package name": member("p", GONE),
        "a reserved event position used": member("f", 15, 3),
        "a flag that is neither 0 nor 1": member("f", 12, 2),
        "a reserved player position used": member("g", 23, 5),
    },
    "valuable_user": {
        "plain": encoded("plain"),
        "an empty device id": member("gghm", ""),
        "an unknown member": member("id", "device"),
    },
    "ad_position": {
        "no count": field_("pos", "Back"),
        "no package name": field_("packname", GONE),
    },
    "ad_shows_of_day": {"a count that is no number": field_("times", "x"), "day 0": field_("spareDay", "0")},
    "server_date": {"another data text": field_("data", "2"), "no test mark": field_("test", GONE)},
    "retention_daily": {
        "five texts": member("i", ["20522", "1773100800", "60", "1", "9"]),
        "four positions": member("i", [20522, 1773100800, 60, 1]),
        "scrambled": encoded("scrambled"),
        "no package name": member("p", GONE),
        "a number that JSON does not have": raw_data(f'[{{"i":[20522,NaN,60,1,9],"p":"{PACKAGE}"}}]'),
    },
    "retention_report": {
        "a GET": sent_as("GET"),
        "fields in the query of a POST": sent_as("POST", in_body=False),
        "scrambled": encoded("scrambled"),
        "75 positions": member("i", [INSTALL_ID] + [0] * 74),
        "a short install id": member("i", 0, "install"),
        "a reserved position used": member("i", 30, 1),
        "a plain device id": member("i", 20, "device"),
        "version 0": member("i", 12, 0),
    },
    "attribution_lookup": {
        "scrambled": encoded("scrambled"),
        "no advertising id": member("ia", ""),
        "no install id": member("ud", GONE),
    },
    "attribution_ignore": {"no channel": member("cn", ""), "not in an array": encoded("plain")},
    "attribution_report": {
        "29 items": member("i", [1773100800, INSTALL_ID] + [""] * 27),
        "a text for a price": member("i", 7, "0.5"),
        "scrambled": encoded("scrambled"),
        "no server date": member("i", 0, 0),
        "a last item that is not empty": member("i", 29, "x"),
    },
    "usage_sync": {
        "plain": encoded("plain"),
        "days in a list": member("days", ["1,20,1"]),
        "another format version": member("v", 202),
        "no package name": member("pck", GONE),
        "a text for the play minutes": member("tm", "1.5"),
        "an empty install id": member("ruid", ""),
        "a day after today": member("days", {"0": "1,20,1", "1": "1,20,1"}),
        "a day beyond the two years": member("md", 730),
        "no language": member("lg", ""),
    },
    "usage_props": {
        "plain": encoded("plain"),
        "a record without its install id": member("props", 0, "randomUUID", GONE),
        "an object of records": member("props", {"0": RECORD}),
    },
    "usage_purchases": {"a text for the price": member("props", 0, "pm", "0.99")},
    "usage_reachability": {"data": field_("data", "x")},
    "behaviour_user": {"plain": encoded("plain"), "no test mark": field_("test", GONE)},
    "behaviour_login": {"a text for the login": member("loginId", "3"), "no install id": member("uuid", GONE)},
    "behaviour_level": {"plain": encoded("plain"), "no level": member("lvId", GONE)},
    "picture_list": {
        "a GET": sent_as("GET"),
        "fields in the query of a POST": sent_as("POST", in_body=False),
        "no form header": header("Content-Type", GONE),
        "scrambled": encoded("scrambled"),
        "a number for the version": member("curVersion", 3),
        "no version": data({}),
        "not URL-encoded": unencoded,
    },
    "today_rank": {
        "a GET": sent_as("GET"),
        "no form header": header("Content-Type", GONE),
        "a text for the score": member("score", "1000"),
        "no player": member("uid", ""),
        "no board in the ranking": member("rankId", "picturewall"),
        "no app": member("appInfo", GONE),
        "an app without its package": member("appInfo", "Wall_1.0"),
        "an unknown member": member("level", 3),
        "not URL-encoded": unencoded,
    },
    "ecpm": {
        "no country": field_("country", GONE),
        "an empty country": field_("country", ""),
        "a field more": field_("platform", "android"),
    },
    "geolocation1": {"a POST": sent_as("POST"), "a query": field_("ip", "192.0.2.7")},
    "geolocation2": {"a POST": sent_as("POST"), "a query": field_("fields", "country_code")},
    "geolocation3": {"a POST": sent_as("POST"), "a query": field_("format", "json")},
    "outside_time": {"a POST": sent_as("POST"), "a query": field_("tz", "UTC")},
    "publisher_time": {"a POST": sent_as("POST"), "a query": field_("act", "1")},
    "conversion": {
        "a GET": sent_as("GET"),
        "a custom event without a name": field_("app_event_type", "custom"),
        "a purchase without a value": field_("app_event_type", "in_app_purchase"),
        "a timestamp without its fraction": field_("timestamp", "1773144000"),
        "another id type": field_("id_type", "idfa"),
        "another version as the SDK's": field_("sdk_version", "12"),
    },
}


def send(gateway, ask):
    form = ask.form()
    target = ask.path if ask.in_body or not form else f"{ask.path}?{form}"
    connection = http.client.HTTPConnection(urlsplit(gateway.url).netloc)
    try:
        connection.request(ask.method, target, form if ask.in_body else None, ask.headers)
        with connection.getresponse() as response:
            return response.status, response.read()
    finally:
        connection.close()


def accepted(status, body):
    """Whether a reply is an acceptance: a bare "1", or JSON (gzipped or not) with no "status" other than 1."""
    if status != 200:
        return False
    if body.startswith(b"\x1f\x8b"):
        body = gzip.decompress(body)
    if body in (b"0", b"1"):
        return body == b"1"
    try:
        reply = json.loads(body)
    except ValueError:
        return True  # A text of an outside service.
    return not isinstance(reply, dict) or reply.get("status", 1) in (1, "success")


@pytest.fixture(scope="module")
def gateway(tmp_path_factory):
    served = tmp_path_factory.mktemp("served")
    (served / "list-online.json").write_text('{"version": "3", "downloadUrlPrefix": "packs/"}')
    with Gateway(served) as running:
        yield running


def test_every_endpoint_but_the_downloads_has_wrong_requests_in_the_table():
    routing.load_endpoints()
    assert GOOD.keys() == WRONG.keys() == routing.names() - {"unknown_act"}


@pytest.mark.parametrize("endpoint", GOOD)
def test_a_well_formed_request_is_accepted(gateway, endpoint):
    assert accepted(*send(gateway, GOOD[endpoint]))
    assert gateway.requests(endpoint)[-1]["refused"] is None


@pytest.mark.parametrize(
    "endpoint, change", [(endpoint, change) for endpoint, changes in WRONG.items() for change in changes]
)
def test_a_wrong_request_is_refused(gateway, endpoint, change):
    ask = copy.deepcopy(GOOD[endpoint])
    WRONG[endpoint][change](ask)
    status, body = send(gateway, ask)
    assert not accepted(status, body)
    heard = gateway.requests(endpoint)[-1]
    assert heard["refused"], heard


def test_a_refusal_says_why_on_one_line_without_the_texts_sent_and_is_kept_past_a_reset(tmp_path, capfd):
    with Gateway(tmp_path) as gateway:
        for change in (member("i", [20522, 1773100800, 60, 1]), member("p", "com.torvane.picturewall!")):
            ask = copy.deepcopy(GOOD["retention_daily"])
            change(ask)
            send(gateway, ask)
        gateway.reset()
        reasons = ["data[0].i: 5 positions are due, not 4", "data[0].p: a text of 24 characters is not well formed"]
        assert gateway.refusals() == [{"endpoint": "retention_daily", "reason": reason} for reason in reasons]
    assert capfd.readouterr().err == "".join(f"gateway: retention_daily refused: {reason}\n" for reason in reasons)


# Requests that look odd but that the protocol allows, so that a check stricter than it does not fail a good client.
ALSO_GOOD = {
    "house_ad_list": {"a product that is no package name": member("adPList", ["app7", ""])},
    "house_ad_tracking": {"a product that is no package name": field_("pn", "app7")},
    "ecpm": {"a country of the attribution that is no code": field_("country", "Deutschland")},
}


@pytest.mark.parametrize(
    "endpoint, change", [(endpoint, change) for endpoint, changes in ALSO_GOOD.items() for change in changes]
)
def test_what_the_protocol_allows_is_accepted(gateway, endpoint, change):
    ask = copy.deepcopy(GOOD[endpoint])
    ALSO_GOOD[endpoint][change](ask)
    assert accepted(*send(gateway, ask))
    assert gateway.requests(endpoint)[-1]["refused"] is None


def test_a_wrong_request_is_refused_even_while_an_override_answers_for_the_endpoint(tmp_path):
    with Gateway(tmp_path) as gateway:
        gateway.override("retention_daily", status=500)
        ask = copy.deepcopy(GOOD["retention_daily"])
        member("i", [20522])(ask)
        assert send(gateway, ask)[0] == 500
        reason = "data[0].i: 5 positions are due, not 1"
        assert gateway.refusals() == [{"endpoint": "retention_daily", "reason": reason}]


def test_an_act_that_a_gateway_does_not_serve_is_refused_and_a_path_that_none_serves_is_not_found(gateway):
    ask = copy.deepcopy(GOOD["retention_daily"])
    field_("act", "306")(ask)
    assert send(gateway, ask) == (200, b'{"status":0}')
    assert gateway.requests("unknown_act")[-1]["refused"] == "no act 306 is served at this path"
    assert send(gateway, Ask("/remain/www/wwwroot/gate.php", {"act": "305"}))[0] == 404


REPLY_SECONDS = 10


def send_line(gateway, line):
    """Sends one request line, and any headers after it, as these bytes, which http.client would refuse to write,
    and gives the reply."""
    host, port = urlsplit(gateway.url).netloc.rsplit(":", 1)
    # A gateway that waits for more of the request than came must fail the test, not hold it up.
    with socket.create_connection((host, int(port)), timeout=REPLY_SECONDS) as connection:
        connection.sendall(line + b"\r\nHost: gateway\r\nConnection: close\r\n\r\n")
        reply = b"".join(iter(lambda: connection.recv(65536), b""))
    if not reply.startswith(b"HTTP/"):
        return None, reply  # The answer to a request of no version that the server knows has no status line.
    head, _, body = reply.partition(b"\r\n\r\n")
    return int(head.split(b" ")[1]), body


# Each holds a byte that a Unicode-aware split of the request line takes for a blank: 0x85 or 0xA0.
@pytest.mark.parametrize("text", ["fàcebook", "Åland", "八"])
def test_an_attribution_report_with_a_text_that_the_client_leaves_unescaped_is_accepted(gateway, text):
    report = copy.deepcopy(GOOD["attribution_report"].data)
    report["i"][3] = report["i"][4] = text  # the channel and its campaign
    plain = json.dumps(report, ensure_ascii=False, separators=(",", ":"))
    line = f"GET /remain/www/wwwroot/gateway.php?act=307&data=[{plain}]&test=1 HTTP/1.1".encode()
    assert accepted(*send_line(gateway, line))
    heard = gateway.requests("attribution_report")[-1]
    assert heard["refused"] is None and heard["data"] == [report]


REPORT_LINE = b"POST /remain/www/wwwroot/gateway.php HTTP/1.1"


def test_a_request_that_the_http_layer_refuses_is_reported_as_any_refusal_is(tmp_path, capfd):
    lines = {
        b"GET /geo.json?a=b c HTTP/1.1": "400 Bad request syntax",
        b"GET /geo.json HTTP/one": "400 Bad request version",
        b"BREW /geo.json HTTP/1.1": "501 Unsupported method",
        b"GET /" + b"a" * 70000 + b" HTTP/1.1": "414 Request-URI Too Long",
        b"GET /geo.json HTTP/1.1\r\nReferer: " + b"a" * 70000: "431 Line too long",
        # A body length that is no number, or that would have the whole body held in memory.
        REPORT_LINE + b"\r\nContent-Length: many": "400 Bad Content-Length",
        REPORT_LINE + b"\r\nContent-Length: -1": "400 Bad Content-Length",
        REPORT_LINE + b"\r\nContent-Length: 99999999999999": "413 Request Entity Too Large",
    }
    with Gateway(tmp_path) as gateway:
        for line in lines:
            assert not accepted(*send_line(gateway, line))
        assert gateway.refusals() == [{"endpoint": "http", "reason": reason} for reason in lines.values()]
    assert capfd.readouterr().err == "".join(f"gateway: http refused: {reason}\n" for reason in lines.values())


def test_the_statistics_gateway_refuses_the_act_that_no_client_sends(gateway):
    send(gateway, Ask("/statistics/www/wwwroot/gateway.php", {"act": "109", "data": codec.scramble("{}")}))
    assert gateway.requests("unknown_act")[-1]["refused"] == "no act 109 is served at this path"


CONVERSION_QUERY = (
    "dev_token=&link_id={link}app_event_type={kind}&rdid=advertising-id&id_type=advertisingid&lat=0"
    "&app_version=11&os_version=34&sdk_version=11&timestamp=1773144000.123456{tail}"
)
# What the conversion endpoint takes: the fields in the order of the format, and the doubled "&" of a custom event.
CONVERSION_QUERIES = {
    "a custom event": (True, dict(link="&&", kind="custom&app_event_name=CountryWorthBack", tail="")),
    "a purchase": (True, dict(link="&", kind="in_app_purchase", tail="&value=0.0050&currency_code=USD")),
    "a custom event with one & before its type": (False, dict(link="&", kind="custom&app_event_name=a", tail="")),
    "another event with two": (False, dict(link="&&", kind="first_open", tail="")),
    "the fields in another order": (False, dict(link="&", kind="first_open", tail="&lat=0")),
    "a value after the currency": (False, dict(link="&", kind="in_app_purchase", tail="&currency_code=USD&value=1.0000")),
    "a field more": (False, dict(link="&", kind="first_open", tail="&more=1")),
}


@pytest.mark.parametrize("case", CONVERSION_QUERIES)
def test_a_conversion_is_taken_only_in_the_layout_of_its_format(gateway, case):
    good, parts = CONVERSION_QUERIES[case]
    target = "/pagead/conversion/app/1.0?" + CONVERSION_QUERY.format(**parts)
    connection = http.client.HTTPConnection(urlsplit(gateway.url).netloc)
    try:
        connection.request("POST", target, b"")
        with connection.getresponse() as response:
            assert (response.status == 200) == good
    finally:
        connection.close()
    assert (gateway.requests("conversion")[-1]["refused"] is None) == good
