#!/usr/bin/env python3
"""Turns the picture sources in art/pictures/ into the PNGs the game loads.

Each module art/pictures/<group>.py has a function pictures() that returns a list of
(asset path, drawing function) pairs; a drawing function returns SVG text. This tool

  --list                     prints "group|picture|asset path" for every picture,
                             "group|depends|source path" for extra inputs and
                             "group|needs|enemy-kinds" for groups drawn from the enemy table
                             (read by CMake)
  --group G --assets DIR     writes the SVGs of group G under --work and renders them
                             with rsvg-convert into DIR; only SVGs whose text changed
                             (or whose PNG is missing) are rendered again. --enemy-kinds FILE
                             is the enemy table the build exported.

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


def render_one(svg_path, png_path, env):
    os.makedirs(os.path.dirname(png_path), exist_ok=True)
    tmp = png_path + ".tmp"
    result = subprocess.run(["rsvg-convert", "--format=png", "--output", tmp, svg_path],
                            env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if result.returncode != 0:
        return "%s: rsvg-convert failed: %s" % (svg_path, result.stderr.strip())
    os.replace(tmp, png_path)
    return None


def build_group(name, assets, work, jobs):
    module = load_group(name)
    env = dict(os.environ)
    env["FONTCONFIG_FILE"] = font_config(work, assets)
    todo = []
    outputs = []
    for asset_path, draw in module.pictures():
        svg = draw()
        svg_path = os.path.join(work, name, asset_path[:-4] + ".svg")
        png_path = os.path.join(assets, asset_path)
        outputs.append(png_path)
        os.makedirs(os.path.dirname(svg_path), exist_ok=True)
        unchanged = os.path.exists(svg_path) and open(svg_path).read() == svg
        if not unchanged:
            with open(svg_path, "w") as out:
                out.write(svg)
        if not unchanged or not os.path.exists(png_path):
            todo.append((svg_path, png_path))
    problems = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for problem in pool.map(lambda job: render_one(job[0], job[1], env), todo):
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
    args = parser.parse_args()
    enemy_kinds.PATH = args.enemy_kinds
    if args.list:
        for name in group_names():
            module = load_group(name)
            extra = getattr(module, "DEPENDS", [])
            for dep in extra:
                print("%s|depends|%s" % (name, dep))
            if getattr(module, "NEEDS_ENEMY_KINDS", False):
                print("%s|needs|enemy-kinds" % name)
            for asset_path, _ in module.pictures():
                print("%s|picture|%s" % (name, asset_path))
        return 0
    if not (args.group and args.assets and args.work):
        parser.error("--group, --assets and --work are needed")
    return build_group(args.group, os.path.abspath(args.assets), os.path.abspath(args.work), args.jobs)


if __name__ == "__main__":
    sys.exit(main())
