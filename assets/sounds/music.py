"""Calm loops of sixteen bars. Whatever still rings at the end is heard at the start, so they join unnoticed."""

import functools
from typing import Callable, NamedTuple

import numpy as np

from . import synth
from .synth import RATE

LEVEL_DB = -23
MAJOR_SCALE = (0, 2, 4, 5, 7, 9, 11)


class Tune(NamedTuple):
    """Notes and chords are degrees of the major scale on `key`.

    In the melody a word is half a beat and "|" ends a bar; "-" holds, "," lowers by an octave and "'" raises.
    The figure is the accompaniment of each bar, in steps of the scale above the chord's root.
    """

    key: int
    beats_per_minute: int
    lead: Callable
    backing: Callable
    figure: tuple
    chords: str
    melody: str


TUNES = {
    "morning": Tune(72, 84, synth.piano, synth.harp, (0, 4, 7, 9, None, 7, 4, 7), "1 5 6 4 1 3 4 5 4 5 3 6 2 4 5 5", """
        3 - - 5 3 - 2 1 | 2 - - - 5, - - - | 1 - - 3 6 - 5 3 | 4 - - - - - 3 2 |
        3 - - 5 1' - 7 6 | 5 - - - 3 - - - | 4 - 6 - 5 4 3 1 | 2 - - - - - - - |
        6 - - 1' 6 - 5 4 | 5 - - 7 2' - - - | 7 - 5 - 3 - 5 7 | 1' - - - 6 - - - |
        4 - - 6 4 - 3 2 | 1 - 4 - 6 - - - | 5 - - - 2 - 3 4 | 2 - - - - - - - |"""),
    "garden": Tune(77, 104, synth.bell, synth.harp, (0, None, 4, 9, 7, None), "1 3 4 1 2 6 4 5 1 3 4 6 2 5 1 5", """
        5, - 1 - 3 - | 5 - - - 3 - | 4 - 3 - 1 - | 3 - - - - - |
        2 - 4 - 6 - | 6 - - 5 3 - | 4 - - 3 1 - | 2 - - - - - |
        3 - 5 - 1' - | 7 - - - 5 - | 6 - 5 - 4 - | 3 - - - 1 - |
        2 - - 3 4 - | 2 - - - 7, - | 1 - - - - - | - - - - - - |"""),
    "harbour": Tune(74, 92, synth.marimba, synth.piano, (0, None, 4, 9, None, 7, 4, None),
                    "1 4 1 5 6 4 2 5 4 1 2 6 4 1 5 5", """
        1 - 3 5 - 3 5 - | 6 - - 4 - - 1 - | 3 - 5 1' - 5 3 - | 2 - - - - - - - |
        3 - 6 1' - 6 3 - | 4 - - 6 - - 1' - | 6 - 4 2 - 4 6 - | 5 - - - - - - - |
        1' - - 6 - 4 6 - | 5 - - 3 - 1 3 - | 4 - - 2 - 4 6 - | 3 - - - - - 1 2 |
        4 - 6 1' - 6 4 - | 3 - 5 3 - - 1 - | 2 - - 5 - - 7, - | 2 - - - - - - - |"""),
    "evening": Tune(70, 68, synth.harp, synth.piano, (0, 4, 9, None, 7, None, 4, None),
                    "6 4 1 5 6 2 4 5 1 3 4 1 2 6 4 5", """
        3 - - - 6 - 7 1' | 6 - - - - - 4 - | 5 - - - 3 - 1 - | 2 - - - - - - - |
        3 - - - 6 - 1' 3' | 2' - - - 6 - - - | 1' - - 7 6 - 4 - | 5 - - - - - - - |
        1' - - - 3' - 2' 1' | 7 - - - 5 - - - | 6 - - - 1' - 7 6 | 5 - - - 3 - - - |
        4 - - - 6 - 5 4 | 3 - - - 1 - - - | 1 - 4 - 6 - - - | 5 - - - 2 - - - |"""),
}


def _pitch(key, step):
    return key + 12 * (step // 7) + MAJOR_SCALE[step % 7]


def _melody(tune):
    """(half beat, instrument, note, gain, side) for each note; the sides run from -1 to 1."""
    for half_beat, word in enumerate(tune.melody.replace("|", " ").split()):
        if word != "-":
            step = int(word[0]) - 1 + 7 * (word.count("'") - word.count(","))
            yield half_beat, tune.lead, _pitch(tune.key, step), 0.9 if half_beat % 2 else 1, 0.15


def _accompaniment(tune, sustained):
    bar_length = len(tune.figure)
    for bar, chord in enumerate(tune.chords.split()):
        root = (int(chord) + 1) % 7 - 2
        start = bar * bar_length
        yield start, synth.bass, _pitch(tune.key - 24, root) - (12 if root > 1 else 0), 0.42, 0
        for offset, step in enumerate(tune.figure):
            if step is not None:
                yield start + offset, tune.backing, _pitch(tune.key - 24, root + step), 0.3, step / 12 - 0.55
        for step, side in ((2, -0.7), (4, 0.7)):
            yield start - 1, sustained, _pitch(tune.key - 12, root + step), 0.09 if bar < 8 else 0.14, side


def loop(name):
    tune = TUNES[name]
    half_beat = 30 / tune.beats_per_minute
    bar_length = len(tune.figure)
    track = np.zeros((round(len(tune.chords.split()) * bar_length * half_beat * RATE), 2))
    sustained = functools.partial(synth.strings, seconds=(bar_length + 2) * half_beat)
    play = functools.cache(lambda instrument, note: instrument(note))
    player = np.random.default_rng(1)
    for when, instrument, note, gain, side in [*_melody(tune), *_accompaniment(tune, sustained)]:
        sound = play(instrument, note) * gain * player.uniform(0.85, 1)
        start = round((when * half_beat + 0.08 + player.uniform(0, 0.012)) * RATE)
        angle = (side + 1) * np.pi / 4
        track[np.arange(start, start + len(sound)) % len(track)] += np.outer(sound, (np.cos(angle), np.sin(angle)))
    room = np.stack([synth.echoes(track.mean(axis=1), 2.2, seed) for seed in (1, 2)], axis=1)
    return synth.levelled(_from_quiet_join(track + 0.4 * room), LEVEL_DB, window=3)


def _from_quiet_join(track):
    """Starts where both channels are near zero before the first note: the encoder would blur a jump."""
    lead_in = np.abs(track[:round(0.06 * RATE)]).max(axis=1)
    return np.roll(track, -int(lead_in.argmin()), axis=0)
