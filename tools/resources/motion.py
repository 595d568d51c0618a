"""Turns an animation, written as poses in time, into timelines. assets/README.md describes the notation."""

import math
import re
from collections import defaultdict

FRAME_RATE = 60
BLINK_STEP = 0.05
SPRING_FREQUENCY = 2 * math.pi * 2.2
SPRING_DAMPING = 0.3
SETTLING_TIME = 0.35
CHANNELS = ("x", "y", "turn", "wide", "tall")
SPAN = re.compile(r"([\d.]+)(?: to ([\d.]+))?(?: x(\d+))?")


def ease(share):
    share = min(max(share, 0), 1)
    return share * share * (3 - 2 * share)


def pulse(phase):
    return math.sin(math.pi * phase) ** 2


def shake(phase):
    return math.sin(2 * math.pi * phase)


class Pose:
    """How far bones are from their rest, by (bone, channel), and which variant slots show."""

    def __init__(self, rig, text):
        self.moves, self.shows = defaultdict(float), {}
        self._add(rig, text)

    def _add(self, rig, text):
        for word in text.split():
            target, _, value = word.partition("=")
            bone, _, channel = target.partition(".")
            if not value and word in rig["poses"]:
                self._add(rig, rig["poses"][word])
            elif value and target in rig["slots"]:
                self.shows[target] = value
            elif value and bone in rig["bones"] and channel in CHANNELS:
                self.moves[bone, channel] += float(value)
            else:
                raise ValueError(f"'{word}' names no pose, slot or channel of a bone")


class Motion:
    """One animation, frame by frame: `moves` and `shows` are like a Pose's, with a list of values each."""

    def __init__(self, rig, name):
        script = rig["animations"][name]
        if "like" in script:
            script = rig["animations"][script["like"]] | script
        self.rig, self.length = rig, script["length"]
        frames = round(self.length * FRAME_RATE)
        self.times = [self.length * frame / frames for frame in range(frames + 1)]
        self.moves = defaultdict(lambda: [0.0] * len(self.times))
        self.shows = defaultdict(lambda: [None] * len(self.times))
        self._pass_through(script.get("keys", {}), script.get("mood", ""))
        self._repeat(script.get("pulses", {}), pulse)
        self._repeat(script.get("shakes", {}), shake)
        for start in script.get("blinks", ()):
            self._blink(start)
        for follower, leaders in rig["follow_through"].items():
            self._follow(follower, Pose(rig, leaders))

    def _span(self, text):
        match = SPAN.fullmatch(text)
        if not match or not float(match[1]) <= float(match[2] or match[1]) <= self.length:
            raise ValueError(f"'{text}' is no span of time within {self.length} s")
        return float(match[1]), float(match[2] or match[1]), int(match[3] or 1)

    def _frames(self, start, end):
        """Each frame from start up to end, with the share of the way that it has come."""
        return [(i, (time - start) / (end - start)) for i, time in enumerate(self.times) if start <= time < end]

    def _move(self, frame, pose, weight):
        for channel, amount in pose.moves.items():
            self.moves[channel][frame] += weight * amount

    def _show(self, frame, pose):
        for slot, variant in pose.shows.items():
            self.shows[slot][frame] = variant

    def _pass_through(self, keys, mood):
        plain = Pose(self.rig, mood)
        stops = [(0, plain)]
        for span, text in keys.items():
            stops += [(time, Pose(self.rig, f"{mood} {text}")) for time in self._span(span)[:2]]
        stops += [(self.length, plain), (math.inf, plain)]
        for (start, before), (end, after) in zip(stops, stops[1:]):
            if end < start:
                raise ValueError(f"the key at {end} s is out of order")
            for frame, share in self._frames(start, end):
                self._move(frame, before, 1 - ease(share))
                self._move(frame, after, ease(share))
                self._show(frame, before if share < 0.5 else after)

    def _repeat(self, waves, shape):
        for span, text in waves.items():
            start, end, beats = self._span(span)
            pose = Pose(self.rig, text)
            for frame, share in self._frames(start, end):
                weight = shape(share * beats)
                self._move(frame, pose, weight)
                if weight > 0.4:
                    self._show(frame, pose)

    def _blink(self, start):
        poses = [Pose(self.rig, text) for text in self.rig["blink"]]
        for frame, share in self._frames(start, start + BLINK_STEP * len(poses)):
            self._show(frame, poses[min(int(share * len(poses)), len(poses) - 1)])

    def _follow(self, follower, leaders):
        """Hangs a channel on a spring: it lags behind its leaders, overshoots, and is at rest by the end."""
        [channel] = Pose(self.rig, f"{follower}=0").moves
        pulls = [
            sum(weight * self.moves[leader][frame] for leader, weight in leaders.moves.items())
            for frame in range(len(self.times))
        ]
        place, speed = pulls[0], 0
        for frame, pull in enumerate(pulls):
            speed += SPRING_FREQUENCY * (SPRING_FREQUENCY * (pull - place) - 2 * SPRING_DAMPING * speed) / FRAME_RATE
            place += speed / FRAME_RATE
            self.moves[channel][frame] += (place - pull) * ease((self.length - self.times[frame]) / SETTLING_TIME)


def key_frames(curves, tolerance):
    """The frames to keep so that straight lines between them stay within tolerance of all the curves."""

    def between(first, last):
        def error(frame):
            share = (frame - first) / (last - first)
            return max(abs(curve[first] + share * (curve[last] - curve[first]) - curve[frame]) for curve in curves)

        worst = max(range(first, last), key=error)
        return between(first, worst) + between(worst, last) if error(worst) > tolerance else [last]

    if all(min(curve) == max(curve) for curve in curves):
        return [0]
    return [0] + between(0, len(curves[0]) - 1)
