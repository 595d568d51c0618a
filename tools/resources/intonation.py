"""Gives recorded speech a new tune and length without changing the voice. The recording is cut into grains,
one for each pulse of the vocal cords, and they are laid down again closer together or further apart."""

import bisect
import functools
import math
from operator import mul

from audio import mix_into, silence

RATE = 16000  # of flite's voices
COARSE = 4  # pulses are looked for at this fraction of the rate, for speed
BREATH_STEP = 80  # samples between grains where there is no pitch
VOICED = 0.6  # how alike two periods must be to count as a pitch


def _period(coarse, at, pitches):
    """The length in samples of the period at `at`, or None where the sound is breath or a hiss."""
    shortest, longest = (round(RATE / COARSE / pitch) for pitch in reversed(pitches))

    def likeness(lag):
        start = max(0, at // COARSE - (lag + longest) // 2)
        first, second = coarse[start : start + longest], coarse[start + lag : start + lag + longest]
        return sum(map(mul, first, second)) / (math.hypot(*first) * math.hypot(*second) + 1e-4)

    best, lag = max((likeness(lag), lag) for lag in range(shortest, longest + 1))
    return lag * COARSE if best > VOICED else None


def _grains(speech, pitches):
    """(centre, period) of every grain."""
    smooth = [sum(speech[max(0, at - COARSE) : at + COARSE]) for at in range(len(speech))]
    coarse = smooth[::COARSE]
    grains, at, period = [], 0, None
    while at < len(speech):
        was_voiced, period = period, _period(coarse, at, pitches)
        if period:
            reach = (-period // 6, period // 6) if was_voiced else (0, period)
            at = max(range(at + reach[0], min(at + reach[1], len(speech))), key=smooth.__getitem__)
        grains.append((at, period))
        at += period or BREATH_STEP
    return grains


@functools.cache
def _window(half):
    return [0.5 - 0.5 * math.cos(math.pi * index / half) for index in range(2 * half)]


def intone(speech, pitches, length, source_of, pitch_of):
    """`length` samples, where sample n says what the speech says at source_of(n), at pitch_of(n) hertz.
    `pitches` are the lowest and the highest that the speech may have."""
    grains = _grains(speech, pitches)
    centres = [centre for centre, _ in grains]
    margin = RATE // 20
    padded = silence(margin) + speech + silence(margin)
    sung, at = silence(length + 2 * margin), 0.0
    while at < length:
        source = round(source_of(at))
        centre, period = grains[max(0, bisect.bisect(centres, source + BREATH_STEP // 2) - 1)]
        if period:
            step = RATE / pitch_of(at)
            half = min(period, round(step))
        else:
            centre, step, half = source, BREATH_STEP, BREATH_STEP
        grain = padded[margin + centre - half : margin + centre + half]
        mix_into(sung, margin + round(at) - half, list(map(mul, grain, _window(half))))
        at += step
    return sung[margin : margin + length]
