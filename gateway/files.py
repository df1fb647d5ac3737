"""Downloads: a path that no endpoint answers is looked for in the served folder."""

from urllib.parse import unquote

from .messages import NOT_FOUND, Reply

NAME = "files"


def answer(request, state):
    root = state.served.resolve()
    try:
        file = (root / unquote(request.path).lstrip("/")).resolve()
        return Reply(file.read_bytes()) if file.is_relative_to(root) else NOT_FOUND
    except (OSError, ValueError):
        return NOT_FOUND
