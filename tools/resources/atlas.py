"""Cuts the parts of a rig out of their sheets and packs them on one page."""

import base64
import math
import struct
import zlib
from dataclasses import dataclass

from pictures import SVG, render

DENSITY = 1.25  # pixels to a skeleton unit: the game shows characters enlarged
PAGE_WIDTH = 1024
PADDING = 2
STAGE = (-400, -900, 800, 960)  # left, top, width and height of where a sheet may draw a part
SURVEY_STEP = 2  # sheet units to a pixel when looking for a part's edges
VIEW = 'viewBox="?"'


@dataclass
class Region:
    box: tuple  # left, top, width and height in the sheet
    size: tuple  # in pixels
    png: bytes
    place: tuple = None  # on the page


def _render_box(document, box, size):
    view = 'viewBox="{} {} {} {}" width="{}" height="{}"'.format(*box, *size)
    return render(document.replace(VIEW, view, 1))


def _alpha_rows(png):
    """The alpha channel of an 8-bit RGBA PNG. Its row filters never mix channels, so the rest can be skipped."""
    width, height = struct.unpack(">II", png[16:24])
    packed, at = b"", 8
    while at < len(png):
        length, kind = struct.unpack(">I4s", png[at : at + 8])
        packed += png[at + 8 : at + 8 + length] if kind == b"IDAT" else b""
        at += length + 12
    data, stride, above = zlib.decompress(packed), 1 + 4 * width, bytes(width)
    for start in range(0, height * stride, stride):
        method, row = data[start], bytearray(data[start + 4 : start + stride : 4])
        if method and (any(row) or any(above)):
            left = corner = 0
            for x, up in enumerate(above):
                if method == 4:
                    guess = min(left, up, corner, key=lambda near: abs(left + up - corner - near))
                else:
                    guess = (left, up, (left + up) // 2)[method - 1]
                left = row[x] = (row[x] + guess) % 256
                corner = up
        yield row
        above = row


def _drawn_box(document):
    """The box round all that a part draws, with a clear rim."""
    survey = _render_box(document, STAGE, [side // SURVEY_STEP for side in STAGE[2:]])
    rows = [(y, row) for y, row in enumerate(_alpha_rows(survey)) if any(row)]
    if not rows:
        raise ValueError("a part draws nothing")
    left = min(len(row) - len(row.lstrip(b"\0")) for _, row in rows) - 1
    right = max(len(row.rstrip(b"\0")) for _, row in rows) + 1
    top, bottom = rows[0][0] - 1, rows[-1][0] + 2
    left, top, right, bottom = (SURVEY_STEP * edge for edge in (left, top, right, bottom))
    return STAGE[0] + left, STAGE[1] + top, right - left, bottom - top


def cut(document, scale, box=None):
    """The region of a part, given as a document whose root has the attribute VIEW."""
    box = box or _drawn_box(document)
    size = tuple(math.ceil(side * scale * DENSITY) for side in box[2:])
    return Region(box, size, _render_box(document, box, size))


def pack(page_name, regions):
    """Puts the regions on shelves, tallest first. Returns the atlas text and its page."""
    x, y, height = PADDING, PADDING, 0
    for region in sorted(regions.values(), key=lambda region: -region.size[1]):
        if region.size[0] + 2 * PADDING > PAGE_WIDTH:
            raise ValueError("a part is wider than the atlas page")
        if x + region.size[0] + PADDING > PAGE_WIDTH:
            x, y = PADDING, height
        region.place = x, y
        x, height = x + region.size[0] + PADDING, max(height, y + region.size[1] + PADDING)

    text = f"\n{page_name}\nsize: {PAGE_WIDTH},{height}\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n"
    images = ""
    for name, region in regions.items():
        (x, y), (w, h) = region.place, region.size
        text += f"{name}\n  rotate: false\n  xy: {x}, {y}\n  size: {w}, {h}\n  orig: {w}, {h}\n"
        text += "  offset: 0, 0\n  index: -1\n"
        data = base64.b64encode(region.png).decode()
        images += f'<image x="{x}" y="{y}" width="{w}" height="{h}" href="data:image/png;base64,{data}"/>'
    return text, render(f'<svg xmlns="{SVG}" width="{PAGE_WIDTH}" height="{height}">{images}</svg>')
