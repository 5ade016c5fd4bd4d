#!/usr/bin/env python3
"""Prints the size of every built picture as a Markdown table (for art/README.md). The creature
guides are left out: their sizes are the enemy table's (src/objects/enemies/EnemyKinds.cpp)."""

import argparse
import os
import re
import struct
import sys


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--assets", required=True)
    args = parser.parse_args()
    rows = []
    for root, _, files in os.walk(os.path.join(args.assets, "images")):
        for name in files:
            if name.endswith(".png"):
                path = os.path.join(root, name)
                with open(path, "rb") as f:
                    w, h = struct.unpack(">II", f.read(24)[16:24])
                rel = os.path.relpath(path, args.assets)
                if not rel.startswith("images/EnemySpriteGuides/"):
                    rows.append((rel, w, h))
    rows.sort()
    # numbered pictures of one size are shown as one family line
    families = {}
    for rel, w, h in rows:
        families.setdefault(re.sub(r"\d+", "%d", rel), []).append((rel, w, h))
    print("| picture | width x height |")
    print("|---|---|")
    for pattern in sorted(families):
        members = families[pattern]
        if len(members) > 1 and len({(w, h) for _, w, h in members}) == 1:
            print("| %s (%d) | %d x %d |" % (pattern, len(members), members[0][1], members[0][2]))
        else:
            for rel, w, h in members:
                print("| %s | %d x %d |" % (rel, w, h))
    return 0


if __name__ == "__main__":
    sys.exit(main())
