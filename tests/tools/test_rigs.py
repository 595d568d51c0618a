"""Holds the built characters to what the game needs of them. RESOURCES names the folder that holds them."""

import cmath
import json
import math
import os
import re
import shutil
import struct
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "resources"))

import rigs
from jobs import SourceError

ASSETS = ROOT / "assets"
RESOURCES = Path(os.environ.get("RESOURCES", ROOT / "build" / "resources"))
PATIENT = "5Santa"
ANIMATIONS = {
    PATIENT: """Idle Idle_EB Left Right Lookaround Sad Sad_EB Lookaround_Sad Happy Happy_EB Laughing Pain Pain_2
                Apply_Ice Apply_Injuction Apply_Thermometer Apply_Blood_Pressure_Monitor""",
    "santa Body Full cutting": "Idle_EB Laughing Lookaround Tap",
    "boy_2": "Idle_EB Laugh",
}
EYES = {"eye _Ball_L": -36 + 622j, "eye _Ball_R": 37 + 626j}
WOUND_BONES = {
    "Hand_L_Middle": -93 + 544j,
    "Hand_L_Middle2": -220 + 409j,
    "Hand_R_upper": 102 + 527j,
    "Hand_R_Middle": 210 + 411j,
    "bone26": -69 + 485j,
    "bone3": -1 + 282j,
    "bone33": -69 + 107j,
    "bone37": 73 + 104j,
    "bone41": 56 + 207j,
}


def skeleton(name):
    return json.loads((RESOURCES / f"{name}.json").read_text())


def timelines(animation):
    owners = [(group, *owner) for group in ("bones", "slots") for owner in animation[group].items()]
    return {(group, name, kind): keys for group, name, kinds in owners for kind, keys in kinds.items()}


def value(keys, time, field):
    for before, after in zip(keys, keys[1:]):
        if time < after["time"]:
            share = (time - before["time"]) / (after["time"] - before["time"])
            return before[field] + share * (after[field] - before[field])
    return keys[-1][field] if keys else 0


def posed(bones, keyed=None, time=0):
    """Each bone's place and direction, as complex numbers. Scale is left out."""
    world = {None: (0, 1)}
    for bone in bones:
        keys = (keyed or {}).get(bone["name"], {})
        origin, direction = world[bone.get("parent")]
        x, y = (bone.get(axis, 0) + value(keys.get("translate", []), time, axis) for axis in "xy")
        angle = bone.get("rotation", 0) + value(keys.get("rotate", []), time, "angle")
        world[bone["name"]] = origin + direction * complex(x, y), direction * cmath.rect(1, math.radians(angle))
    return world


class RigTest(unittest.TestCase):
    def test_every_animation_is_there_keys_the_same_things_and_ends_as_it_starts(self):
        for rig, names in ANIMATIONS.items():
            animations = skeleton(rig)["animations"]
            self.assertCountEqual(animations, names.split())
            for name, animation in animations.items():
                self.assertEqual(timelines(animation).keys(), timelines(animations["Idle_EB"]).keys())
                for timeline, keys in timelines(animation).items():
                    self.assertEqual(keys[0], keys[-1] | {"time": 0}, (rig, name, timeline))

    def test_every_picture_shown_is_in_the_skin_and_the_atlas(self):
        for rig in ANIMATIONS:
            data, regions = skeleton(rig), re.findall(r"(.+)\n  rotate", (RESOURCES / f"{rig}.atlas").read_text())
            shown = {(slot["name"], slot.get("attachment")) for slot in data["slots"]}
            for animation in data["animations"].values():
                shown |= {(slot, key["name"]) for slot, keys in animation["slots"].items() for key in keys["attachment"]}
            for slot, part in shown:
                if part:
                    self.assertIn(part, data["skins"]["default"][slot])
                    self.assertIn(part, regions)

    def test_wounds_stay_near_their_touch_targets_and_keep_their_size(self):
        patient = skeleton(PATIENT)
        parents = {bone["name"]: bone.get("parent") for bone in patient["bones"]}
        for bone, place in (WOUND_BONES | EYES).items():
            self.assertAlmostEqual(posed(patient["bones"])[bone][0], place, 2)
        for name, animation in patient["animations"].items():
            for tenth in range(35):
                world = posed(patient["bones"], animation["bones"], tenth / 10)
                for bone, place in WOUND_BONES.items():
                    self.assertLess(abs(world[bone][0] - place), 20, (name, bone))
            for bone in WOUND_BONES:
                while bone:
                    self.assertNotIn(("bones", bone, "scale"), timelines(animation))
                    bone = parents[bone]

    def test_the_face_the_eyes_and_all_tints_are_left_to_the_game(self):
        patient = skeleton(PATIENT)
        world = posed(patient["bones"])
        [face] = [bone for bone in patient["bones"] if bone["name"] == "Face_Devloper"]
        self.assertEqual((face["x"], face["y"]), (-500, 0))
        self.assertAlmostEqual(world[face["parent"]][1], 1j)
        for eye in EYES:
            self.assertAlmostEqual(world[eye][1], 1)
            [picture] = patient["skins"]["default"][eye].values()
            width, height = struct.unpack(">II", (RESOURCES / f"{eye}.png").read_bytes()[16:24])
            self.assertEqual(picture, {"x": 0, "y": 0, "rotation": 0, "width": width, "height": height})
            [slot] = [slot for slot in patient["slots"] if slot["name"] == eye]
            self.assertEqual(slot["bone"], eye)
            self.assertIn(slot.get("attachment"), patient["skins"]["default"][eye])
        for rig in ANIMATIONS:
            for animation in skeleton(rig)["animations"].values():
                for _, name, kind in timelines(animation):
                    self.assertNotIn((name, kind), [("Face_Devloper", "translate"), *((eye, "attachment") for eye in EYES)])
                    self.assertNotEqual(kind, "color")

    def test_the_sad_animations_never_smile(self):
        for name in ("Sad", "Sad_EB", "Lookaround_Sad"):
            mouths = skeleton(PATIENT)["animations"][name]["slots"]["mouth"]["attachment"]
            self.assertEqual([key["name"] for key in mouths], ["mouth-frown"])

    def test_a_mistake_is_reported_with_its_file(self):
        mistakes = [
            ("head.turn=4", "haed.turn=4", "haed"),
            ("mouth=laugh", "mouth=lagh", "boy-mouth-lagh"),
            ('"0.6 to 1.5"', '"0.6 to 15"', "0.6 to 15"),
            ('keys."0.85"', 'keys."0.2"', "out of order"),
            ('on = "root"', 'on = "head"', "not joined"),
            ("length = 1.8", "", "length"),
        ]
        with tempfile.TemporaryDirectory() as folder:
            assets = Path(shutil.copytree(ASSETS, Path(folder) / "assets"))
            boy = assets / "characters" / "boy.rig.toml"
            text = boy.read_text()
            for right, wrong, complaint in mistakes:
                boy.write_text(text.replace(right, wrong))
                with self.subTest(wrong), self.assertRaisesRegex(SourceError, f"boy.rig.toml: .*{complaint}"):
                    list(rigs.jobs(assets))
