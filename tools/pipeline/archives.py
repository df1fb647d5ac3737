"""ZIP archives, with or without a password."""

import os
import tempfile
from pathlib import Path

from .tools import run_tool

FIXED_TIME = 1577836800


def pack(files, password):
    """An archive of `files` (path to bytes). Only the random salt of a password differs between two runs."""
    with tempfile.TemporaryDirectory() as folder:
        contents = Path(folder, "contents")
        for name, data in files.items():
            (contents / name).parent.mkdir(parents=True, exist_ok=True)
            (contents / name).write_bytes(data)
        entries = sorted(contents.rglob("*"))
        for entry in entries:
            os.utime(entry, (FIXED_TIME, FIXED_TIME))
        archive = Path(folder, "archive.zip")
        names = "\n".join(str(entry.relative_to(contents)) for entry in entries)
        # The environment, unlike the command line, is hidden from other users.
        environment = {**os.environ, "TZ": "UTC", "ZIPOPT": f'-P "{password}"' if password else ""}
        run_tool(["zip", "-q", "-X", archive, "-@"], names.encode(), cwd=contents, env=environment)
        return archive.read_bytes()
