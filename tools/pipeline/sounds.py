"""Samples to MP3."""

import tempfile
import wave
from pathlib import Path

import numpy as np

from .jobs import AssetError
from .tools import run_tool

RATE = 44100


def encode(samples, kilobits):
    """MP3 of floats in -1..1 at 44.1 kHz, shaped (n,) or (n, 2)."""
    if not np.abs(samples).max() <= 1:
        raise AssetError("the sound clips")
    with tempfile.TemporaryDirectory() as folder:
        source, target = Path(folder, "sound.wav"), Path(folder, "sound.mp3")
        with wave.open(str(source), "wb") as file:
            file.setnchannels(samples.ndim)
            file.setsampwidth(2)
            file.setframerate(RATE)
            file.writeframes(np.round(samples * 32767).astype("<i2").tobytes())
        # Only into a file can the encoder note its delay and padding, which decoders need to loop without a gap.
        run_tool(["lame", "--quiet", "--noreplaygain", "--resample", "44.1", "-b", str(kilobits), source, target])
        return target.read_bytes()
