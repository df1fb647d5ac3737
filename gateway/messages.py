"""What an endpoint receives and what it answers."""

import gzip
import json
from dataclasses import dataclass, field
from functools import cached_property
from urllib.parse import parse_qsl

from . import codec


@dataclass
class Request:
    method: str
    target: str  # The path and the query, as they were sent.
    headers: dict = field(default_factory=dict)  # By lower-case name.
    body: str = ""

    @property
    def path(self):
        return self.target.partition("?")[0]

    @cached_property
    def query_fields(self):
        return dict(parse_qsl(self.target.partition("?")[2], keep_blank_values=True))

    @cached_property
    def body_fields(self):
        """The fields of a form-encoded body."""
        return dict(parse_qsl(self.body, keep_blank_values=True))

    @staticmethod
    def _raw(text):
        """The fields of a query or a form body as they were sent, before any decoding."""
        return dict(part.partition("=")[::2] for part in text.split("&") if part)

    @cached_property
    def raw_query_fields(self):
        return self._raw(self.target.partition("?")[2])

    @cached_property
    def raw_body_fields(self):
        return self._raw(self.body)

    @cached_property
    def fields(self):
        """The form-decoded fields of the query and of the body."""
        return self.query_fields | self.body_fields

    @cached_property
    def data(self):
        """The JSON value of the "data" field, plain or scrambled; None when there is none."""
        text = self.fields.get("data", "")
        for decode in (str, codec.unscramble):
            try:
                return json.loads(decode(text))
            except ValueError:
                continue
        return None


@dataclass
class Reply:
    body: bytes = b""
    status: int = 200
    content_type: str = "application/octet-stream"

    @staticmethod
    def of(value):
        """A Reply as it is, bytes and texts as the body, and anything else as JSON."""
        if isinstance(value, Reply):
            return value
        if isinstance(value, bytes):
            return Reply(value)
        if isinstance(value, str):
            return Reply(value.encode(), content_type="text/plain; charset=utf-8")
        return Reply(json.dumps(value, separators=(",", ":")).encode(), content_type="application/json")

    @staticmethod
    def gzipped(value):
        return Reply(gzip.compress(Reply.of(value).body, mtime=0))


NOT_FOUND = Reply(b"not found", 404, "text/plain")
