"""The ad reports of the miscellaneous gateway: valuable users, and shows by position and by day."""

from ..routing import endpoint

FOLDER = "/other/www/wwwroot"


def _counted_with(request, *fields):
    return "1" if all(request.fields.get(name) for name in fields) else "0"


@endpoint(f"{FOLDER}/gateway.php", act=301)
def valuable_user(request, state):
    return {"status": int(isinstance(request.data, dict) and request.data.keys() == {"gghm", "pn"})}


@endpoint(f"{FOLDER}/testAdPos.php")
def ad_position(request, state):
    return _counted_with(request, "packname", "pos")


@endpoint(f"{FOLDER}/testAdPosDay.php")
def ad_shows_of_day(request, state):
    return _counted_with(request, "packname", "times", "spareDay")
