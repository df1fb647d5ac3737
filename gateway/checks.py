"""What a request must carry, as small declarative shapes, and the one checker that holds a request against them.

A shape's `check(value, where)` returns None when the value fits, else the reason why not. The reasons name the
place in the request (`data[0].i[20]`), so that a refusal says on one line what a client got wrong.
"""

import base64
import itertools
import json
import re
import zlib
from dataclasses import dataclass, field
from typing import Callable

from . import codec


def _shown(value):
    """A received value as a refusal may show it: texts may be identifiers or tokens, so only their length shows."""
    if isinstance(value, str):
        return f"a text of {len(value)} characters"
    if isinstance(value, list):
        return f"an array of {len(value)} items"
    if isinstance(value, dict):
        return "an object"
    return json.dumps(value)


def _expected(value):
    return json.dumps(value, ensure_ascii=False)


class Shape:
    def check(self, value, where):
        raise NotImplementedError


@dataclass(frozen=True)
class Text(Shape):
    """A text, matching `pattern` whole when one is given; `empty` says whether the empty text passes as well."""

    pattern: str | None = None
    empty: bool = True

    def check(self, value, where):
        if not isinstance(value, str):
            return f"{where}: a text is due, not {_shown(value)}"
        if value == "":
            return None if self.empty else f"{where}: must not be empty"
        if self.pattern is not None and not re.fullmatch(self.pattern, value):
            return f"{where}: {_shown(value)} is not well formed"
        return None


@dataclass(frozen=True)
class Integer(Shape):
    minimum: int | None = None

    def check(self, value, where):
        if not isinstance(value, int) or isinstance(value, bool):
            return f"{where}: an integer is due, not {_shown(value)}"
        if self.minimum is not None and value < self.minimum:
            return f"{where}: {value} is below {self.minimum}"
        return None


@dataclass(frozen=True)
class Number(Shape):
    def check(self, value, where):
        if not isinstance(value, (int, float)) or isinstance(value, bool):
            return f"{where}: a number is due, not {_shown(value)}"
        return None


@dataclass(frozen=True)
class Exactly(Shape):
    value: object

    def check(self, value, where):
        if type(value) is not type(self.value) or value != self.value:
            return f"{where}: {_expected(self.value)} is due, not {_shown(value)}"
        return None


@dataclass(frozen=True)
class OneOf(Shape):
    values: tuple

    def check(self, value, where):
        if not any(Exactly(candidate).check(value, where) is None for candidate in self.values):
            return f"{where}: one of {', '.join(map(_expected, self.values))} is due, not {_shown(value)}"
        return None


@dataclass(frozen=True)
class Array(Shape):
    """An array whose items all fit `item`."""

    item: Shape

    def check(self, value, where):
        if not isinstance(value, list):
            return f"{where}: an array is due, not {_shown(value)}"
        return next(filter(None, (self.item.check(item, f"{where}[{n}]") for n, item in enumerate(value))), None)


@dataclass(frozen=True)
class Positions(Shape):
    """A positional array: exactly one item per shape, each fitting its own."""

    items: tuple

    @staticmethod
    def of(*groups):
        """From runs of (count, shape) and single shapes, in order."""
        items = []
        for group in groups:
            items.extend([group[1]] * group[0] if isinstance(group, tuple) else [group])
        return Positions(tuple(items))

    def check(self, value, where):
        if not isinstance(value, list):
            return f"{where}: an array is due, not {_shown(value)}"
        if len(value) != len(self.items):
            return f"{where}: {len(self.items)} positions are due, not {len(value)}"
        reasons = (shape.check(item, f"{where}[{n}]") for n, (shape, item) in enumerate(zip(self.items, value)))
        return next(filter(None, reasons), None)


@dataclass(frozen=True)
class Object(Shape):
    """An object with every member of `members`, any of `optional`, and no other."""

    members: dict
    optional: dict = field(default_factory=dict)

    def check(self, value, where):
        if not isinstance(value, dict):
            return f"{where}: an object is due, not {_shown(value)}"
        missing = sorted(self.members.keys() - value.keys())
        if missing:
            return f"{where}: the member {missing[0]} is missing"
        unknown = sorted(value.keys() - self.members.keys() - self.optional.keys())
        if unknown:
            return f"{where}: no member {unknown[0]} is known"
        shapes = {**self.optional, **self.members}
        return next(filter(None, (shapes[name].check(value[name], f"{where}.{name}") for name in sorted(value))), None)


@dataclass(frozen=True)
class MapOf(Shape):
    """An object whose member names match `names` and whose values fit `values`."""

    names: str
    values: Shape

    def check(self, value, where):
        if not isinstance(value, dict):
            return f"{where}: an object is due, not {_shown(value)}"
        for name in sorted(value):
            if not re.fullmatch(self.names, name):
                return f"{where}: the member name {_expected(name)} is not well formed"
            reason = self.values.check(value[name], f"{where}.{name}")
            if reason:
                return reason
        return None


@dataclass(frozen=True)
class Agreeing(Shape):
    """A value that fits `shape` and whose parts agree as `rule(value)` says; `says` tells on what."""

    shape: Shape
    rule: Callable
    says: str

    def check(self, value, where):
        return self.shape.check(value, where) or (None if self.rule(value) else f"{where}: {self.says}")


@dataclass(frozen=True)
class Scrambled(Shape):
    """A text in the keyless scrambled form, whose plain text fits `inner` (any text by default)."""

    inner: Shape = Text()
    empty: bool = False  # Whether the empty text, which stands for nothing at all, passes too.

    def check(self, value, where):
        reason = Text(empty=self.empty).check(value, where)
        if reason or value == "":
            return reason
        try:
            plain = codec.unscramble(value)
        except ValueError:
            return f"{where}: is not scrambled"
        return self.inner.check(plain, f"{where} (unscrambled)")


