"""The house-ad gateway and its click tracker. The archives are ordinary downloads from the served folder.

Values: `house_ads`, the list on offer (default: one ad for each archive in the served folder "houseAds").
"""

import json

from ..checks import (
    COUNTRY, LANGUAGE, NOT_EMPTY, Array, Exactly, Expect, Integer, Object, OneOf, Scrambled, Text,
    scrambled_json,
)
from ..codec import scramble
from ..routing import endpoint

PATH = "/newPush/www/wwwroot/gateway.php"
FOLDER = "houseAds"

# The products are the server's own, from its earlier lists: any text, whatever form of name it gave them.
PRODUCT = Text()
# What every list request and report says of the device. The device id stays empty until the game has one.
_AUDIENCE = {"country": COUNTRY, "lan": LANGUAGE, "launchDay": Integer(minimum=1), "maxLevel": Integer(minimum=0)}

LIST_REQUEST = Expect(
    {
        "data": scrambled_json(
            Object(
                {
                    **_AUDIENCE,
                    "DeviceID": NOT_EMPTY,
                    "adPList": Array(PRODUCT),
                    "placementId": NOT_EMPTY,
                    "screen": Text(),
                    "sdkVersion": Exactly(2),
                }
            )
        )
    }
)
REPORT = Expect(
    {
        "data": scrambled_json(
            Object(
                {
                    **_AUDIENCE,
                    "DeviceID": Text(),
                    "adsId": NOT_EMPTY,
                    "cmd": OneOf(("Impressions", "Click")),
                    "placementId": NOT_EMPTY,
                }
            )
        )
    }
)
# A plain query, but for the device id.
TRACKING = Expect(
    {
        "dd": Scrambled(),
        "placementId": NOT_EMPTY,
        "adsId": NOT_EMPTY,
        "pn": PRODUCT,
        "lan": LANGUAGE,
        "country": COUNTRY,
        "launchDay": Text(r"[1-9][0-9]*", empty=False),
        "maxLevel": Text(r"[0-9]+", empty=False),
    }
)


def _served_ads(state):
    archives = sorted((state.served / FOLDER).glob("*.zip"))
    return [
        {"productId": f"com.torvane.{file.stem.lower()}", "adsId": str(number), "Path": f"{state.base_url}/{FOLDER}/{file.name}"}
        for number, file in enumerate(archives, 101)
    ]


@endpoint(PATH, act=106, expects=LIST_REQUEST)
def house_ad_list(request, state):
    ads = state.values["house_ads"] if "house_ads" in state.values else _served_ads(state)
    return {"status": 1, "data": scramble(json.dumps(ads))}


@endpoint(PATH, act=105, expects=REPORT)
def house_ad_report(request, state):
    return {"status": 1}


@endpoint("/adtrack/www/wwwroot/push/tracking.php", expects=TRACKING)
def house_ad_tracking(request, state):
    return {"status": 1}
