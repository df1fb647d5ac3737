"""Prints the gateway's base URL, then serves until standard input closes."""

import argparse
import sys
import threading
from pathlib import Path

from .server import GatewayServer


def listen(options):
    try:
        return GatewayServer(options.served, options.port)
    except OSError:
        if not options.or_any_port:
            raise
        return GatewayServer(options.served)


def main():
    parser = argparse.ArgumentParser(prog="python3 -m gateway", description=__doc__)
    parser.add_argument("--served", type=Path, required=True, help="the folder of the files that can be downloaded")
    parser.add_argument("--port", type=int, default=0, help="the loopback port (default: any free one)")
    parser.add_argument("--or-any-port", action="store_true", help="take any free port when that one is in use")
    options = parser.parse_args()

    try:
        server = listen(options)
    except (OSError, OverflowError) as error:
        parser.exit(2, f"gateway: cannot listen on port {options.port}: {error}\n")

    threading.Thread(target=server.serve_forever, daemon=True).start()
    # The socket listens from its creation on, so whoever reads the URL may connect at once.
    print(server.state.base_url, flush=True)
    # Tied to the pipe, so that the gateway ends with whoever started it, even if that one is killed.
    try:
        sys.stdin.buffer.read()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
