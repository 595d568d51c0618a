"""What voice, effects and music share: mixing, levelling and encoding. A sound is a sequence of samples
between -1 and 1; those of a stereo sound alternate left and right."""

import math
import tempfile
from array import array
from operator import add, mul
from pathlib import Path

from jobs import run

RATE = 44100
LOUDEST_PEAK = 0.85  # leaves room for the overshoot of an MP3 decoder


def recipe(settings, *modules):
    """A job's recipe: its own settings, and the code that shapes the sound."""
    code = (Path(module).read_text(encoding="utf-8") for module in (*modules, __file__))
    return repr(settings) + "".join(code)


def silence(length):
    return array("f", bytes(4 * length))


def peak(sound):
    return max(max(sound), -min(sound))


def scaled(sound, gain):
    return array("f", [sample * gain for sample in sound])


def mix_into(track, start, sound):
    """Adds the sound to the track from sample `start` on; the track grows to hold it."""
    end = start + len(sound)
    track.extend(silence(max(0, end - len(track))))
    track[start:end] = array("f", map(add, track[start:end], sound))


def looped(sound, length):
    """Folds all that rings on after `length` samples over the start, so that the end runs into the start."""
    loop = silence(length)
    for start in range(0, len(sound), length):
        mix_into(loop, 0, sound[start : start + length])
    return loop


def along(points, share):
    """The value at `share` (0 to 1) of the way along evenly spaced points."""
    place = min(max(share, 0), 1) * (len(points) - 1)
    before, after = points[math.floor(place)], points[math.ceil(place)]
    return before + (after - before) * (place % 1)


def decode(path):
    """Any sound file, at its own rate."""
    return array("f", run("sox", "-R", path, "-t", "f32", "-"))


def _pipe(rate, channels):
    return ("-t", "f32", "-r", rate, "-c", channels, "-")


def sox(sound, effects, rate=RATE, channels=1):
    """The sound after a chain of sox effects, at RATE."""
    pipes = (*_pipe(rate, channels), *_pipe(RATE, channels))
    return array("f", run("sox", "-R", *pipes, *effects.split(), feed=sound.tobytes()))


def loudness(sound, channels=1):
    """In decibels below full scale: weighted roughly as the ear does, and not counting pauses and tails."""
    heard = sox(sound, "gain -6 highpass 100 treble 4 1500", channels=channels)
    size = RATE * channels // 10
    blocks = (heard[start : start + size] for start in range(0, len(heard), size))
    powers = [sum(map(mul, block, block)) / size for block in blocks]
    floor = max(powers) / 10
    if floor == 0:
        raise ValueError("the sound is silent")
    loud = [power for power in powers if power > floor]
    return 10 * math.log10(sum(loud) / len(loud)) + 6


def encode(sound, level, channels=1):
    """An MP3 at the given loudness. Its header tells the mixer the exact length, which a loop needs, and lame
    writes that header only to a real file."""
    sound = scaled(sound, 10 ** ((level - loudness(sound, channels)) / 20))
    if peak(sound) > LOUDEST_PEAK:
        raise ValueError(f"its peak of {peak(sound):.2f} is too sharp for a loudness of {level} dB")
    with tempfile.TemporaryDirectory() as folder:
        wave, mp3 = Path(folder, "sound.wav"), Path(folder, "sound.mp3")
        run("sox", "-D", *_pipe(RATE, channels), "-b", 16, "-e", "signed", wave, feed=sound.tobytes())
        run("lame", "--quiet", "--noreplaygain", "-V", 2, "--resample", RATE / 1000, wave, mp3)
        return mp3.read_bytes()
