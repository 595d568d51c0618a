"""Spoken lines and laughs: one for each row of a voice.tsv. flite says the words, and they are then given the
sing-song of someone talking to a small child. assets/README.md describes the notation."""

import functools
import math
import re
import tempfile
from array import array
from dataclasses import dataclass
from pathlib import Path

import audio
import intonation
from intonation import RATE, intone
from jobs import Job, run
from tables import read_table

LOUDNESS = -20
PIECE = re.compile(r"\[[^\]]*\]|[^\s\[][^\[.,!?]*[.,!?]*")
PAUSE_AFTER = {",": 0.06, ".": 0.2, "!": 0.18, "?": 0.2}

# The tune of a phrase, in semitones from the speaker's usual pitch.
DRIFT = (1.5, -1)
ACCENT = {",": 5.5, ".": 5, "!": 7, "?": 4.5}
ENDING = {",": 1, ".": -4, "!": -3.5, "?": 8}
SWELL = 0.15 * RATE  # samples that the pitch takes to rise to an accent

# Chest and presence, an even level, and a small room.
STUDIO = (
    "rate 44100 equalizer 170 1q 2 equalizer 3000 1q 3 gain -n -6 "
    "compand 0.002,0.06 6:-60,-60,-24,-24,0,-14 0 -90 0.004 "
    "pad 0 0.04 reverb 18 60 25 100 0 -10 reverse fade h 0.04 reverse"
)


@dataclass(frozen=True)
class Speaker:
    voice: str  # flite's
    voice_pitches: tuple  # the range that flite's voice moves in, in hertz
    size: float  # above 1 the throat sounds bigger, and speech slower
    pitch: float  # the usual one, in hertz


SPEAKERS = {"santa": Speaker("rms", (62, 135), 1.04, 104), "boy": Speaker("slt", (130, 250), 0.85, 290)}


def rows(assets):
    for path in sorted(assets.rglob("voice.tsv")):
        for row in read_table(path, ("file", "speaker", "limit", "line")):
            yield path, row


def _flite(speaker, margin, *what):
    """The speech with `margin` samples either side, and (phone, first sample, last sample) of each phone."""
    with tempfile.TemporaryDirectory() as folder:
        wave = Path(folder, "speech.wav")
        printed = run("flite", "-voice", speaker.voice, "-psdur", *what, "-o", wave)
        speech = audio.decode(wave)
    names, times = zip(*(phone.split(":") for phone in printed.decode().split()))
    start = round(float(times[0]) * RATE) - margin
    ends = [round(float(time) * RATE) - start for time in times]
    return speech[start : start + ends[-2] + margin], list(zip(names[1:-1], ends, ends[1:]))


def _is_vowel(phone):
    return phone[0] in "aeiou"


@functools.cache
def _stresses(words):
    """For each vowel of the words, whether it is stressed."""
    phones = run("t2p", words.replace("*", "")).decode().split()
    return [phone.endswith("1") for phone in phones if _is_vowel(phone)]


def _accents(phrase, vowels):
    """The middle of the stressed vowel of each starred word, in samples."""
    stresses = _stresses(phrase)
    for star in re.finditer(r"\*\S+", phrase):
        last = len(_stresses(phrase[: star.end()]))
        first = last - len(_stresses(star[0]))
        start, end = vowels[max(range(first, last), key=stresses.__getitem__)]
        yield (start + end) / 2


def _say(speaker, phrase):
    """A phrase: its pitch drifts down, swells on each accent and ends as its punctuation asks."""
    mark = phrase[-1]
    if mark not in ENDING or "*" not in phrase:
        raise ValueError(f'"{phrase}" needs a starred word, and punctuation at its end')
    speech, phones = _flite(speaker, RATE // 25, "-t", phrase.replace("*", ""))
    vowels = [(start, end) for phone, start, end in phones if _is_vowel(phone)]
    accents = list(_accents(phrase, vowels))
    turn, finish = accents[-1], vowels[-1][1]

    def pitch_of(at):
        distances = ((at - accent) / SWELL for accent in accents)
        swell = max(0.88**rank * math.exp(-(distance**2)) for rank, distance in enumerate(distances))
        closing = audio.along((0, 1), (at - turn) / max(finish - turn, SWELL))
        semitones = audio.along(DRIFT, at / len(speech)) + ACCENT[mark] * swell + ENDING[mark] * closing
        return speaker.size * speaker.pitch * 2 ** (semitones / 12) * _waver(at)

    spoken = intone(speech, speaker.voice_pitches, len(speech), lambda at: at, pitch_of)
    return _shaped(spoken, 0.1, release=0.02) + _pause(speaker, PAUSE_AFTER[mark])


def _sing(speaker, words):
    """One syllable, from its phones, its length in seconds and its pitches; ~ makes it tremble."""
    phones = [word + "1" * _is_vowel(word) for word in words if word.isalpha()]
    seconds, *pitches = (float(word) for word in words if word[-1].isdigit())
    speech, _ = _flite(speaker, 0, "-p", " ".join(["pau", *phones, "pau"]))
    length = round(seconds / speaker.size * RATE)
    onset = min(0.08 * RATE, length / 4)  # the first consonant is not drawn out with the rest
    tremble = lambda at: math.sin(2 * math.pi * 11 * at / RATE) if "~" in words else 0

    def source_of(at):
        if at < onset:
            return 0.08 * RATE * at / onset
        return audio.along((0.08 * RATE, 0.95 * len(speech)), (at - onset) / (length - onset))

    def pitch_of(at):
        return speaker.size * audio.along(pitches, at / length) * (1 + 0.06 * tremble(at)) * _waver(at)

    sung = intone(speech, speaker.voice_pitches, length, source_of, pitch_of)
    sung = [sample * (1 + 0.5 * tremble(at)) for at, sample in enumerate(sung)]
    return _shaped(sung, 0.09, release=0.35 * seconds)


def _waver(at):
    """No throat holds a pitch exactly."""
    return 1 + 0.005 * (math.sin(at / 470) + math.sin(at / 173))


def _shaped(sound, level, release):
    """At the given mean level, and dying away over the last `release` seconds."""
    gain = level * math.sqrt(len(sound)) / math.hypot(*sound)
    fade = lambda at: min(1, at / 80, (len(sound) - at) / (release * RATE))
    return array("f", [sample * gain * fade(at) for at, sample in enumerate(sound)])


def _pause(speaker, seconds):
    return audio.silence(round(seconds / speaker.size * RATE))


def _record(row):
    if row["speaker"] not in SPEAKERS:
        raise ValueError(f"there is no speaker {row['speaker']}")
    speaker, take = SPEAKERS[row["speaker"]], array("f")
    for piece in PIECE.findall(row["line"]):
        words = piece.strip("[]").split()
        if not piece.startswith("["):
            take += _say(speaker, piece.strip())
        elif len(words) == 1:
            take += _pause(speaker, float(words[0]))
        else:
            take += _sing(speaker, words)
    while take[-1] == 0:
        take.pop()
    take = audio.scaled(take, 0.4 / audio.peak(take))
    take = audio.sox(take, f"highpass {0.7 * speaker.pitch} {STUDIO}", rate=round(RATE / speaker.size))
    return audio.encode(take, LOUDNESS)


def jobs(assets):
    for path, row in rows(assets):
        recipe = audio.recipe(row, __file__, intonation.__file__)
        yield Job(row["file"], path, recipe, functools.partial(_record, row))
