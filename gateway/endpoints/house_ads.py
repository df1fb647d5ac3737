"""The house-ad gateway and its click tracker. The archives are ordinary downloads from the served folder.

Values: `house_ads`, the list on offer (default: one ad for each archive in the served folder "houseAds").
"""

import json

from ..codec import scramble
from ..routing import endpoint

PATH = "/newPush/www/wwwroot/gateway.php"
FOLDER = "houseAds"


def _served_ads(state):
    archives = sorted((state.served / FOLDER).glob("*.zip"))
    return [
        {"productId": f"com.torvane.{file.stem.lower()}", "adsId": str(number), "Path": f"{state.base_url}/{FOLDER}/{file.name}"}
        for number, file in enumerate(archives, 101)
    ]


@endpoint(PATH, act=106)
def house_ad_list(request, state):
    if not isinstance(request.data, dict):
        return {"status": 0}
    ads = state.values["house_ads"] if "house_ads" in state.values else _served_ads(state)
    return {"status": 1, "data": scramble(json.dumps(ads))}


@endpoint(PATH, act=105)
def house_ad_report(request, state):
    return {"status": int(isinstance(request.data, dict) and request.data.get("cmd") in ("Impressions", "Click"))}


@endpoint("/adtrack/www/wwwroot/push/tracking.php")
def house_ad_tracking(request, state):
    return {"status": int("pn" in request.fields)}
