"""Pictures. Every <svg data-file="…"> inside a sheet under assets/ becomes one PNG."""

import copy
import functools
import re
from xml.etree import ElementTree

from forms import dress_forms
from jobs import Job, SourceError, run

SVG = "http://www.w3.org/2000/svg"
REFERENCE = re.compile(r"(?:^|url\()#([\w-]+)")
COLOUR = re.compile(r"var\(--([\w-]+)\)")


class Sheet:
    """One SVG source file: its pictures, and the parts that they share."""

    def __init__(self, path):
        self.path = path
        try:
            self.root = ElementTree.parse(path).getroot()
        except ElementTree.ParseError as error:
            raise SourceError(path, error) from error
        self.parts = {}
        for element in self.root.iter():
            element.tag = element.tag.removeprefix(f"{{{SVG}}}")
            if "id" in element.attrib and self.parts.setdefault(element.get("id"), element) is not element:
                raise SourceError(path, f"the id {element.get('id')} is used twice")


class Gallery:
    """All sheets. A picture may use a part of its own sheet, of its folder, or of any other, in that order."""

    def __init__(self, assets):
        self.palette = dict(re.findall(r"--([\w-]+):\s*(#\w+)", (assets / "palette.css").read_text()))
        self.sheets = [Sheet(path) for path in sorted(assets.rglob("*.svg"))]

    def document(self, sheet, picture):
        """The picture as a self-contained SVG document."""
        root = copy.deepcopy(picture)
        root.tail = None
        for placement in ("x", "y"):
            root.attrib.pop(placement, None)
        root.attrib.update({"xmlns": SVG, "preserveAspectRatio": "none"})
        root.attrib.update({"stroke-linejoin": "round", "stroke-linecap": "round"})
        self._borrow_parts(sheet, root)
        try:
            dress_forms(root)
            return COLOUR.sub(lambda name: self.palette[name[1]], ElementTree.tostring(root, "unicode"))
        except KeyError as error:
            raise SourceError(sheet.path, f"the palette has no colour {error}") from error
        except ValueError as error:
            raise SourceError(sheet.path, error) from error

    def find(self, near, part):
        """The sheet that holds a part, as seen from the source file `near`."""
        holders = [sheet for sheet in self.sheets if part in sheet.parts]
        for reach in (lambda path: path == near, lambda path: path.parent == near.parent, lambda path: True):
            found = [sheet for sheet in holders if reach(sheet.path)]
            if len(found) > 1:
                raise SourceError(near, f"#{part} is both in {found[0].path} and in {found[1].path}")
            if found:
                return found[0]
        raise SourceError(near, f"no sheet has a part #{part}")

    def _borrow_parts(self, sheet, root):
        """Copies in every part that root refers to, under ids that cannot clash between sheets."""
        borrowed = {}

        def borrow(user, part):
            holder = self.find(user.path, part)
            if (holder, part) not in borrowed:
                name = borrowed[holder, part] = f"part-{len(borrowed)}"
                element = copy.deepcopy(holder.parts[part])
                element.tail = None
                relink(holder, element)
                element.set("id", name)
                definitions.append(element)
            return borrowed[holder, part]

        def relink(user, top):
            for element in top.iter():
                element.attrib.pop("id", None)
                for key, value in element.items():
                    if key == "href" or "url(" in value:
                        link = lambda match: match[0].replace(f"#{match[1]}", f"#{borrow(user, match[1])}")
                        element.set(key, REFERENCE.sub(link, value))

        definitions = ElementTree.Element("defs")
        relink(sheet, root)
        root.insert(0, definitions)


@functools.cache
def gallery(assets):
    return Gallery(assets)


def render(document):
    return run("rsvg-convert", feed=document.encode())


def jobs(assets):
    for sheet in gallery(assets).sheets:
        for picture in sheet.root.iterfind(".//svg[@data-file]"):
            document = gallery(assets).document(sheet, picture)
            yield Job(picture.get("data-file"), sheet.path, document, functools.partial(render, document))
