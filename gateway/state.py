"""What one running gateway knows: its files, its settable values, the requests it got and the answers it owes."""

from dataclasses import dataclass, field
from pathlib import Path
from typing import Any

from . import hostile
from .messages import Reply

ANY_ENDPOINT = "*"
FAULTS = ("stall", "rubbish", "cut", "unsized", "trickle")  # Of the transfer, for any endpoint.


@dataclass
class Override:
    """Changes how an endpoint answers. README.md describes each field."""

    endpoint: str
    times: int | None = None
    status: int | None = None
    body: Any = None
    gzip: bool = False
    delay: float = 0
    fault: str | None = None

    def __post_init__(self):
        if self.fault in hostile.FAULTS:
            if self.endpoint not in hostile.FAULTS[self.fault]:
                raise ValueError(f"the endpoint {self.endpoint} has no fault {self.fault}")
        elif self.fault not in (None, *FAULTS):
            raise ValueError(f"no such fault: {self.fault}")

    @property
    def is_hostile(self):
        """Whether it answers with a hostile reply in place of the endpoint's own (hostile.py)."""
        return self.fault in hostile.FAULTS

    def reply(self):
        """The reply to give in place of the endpoint's own, or None."""
        if self.status is None and self.body is None:
            return None
        body = b"" if self.body is None else self.body
        reply = Reply.gzipped(body) if self.gzip else Reply.of(body)
        reply.status = self.status or 200
        return reply


@dataclass
class State:
    served: Path
    base_url: str
    values: dict = field(default_factory=dict)  # Set by tests and read by endpoints, each with its own default.
    received: list = field(default_factory=list)
    overrides: list = field(default_factory=list)
    refusals: list = field(default_factory=list)  # Every refusal since the start, whatever was reset since.

    def record(self, endpoint, request):
        self.received.append(
            {
                "endpoint": endpoint,
                "method": request.method,
                "target": request.target,
                "headers": request.headers,
                "body": request.body,
                "fields": request.fields,
                "data": request.data,
                "refused": None,
            }
        )

    def refused(self, reason):
        """Notes why the request received last was refused."""
        self.received[-1]["refused"] = reason
        self.refusals.append({"endpoint": self.received[-1]["endpoint"], "reason": reason})

    def refused_unread(self, name, reason):
        """Notes a request that the HTTP layer refused before any endpoint could read it."""
        self.refusals.append({"endpoint": name, "reason": reason})

    def take_override(self, endpoint):
        """The oldest override that still applies to `endpoint`, or one that changes nothing."""
        for override in self.overrides:
            if override.endpoint in (endpoint, ANY_ENDPOINT) and override.times != 0:
                if override.times is not None:
                    override.times -= 1
                return override
        return Override(endpoint)

    def reset(self):
        self.values.clear()
        self.received.clear()
        self.overrides.clear()
