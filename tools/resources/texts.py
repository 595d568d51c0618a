"""Translations. texts.tsv has a row for each language, in id order, and a column for each key."""

import plistlib

from jobs import copy_job
from tables import read_table


def jobs(assets):
    for path in sorted(assets.rglob("texts.tsv")):
        texts = {}
        for row in read_table(path):
            for key, text in list(row.items())[1:]:
                texts.setdefault(key, []).append(text)
        yield copy_job("MultiLanguage.plist", path, plistlib.dumps(texts).decode())
