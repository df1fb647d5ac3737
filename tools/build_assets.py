#!/usr/bin/python3
"""Builds the game's assets, and the files that the gateway serves, from the sources in assets/."""

import argparse
import os
import sys
import time
from pathlib import Path

# Jobs already run side by side, and compiled files would count as changed sources.
os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")
sys.dont_write_bytecode = True

from pipeline import build  # noqa: E402
from pipeline.jobs import AssetError  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent


def default_cache():
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "picture-wall" / "assets"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", type=Path, default=ROOT / "assets")
    parser.add_argument("--out", type=Path, default=ROOT / "build" / "assets")
    parser.add_argument("--served", type=Path, default=ROOT / "build" / "served")
    parser.add_argument("--cache", type=Path, default=default_cache())
    parser.add_argument("--jobs", type=int, default=int(os.environ.get("JOBS") or os.cpu_count()))
    options = parser.parse_args()

    started = time.monotonic()
    try:
        summary = build.build(options.source.resolve(), options.out, options.served, options.cache, options.jobs)
    except AssetError as error:
        sys.exit(f"assets: error: {error}")
    print(f"assets: {summary} in {time.monotonic() - started:.1f} s")


if __name__ == "__main__":
    main()
