"""Sound effects: one for each row of an effects.tsv, synthesised from layers of a few soft instruments.
assets/README.md describes the notation."""

import functools
import itertools
import math
import random
import re
from array import array

import audio
from audio import RATE
from jobs import Job
from tables import read_table

LOUDNESS = -25
NOTE = re.compile(r"([A-G])(#?)(\d)")
ROOM = "pad 0 0.12 reverb 30 60 30 100 0 -8"


def _struck(share):
    return math.exp(-5 * share) * (1 - share)


def _swelling(share):
    return math.sin(math.pi * share) ** 2


def _held(share):
    return min(1, 6 * (1 - share))


def _tone(envelope, partials, pitches, length, _dice):
    """Partials are (multiple of the pitch, strength, how much sooner than the note it dies)."""
    steps = (2 * math.pi * audio.along(pitches, at / length) / RATE for at in range(length))
    phases = list(itertools.accumulate(steps))
    tone = audio.silence(length)
    for multiple, strength, haste in partials:
        if multiple * max(pitches) < 12000:
            partial = [
                strength * math.exp(-haste * at / length) * math.sin(multiple * phase)
                for at, phase in enumerate(phases)
            ]
            audio.mix_into(tone, 0, partial)
    return _enveloped(tone, envelope)


def _noise(envelope, sharpness, pitches, length, dice):
    """Noise through two resonant filters that follow the pitches."""
    noise = [dice.uniform(-1, 1) for _ in range(length)]
    for _ in range(2):
        low = band = 0.0
        for at, sample in enumerate(noise):
            if at % 64 == 0:
                tuning = 2 * math.sin(math.pi * min(audio.along(pitches, at / length), 6000) / RATE)
            low += tuning * band
            noise[at] = band = band + tuning * (sample - low - band / sharpness)
    return _enveloped(audio.scaled(noise, 1.5 / audio.peak(noise)), envelope)


def _enveloped(sound, envelope):
    attack = 0.003 * RATE
    return [sample * min(1, at / attack) * envelope(at / len(sound)) for at, sample in enumerate(sound)]


INSTRUMENTS = {
    "bell": functools.partial(_tone, _struck, ((1, 1, 0), (2, 0.22, 3), (2.76, 0.16, 7), (5.4, 0.05, 16))),
    "wood": functools.partial(_tone, _struck, ((1, 1, 0), (3.93, 0.3, 14), (9.2, 0.06, 40))),
    "harp": functools.partial(_tone, _struck, ((1, 1, 0), (2, 0.5, 3), (3, 0.25, 6), (4, 0.12, 10))),
    "bubble": functools.partial(_tone, _struck, ((1, 1, 0),)),
    "beep": functools.partial(_tone, _held, ((1, 0.6, 0), (3, 0.04, 0))),
    "whistle": functools.partial(_tone, _swelling, ((1, 0.8, 0), (2, 0.08, 0))),
    "hum": functools.partial(_tone, _swelling, ((1, 0.6, 0), (2, 0.35, 0), (3, 0.2, 0), (4, 0.08, 0))),
    "air": functools.partial(_noise, _swelling, 1),
    "swish": functools.partial(_noise, _swelling, 3.5),
    "tick": functools.partial(_noise, _struck, 1.5),
}


def rows(assets):
    for path in sorted(assets.rglob("effects.tsv")):
        for row in read_table(path, ("file", "loop", "limit", "layers")):
            yield path, row


def _hertz(pitch):
    note = NOTE.fullmatch(pitch)
    if not note:
        return float(pitch)
    return 440 * 2 ** (("C D EF G A B".index(note[1]) + len(note[2]) - 9) / 12 + int(note[3]) - 4)


def _play(track, layer, dice):
    instrument, notes, *changes = layer.split()
    settings = {"at": 0, "length": 0.3, "step": 0.1, "times": 1, "gain": 1, "fade": 1}
    changes = {name: float(value) for name, value in (change.split("=") for change in changes)}
    if instrument not in INSTRUMENTS or changes.keys() - settings.keys():
        raise ValueError(f'unknown instrument or setting in "{layer.strip()}"')
    settings |= changes
    for index, note in enumerate(notes.split(",") * round(settings["times"])):
        pitches = [_hertz(pitch) for pitch in note.split(">")]
        sound = INSTRUMENTS[instrument](pitches, round(settings["length"] * RATE), dice)
        start = round((settings["at"] + index * settings["step"]) * RATE)
        audio.mix_into(track, start, audio.scaled(sound, settings["gain"] * settings["fade"] ** index))


def _synthesise(row):
    track, dice = array("f"), random.Random(row["file"])
    for layer in row["layers"].split(";"):
        _play(track, layer, dice)
    track = audio.scaled(track, 0.3 / audio.peak(track))
    if row["loop"] == "-":
        return audio.encode(audio.sox(track, f"{ROOM} reverse fade h 0.1 reverse"), LOUDNESS)
    return audio.encode(audio.looped(audio.sox(track, ROOM), round(float(row["loop"]) * RATE)), LOUDNESS)


def jobs(assets):
    for path, row in rows(assets):
        yield Job(row["file"], path, audio.recipe(row, __file__), functools.partial(_synthesise, row))
