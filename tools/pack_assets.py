#!/usr/bin/python3
"""Packs built assets for shipping: every file gets a meaningless name, most are enciphered, and an index tells the game.

    tools/pack_assets.py build/assets build/packed

The game reads the result through src/app/BigFile.h. The cipher keeps assets from casual copying, no more: its key is
the package name.
"""

import argparse
import hashlib
import json
import shutil
import sys
from pathlib import Path

import numpy

PACKAGE_NAME = "com.torvane.picturewall"  # as in host/src/picturewall/AppIdentity.java
DATA_FOLDER = "bin/Data"
INDEX_FILE = f"{DATA_FOLDER}/mainData"
# Large, and deciphering them would hold up the moment at which they are to play.
PLAIN_SUFFIXES = {".mp3", ".ogg"}


class Cipher:
    """The counterpart of src/app/AssetCipher.cpp. Every file meets the same key stream, so that is made only once."""

    def __init__(self, key):
        self._state = list(range(256))
        self._j = 0
        self._stream = bytearray()
        for i in range(256):
            self._swap(i, key[i % len(key)])

    def _swap(self, i, extra=0):
        state = self._state
        j = self._j = (self._j + state[i] + extra) % 256
        state[i], state[j] = state[j], state[i]
        return state[(state[i] + state[j]) % 256]

    def apply(self, data):
        self._stream += bytes(self._swap(n % 256) for n in range(len(self._stream), len(data)))
        stream = numpy.frombuffer(bytes(self._stream[: len(data)]), numpy.uint8)
        return (numpy.frombuffer(data, numpy.uint8) ^ stream).tobytes()


def pack(source, target, package_name):
    """Writes the packed form of the folder `source` into the empty folder `target`, and returns the index."""
    cipher = Cipher(package_name.encode("ascii"))
    index = {"path": {}, "decode": {}}
    (target / DATA_FOLDER).mkdir(parents=True)
    for file in sorted(path for path in source.rglob("*") if path.is_file()):
        name = file.relative_to(source).as_posix()
        packed_name = f"{DATA_FOLDER}/{hashlib.sha256(name.encode()).hexdigest()[:32]}"
        data = file.read_bytes()
        if file.suffix not in PLAIN_SUFFIXES:
            data = cipher.apply(data)
            index["decode"][packed_name] = 1
        index["path"][name] = {"fileName": packed_name}
        (target / packed_name).write_bytes(data)
    (target / INDEX_FILE).write_bytes(cipher.apply(json.dumps(index).encode()))
    return index


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("source", type=Path, help="the folder of built assets")
    parser.add_argument("target", type=Path, help="a new or empty folder, or an earlier pack, which is replaced")
    parser.add_argument("--package", default=PACKAGE_NAME, help="the app's package name (default: %(default)s)")
    options = parser.parse_args()

    if not options.source.is_dir() or (options.source / INDEX_FILE).exists():
        parser.error(f"{options.source} is not a folder of unpacked assets")
    if not options.package or not options.package.isascii():
        parser.error("the package name must be ASCII text")
    if (options.target / INDEX_FILE).is_file():
        shutil.rmtree(options.target / DATA_FOLDER)
    elif options.target.exists() and (not options.target.is_dir() or any(options.target.iterdir())):
        parser.error(f"{options.target} holds something else")

    index = pack(options.source, options.target, options.package)
    print(f"Packed {len(index['path'])} files into {options.target}", file=sys.stderr)


if __name__ == "__main__":
    main()
