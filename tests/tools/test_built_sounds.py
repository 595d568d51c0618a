"""The game's own sounds, as a decoder gives them back. RESOURCES names the folder that holds them."""

import os
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "resources"))

import audio
import effects
import music
import voice
from jobs import run

ASSETS = ROOT / "assets"
RESOURCES = Path(os.environ.get("RESOURCES", ROOT / "build" / "resources"))


def decode(name):
    """lame, like the game's mixer, drops the silence that the encoder adds at both ends."""
    with tempfile.TemporaryDirectory() as folder:
        run("lame", "--quiet", "--decode", RESOURCES / name, Path(folder, "sound.wav"))
        return audio.decode(Path(folder, "sound.wav"))


class BuiltSounds(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.lines = {row["file"]: row for _, row in voice.rows(ASSETS)}
        cls.effects = {row["file"]: row for _, row in effects.rows(ASSETS)}
        cls.tunes = {f"{path.stem}.mp3": music.seconds(path.read_text()) for path in ASSETS.rglob("*.abc")}
        cls.sounds = {name: decode(name) for name in (*cls.lines, *cls.effects, *cls.tunes)}

    def test_nothing_clips(self):
        for name, sound in self.sounds.items():
            self.assertLess(audio.peak(sound), 0.95, name)

    def test_each_class_is_even_and_voice_is_over_effects_over_music(self):
        quietest_above = 0
        for names, channels in ((self.lines, 1), (self.effects, 1), (self.tunes, 2)):
            levels = sorted((audio.loudness(self.sounds[name], channels), name) for name in names)
            self.assertLess(levels[-1][0] - levels[0][0], 1.5, (levels[0], levels[-1]))
            self.assertLess(levels[-1][0], quietest_above - 3, levels[-1])
            quietest_above = levels[0][0]

    def test_every_sound_ends_before_the_game_moves_on(self):
        for name, row in (self.lines | self.effects).items():
            if row["limit"] != "-":
                with self.subTest(name):
                    self.assertLessEqual(len(self.sounds[name]) / audio.RATE, float(row["limit"]))

    def test_loops_keep_their_length_and_join_without_a_click(self):
        loops = {name: (float(row["loop"]), 1) for name, row in self.effects.items() if row["loop"] != "-"}
        loops |= {name: (seconds, 2) for name, seconds in self.tunes.items()}
        for name, (seconds, channels) in loops.items():
            with self.subTest(name):
                sound = self.sounds[name][::channels]
                self.assertEqual(len(sound), round(seconds * audio.RATE))
                steps = [abs(b - a) for side in (sound[-400:], sound[:400]) for a, b in zip(side, side[1:])]
                self.assertLessEqual(abs(sound[0] - sound[-1]), 1.5 * max(steps))
