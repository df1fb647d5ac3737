"""The table of endpoints. Each module of `gateway.endpoints` enters its own with `@endpoint`."""

import importlib
import pkgutil
import re
import sys
from dataclasses import dataclass
from typing import Any, Callable

from . import endpoints

REFUSED = {"status": 0}


@dataclass(frozen=True)
class Endpoint:
    name: str
    answer: Callable
    expects: Any = None  # A `checks.Expect`, or None for an endpoint that takes anything.
    refusal: Any = None  # What a refused request gets; None for REFUSED.

    def refuse(self, request, state):
        """The refusal when the request does not fit `expects`, else None. The reason goes to the standard error."""
        reason = None if self.expects is None else self.expects.check(request)
        if reason is None:
            return None
        say_refused(self.name, reason)
        state.refused(reason)
        return REFUSED if self.refusal is None else self.refusal


def say_refused(name, reason):
    """The one line of a refusal on the standard error, which the game's tests look for."""
    print(f"gateway: {name} refused: {reason}", file=sys.stderr, flush=True)


_endpoints = {}


def endpoint(path, act=None, expects=None, refusal=REFUSED):
    """Makes `function(request, state)` answer `path`, or only the requests to it whose "act" field is `act`.

    The function's name is the endpoint's name. It returns anything that `Reply.of` takes. A request that does not
    fit `expects` (a `checks.Expect`) gets `refusal` instead, and the reason goes to the standard error; the request
    is checked also while an override answers in the endpoint's place.
    """

    def enter(function):
        key = (path, None if act is None else str(act))
        if key in _endpoints or function.__name__ in names():
            raise ValueError(f"the endpoint {function.__name__} {key} exists already")
        _endpoints[key] = Endpoint(function.__name__, function, expects, refusal)
        return function

    return enter


def load_endpoints():
    for module in pkgutil.iter_modules(endpoints.__path__):
        importlib.import_module(f"{endpoints.__name__}.{module.name}")


def names():
    return {entry.name for entry in _endpoints.values()} | {UNKNOWN_ACT.name}


class _NoSuchAct:
    """The check of a request to a gateway's path with an act that the gateway does not serve: it never fits."""

    @staticmethod
    def check(request):
        act = request.fields.get("act")
        if act is None:
            return "the field act is missing"
        return f"no act {act} is served at this path" if re.fullmatch(r"-?[0-9]+", act) else "the act is no number"


UNKNOWN_ACT = Endpoint("unknown_act", lambda request, state: REFUSED, _NoSuchAct())


def find(request):
    """The endpoint that answers `request`, or None for a path that no endpoint serves."""
    found = _endpoints.get((request.path, request.fields.get("act"))) or _endpoints.get((request.path, None))
    if found is None and any(path == request.path for path, _ in _endpoints):
        return UNKNOWN_ACT
    return found
