"""Music. Every tune in ABC notation becomes an MP3 of the same name that loops without a gap."""

import functools
import re
import tempfile
from pathlib import Path

import audio
from jobs import Job, run

LOUDNESS = -30
SOUNDFONT = Path("/usr/share/sounds/sf2/TimGM6mb.sf2")
HALL = ("reverb.room-size=0.6", "reverb.damp=0.4", "reverb.level=0.7", "chorus.active=0")


def seconds(tune):
    """The length of one round. Every voice has the same number of whole bars, and no repeat signs."""
    metre, tempo = re.search(r"^M:(\d+)/4$", tune, re.M), re.search(r"^Q:1/4=(\d+)$", tune, re.M)
    bars = {voice.count("|") for voice in re.split(r"^V:", tune, flags=re.M)[1:]}
    if not metre or not tempo or len(bars) != 1:
        raise ValueError("a tune needs M:n/4, Q:1/4=n and voices of equal length")
    return bars.pop() * int(metre[1]) * 60 / int(tempo[1])


def _perform(path, tune):
    length = 2 * round(seconds(tune) * audio.RATE)
    if not SOUNDFONT.exists():
        raise RuntimeError(f"{SOUNDFONT} is missing: install timgm6mb-soundfont")
    with tempfile.TemporaryDirectory() as folder:
        midi, wave = Path(folder, "tune.mid"), Path(folder, "tune.wav")
        complaints = re.findall(r"^(?:Error|Warning).*", run("abc2midi", path, "-o", midi).decode(), re.M)
        if complaints:
            raise ValueError(complaints[0])
        hall = (word for setting in HALL for word in ("-o", f"synth.{setting}"))
        output = ("-g", 0.3, "-r", audio.RATE, "-O", "float", "-F", wave)
        run("fluidsynth", "-niq", *hall, *output, SOUNDFONT, midi)
        return audio.encode(audio.looped(audio.decode(wave), length), LOUDNESS, channels=2)


def jobs(assets):
    for path in sorted(assets.rglob("*.abc")):
        tune = path.read_text(encoding="utf-8")
        recipe = audio.recipe(tune, __file__)
        yield Job(f"{path.stem}.mp3", path, recipe, functools.partial(_perform, path, tune))
