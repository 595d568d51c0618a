"""Fonts. Each row of a fonts.tsv copies an installed font under the name that the game asks for."""

import hashlib
from pathlib import Path

from jobs import Job, SourceError
from tables import read_table

INSTALLED = Path("/usr/share/fonts")


def jobs(assets):
    for path in sorted(assets.rglob("fonts.tsv")):
        for row in read_table(path, ("file", "package", "font")):
            font = min(INSTALLED.rglob(row["font"]), default=None)
            if font is None:
                raise SourceError(path, f"{row['font']} is not under {INSTALLED}: install {row['package']}")
            yield Job(row["file"], path, hashlib.sha256(font.read_bytes()).hexdigest(), font.read_bytes)
