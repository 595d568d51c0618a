#!/usr/bin/env python3
"""Turns the text sources under assets/ into the files that the game opens."""

import argparse
import hashlib
import json
import os
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import effects
import fonts
import music
import particles
import pictures
import rigs
import texts
import voice
from contact_sheet import contact_sheet
from jobs import SourceError

KINDS = (music, voice, effects, pictures, particles, rigs, texts, fonts)
TOOLS = Path(__file__).resolve().parent


def all_jobs(assets):
    jobs = {}
    for kind in KINDS:
        for job in kind.jobs(assets):
            if jobs.setdefault(job.name, job) is not job:
                raise SourceError(job.source, f"{job.name} is already made by {jobs[job.name].source}")
    return list(jobs.values())


def fingerprint(job):
    return hashlib.sha256(job.recipe.encode()).hexdigest()


def build(jobs, output, is_complete):
    """Runs the jobs that are out of date. With the complete list, also removes what no job makes."""
    output.mkdir(parents=True, exist_ok=True)
    ledger = output.with_name(output.name + ".json")
    made = json.loads(ledger.read_text()) if ledger.exists() else {}
    stale = [job for job in jobs if made.get(job.name) != fingerprint(job) or not (output / job.name).exists()]
    if is_complete:
        for name in made.keys() - {job.name for job in jobs}:
            (output / name).unlink(missing_ok=True)
            del made[name]

    def make(job):
        made.pop(job.name, None)
        try:
            (output / job.name).write_bytes(job.make())
        except (ArithmeticError, LookupError, OSError, RuntimeError, ValueError) as error:
            raise SourceError(job.source, f"{job.name}: {error}") from error
        made[job.name] = fingerprint(job)

    try:
        with ThreadPoolExecutor(os.cpu_count()) as pool:
            for count, _ in enumerate(pool.map(make, stale), 1):
                if count % 50 == 0:
                    print(f"resources: {count} of {len(stale)}", flush=True)
    finally:
        draft = ledger.with_suffix(".new")
        draft.write_text(json.dumps(made, indent=0, sort_keys=True))
        draft.replace(ledger)
    print(f"resources: {len(stale)} made, {len(jobs) - len(stale)} up to date")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("only", nargs="*", type=Path, help="folders or files under assets/ (default: all)")
    parser.add_argument("--assets", type=Path, default=TOOLS.parents[1] / "assets")
    parser.add_argument("--output", type=Path, default=TOOLS.parents[1] / "build" / "resources")
    parser.add_argument("--contact-sheet", type=Path, metavar="PNG", help="also lay the pictures out here")
    parser.add_argument("--largest", type=int, default=320, help="picture size limit on the contact sheet")
    options = parser.parse_args()
    try:
        jobs = all_jobs(options.assets.resolve())
        if options.only:
            jobs = [job for job in jobs if any(job.source.is_relative_to(p.resolve()) for p in options.only)]
        build(jobs, options.output, is_complete=not options.only)
    except SourceError as error:
        sys.exit(f"error: {error}")
    if options.contact_sheet:
        paths = [options.output / job.name for job in jobs if job.name.endswith(".png")]
        options.contact_sheet.write_bytes(contact_sheet(paths, options.largest))


if __name__ == "__main__":
    main()
