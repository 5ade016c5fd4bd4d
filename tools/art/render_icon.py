#!/usr/bin/env python3
"""Renders the game's desktop icon (art/icon/app_icon.py) into a hicolor icon theme tree:

  render_icon.py --out DIR --name ID [--sizes 16 32 ...]

writes DIR/hicolor/scalable/apps/ID.svg and DIR/hicolor/NxN/apps/ID.png for every size, with
rsvg-convert. A PNG is rendered again only when the SVG's text changed or the PNG is missing.
"""

import argparse
import os
import subprocess
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE_DIR = os.path.abspath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(SOURCE_DIR, "art", "pictures"))
sys.path.insert(0, os.path.join(SOURCE_DIR, "art", "icon"))

import app_icon  # noqa: E402

DEFAULT_SIZES = [16, 24, 32, 48, 64, 128, 256, 512]


def write_if_changed(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if os.path.exists(path) and open(path).read() == text:
        return False
    with open(path, "w") as out:
        out.write(text)
    return True


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", required=True)
    parser.add_argument("--name", required=True)
    parser.add_argument("--sizes", type=int, nargs="+", default=DEFAULT_SIZES)
    args = parser.parse_args()

    theme = os.path.join(os.path.abspath(args.out), "hicolor")
    svg_path = os.path.join(theme, "scalable", "apps", args.name + ".svg")
    changed = write_if_changed(svg_path, app_icon.icon())
    for size in args.sizes:
        png = os.path.join(theme, "%dx%d" % (size, size), "apps", args.name + ".png")
        if not changed and os.path.exists(png):
            os.utime(png, None)
            continue
        os.makedirs(os.path.dirname(png), exist_ok=True)
        tmp = png + ".tmp"
        result = subprocess.run(["rsvg-convert", "--format=png", "--width=%d" % size, "--height=%d" % size,
                                 "--output", tmp, svg_path], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                text=True)
        if result.returncode != 0:
            print("%s: rsvg-convert failed: %s" % (svg_path, result.stderr.strip()), file=sys.stderr)
            return 1
        os.replace(tmp, png)
    os.utime(svg_path, None)
    return 0


if __name__ == "__main__":
    sys.exit(main())
