"""What every kind of resource has in common: a job that turns sources into one file."""

import subprocess
from dataclasses import dataclass
from pathlib import Path
from typing import Callable


class SourceError(Exception):
    """A source under assets/ is broken."""

    def __init__(self, source, reason):
        super().__init__(f"{source}: {reason}")


@dataclass(frozen=True)
class Job:
    name: str  # of the file in the resource folder
    source: Path  # blamed when the job fails
    recipe: str  # all that the result depends on: the job runs again when this text changes
    make: Callable[[], bytes]


def copy_job(name, source, text):
    """A job whose result is already known."""
    return Job(name, source, text, text.encode)


def run(*command, feed=b""):
    """Runs a tool and returns what it printed."""
    done = subprocess.run([str(word) for word in command], input=feed, capture_output=True, check=False)
    if done.returncode != 0:
        raise RuntimeError(f"{command[0]}: {done.stderr.decode(errors='replace').strip()}")
    return done.stdout
