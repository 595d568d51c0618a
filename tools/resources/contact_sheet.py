"""Lays out pictures side by side, each over its name, so that they can be judged as a set."""

import base64
import struct
from xml.sax.saxutils import escape

from pictures import SVG, render

WIDTH = 1800
MARGIN = 14
CAPTION = 18


def contact_sheet(paths, largest):
    """A PNG of all the pictures; none is shown larger than `largest` pixels either way."""
    cells, x, y, row_height = [], MARGIN, MARGIN, 0
    for path in paths:
        png = path.read_bytes()
        width, height = struct.unpack(">II", png[16:24])
        caption = f"{path.stem} {width}×{height}"
        scale = min(1, largest / max(width, height))
        cell_width = max(width * scale, 6 * len(caption))
        if x + cell_width > WIDTH:
            x, y, row_height = MARGIN, y + row_height + MARGIN, 0
        box = f'x="{x}" y="{y + CAPTION}" width="{width * scale}" height="{height * scale}"'
        cells.append(
            f'<text x="{x}" y="{y + 12}" font-size="11" font-family="sans-serif">{escape(caption)}</text>'
            f'<rect {box} fill="#b4c6cc"/>'
            f'<image {box} href="data:image/png;base64,{base64.b64encode(png).decode()}"/>'
        )
        x, row_height = x + cell_width + MARGIN, max(row_height, height * scale + CAPTION)
    size = f'width="{WIDTH}" height="{round(y + row_height + MARGIN)}"'
    return render(f'<svg xmlns="{SVG}" {size}><rect {size} fill="#dde5e8"/>{"".join(cells)}</svg>')
