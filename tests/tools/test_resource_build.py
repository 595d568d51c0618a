"""The resource build, run on a tiny assets folder that has one source of each kind."""

import plistlib
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BUILD = Path(__file__).resolve().parents[2] / "tools" / "resources" / "build_resources.py"
SOURCES = {
    "palette.css": ":root { --red: #d00; --blue: #00d; }",
    "sheet.svg": """<svg xmlns="http://www.w3.org/2000/svg">
        <svg data-file="ball.png" width="8" height="8"><circle r="8" fill="var(--red)"/></svg>
        <svg id="flake" width="4" height="4"><circle r="4" fill="var(--blue)"/></svg></svg>""",
    "snow.plist": '<plist><dict><key>picture</key><data picture="flake"/></dict></plist>',
    "voice.tsv": "file\tspeaker\tlimit\tline\nhello.mp3\tsanta\t2\t[hh ow .2 130 160] *Hello!\n",
    "effects.tsv": "file\tloop\tlimit\tlayers\nding.mp3\t-\t1\tbell C6\nrub.mp3\t0.3\t-\tair 900\n",
    "tune.abc": "X:1\nM:2/4\nL:1/4\nQ:1/4=240\nK:C\nV:1\nC E | G c |\n",
    "texts.tsv": "language\tTap\nen\tTap\nru\tНажми\n",
    "fonts.tsv": "file\tpackage\tfont\ndigits.ttf\tfonts-dseg\tDSEG7Classic-Bold.ttf\n",
}


class ResourceBuild(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.assets, self.output = self.folder / "assets", self.folder / "resources"
        self.assets.mkdir()
        for name in SOURCES:
            self.write(name)

    def write(self, name, old="", new=""):
        self.assertIn(old, SOURCES[name])
        (self.assets / name).write_text(SOURCES[name].replace(old, new), encoding="utf-8")

    def run_build(self, output):
        command = [sys.executable, BUILD, "--assets", self.assets, "--output", output]
        return subprocess.run(command, capture_output=True, text=True, check=False)

    def build(self, output=None):
        """Builds, and returns the names of the files that were written."""
        output = output or self.output
        before = {path: path.stat().st_mtime_ns for path in output.glob("*")}
        done = self.run_build(output)
        self.assertEqual(done.returncode, 0, done.stderr)
        return {path.name for path in output.iterdir() if path.stat().st_mtime_ns != before.get(path)}

    def test_two_builds_give_the_same_bytes(self):
        again = self.folder / "again"
        names = self.build()
        self.assertEqual(len(names), 8)
        self.assertEqual(self.build(again), names)
        for name in names:
            self.assertEqual((self.output / name).read_bytes(), (again / name).read_bytes(), name)

    def test_property_lists_hold_their_pictures_and_texts(self):
        self.build()
        read = lambda name: plistlib.loads((self.output / name).read_bytes())
        self.assertEqual(read("snow.plist")["picture"][:4], b"\x89PNG")
        self.assertEqual(read("MultiLanguage.plist"), {"Tap": ["Tap", "Нажми"]})

    def test_a_change_remakes_only_what_it_touches(self):
        self.build()
        self.assertEqual(self.build(), set())
        for source, old, new, remade in (
            ("palette.css", "#00d", "#00e", "snow.plist"),
            ("sheet.svg", 'r="8"', 'r="7"', "ball.png"),
            ("voice.tsv", "Hello", "Goodbye", "hello.mp3"),
            ("tune.abc", "G c", "G e", "tune.mp3"),
            ("effects.tsv", "ding", "dong", "dong.mp3"),
        ):
            with self.subTest(source):
                self.write(source, old, new)
                self.assertEqual(self.build(), {remade})
        self.assertFalse((self.output / "ding.mp3").exists())

    def test_a_broken_source_fails_with_its_name(self):
        self.build()
        for source, old, new in (
            ("sheet.svg", "--red", "--mauve"),
            ("snow.plist", "</dict>", ""),
            ("snow.plist", "flake", "fluke"),
            ("voice.tsv", "santa", "elf"),
            ("voice.tsv", "130 160", ""),
            ("effects.tsv", "bell", "gong"),
            ("effects.tsv", "C6", "C6 length=0"),
            ("effects.tsv", "rub.mp3", "ding.mp3"),
            ("tune.abc", "G c", "G c c"),
            ("texts.tsv", "\tНажми", ""),
            ("fonts.tsv", "Bold", "Missing"),
        ):
            with self.subTest(source, old=old):
                self.write(source, old, new)
                done = self.run_build(self.output)
                self.write(source)
                self.assertNotEqual(done.returncode, 0)
                self.assertRegex(done.stderr, rf"\Aerror: \S*{source}: ")
