"""The house style. A shape or group with class="form" is given its outline, shade and highlight here, so
that every picture is lit and inked alike. assets/README.md describes it from the artist's side."""

import copy
import itertools
from xml.etree.ElementTree import Element, SubElement

DEFAULT_DEPTH = 8
DEFAULT_LINE = 4
EVERYWHERE = {"x": "-3000", "y": "-3000", "width": "6000", "height": "6000"}
OUTER_ATTRIBUTES = ("id", "transform", "opacity", "clip-path", "mask", "filter")


def classes(element):
    return element.get("class", "").split()


def dress_forms(root):
    """Replaces every form below root by plain SVG."""
    serial = itertools.count()

    def visit(parent):
        for index, child in enumerate(parent):
            visit(child)
            if "form" in classes(child):
                parent[index] = _dress(child, f"form-{next(serial)}")

    visit(root)


def _silhouette(body, colour, grow=0.0, shift=(0, 0)):
    """The body in one flat colour. A stroked path, such as a tube or a limb, counts with its thickness."""

    def paint(element, filled, stroked, width):
        filled = element.get("fill", "" if filled else "none") != "none"
        stroked = element.get("stroke", "" if stroked else "none") != "none"
        width = float(element.get("stroke-width", width))
        thickness = (width if stroked else 0) + 2 * grow
        element.attrib.pop("id", None)
        element.set("fill", colour if filled else "none")
        element.set("stroke", colour if thickness else "none")
        element.set("stroke-width", f"{thickness:g}")
        for child in element:
            paint(child, filled, stroked, width)

    flat = copy.deepcopy(body)
    paint(flat, True, False, 1)
    moved = Element("g", transform=f"translate({shift[0]:g} {shift[1]:g})")
    moved.append(flat)
    return moved


def _dress(body, name):
    depth = float(body.get("data-depth", DEFAULT_DEPTH))
    line = float(body.get("data-line", DEFAULT_LINE))
    matt = "matt" in classes(body)
    body.attrib.pop("class")
    dressed = Element("g", {key: body.attrib.pop(key) for key in OUTER_ATTRIBUTES if key in body.attrib})
    markings = [child for child in body if "on" in classes(child)]
    for marking in markings:
        body.remove(marking)

    def masked(parent, inside, outside=None):
        """A group that shows only where the body shifted by `inside` is and that by `outside` is not."""
        mask_id = f"{name}-{len(dressed.findall('mask'))}"
        mask = SubElement(dressed, "mask", id=mask_id, maskUnits="userSpaceOnUse", **EVERYWHERE)
        mask.append(_silhouette(body, "#fff", shift=inside))
        if outside:
            mask.append(_silhouette(body, "#000", shift=outside))
        return SubElement(parent, "g", mask=f"url(#{mask_id})")

    if line:
        dressed.append(_silhouette(body, "var(--ink)", grow=line))
    dressed.append(body)
    if markings:
        masked(dressed, (0, 0)).extend(markings)
    if depth:
        shade = masked(dressed, (0, 0), (-0.7 * depth, -depth))
        SubElement(shade, "rect", {"fill": "var(--shade)", "fill-opacity": "0.24", **EVERYWHERE})
    if depth and not matt:
        gap = 0.45 * depth
        clear_of_edges = masked(masked(dressed, (-2 * gap, gap / 2)), (gap / 2, -2 * gap))
        shine = masked(clear_of_edges, (0.8 * gap, gap), (1.7 * gap, 2.1 * gap))
        SubElement(shine, "rect", {"fill": "#fff", "fill-opacity": "0.45", **EVERYWHERE})
    return dressed
