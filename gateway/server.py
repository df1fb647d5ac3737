"""The HTTP side of the gateway: reads a request, has it answered, and misbehaves when told to."""

import re
import threading
import time
import traceback
from http import HTTPStatus
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

from . import control, files, hostile, routing
from .messages import Reply, Request
from .state import State

LOOPBACK = "127.0.0.1"
RUBBISH = bytes(range(255, -1, -1)) * 4
TRICKLE_SECONDS = 2
# The name under which the refusals of the HTTP layer itself are reported, before any endpoint has read the request.
HTTP_LAYER = "http"
ASCII_BLANK_OR_CONTROL = re.compile(rb"[\x00-\x20\x7f]")
# Far above any form that the game posts; a body is read into memory whole.
LONGEST_BODY = 16 * 1024 * 1024


class GatewayServer(ThreadingHTTPServer):
    request_queue_size = 64  # The game sends a burst of requests as it starts.

    def __init__(self, served, port=0):
        routing.load_endpoints()
        super().__init__((LOOPBACK, port), _Handler)
        self.state = State(served, f"http://{LOOPBACK}:{self.server_port}")
        self.lock = threading.Lock()  # Endpoints run one at a time, so they may change the state freely.


class _Handler(BaseHTTPRequestHandler):
    def do_GET(self):
        try:
            request = self._read_request()
            if request is not None:
                self._serve(request)
        except ConnectionError:
            pass  # The client gave up, as it may.

    do_POST = do_GET

    def log_message(self, *_):
        """Queries carry identifiers and tokens, which do not belong on the console."""

    def parse_request(self):
        """Splits the request line at its spaces alone, as HTTP does.

        The standard reader splits it at every Unicode blank, and a UTF-8 text that a client leaves unescaped in its
        query holds the bytes of two of them: 0x85 ("Å", "八") and 0xA0 ("à"). The target is set aside while the
        rest of the line and the headers are read the standard way.
        """
        parts = self.raw_requestline.split(b" ", 2)
        if len(parts) != 3 or not parts[1] or ASCII_BLANK_OR_CONTROL.search(parts[1]):
            return super().parse_request()
        method, target, version = parts
        self.raw_requestline = b" ".join((method, b"/", version))
        if not super().parse_request():
            return False
        self.path = target.decode("latin-1")
        return True

    def send_error(self, code, message=None, explain=None):
        """The HTTP layer's own refusals, reported as an endpoint's are.

        Its messages quote the request line, which may hold identifiers or tokens, so only the words before the quote
        are kept.
        """
        words = (message or self.responses.get(code, ("",))[0]).partition(" (")[0]
        reason = f"{int(code)} {words}".strip()
        with self.server.lock:
            routing.say_refused(HTTP_LAYER, reason)
            self.server.state.refused_unread(HTTP_LAYER, reason)
        super().send_error(code, message, explain)

    def _read_request(self):
        """None once a body length that cannot be taken has been refused."""
        length = self.headers.get("Content-Length", "0").strip()
        # "-1" would read until the client hangs up, and a length that is no number ended the handler with no answer.
        if not (length.isascii() and length.isdigit()):
            self.send_error(HTTPStatus.BAD_REQUEST, "Bad Content-Length")
            return None
        if int(length) > LONGEST_BODY:
            self.send_error(HTTPStatus.REQUEST_ENTITY_TOO_LARGE)
            return None
        body = self.rfile.read(int(length))
        return Request(
            method=self.command,
            target=self.path.encode("latin-1").decode(errors="replace"),
            headers={name.lower(): value for name, value in self.headers.items()},
            body=body.decode(errors="replace"),
        )

    def _serve(self, request):
        state = self.server.state
        if request.path.startswith(control.PREFIX):
            with self.server.lock:
                reply = control.answer(request, state)
            self._send(reply)
            return

        endpoint = routing.find(request) or routing.Endpoint(files.NAME, files.answer)
        with self.server.lock:
            state.record(endpoint.name, request)
            refusal = endpoint.refuse(request, state)  # Checked first, so that no override hides a wrong request.
            override = state.take_override(endpoint.name)
            reply = override.reply() or (Reply.of(refusal) if refusal is not None else _ask(endpoint, request, state))
        if override.is_hostile and refusal is None:
            # Outside the lock: a huge reply takes a second to make, and the game's other requests go on meanwhile.
            reply = hostile.answer(override.fault, endpoint.name, request, state, reply)
        time.sleep(override.delay)

        if override.fault == "stall":
            self.rfile.read()  # Returns when the client hangs up.
        elif override.fault == "rubbish":
            self.wfile.write(RUBBISH)
        else:
            self._send(reply, override.fault)

    def _send(self, reply, fault=None):
        self.send_response(reply.status)
        self.send_header("Content-Type", reply.content_type)
        if fault != "unsized":
            self.send_header("Content-Length", str(len(reply.body)))
        self.end_headers()
        if fault == "trickle":
            for index in range(len(reply.body)):
                self.wfile.write(reply.body[index : index + 1])
                self.wfile.flush()
                time.sleep(TRICKLE_SECONDS)
            return
        self.wfile.write(reply.body[: len(reply.body) // 2] if fault == "cut" else reply.body)


def _ask(endpoint, request, state):
    try:
        return Reply.of(endpoint.answer(request, state))
    except Exception:  # A request that an endpoint cannot digest gets what a real server would give.
        traceback.print_exc()
        return Reply(status=500)
