"""Packs SVG parts into one atlas picture: a shelf packing of the parts' pixel boxes, one
composed SVG with every part in its place, rendered once by rsvg-convert.

Part ids are prefixed with the part's name so that two parts may both use id="shine".
"""

import math
import os
import re
import subprocess
import tempfile
import xml.etree.ElementTree as ET

SVG_NS = "http://www.w3.org/2000/svg"
XLINK_NS = "http://www.w3.org/1999/xlink"
ET.register_namespace("", SVG_NS)
ET.register_namespace("xlink", XLINK_NS)

PADDING = 2  # transparent pixels around every part, so that filtering never bleeds


class RigError(Exception):
    pass


def _length(text, what):
    if text is None:
        return None
    m = re.fullmatch(r"\s*([0-9.eE+-]+)\s*(px)?\s*", text)
    if not m:
        raise RigError("%s: the length %r is not in plain units" % (what, text))
    return float(m.group(1))


class Part:
    """One picture of a rig: its SVG, its box in its own units and its pivot."""

    def __init__(self, name, svg_text, pivot, origin):
        self.name = name
        try:
            self.root = ET.fromstring(svg_text)
        except ET.ParseError as e:
            raise RigError("part %s (%s): the SVG does not parse: %s" % (name, origin, e))
        if self.root.tag != "{%s}svg" % SVG_NS:
            raise RigError("part %s (%s): the root element is not an SVG" % (name, origin))
        box = self.root.get("viewBox")
        width = _length(self.root.get("width"), "part " + name)
        height = _length(self.root.get("height"), "part " + name)
        if box:
            values = [float(v) for v in re.split(r"[\s,]+", box.strip())]
            if len(values) != 4 or values[2] <= 0 or values[3] <= 0:
                raise RigError("part %s: the viewBox %r is not usable" % (name, box))
            self.view = values
        elif width and height:
            self.view = [0.0, 0.0, width, height]
        else:
            raise RigError("part %s: the SVG needs a width and height or a viewBox" % name)
        # The part's size in units is its drawn size, or its viewBox when unsized.
        self.width = width if width else self.view[2]
        self.height = height if height else self.view[3]
        self.pivot = pivot
        self.region = None  # (x, y, w, h) in atlas pixels, set by pack()

    def pixel_size(self, pixels_per_unit):
        return (int(math.ceil(self.width * pixels_per_unit - 1e-6)),
                int(math.ceil(self.height * pixels_per_unit - 1e-6)))

    def inner_xml(self):
        """The part's children with ids made unique to the part."""
        prefix = re.sub(r"[^A-Za-z0-9_-]", "_", self.name) + "__"
        ids = {el.get("id") for el in self.root.iter() if el.get("id")}

        def fix(value):
            def url(m):
                return "url(#%s%s)" % (prefix, m.group(1)) if m.group(1) in ids else m.group(0)
            return re.sub(r"url\(\s*#([^)\s]+)\s*\)", url, value)

        for el in self.root.iter():
            for key, value in list(el.attrib.items()):
                if key == "id":
                    el.set(key, prefix + value)
                elif key in ("href", "{%s}href" % XLINK_NS) and value.startswith("#") and value[1:] in ids:
                    el.set(key, "#" + prefix + value[1:])
                elif "url(" in value:
                    el.set(key, fix(value))
            if el.tag == "{%s}style" % SVG_NS and el.text:
                el.text = fix(el.text)
        return "".join(ET.tostring(child, encoding="unicode") for child in self.root)


def pack(parts, pixels_per_unit):
    """Places every part; returns the atlas size. Tall parts first, on shelves of a width
    that keeps the atlas near square and within 4096 pixels."""
    sizes = {p.name: p.pixel_size(pixels_per_unit) for p in parts}
    area = sum((w + PADDING) * (h + PADDING) for w, h in sizes.values())
    widest = max((w for w, _ in sizes.values()), default=1) + 2 * PADDING
    width = max(widest, int(math.ceil(math.sqrt(area * 1.15))))
    if width > 4096:
        raise RigError("the parts do not fit an atlas 4096 pixels wide")
    order = sorted(parts, key=lambda p: (-sizes[p.name][1], -sizes[p.name][0], p.name))
    x, y, shelf = PADDING, PADDING, 0
    for part in order:
        w, h = sizes[part.name]
        if x + w + PADDING > width:
            x, y, shelf = PADDING, y + shelf + PADDING, 0
        part.region = (x, y, w, h)
        x += w + PADDING
        shelf = max(shelf, h)
    height = y + shelf + PADDING
    if height > 4096:
        raise RigError("the parts do not fit an atlas 4096 pixels high")
    return width, max(height, 1)


def compose_svg(parts, width, height, pixels_per_unit):
    out = ['<svg xmlns="%s" xmlns:xlink="%s" width="%d" height="%d" viewBox="0 0 %d %d">'
           % (SVG_NS, XLINK_NS, width, height, width, height)]
    for part in parts:
        x, y, _, _ = part.region
        vx, vy, vw, vh = part.view
        out.append('<svg x="%d" y="%d" width="%.4f" height="%.4f" viewBox="%g %g %g %g" '
                   'preserveAspectRatio="none" overflow="hidden">'
                   % (x, y, part.width * pixels_per_unit, part.height * pixels_per_unit, vx, vy, vw, vh))
        out.append(part.inner_xml())
        out.append("</svg>")
    out.append("</svg>")
    return "\n".join(out)


def render(svg_text, png_path, rsvg="rsvg-convert", scale=1):
    folder = os.path.dirname(os.path.abspath(png_path))
    os.makedirs(folder, exist_ok=True)
    with tempfile.NamedTemporaryFile("w", suffix=".svg", dir=folder, delete=False) as f:
        f.write(svg_text)
        svg_path = f.name
    tmp_png = png_path + ".tmp"
    try:
        zoom = [] if scale == 1 else ["--zoom=%g" % scale]
        result = subprocess.run([rsvg, "-f", "png"] + zoom + ["-o", tmp_png, svg_path],
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        if result.returncode != 0:
            raise RigError("rsvg-convert failed: " + result.stderr.strip())
        os.replace(tmp_png, png_path)
    finally:
        os.unlink(svg_path)
        if os.path.exists(tmp_png):
            os.unlink(tmp_png)
