"""Characters. Every *.rig.toml under assets/ becomes a skeleton, an atlas and the atlas's page."""

import cmath
import functools
import json
import math
import threading
import tomllib
from pathlib import Path
from xml.etree.ElementTree import Element, SubElement

import atlas
import motion
from jobs import Job, SourceError
from pictures import gallery

TABLES = ("bones", "slots", "poses", "follow_through", "animations")
COMPILER = "".join(Path(file).read_text() for file in (__file__, atlas.__file__, motion.__file__))

# For each kind of timeline: the channel behind each field of a key, and the error allowed when dropping keys.
TIMELINES = {
    "rotate": ({"angle": "turn"}, 0.06),
    "translate": ({"x": "x", "y": "y"}, 0.1),
    "scale": ({"x": "wide", "y": "tall"}, 0.001),
}


def read(path):
    """A description, with the tables of the one that it includes added after its own."""
    own = tomllib.loads(path.read_text())
    shared = read(path.with_name(own["include"])) if "include" in own else {}
    return shared | own | {table: own.get(table, {}) | shared.get(table, {}) for table in TABLES}


def tidy(number):
    return round(number, 3) + 0  # adding 0 turns -0.0 into 0.0


class Rig:
    """Points are complex numbers here, in the sheets' units but with y up."""

    def __init__(self, assets, path):
        self.source = read(path)
        self.name, self.scale = self.source["name"], self.source.get("scale", 1)
        self.bones, self.slots = self.source["bones"], self.source["slots"]
        self.motions = {name: motion.Motion(self.source, name) for name in self.source["animations"]}
        self.parts = {slot: self._parts_of(slot) for slot in self.slots}
        self.documents = {part: self._document(assets, path, part) for parts in self.parts.values() for part in parts}
        self._lock, self._files = threading.Lock(), None

    def recipe(self):
        return json.dumps([COMPILER, self.source, self.documents])

    def file(self, suffix):
        with self._lock:
            self._files = self._files or self._compile()
        return self._files[suffix]

    def _part(self, slot, variant=None):
        """The part that a slot shows. A variant takes the place of the last word of the part at rest."""
        part = self.slots[slot]["part"]
        if variant:
            part = f"{part.rpartition('-')[0]}-{variant}"
        return None if part.endswith("-none") else part

    def _parts_of(self, slot):
        variants = {variant for played in self.motions.values() for variant in played.shows.get(slot, ())}
        return sorted({self._part(slot, variant) for variant in variants | {None}} - {None})

    @staticmethod
    def _document(assets, path, part):
        picture = Element("svg", viewBox="?")
        SubElement(picture, "use", href=f"#{part}")
        return gallery(assets).document(gallery(assets).find(path, part), picture)

    def _fixed_box(self, slot):
        if "size" not in self.slots[slot]:
            return None
        (x, y), (width, height) = self.bones[self.slots[slot]["bone"]]["at"], self.slots[slot]["size"]
        return x - width / 2, -y - height / 2, width, height

    def _placed(self, bone, point, angle=0):
        """A point and an angle of the rest pose, as seen from a bone."""
        turn = self.bones[bone].get("angle", 0)
        local = (point - complex(*self.bones[bone]["at"])) * cmath.rect(self.scale, -math.radians(turn))
        return {"x": tidy(local.real), "y": tidy(local.imag), "rotation": angle - turn}

    def _family(self, parent):
        """The bones below one, parents first."""
        for name, bone in self.bones.items():
            if bone.get("on") == parent:
                place = self._placed(parent, complex(*bone["at"]), bone.get("angle", 0)) if parent else {}
                yield {"name": name} | ({"parent": parent} if parent else {}) | place
                yield from self._family(name)

    def _slot(self, name):
        rest = self._part(name)
        return {"name": name, "bone": self.slots[name]["bone"]} | ({"attachment": rest} if rest else {})

    def _attachment(self, slot, region):
        left, top, width, height = region.box
        place = self._placed(self.slots[slot]["bone"], complex(left + width / 2, -top - height / 2))
        return place | {"width": tidy(width * self.scale), "height": tidy(height * self.scale)}

    def _bone_keys(self, played, bone, kind):
        fields, tolerance = TIMELINES[kind]
        rest, unit = (1 if kind == "scale" else 0), (self.scale if kind == "translate" else 1)
        curves = {field: played.moves[bone, channel] for field, channel in fields.items()}
        return [
            {"time": tidy(played.times[frame])}
            | {field: tidy(rest + unit * curve[frame]) for field, curve in curves.items()}
            for frame in motion.key_frames(list(curves.values()), tolerance)
        ]

    def _slot_keys(self, played, slot):
        parts = [self._part(slot, variant) for variant in played.shows[slot]]
        changes = [frame for frame, part in enumerate(parts) if frame == 0 or part != parts[frame - 1]]
        return [{"time": tidy(played.times[frame]), "name": parts[frame]} for frame in changes]

    def _animations(self):
        """Each keys all that any of them changes, so that none inherits a pose from the one it cuts short."""
        moved = {channel for played in self.motions.values() for channel in played.moves}
        swapped = sorted({slot for played in self.motions.values() for slot in played.shows})
        for name, played in self.motions.items():
            bones = {}
            for bone in self.bones:
                for kind, (fields, _) in TIMELINES.items():
                    if any((bone, channel) in moved for channel in fields.values()):
                        bones.setdefault(bone, {})[kind] = self._bone_keys(played, bone, kind)
            slots = {slot: {"attachment": self._slot_keys(played, slot)} for slot in swapped}
            yield name, {"bones": bones, "slots": slots}

    def _compile(self):
        regions = {
            part: atlas.cut(self.documents[part], self.scale, self._fixed_box(slot))
            for slot, parts in self.parts.items()
            for part in parts
        }
        skin = {
            slot: {part: self._attachment(slot, regions[part]) for part in parts} for slot, parts in self.parts.items()
        }
        skeleton = {
            "bones": list(self._family(None)),
            "slots": [self._slot(name) for name in self.slots],
            "skins": {"default": skin},
            "animations": dict(self._animations()),
        }
        text, page = atlas.pack(f"{self.name}.png", regions)
        return {".json": json.dumps(skeleton, separators=(",", ":")).encode(), ".atlas": text.encode(), ".png": page}

    def check(self):
        joined = {bone["name"] for bone in self._family(None)}
        for bone in [*self.bones, *(slot["bone"] for slot in self.slots.values())]:
            if bone not in joined:
                raise ValueError(f"the bone {bone} is not joined to the root")


def jobs(assets):
    for path in sorted(assets.rglob("*.rig.toml")):
        try:
            rig = Rig(assets, path)
            rig.check()
        except KeyError as error:
            raise SourceError(path, f"{error} is missing") from error
        except (OSError, ValueError) as error:
            raise SourceError(path, error) from error
        for suffix in (".json", ".atlas", ".png"):
            yield Job(rig.name + suffix, path, rig.recipe(), functools.partial(rig.file, suffix))
