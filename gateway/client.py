"""Starts a gateway process and steers it, for tests."""

import http.client
import json
import subprocess
import sys
from pathlib import Path
from urllib.parse import urlsplit

PROJECT_ROOT = Path(__file__).resolve().parent.parent


class Gateway:
    """A context manager; `url` is the base URL to give to `./run --services`."""

    def __init__(self, served=PROJECT_ROOT / "build" / "served"):
        command = [sys.executable, "-m", "gateway", "--served", str(served)]
        self._process = subprocess.Popen(
            command, cwd=PROJECT_ROOT, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True
        )
        self.url = self._process.stdout.readline().strip()
        if not self.url:
            self.close()
            raise RuntimeError("the gateway did not start")

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()

    def close(self):
        self._process.stdin.close()
        self._process.stdout.close()
        self._process.wait()

    def requests(self, endpoint="*"):
        """What that endpoint, or any, has received, oldest first."""
        return self._control("requests", endpoint=endpoint)

    def refusals(self):
        """Every request refused since the start, as {endpoint, reason}; `reset` keeps them."""
        return self._control("refusals")

    def override(self, endpoint, **how):
        """For example `override("server_config", status=500, times=1)`."""
        self._control("override", endpoint=endpoint, **how)

    def set(self, **values):
        self._control("set", **values)

    def reset(self):
        self._control("reset")

    def _control(self, command, /, **arguments):
        connection = http.client.HTTPConnection(urlsplit(self.url).netloc)
        try:
            connection.request("POST", f"/_control/{command}", json.dumps(arguments))
            response = connection.getresponse()
            body = response.read().decode()
        finally:
            connection.close()
        if response.status != 200:
            raise ValueError(body)
        return json.loads(body)
