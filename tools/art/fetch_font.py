#!/usr/bin/env python3
"""Puts the game's font at <assets>/fonts/PirataOne-Regular.ttf with its licence beside it.

The font comes from the npm package @expo-google-fonts/pirata-one 0.4.1, installed into a
cache folder of the build. When npm or the package cannot be had, the build says so and
uses a Debian font under the same file name, so the game still has readable text.
"""

import argparse
import json
import os
import shutil
import subprocess
import sys

PACKAGE = "@expo-google-fonts/pirata-one"
VERSION = "0.4.1"
FALLBACKS = [
    ("/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf", "/usr/share/doc/fonts-dejavu-core/copyright"),
    ("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "/usr/share/doc/fonts-dejavu-core/copyright"),
]


def installed_package(npm_dir):
    root = os.path.join(npm_dir, "node_modules", PACKAGE)
    try:
        with open(os.path.join(root, "package.json")) as f:
            if json.load(f).get("version") == VERSION:
                return root
    except (OSError, ValueError):
        pass
    return None


def install(npm_dir):
    root = installed_package(npm_dir)
    if root:
        return root, None
    npm = shutil.which("npm")
    if not npm:
        return None, "npm is not installed"
    os.makedirs(npm_dir, exist_ok=True)
    try:
        result = subprocess.run([npm, "install", "--prefix", npm_dir, "--no-audit", "--no-fund",
                                 "--no-save", "%s@%s" % (PACKAGE, VERSION)],
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, timeout=300)
    except subprocess.TimeoutExpired:
        return None, "npm install timed out"
    if result.returncode != 0:
        lines = result.stdout.strip().splitlines()
        return None, "npm install failed: " + (lines[-1] if lines else "no output")
    root = installed_package(npm_dir)
    return root, None if root else "the package has no usable files"


def copy_if_changed(src, dst):
    if os.path.exists(dst) and open(src, "rb").read() == open(dst, "rb").read():
        os.utime(dst, None)
        return
    tmp = dst + ".tmp"
    shutil.copyfile(src, tmp)
    os.replace(tmp, dst)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--npm-dir", required=True)
    parser.add_argument("--assets", required=True)
    args = parser.parse_args()
    fonts = os.path.join(args.assets, "fonts")
    os.makedirs(fonts, exist_ok=True)
    ttf_out = os.path.join(fonts, "PirataOne-Regular.ttf")
    licence_out = os.path.join(fonts, "PirataOne-Regular.LICENSE.txt")

    root, problem = install(args.npm_dir)
    if root:
        ttf = os.path.join(root, "400Regular", "PirataOne_400Regular.ttf")
        licence = os.path.join(root, "LICENSE_FONT")
        if os.path.exists(ttf) and os.path.exists(licence):
            copy_if_changed(ttf, ttf_out)
            copy_if_changed(licence, licence_out)
            return 0
        problem = "the package lacks the TTF or its licence"
    for ttf, licence in FALLBACKS:
        if os.path.exists(ttf):
            print("font: %s %s could not be had (%s); using %s instead" % (PACKAGE, VERSION, problem, ttf),
                  file=sys.stderr)
            copy_if_changed(ttf, ttf_out)
            if os.path.exists(licence):
                copy_if_changed(licence, licence_out)
            else:
                with open(licence_out, "w") as f:
                    f.write("DejaVu fonts: see https://dejavu-fonts.github.io/License.html\n")
            return 0
    print("font: %s could not be had (%s) and no fallback font is installed "
          "(install fonts-dejavu-core)" % (PACKAGE, problem), file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