@dataclass(frozen=True)
class Packed(Shape):
    """A text packed with zlib and written in URL-safe base64, without the noise and the swaps of the scrambled form."""

    def check(self, value, where):
        reason = Text(empty=False).check(value, where)
        if reason:
            return reason
        try:
            zlib.decompress(base64.b64decode(value, altchars="-_", validate=True))
        except (ValueError, zlib.error):
            return f"{where}: is not packed"
        return None


@dataclass(frozen=True)
class Json(Shape):
    """A field whose text is JSON, as it stands or scrambled first, that fits `shape`."""

    shape: Shape
    scrambled: bool = False

    def check(self, value, where):
        text = value
        if self.scrambled:
            try:
                text = codec.unscramble(value)
            except ValueError:
                return f"{where}: is not scrambled"
        try:
            parsed = json.loads(text, parse_constant=_no_constant)
        except ValueError:
            return f"{where}: is not {'scrambled ' if self.scrambled else 'plain '}JSON"
        return self.shape.check(parsed, where)


def _no_constant(name):
    raise ValueError(f"{name} is no JSON")  # Python's reader takes NaN and Infinity; JSON has neither.


def scrambled_json(shape):
    return Json(shape, scrambled=True)


# The identity fields that most requests carry.
PACKAGE_NAME = Text(r"[A-Za-z][A-Za-z0-9_]*(\.[A-Za-z][A-Za-z0-9_]*)+", empty=False)
INSTALL_ID = Text(r"[a-z0-9]{50}", empty=False)  # Drawn once per install.
VERSION_CODE = Integer(minimum=1)
VERSION_TEXT = Text(r"[1-9][0-9]*", empty=False)
DECIMAL_TEXT = Text(r"-?[0-9]+", empty=False)
NOT_EMPTY = Text(empty=False)
LANGUAGE = Text(r"[a-z]{2}", empty=False)
COUNTRY = Text(r"[A-Za-z]{2}")  # Empty while the device does not know it.
# What the client's URL encoder writes: letters, digits and "-._~" as they are, a space as "+", any other byte as
# "%" and two upper-case hexadecimal digits.
URL_ENCODED = re.compile(r"(?:[A-Za-z0-9._~+-]|%[0-9A-F]{2})*")
# The game's own requests post a form: the act and the URL-encoded JSON of "data".
FORM_HEADERS = {"content-type": Exactly("application/x-www-form-urlencoded")}


@dataclass(frozen=True)
class Expect:
    """What one endpoint's requests carry: the method, and the form fields by name, in the query or in the body."""

    fields: dict = field(default_factory=dict)
    method: str = "GET"
    in_body: bool = False  # The fields come in a form-encoded body, not in the query.
    cases: dict = field(default_factory=dict)  # {(field, value): further fields that this value of it brings}
    headers: dict = field(default_factory=dict)  # {lower-case name: shape} of the headers that must come
    url_encoded: tuple = ()  # The fields whose text must come percent-encoded, as the client's URL encoder writes it
    rules: tuple = ()  # (rule(fields), what it says) on fields that must agree with each other
    # Where the format fixes the whole query (or body): the names of its fields in order, "" for an empty one, or a
    # function of the fields that gives them. None lets the fields stand in any order, among any others.
    layout: tuple | Callable | None = None

    def check(self, request):
        """None when the request fits, else the reason why not."""
        if request.method != self.method:
            return f"a {self.method} is due, not a {request.method}"
        for name, shape in self.headers.items():
            if name not in request.headers:
                return f"the header {name} is missing"
            reason = shape.check(request.headers[name], f"the header {name}")
            if reason:
                return reason
        fields = request.body_fields if self.in_body else request.query_fields
        raw = request.raw_body_fields if self.in_body else request.raw_query_fields
        for name in self.url_encoded:
            if name in raw and not URL_ENCODED.fullmatch(raw[name]):
                return f"{name}: is not URL-encoded"
        due = dict(self.fields)
        for (name, value), further in self.cases.items():
            if fields.get(name) == value:
                due.update(further)
        for name, shape in due.items():
            if name not in fields:
                return f"the field {name} is missing"
            reason = shape.check(fields[name], name)
            if reason:
                return reason
        if self.layout is not None:
            due_names = self.layout(fields) if callable(self.layout) else self.layout
            _, mark, query = request.target.partition("?")
            text, present = (request.body, request.body != "") if self.in_body else (query, mark != "")
            # An empty form is no field; a query that is only "?" is an empty one.
            names = [part.partition("=")[0] for part in text.split("&")] if present else []
            reason = _laid_out(names, due_names)
            if reason:
                return f"{'body' if self.in_body else 'query'} field {reason}"
        return next((says for rule, says in self.rules if not rule(fields)), None)


def _laid_out(names, due):
    """None when the names of the fields sent are `due`, in that order; else the place where they differ.

    The standard parsers drop empty fields, so a doubled "&" that a format holds is looked for here.
    """

    def named(name):
        if name == "":
            return "an empty one"
        return name if name in due else f"a name of {len(name)} characters"

    for place, (name, wanted) in enumerate(itertools.zip_longest(names, due), 1):
        if name == wanted:
            continue
        if wanted is None:
            return f"{place}: no field is due, not {named(name)}"
        if name is None:
            return f"{place}: {named(wanted)} is due, and none came"
        return f"{place}: {named(wanted)} is due, not {named(name)}"
    return None
