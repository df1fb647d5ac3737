"""Instruments and studio tools. A sound is an array of samples; pitches are MIDI note numbers."""

import numpy as np

from pipeline.sounds import RATE

PEAK_CEILING_DB = -3


def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def hertz(note):
    return 440 * 2 ** ((note - 69) / 12)


def fade(sound, fade_in=0.001, fade_out=0.02):
    """Starts and ends at zero, so that neither end clicks."""
    t = np.arange(len(sound)) / RATE
    envelope = np.clip(t / fade_in, 0, 1) * np.clip((t[-1] - t) / fade_out, 0, 1)
    return (sound.T * np.sin(envelope * np.pi / 2) ** 2).T


def struck(frequency, modes, seconds, attack=0.001):
    """A body that rings in `modes`: (frequency ratio, strength, seconds of decay)."""
    t = times(seconds)
    audible = [mode for mode in modes if mode[0] * frequency < 15000]
    sound = sum(strength * np.exp(-t / decay) * np.sin(2 * np.pi * frequency * ratio * t)
                for ratio, strength, decay in audible)
    return fade(sound, attack, seconds / 4)


def hiss(seconds, low, high, seed=0):
    """Noise of unit strength between two frequencies, whose end leads into its start."""
    count = round(seconds * RATE)
    frequencies = np.maximum(np.fft.rfftfreq(count, 1 / RATE), 1)
    band = 1 / np.sqrt((1 + (low / frequencies) ** 6) * (1 + (frequencies / high) ** 6))
    sound = np.fft.irfft(np.fft.rfft(np.random.default_rng(seed).normal(size=count)) * band, count)
    return sound / sound.std()


def knock(frequency, decay=0.03, hardness=0.5, seed=0):
    """Wood on wood."""
    seconds = decay * 7
    body = struck(frequency, [(1, 1, decay), (1.58, 0.55, decay * 0.7), (2.71, 0.3 + 0.3 * hardness, decay * 0.45),
                              (4.33, 0.4 * hardness, decay * 0.25), (6.1, 0.3 * hardness, decay * 0.15)], seconds,
                  0.0005)
    contact = hiss(seconds, frequency, 2500 + 5000 * hardness, seed) * np.exp(-times(seconds) / 0.004)
    return body + fade(contact, 0.0003) * (0.15 + 0.35 * hardness)


def pop(start, end, seconds=0.12):
    """A bubble that glides between two frequencies."""
    t = times(seconds)
    frequency = end + (start - end) * np.exp(-t / (seconds / 5))
    return fade(np.sin(2 * np.pi * np.cumsum(frequency) / RATE) * np.exp(-t / (seconds / 4)), 0.002)


def whoosh(seconds, low, high, seed=0):
    """Air that rises from one band to another."""
    share = times(seconds) / seconds
    sound = hiss(seconds, low, low * 2.5, seed) * (1 - share) + hiss(seconds, high / 2.5, high, seed + 1) * share
    return sound * np.sin(np.pi * share) ** 2


def marimba(note, seconds=0.9):
    decay = 0.2 * 2 ** ((72 - note) / 30)
    return struck(hertz(note), [(1, 1, decay), (3.98, 0.22, decay / 4), (9.9, 0.05, decay / 12)], seconds, 0.002)


def bell(note, seconds=1.8):
    """A music box's tooth."""
    return struck(hertz(note), [(1, 1, 0.5), (2, 0.14, 0.3), (3.01, 0.05, 0.15), (6.27, 0.07, 0.05)], seconds, 0.002)


def harp(note, seconds=2.6):
    modes = [(n, abs(np.sin(n * 0.75)) / n**1.7, 0.9 / n**0.9) for n in range(1, 10)]
    return 1.4 * struck(hertz(note), modes, seconds, 0.004)


def piano(note, seconds=3.0):
    """A felted upright, with two strings to a key that beat slowly."""
    modes = [(n * np.sqrt(1 + 0.0003 * n * n) * tuning, strength / n**1.9, decay / n**0.6)
             for n in range(1, 8) for tuning, strength, decay in ((1, 0.6, 0.45), (1.0012, 0.4, 1.5))]
    return struck(hertz(note), modes, seconds, 0.006)


def bass(note, seconds=2.4):
    return struck(hertz(note), [(1, 1, 1.0), (2, 0.45, 0.6), (3, 0.15, 0.3), (4, 0.05, 0.2)], seconds, 0.012)


def strings(note, seconds):
    t = times(seconds)
    sound = sum(np.sin(2 * np.pi * hertz(note) * n * tuning * t + n * voice) / n**2
                for n in range(1, 5) for voice, tuning in enumerate((0.998, 1, 1.0023)))
    return fade(sound / 3, seconds * 0.35, seconds * 0.4)


def mix(*events):
    """The sum of (start in seconds, sound, gain)."""
    track = np.zeros(max(round(start * RATE) + len(sound) for start, sound, _ in events))
    for start, sound, gain in events:
        track[round(start * RATE):][:len(sound)] += sound * gain
    return track


def run(instrument, notes, step, start=0, gain=1):
    """The events of notes played one after another."""
    return [(start + index * step, instrument(note), gain) for index, note in enumerate(notes)]


def echoes(sound, seconds, seed=0):
    """What a room gives back. It wraps around the end, so a sound that does not loop needs silence there."""
    t = times(seconds)
    response = hiss(seconds, 180, 4500, seed) * np.exp(-6.9 * t / seconds) * np.clip((t - 0.012) / 0.02, 0, 1)
    response /= np.sqrt(np.sum(response**2))
    padded_length = 1 << (len(sound) + len(response)).bit_length()
    result = np.fft.irfft(np.fft.rfft(sound, padded_length) * np.fft.rfft(response, padded_length))
    result[:len(response)] += result[len(sound):][:len(response)]
    return result[:len(sound)]


def in_room(sound, share=0.1, seconds=0.5):
    padded = np.pad(sound, (0, round(seconds * RATE)))
    result = padded + share * echoes(padded, seconds)
    last_heard = np.flatnonzero(np.abs(result) > np.abs(result).max() / 500)[-1]
    return fade(result[:last_heard], 0.0002, 0.03)


def levelled(sound, decibels, window=0.1):
    """Scaled so that its loudest `window` seconds have that RMS level, or lower where its peak demands."""
    power = sound**2 if sound.ndim == 1 else np.mean(sound**2, axis=1)
    count = round(window * RATE)
    energy = np.cumsum(np.pad(power, count))
    loudest = np.sqrt(np.max(energy[count:] - energy[:-count]) / count)
    return sound * min(10 ** (decibels / 20) / loudest, 10 ** (PEAK_CEILING_DB / 20) / np.abs(sound).max())
