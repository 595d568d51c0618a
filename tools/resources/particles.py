"""Particle definitions. Every property list under assets/ is copied, with its picture drawn into it."""

import base64
import functools
import plistlib
import re
from xml.parsers.expat import ExpatError

from jobs import Job, SourceError
from pictures import gallery, render

PICTURE = re.compile(r'<data\s+picture="([\w-]+)"\s*/>')


def _embed(text, documents):
    encoded = {part: base64.b64encode(render(document)).decode() for part, document in documents.items()}
    return PICTURE.sub(lambda match: f"<data>{encoded[match[1]]}</data>", text).encode()


def jobs(assets):
    for path in sorted(assets.rglob("*.plist")):
        try:
            text = path.read_text(encoding="utf-8")
            plistlib.loads(text.encode(), fmt=plistlib.FMT_XML)
        except (ExpatError, ValueError, IndexError) as error:
            raise SourceError(path, f"not a property list: {error}") from error
        documents = {}
        for part in PICTURE.findall(text):
            sheet = gallery(assets).find(path, part)
            documents[part] = gallery(assets).document(sheet, sheet.parts[part])
        recipe = text + "".join(documents.values())
        yield Job(path.name, path, recipe, functools.partial(_embed, text, documents))
