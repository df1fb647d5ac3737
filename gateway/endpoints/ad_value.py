"""The three geolocation services and the publisher's eCPM endpoint.

Values: `country`, where every device is (default: US), and `ecpm`, from country to {network: {ad key: eCPM}}
(default: nothing to add to the game's own table).
"""

from ..routing import endpoint

ADDRESS = "192.0.2.1"


def _country(state):
    return state.values.get("country", "US")


@endpoint("/geo.json")
def geolocation1(request, state):
    return {"status": "success", "data": {"geo": {"ip": ADDRESS, "country_code": _country(state)}}}


@endpoint("/json/")
def geolocation2(request, state):
    return {"ip": ADDRESS, "country_code": _country(state)}


@endpoint("/self")
def geolocation3(request, state):
    return f"1;{_country(state)};;{ADDRESS}"


@endpoint("/pelmora/getecpm.php")
def ecpm(request, state):
    return state.values.get("ecpm", {}).get(request.fields.get("country"), {"Adwords": {}, "Facebook": {}})
