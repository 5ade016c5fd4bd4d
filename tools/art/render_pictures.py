#!/usr/bin/env python3
"""Turns the picture sources in art/pictures/ into the PNGs the game loads.

Each module art/pictures/<group>.py has a function pictures() that returns a list of
(asset path, drawing function) pairs; a drawing function returns SVG text. This tool

  --list                     prints "group|picture|asset path" for every picture,
                             "group|depends|source path" for extra inputs and
                             "group|needs|enemy-kinds" for groups drawn from the enemy table
                             and "group|needs|weapons" for groups drawn from the weapon table
                             and "group|needs|languages" for groups that draw words of the
                             game's texts
                             (read by CMake)
  --group G --assets DIR     writes the SVGs of group G under --work and renders them
                             with rsvg-convert into DIR; only SVGs whose text changed
                             (or whose PNG is missing) are rendered again. --enemy-kinds FILE
                             is the enemy table the build exported, --weapons FILE the
                             weapon table, --languages FILE the language list.
  --scales 0.5,1,2           the picture sets to write (default 1): the full set at 1 into
                             DIR/images/..., another set at its scale into DIR/images@0.5x/...
                             (see set_path), all from the same SVG.

Rendering runs several rsvg-convert processes at once.
"""

import argparse
import concurrent.futures
import importlib
import os
import subprocess
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE_DIR = os.path.abspath(os.path.join(HERE, "..", ".."))
PICTURE_SOURCES = os.path.join(SOURCE_DIR, "art", "pictures")
sys.path.insert(0, HERE)
sys.path.insert(0, PICTURE_SOURCES)

import enemy_kinds  # noqa: E402  (found through the path above)
import game_texts  # noqa: E402
import weapons  # noqa: E402


def group_names():
    names = []
    for name in sorted(os.listdir(PICTURE_SOURCES)):
        if name.endswith(".py") and not name.startswith("_"):
            names.append(name[:-3])
    return names


def load_group(name):
    return importlib.import_module(name)


def font_config(work, assets):
    """A fontconfig file that adds the game's own font folder, so SVG text finds Pirata One."""
    os.makedirs(work, exist_ok=True)
    path = os.path.join(work, "fonts.conf")
    text = ('<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n<fontconfig>\n'
            '  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>\n'
            '  <dir>%s</dir>\n  <cachedir>%s</cachedir>\n</fontconfig>\n' % (
                os.path.join(assets, "fonts"), os.path.join(work, "fontcache")))
    if not os.path.exists(path) or open(path).read() != text:
        with open(path, "w") as out:
            out.write(text)
    return path


def scale_suffix(scale):
    """The folder suffix of a picture set: "" for the full set, "@0.5x", "@2x"."""
    return "" if scale == 1 else "@%gx" % scale


def set_path(asset_path, scale):
    """Where the picture of a set goes: images/boat.png at 2 is images@2x/boat.png."""
    folder, rest = asset_path.split("/", 1)
    return "%s%s/%s" % (folder, scale_suffix(scale), rest)


def parse_scales(text):
    scales = sorted({float(part) for part in text.split(",") if part.strip()})
    if not scales or any(scale <= 0 for scale in scales):
        raise SystemExit("render_pictures: --scales wants positive numbers, not %r" % text)
    return [int(scale) if scale == int(scale) else scale for scale in scales]


def render_one(svg_path, png_path, env, scale=1):
    os.makedirs(os.path.dirname(png_path), exist_ok=True)
    tmp = png_path + ".tmp"
    zoom = [] if scale == 1 else ["--zoom=%g" % scale]
    result = subprocess.run(["rsvg-convert", "--format=png"] + zoom + ["--output", tmp, svg_path],
                            env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if result.returncode != 0:
        return "%s: rsvg-convert failed: %s" % (svg_path, result.stderr.strip())
    os.replace(tmp, png_path)
    return None


def build_group(name, assets, work, jobs, scales=(1,)):
    module = load_group(name)
    env = dict(os.environ)
    env["FONTCONFIG_FILE"] = font_config(work, assets)
    todo = []
    outputs = []
    for asset_path, draw in module.pictures():
        svg = draw()
        svg_path = os.path.join(work, name, asset_path[:-4] + ".svg")
        os.makedirs(os.path.dirname(svg_path), exist_ok=True)
        unchanged = os.path.exists(svg_path) and open(svg_path).read() == svg
        if not unchanged:
            with open(svg_path, "w") as out:
                out.write(svg)
        for scale in scales:
            png_path = os.path.join(assets, set_path(asset_path, scale))
            outputs.append(png_path)
            if not unchanged or not os.path.exists(png_path):
                todo.append((svg_path, png_path, scale))
    problems = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for problem in pool.map(lambda job: render_one(job[0], job[1], env, job[2]), todo):
            if problem:
                problems.append(problem)
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        return 1
    # Outputs that did not need rendering are touched so that the build sees them as fresh.
    for png in outputs:
        os.utime(png, None)
    print("pictures %s: %d rendered, %d up to date" % (name, len(todo), len(outputs) - len(todo)))
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--list", action="store_true")
    parser.add_argument("--group")
    parser.add_argument("--assets")
    parser.add_argument("--work")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    parser.add_argument("--enemy-kinds")
    parser.add_argument("--weapons")
    parser.add_argument("--languages")
    parser.add_argument("--scales", default="1")
    args = parser.parse_args()
    enemy_kinds.PATH = args.enemy_kinds
    weapons.PATH = args.weapons
    game_texts.PATH = args.languages
    if args.list:
        for name in group_names():
            module = load_group(name)
            extra = getattr(module, "DEPENDS", [])
            for dep in extra:
                print("%s|depends|%s" % (name, dep))
            if getattr(module, "NEEDS_ENEMY_KINDS", False):
                print("%s|needs|enemy-kinds" % name)
            if getattr(module, "NEEDS_WEAPONS", False):
                print("%s|needs|weapons" % name)
            if getattr(module, "NEEDS_LANGUAGES", False):
                print("%s|needs|languages" % name)
            for asset_path, _ in module.pictures():
                print("%s|picture|%s" % (name, asset_path))
        return 0
    if not (args.group and args.assets and args.work):
        parser.error("--group, --assets and --work are needed")
    return build_group(args.group, os.path.abspath(args.assets), os.path.abspath(args.work), args.jobs,
                       parse_scales(args.scales))


if __name__ == "__main__":
    sys.exit(main())
