"""Runs the outside converters."""

import subprocess

from .jobs import AssetError


def run_tool(command, data=None, **options):
    """The standard output of `command`, fed with `data`."""
    try:
        finished = subprocess.run(command, input=data, capture_output=True, **options)
    except FileNotFoundError:
        raise AssetError(f"{command[0]} is not installed (see packages.txt)") from None
    if finished.returncode != 0:
        raise AssetError(f"{command[0]} failed: {finished.stderr.decode(errors='replace').strip()}")
    return finished.stdout
