"""The statistics gateway. It takes scrambled JSON, and every answer of it is gzipped."""

from ..messages import Reply
from ..routing import endpoint

PATH = "/statistics/www/wwwroot/gateway.php"


def _answer(accepted):
    return Reply.gzipped({"status": int(accepted), "data": {"info": "ok" if accepted else "malformed"}})


def _accept_with(request, member, kind):
    return _answer(isinstance(request.data, dict) and isinstance(request.data.get(member), kind))


@endpoint(PATH, act=109)
def usage_legacy(request, state):
    return _answer(isinstance(request.data, dict))


@endpoint(PATH, act=113)
def usage_sync(request, state):
    return _accept_with(request, "days", dict)


@endpoint(PATH, act=111)
def usage_props(request, state):
    return _accept_with(request, "props", list)


@endpoint(PATH, act=114)
def usage_purchases(request, state):
    return _accept_with(request, "props", list)


@endpoint(PATH, act=115)
def usage_reachability(request, state):
    return _answer(True)
