#!/usr/bin/env python3
"""Runs clang-tidy over the sources that a build folder compiles, the tests excepted.

Nearly all of clang-tidy's time goes on the standard headers, once for each translation unit. The sources are
therefore checked in batches, each a single unit that includes them, which is many times quicker.
"""

import argparse
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field, replace
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
FOLDERS = ("Classes", "engine", "desktop", "tools")
LARGEST_BATCH = 24


@dataclass
class Batch:
    folder: str
    sources: list = field(default_factory=list)
    names: set = field(default_factory=set)
    flags: set = field(default_factory=set)

    def has_room_for(self, folder, names):
        return folder == self.folder and len(self.sources) < LARGEST_BATCH and not names & self.names


def private_names(text):
    """What a source may define although another does too. Two such sources cannot share a batch."""
    unnamed = "".join(re.findall(r"^namespace \{$(.*?)^\}  // namespace$", text, re.M | re.S))
    names = re.findall(r"^\w.*?(\w+)(?:[({\[;]| [={]| : )", unnamed, re.M)
    return {*names, *re.findall(r"^int (main)\(", text, re.M)}


def batches_of(build):
    commands = json.loads((build / "compile_commands.json").read_text())
    batches = []
    for source, command in sorted({Path(each["file"]).resolve(): each["command"] for each in commands}.items()):
        folder = next((name for name in FOLDERS if source.is_relative_to(ROOT / name)), None)
        if not folder:
            continue
        names = private_names(source.read_text())
        batch = next((each for each in batches if each.has_room_for(folder, names)), None)
        if not batch:
            batches.append(batch := Batch(folder))
        batch.sources.append(source)
        batch.names |= names
        words = shlex.split(command.replace("-isystem ", "-isystem"))
        batch.flags |= {word for word in words if word.startswith(("-D", "-I", "-isystem", "-std="))}
    return batches


def passes(batch):
    with tempfile.NamedTemporaryFile("w", suffix=".cpp") as unit:
        unit.writelines(f'#include "{source}"  // NOLINT(bugprone-suspicious-include)\n' for source in batch.sources)
        unit.flush()
        command = ["clang-tidy", "--quiet", f"--config-file={ROOT / '.clang-tidy'}", unit.name]
        done = subprocess.run([*command, "--", *sorted(batch.flags)], capture_output=True, text=True)
    if "clang-diagnostic-error" in done.stdout and len(batch.sources) > 1:
        # Names clash after all, as when one source hides a name from a header that only another includes.
        halves = batch.sources[::2], batch.sources[1::2]
        return all([passes(replace(batch, sources=half)) for half in halves])
    if done.returncode != 0:
        print(done.stdout or done.stderr, flush=True)
    return done.returncode == 0


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build", type=Path, help="a configured build folder")
    parser.add_argument("-j", "--jobs", type=int, default=os.cpu_count())
    arguments = parser.parse_args()
    batches = batches_of(arguments.build)
    if not batches:
        sys.exit(f"{arguments.build} compiles none of this tree's sources")
    with ThreadPoolExecutor(arguments.jobs) as pool:
        sys.exit(0 if all(list(pool.map(passes, batches))) else 1)


if __name__ == "__main__":
    main()
