"""The three geolocation services and the publisher's eCPM endpoint.

Values: `country`, where every device is (default: US), and `ecpm`, from country to {network: {ad key: eCPM}}
(default: nothing to add to the game's own table).
"""

from ..checks import NOT_EMPTY, PACKAGE_NAME, Expect
from ..messages import Reply
from ..routing import endpoint

ADDRESS = "192.0.2.1"
BAD_REQUEST = Reply(b"bad request", 400, "text/plain")
# The three services, and the two time services, are asked with nothing but the path: no query at all.
ONLY_THE_PATH = Expect(layout=())
LOOKUP = {"expects": ONLY_THE_PATH, "refusal": BAD_REQUEST}
# The country is the install source's or a geolocation service's, in whatever form that one gave it.
ECPM = Expect({"packagename": PACKAGE_NAME, "country": NOT_EMPTY}, layout=("packagename", "country"))


def _country(state):
    return state.values.get("country", "US")


@endpoint("/geo.json", **LOOKUP)
def geolocation1(request, state):
    return {"status": "success", "data": {"geo": {"ip": ADDRESS, "country_code": _country(state)}}}


@endpoint("/json/", **LOOKUP)
def geolocation2(request, state):
    return {"ip": ADDRESS, "country_code": _country(state)}


@endpoint("/self", **LOOKUP)
def geolocation3(request, state):
    return f"1;{_country(state)};;{ADDRESS}"


@endpoint("/pelmora/getecpm.php", expects=ECPM, refusal=BAD_REQUEST)
def ecpm(request, state):
    return state.values.get("ecpm", {}).get(request.fields["country"], {"Adwords": {}, "Facebook": {}})
