#!/usr/bin/env python3
"""Plays every built voice line to a speech recogniser (pocketsphinx), and prints those that it misheard."""

import argparse
import difflib
import re
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT / "tools" / "resources"))

import voice
from jobs import run

MODEL = Path("/usr/share/pocketsphinx/model/en-us")


def words(line):
    """Laughs and sighs, which are in brackets, are not words."""
    return re.findall(r"[a-z']+", re.sub(r"\[.*?\]", "", line.lower()))


def recognise(paths):
    """What the recogniser hears in each file."""
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        for index, path in enumerate(paths):
            raw = ("-r", 16000, "-b", 16, "-e", "signed", folder / f"{index}.raw")
            run("lame", "--quiet", "--decode", path, folder / "line.wav")
            run("sox", "-R", folder / "line.wav", *raw, "pad", 0.2, 0.2)
        (folder / "list").write_text("".join(f"{index}\n" for index in range(len(paths))))
        model = ("-hmm", MODEL / "en-us", "-lm", MODEL / "en-us.lm.bin")
        model += ("-dict", MODEL / "cmudict-en-us.dict")
        sounds = ("-adcin", "yes", "-cepdir", folder, "-cepext", ".raw", "-ctl", folder / "list")
        run("pocketsphinx_batch", *model, *sounds, "-hyp", folder / "heard")
        return [line.rpartition("(")[0].split() for line in (folder / "heard").read_text().splitlines()]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("resources", nargs="?", type=Path, default=ROOT / "build" / "resources")
    resources = parser.parse_args().resources
    lines = {row["file"]: words(row["line"]) for _, row in voice.rows(ROOT / "assets") if words(row["line"])}
    understood = 0
    for said, heard in zip(lines.values(), recognise([resources / name for name in lines]), strict=True):
        matches = difflib.SequenceMatcher(None, said, heard).get_matching_blocks()
        matched = sum(match.size for match in matches)
        understood += matched
        if matched < len(said):
            print(f"said:  {' '.join(said)}\nheard: {' '.join(heard)}\n")
    total = sum(map(len, lines.values()))
    print(f"{understood} of {total} words understood ({understood / total:.0%}) in {len(lines)} lines")


if __name__ == "__main__":
    main()
