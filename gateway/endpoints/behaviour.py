"""The behaviour records of the miscellaneous gateway: scrambled JSON, closed by the test mark."""

from ..checks import INSTALL_ID, PACKAGE_NAME, VERSION_CODE, Exactly, Expect, Integer, Object, Text, scrambled_json
from ..routing import endpoint

PATH = "/other/www/wwwroot/gateway.php"
_WHO = {"createTime": Integer(), "uuid": INSTALL_ID, "packname": PACKAGE_NAME}


def _record(members, optional=None):
    return Expect({"data": scrambled_json(Object({**_WHO, **members}, optional or {})), "test": Exactly("1")})


USER = _record({"firstVersion": VERSION_CODE, "usInfo": Text(empty=False)}, optional={"deviceInfo": Text()})
LOGIN = _record({"loginId": Integer(), "loginInfo": Text(empty=False)})
LEVEL = _record({"lvId": Integer(), "playId": Integer(), "loginId": Integer(), "lvInfo": Text(empty=False)})


@endpoint(PATH, act=501, expects=USER)
def behaviour_user(request, state):
    return {"status": 1}


@endpoint(PATH, act=502, expects=LOGIN)
def behaviour_login(request, state):
    return {"status": 1}


@endpoint(PATH, act=503, expects=LEVEL)
def behaviour_level(request, state):
    return {"status": 1}
