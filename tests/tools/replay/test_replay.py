"""The replay program, from outside. REPLAY names it."""

import json
import os
import struct
import subprocess
import tempfile
import threading
import unittest
from pathlib import Path

REPLAY = os.environ.get("REPLAY", Path(__file__).resolve().parents[3] / "build" / "bin" / "replay")
PLAY_BUTTON = "MainScreen_play.png"


def run(script, *options):
    return subprocess.run([REPLAY, *options], input=script, capture_output=True, text=True, check=False)


def only(kind, events):
    return [event for event in events if event["event"] == kind]


def box_of(image, tree):
    return next(node["box"] for node in tree["nodes"] if node.get("image") == image)


class Replay(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def play(self, script, *options, draw=False):
        done = run(script, *options, *([] if draw else ["--no-draw"]))
        self.assertEqual(done.returncode, 0, done.stderr)
        return [json.loads(line) for line in done.stdout.splitlines()]

    def play_button(self):
        left, bottom, right, top = box_of(PLAY_BUTTON, self.play("wait 5\ntree")[-2])
        return f"{(left + right) / 2} {(bottom + top) / 2}"

    def test_every_command_takes_its_frames_and_ends_with_done(self):
        frames = {"wait 0.5": 30, "down 1 2": 1, "move 3.5 4": 1, "down 5 6 1": 1, "up 5 6 1": 1, "up 3 4": 1,
                  "tap 1 2  # a comment": 2, "back": 1, "background": 0, "foreground": 0, "banner 89": 0,
                  "tree": 0, "stats": 0}
        script = self.folder / "script"
        script.write_text("# a line of comment, and an empty one\n\n" + "\n".join(frames))
        times = [0] + [event["t"] for event in only("done", self.play("", script))]
        self.assertEqual([round((after - before) * 60) for before, after in zip(times, times[1:])], [*frames.values()])

    def test_launch_and_home_are_reported(self):
        events = self.play("tree\nstats\nwait 5\ntree", "--language", "fr")
        self.assertIn({"t": 0, "event": "log", "text": "pellinwick_main"}, events)
        self.assertIn({"t": 0, "event": "host", "method": "call_multilang", "argument": "19"}, events)
        self.assertIn({"t": 0, "event": "host", "method": "hideMore"}, events)
        [home] = [event for event in only("host", events) if event.get("argument") == "Lumbergrin : Mainscreen"]
        self.assertEqual(home["method"], "sendScreen")
        self.assertGreater(home["t"], 0, "home comes after the splash")
        self.assertEqual([(music["file"], music["loop"]) for music in only("music", events)], [("main music.mp3", True)])
        self.assertEqual(only("missing", events), [])
        self.assertEqual(
            only("stats", events), [{"t": 0, "event": "stats", "nodes": 3, "textureBytes": 768 * 1024 * 4, "loops": 0}]
        )
        splash, home = (tree["nodes"] for tree in only("tree", events))
        self.assertEqual(splash, [{"image": "Default.png", "box": [0, 0, 768, 1024], "opacity": 255, "shown": True}])
        [boy, *_] = [node for node in home if node.get("skeleton") == "boy_2.json"]
        self.assertIn(boy["animation"], ("Idle_EB", "Laugh"))

    def test_touches_keys_the_background_and_the_banner_reach_the_game(self):
        point = self.play_button()
        for touch in (f"tap {point}", f"down {point} 3\nmove {point} 3\nup {point} 3"):
            events = self.play(f"wait 5\n{touch}\nwait 3")
            self.assertIn("Pellinwick : LevelScreen", [call.get("argument") for call in only("host", events)])
            self.assertIn(("particle.mp3", False), [(sound["file"], sound["loop"]) for sound in only("effect", events)])

        self.assertEqual(self.play("wait 5\nback")[-2]["method"], "getInstance")

        events = self.play("banner 49\nbackground\nwait 9\nforeground\nwait 0.1\ntree")
        self.assertEqual(box_of("Default.png", events[-2]), [0, 102.4, 768, 1024])

    def test_it_uses_the_folders_it_is_given(self):
        data = self.folder / "data"
        events = self.play("banner 89", "--data", data, "--resources", self.folder)
        self.assertIn({"t": 0, "event": "missing", "file": "Default.png"}, events)
        self.assertEqual(json.loads((data / "settings.json").read_text())["Scale_Ratio"], "0.9")

    def test_the_seed_alone_decides_the_output_with_or_without_drawing(self):
        shot = self.folder / "shot.png"
        script = f"wait 20\nshot {shot}\ntree\ntap {self.play_button()}\nwait 9\nshot {shot}\ntree\nstats"
        drawn = self.play(script, "--seed", "7", draw=True)
        picture = shot.read_bytes()
        self.assertEqual(self.play(script, "--seed", "7", draw=True), drawn)
        self.assertTrue(shot.read_bytes() == picture)
        self.assertEqual(self.play(script, "--seed", "7"), drawn)
        self.assertNotEqual(self.play(script, "--seed", "8"), drawn)

    def test_a_shot_shows_the_window_at_its_size(self):
        shot = self.folder / "a shot.png"
        for options, size in (([], (768, 1280)), (["--size", "300x500"], (300, 500))):
            self.play(f"shot {shot}", *options, draw=True)
            self.assertEqual(struct.unpack(">II", shot.read_bytes()[16:24]), size)
            self.assertGreater(shot.stat().st_size, 10_000, "a blank picture packs smaller")

    def test_each_line_is_answered_before_the_next_is_read(self):
        with subprocess.Popen([REPLAY, "--no-draw"], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True) as game:
            watchdog = threading.Timer(60, game.kill)
            watchdog.start()
            self.addCleanup(watchdog.cancel)
            for seconds in (1, 2):
                print("wait 1", file=game.stdin, flush=True)
                done = next((event for event in map(json.loads, game.stdout) if event["event"] == "done"), None)
                self.assertEqual(done, {"t": seconds, "event": "done"})
        self.assertEqual(game.returncode, 0)

    def test_a_line_that_makes_no_sense_ends_the_run_with_its_number(self):
        for line in ("jump", "wait", "wait -1", "wait nan", "wait 1 2", "tap 1", "tap 1 2x", "down 1 2 0.5", "back 1"):
            with self.subTest(line):
                done = run(f"stats\n# comments count\n{line}\nstats", "--no-draw")
                self.assertEqual((done.returncode, done.stdout.count('"done"')), (2, 1))
                self.assertIn("line 3:", done.stderr)

    def test_a_bad_option_or_file_is_not_reported_as_success(self):
        for script, options, status in (
            ("", ["--colour"], 2),
            ("", ["--seed"], 2),
            ("", ["--size", "0x5"], 2),
            ("", [self.folder / "absent"], 1),
            ("", [self.folder], 1),
            (f"shot {self.folder}", [], 1),
        ):
            with self.subTest(script, options=options):
                done = run(script, "--no-draw", *options)
                self.assertEqual(done.returncode, status)
                self.assertRegex(done.stderr, r"\Areplay: ")


if __name__ == "__main__":
    unittest.main()
