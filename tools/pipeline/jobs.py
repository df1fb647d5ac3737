"""Deferred calls, each known by a hash of everything that its result depends on."""

import ast
import enum
import functools
import hashlib
import sys
import types
from pathlib import Path

import numpy as np
from PIL import Image

#: Folders whose modules are the project's own: a change to one of them changes the jobs that import it.
import_roots = [Path(__file__).resolve().parent.parent]


class AssetError(Exception):
    """A fault in the sources, told to the user without a traceback."""


class Job:
    """`function(*args, **kwargs)`, run when needed. Jobs among the arguments are replaced by their results."""

    def __init__(self, function, *args, **kwargs):
        self.function = function
        self.args = args
        self.kwargs = kwargs
        self.inputs = []
        _replace_jobs((args, kwargs), self.inputs.append)
        self.key = _digest(_describe((function, args, kwargs), ()).encode())

    def run(self, result_of):
        args, kwargs = _replace_jobs((self.args, self.kwargs), result_of)
        return self.function(*args, **kwargs)


def _replace_jobs(value, replacement):
    if isinstance(value, Job):
        return replacement(value)
    if type(value) in (list, tuple):
        return type(value)(_replace_jobs(item, replacement) for item in value)
    if type(value) is dict:
        return {key: _replace_jobs(item, replacement) for key, item in value.items()}
    return value


def _digest(data):
    return hashlib.sha256(data).hexdigest()


def _describe(value, enclosing):
    """A text that changes whenever `value` would give another result, and is the same in every checkout."""
    if value is None or isinstance(value, (str, int, float, range, enum.Enum, np.generic, types.BuiltinFunctionType)):
        return repr(value)
    if id(value) in enclosing:
        return "cycle"
    describe = functools.partial(_describe, enclosing=(*enclosing, id(value)))
    match value:
        case Job():
            return value.key
        case bytes():
            return _digest(value)
        case Path():
            return value.name + _file_digest(value)
        case np.ndarray():
            return describe((value.shape, str(value.dtype), value.tobytes()))
        case Image.Image():
            return describe((value.size, value.mode, value.tobytes()))
        case list() | tuple():
            return "[" + ",".join(map(describe, value)) + "]"
        case set() | frozenset():
            return "{" + ",".join(sorted(map(describe, value))) + "}"
        case dict():
            return "dict" + describe(list(value.items()))
        case functools.partial():
            return describe((value.func, value.args, value.keywords))
        case types.MethodType():
            return describe((value.__func__, value.__self__))
        case types.ModuleType():
            return _code_digest(value.__name__)
        case types.FunctionType():
            captured = [cell.cell_contents for cell in value.__closure__ or ()]
            place = (value.__module__, value.__qualname__, list(value.__code__.co_positions()))
            return describe((_code_digest(value.__module__), place, captured, value.__defaults__, value.__kwdefaults__))
        case type():
            return value.__qualname__ + _code_digest(value.__module__)
    if hasattr(value, "__dict__"):
        return describe((type(value), vars(value)))
    raise AssetError(f"a job cannot depend on a value of the type {type(value).__name__}")


@functools.cache
def _file_digest(path):
    if not path.is_file():
        raise AssetError(f"{path} does not exist")
    return _digest(path.read_bytes())


@functools.cache
def _code_digest(module_name):
    """Covers the module's source and that of every project module it imports, directly or not."""
    file = getattr(sys.modules.get(module_name), "__file__", None)
    if not file or not any(Path(file).is_relative_to(root) for root in import_roots):
        return module_name
    found, pending = set(), [Path(file)]
    while pending:
        path = pending.pop()
        if path not in found:
            found.add(path)
            pending += _imported_files(path)
    return _digest("".join(sorted(map(_file_digest, found))).encode())


@functools.cache
def _imported_files(path):
    stems = []
    for node in ast.walk(ast.parse(path.read_bytes())):
        if isinstance(node, ast.Import):
            stems += [root / alias.name.replace(".", "/") for alias in node.names for root in import_roots]
        elif isinstance(node, ast.ImportFrom):
            for root in [path.parents[node.level - 1]] if node.level else import_roots:
                package = root / (node.module or "").replace(".", "/")
                stems += [package, *(package / alias.name for alias in node.names)]
    candidates = [file for stem in stems for file in (stem.with_name(stem.name + ".py"), stem / "__init__.py")]
    return [file for file in candidates if file.is_file()]
