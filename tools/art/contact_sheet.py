#!/usr/bin/env python3
"""Draws every picture under <assets>/images on a grid, each scaled into its cell on a
checkerboard (so transparency shows) with its path and size under it, into one PNG."""

import argparse
import os
import struct
import subprocess
import sys

CELL_W, CELL_H, LABEL = 300, 240, 44
COLUMNS = 10


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", head[16:24])


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--assets", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    assets = os.path.abspath(args.assets)
    out = os.path.abspath(args.out)
    pictures = []
    for root, _, files in os.walk(os.path.join(assets, "images")):
        for name in files:
            if name.endswith(".png"):
                pictures.append(os.path.relpath(os.path.join(root, name), assets))
    pictures.sort()
    rows = (len(pictures) + COLUMNS - 1) // COLUMNS
    width, height = COLUMNS * CELL_W, rows * (CELL_H + LABEL) + 20
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">' % (width, height),
             '<defs><pattern id="chk" width="24" height="24" patternUnits="userSpaceOnUse">'
             '<rect width="24" height="24" fill="#c8c8d0"/><rect width="12" height="12" fill="#e8e8ee"/>'
             '<rect x="12" y="12" width="12" height="12" fill="#e8e8ee"/></pattern></defs>',
             '<rect width="%d" height="%d" fill="#40404a"/>' % (width, height)]
    sheet_dir = os.path.dirname(out)
    for i, rel in enumerate(pictures):
        col, row = i % COLUMNS, i // COLUMNS
        x, y = col * CELL_W, row * (CELL_H + LABEL)
        size = png_size(os.path.join(assets, rel))
        parts.append('<rect x="%d" y="%d" width="%d" height="%d" fill="url(#chk)"/>' % (
            x + 6, y + 6, CELL_W - 12, CELL_H - 12))
        if size:
            w, h = size
            s = min((CELL_W - 20.0) / w, (CELL_H - 20.0) / h, 1.0)
            dw, dh = w * s, h * s
            href = os.path.relpath(os.path.join(assets, rel), sheet_dir)
            parts.append('<image href="%s" x="%.1f" y="%.1f" width="%.1f" height="%.1f"/>' % (
                href, x + (CELL_W - dw) / 2, y + (CELL_H - dh) / 2, dw, dh))
            label = "%d x %d" % (w, h)
        else:
            label = "not a PNG"
        name = rel[len("images/"):]
        parts.append('<text x="%d" y="%d" font-family="DejaVu Sans" font-size="13" fill="#ffffff" '
                     'text-anchor="middle">%s</text>' % (x + CELL_W / 2, y + CELL_H + 14, name))
        parts.append('<text x="%d" y="%d" font-family="DejaVu Sans" font-size="12" fill="#b8b8c8" '
                     'text-anchor="middle">%s</text>' % (x + CELL_W / 2, y + CELL_H + 32, label))
    parts.append("</svg>")
    svg_path = out[:-4] + ".svg"
    with open(svg_path, "w") as f:
        f.write("".join(parts))
    subprocess.run(["rsvg-convert", "--unlimited", "-o", out, svg_path], check=True)
    print("%s: %d pictures" % (out, len(pictures)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
