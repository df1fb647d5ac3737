"""The paths under /_control/, through which a test steers the gateway and reads what it received."""

import json

from . import files, routing
from .messages import NOT_FOUND, Reply
from .state import ANY_ENDPOINT, Override

PREFIX = "/_control/"


def _known(name):
    if name not in {ANY_ENDPOINT, files.NAME, *routing.names()}:
        raise ValueError(f"no such endpoint: {name}")
    return name


def _requests(state, endpoint=ANY_ENDPOINT):
    _known(endpoint)
    return [entry for entry in state.received if endpoint in (ANY_ENDPOINT, entry["endpoint"])]


def _refusals(state):
    return state.refusals


def _override(state, endpoint, **fields):
    state.overrides.append(Override(_known(endpoint), **fields))


def _set(state, **values):
    state.values.update(values)


def _reset(state):
    state.reset()


_COMMANDS = {"requests": _requests, "refusals": _refusals, "override": _override, "set": _set, "reset": _reset}


def answer(request, state):
    """Runs the command that the path names, with the members of the JSON body as its arguments."""
    command = _COMMANDS.get(request.path.removeprefix(PREFIX))
    if command is None:
        return NOT_FOUND
    try:
        return Reply.of(command(state, **json.loads(request.body or "{}")))
    except (TypeError, ValueError) as error:
        return Reply(str(error).encode(), 400, "text/plain")
