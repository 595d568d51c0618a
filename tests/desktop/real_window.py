"""Plays the desktop program in a real window, on an X server of the test's own.

usage: real_window.py PROGRAM
"""

import os
import re
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

SCREEN_HEIGHT = 600
PATIENCE = 120  # seconds: on a busy machine the game slows down rather than skip ahead

# As shares of the picture, from its upper left.
PLAY_BUTTON = (0.28, 0.48)
FIRST_CARD = (0.81, 0.74)

HOME = "Lumbergrin : Mainscreen"
LEVEL_SELECT = "Pellinwick : LevelScreen"
WOUND_CARE = "Pellinwick : Phase2"


class RealWindow(unittest.TestCase):
    program = None

    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.log = self.home / "log"
        self.environment = {
            "PATH": os.environ["PATH"],
            "HOME": str(self.home),
            "PELLINWICK_DEBUG": "1",
            "SDL_AUDIODRIVER": "none",  # no such driver: a machine without sound
        }

    def start(self, *command, **options):
        return self.enterContext(subprocess.Popen(command, env=self.environment, cwd=self.home, **options))

    def start_display(self):
        server = self.start("Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", f"800x{SCREEN_HEIGHT}x24",
                            stdout=subprocess.PIPE, text=True)
        self.addCleanup(server.terminate)
        self.environment["DISPLAY"] = ":" + server.stdout.readline().strip()

    def start_game(self):
        with self.log.open("w") as log:
            self.game = self.start(self.program, stderr=log)
        self.addCleanup(self.game.kill)

    def xdotool(self, *words):
        return subprocess.run(["xdotool", *map(str, words)], env=self.environment, check=True, text=True,
                              stdout=subprocess.PIPE, timeout=PATIENCE).stdout

    def window_size(self):
        found = re.search(r"Geometry: (\d+)x(\d+)", self.xdotool("getwindowgeometry", self.window))
        return int(found[1]), int(found[2])

    def click(self, point):
        width, height = self.window_size()
        picture_width = height * 3 / 5
        x = (width - picture_width) / 2 + point[0] * picture_width
        self.xdotool("mousemove", "--window", self.window, round(x), round(point[1] * height), "click", 1)

    def printed(self):
        return self.log.read_text(errors="replace")

    def screens(self):
        return re.findall(r"sendScreen\((.*)\)", self.printed())

    def reach(self, screen, attempt=lambda: None):
        """Every screen is deaf at first, so the attempt is repeated until the next one opens."""
        self.route.append(screen)
        deadline = time.monotonic() + PATIENCE
        while len(self.screens()) < len(self.route) and self.game.poll() is None and time.monotonic() < deadline:
            attempt()
            time.sleep(0.2)
        self.assertEqual(self.screens(), self.route, self.printed())

    def test_mouse_and_escape_lead_into_a_level_and_back(self):
        self.start_display()
        self.start_game()
        self.route = []
        self.reach(HOME)

        self.window = self.xdotool("search", "--name", "^Pellinwick$").strip()
        width, height = self.window_size()
        self.assertTrue(0.8 * SCREEN_HEIGHT < height <= SCREEN_HEIGHT, height)
        self.assertAlmostEqual(width, height * 3 / 5, delta=1)
        self.reach(LEVEL_SELECT, lambda: self.click(PLAY_BUTTON))

        # To the background and back, then so wide that the card is hit only if the margins are allowed for.
        self.xdotool("windowunmap", "--sync", self.window, "windowmap", "--sync", self.window)
        self.xdotool("windowmove", self.window, 0, 0, "windowsize", self.window, 800, 400)
        self.reach(WOUND_CARE, lambda: self.click(FIRST_CARD))

        self.xdotool("windowfocus", self.window)
        self.reach(LEVEL_SELECT, lambda: self.xdotool("key", "Escape"))

        # With no window manager there is no close button; the signal becomes the same quit event.
        self.game.terminate()
        self.assertEqual(self.game.wait(PATIENCE), 0, self.printed())
        self.assertIn("No sound device", self.printed())
        self.assertNotIn("Cannot ", self.printed())
        self.assertTrue((self.home / ".local/share/pellinwick/settings.json").is_file())

    def test_without_a_display_it_says_so_and_fails(self):
        self.start_game()
        self.assertEqual(self.game.wait(PATIENCE), 1, self.printed())
        self.assertRegex(self.printed(), r"pellinwick: there is no display.*\n\Z")


if __name__ == "__main__":
    RealWindow.program = Path(sys.argv.pop(1)).resolve()
    if not RealWindow.program.exists():
        sys.exit(f"{RealWindow.program} is missing; ./play.sh --build-only makes the optimised build")
    unittest.main()
