"""The behaviour records of the miscellaneous gateway. Each is accepted if it unscrambles to a JSON object."""

from ..routing import endpoint

PATH = "/other/www/wwwroot/gateway.php"


def _acknowledge(request):
    return {"status": int(isinstance(request.data, dict))}


@endpoint(PATH, act=501)
def behaviour_user(request, state):
    return _acknowledge(request)


@endpoint(PATH, act=502)
def behaviour_login(request, state):
    return _acknowledge(request)


@endpoint(PATH, act=503)
def behaviour_level(request, state):
    return _acknowledge(request)
