"""The sound effects: wood for what is touched, mallets and bells in C major for what is won."""

import numpy as np

from .synth import bell, fade, harp, hiss, in_room, knock, levelled, marimba, mix, piano, pop, run, strings, whoosh

PENTATONIC = (72, 74, 76, 79, 81, 84, 86, 88, 91, 93, 96)

# Levels in decibels, by how much a sound should stand out.
FAINT, QUIET, NORMAL, PROUD = -27, -22, -18, -15


def _finish(events, level, room=0.1, seconds=0.4):
    return levelled(in_room(mix(*events), room, seconds), level)


def _glitter(start, count, seconds, gain, seed=0):
    chance = np.random.default_rng(seed)
    return [(start + seconds * index / count + chance.uniform(0, 0.03), bell(chance.choice(PENTATONIC[-5:]) + 12, 0.5),
             gain * (1 - 0.8 * index / count)) for index in range(count)]


def _tumble(count, seconds, seed):
    """Tiles that fall over each other."""
    chance = np.random.default_rng(seed)
    return [(seconds * (index / count) ** 1.3 + chance.uniform(0, 0.012) * (index > 0),
             knock(chance.uniform(480, 1050), chance.uniform(0.014, 0.026), 0.6, seed + index),
             chance.uniform(0.6, 1) * (1 - 0.65 * index / count)) for index in range(count)]


def button():
    return _finish([(0, pop(420, 880), 1), (0, knock(1100, 0.01, 0.3), 0.35)], NORMAL - 2)


def button_down():
    return _finish([(0, knock(640, 0.012, 0.2), 1)], FAINT)


def pick_up():
    return _finish([(0, knock(820, 0.013, 0.3), 0.7), (0.012, pop(380, 700, 0.14), 1)], QUIET)


def put_down():
    return _finish([(0, knock(290, 0.028, 0.55), 1), (0, pop(210, 130), 0.6), (0.028, knock(520, 0.014, 0.4, 1), 0.3)],
                   NORMAL)


def shapes_appear():
    taps = [(0.14 + 0.06 * index, knock(frequency, 0.014, 0.2), 0.8) for index, frequency in enumerate((587, 698, 880))]
    return _finish([(0, whoosh(0.28, 350, 2600), 0.13), *taps], QUIET - 2)


def slide():
    return _finish([(0, whoosh(0.16, 300, 1500), 0.35), (0.13, knock(430, 0.016, 0.3), 1)], QUIET)


def drag():
    """A tile rubbing along the board. It loops."""
    seconds = 1.2
    roughness = 1 + 0.22 * hiss(seconds, 14, 70, 3)
    rub = (hiss(seconds, 220, 800, 1) + 0.35 * hiss(seconds, 900, 2600, 2)) * roughness
    return levelled(fade(rub, 0.004, 0.004), QUIET - 2)


def bump(force):
    """A tile meets its neighbour, with a force of 1 to 7."""
    share = (force - 1) / 6
    events = [(0, knock(430 - 110 * share, 0.016 + 0.012 * share, 0.15 + 0.7 * share, force), 1),
              (0, pop(200, 130, 0.1), 0.5 * share)]
    return _finish(events, FAINT + (NORMAL - FAINT) * share)


def line_clear(variant=0):
    chime = run(marimba, PENTATONIC[variant:][:6:2], 0.06, 0.02, 0.5)
    return _finish(_tumble(10, 0.42, variant) + chime, NORMAL + 1, 0.16, 0.7)


def lines_clear(lines):
    chime = run(marimba, PENTATONIC[:lines + 4], 0.055, 0.02, 0.55) + _glitter(0.3, lines * 2, 0.4, 0.14)
    return _finish(_tumble(8 + 3 * lines, 0.55, lines) + chime, PROUD, 0.2, 0.9)


def score_count():
    notes = np.repeat(PENTATONIC[3:], 2)
    ticks = [(index * 0.058, marimba(note, 0.12), 0.55) for index, note in enumerate(notes)]
    return _finish([*ticks, (0.98, bell(96, 1.0), 0.6), (0.98, bell(91, 1.0), 0.4)], NORMAL - 2, 0.14, 0.7)


def merge():
    return _finish([(0, knock(900, 0.01, 0.8), 0.8), (0.03, knock(560, 0.018, 0.6, 1), 1),
                    *run(lambda note: bell(note, 0.6), (84, 91), 0.07, 0.04, 0.28)], NORMAL, 0.14, 0.6)


def game_over():
    events = run(marimba, (79, 76, 72, 69), 0.19) + run(piano, (53, 57, 60), 0.015, 0.38, 0.3)
    events += [(0.85, marimba(67, 1.2), 1), *run(lambda note: piano(note, 1.6), (48, 55, 64), 0.02, 0.85, 0.4)]
    return _finish(events, NORMAL, 0.25, 1.1)


def new_record():
    call = [(start, instrument(note), 0.5) for instrument in (marimba, bell)
            for start, note in ((0, 67), (0.11, 72), (0.22, 76), (0.33, 79), (0.58, 76), (0.7, 79), (0.92, 84))]
    chord = run(lambda note: piano(note, 1.8), (48, 60, 64, 67, 76), 0.012, 0.92, 0.3)
    return _finish(call + chord + _glitter(1.0, 10, 0.8, 0.16), PROUD, 0.28, 1.2)


def picture_finished():
    sweep = run(harp, (60, 62, 64, 67, 69, *PENTATONIC[:5]), 0.045, gain=0.35)
    tune = [(start, bell(note), 0.7) for start, note in ((0.5, 84), (0.72, 88), (0.94, 86), (1.08, 91), (1.36, 96))]
    harmony = run(piano, (53, 60, 69), 0.015, 0.5, 0.3) + run(lambda note: piano(note, 1.8), (48, 64, 67, 72), 0.015,
                                                              1.36, 0.35)
    swell = [(0.9, strings(note, 2.0), 0.18) for note in (60, 67, 76)]
    return _finish(sweep + tune + harmony + swell + _glitter(1.4, 12, 1.0, 0.12, 1), PROUD, 0.3, 1.3)


def gift_opens():
    events = [(0, whoosh(0.2, 500, 4500), 0.15), (0.16, pop(260, 720, 0.16), 1.2)]
    return _finish(events + run(bell, (79, 84, 88, 91), 0.06, 0.22, 0.4) + _glitter(0.42, 7, 0.5, 0.14, 2), PROUD - 1,
                   0.25, 0.9)


def collect():
    return _finish([(0, pop(600, 1050, 0.08), 0.6), (0.02, bell(91, 0.4), 0.6), (0.07, bell(96, 0.5), 0.6)], QUIET + 2)


def popup():
    return _finish([(0, whoosh(0.2, 300, 2200), 0.16), (0.12, pop(330, 590, 0.16), 1)], QUIET - 1)
