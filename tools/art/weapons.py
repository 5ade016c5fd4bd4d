"""The weapon table of the game (kWeaponRows in src/data/WeaponCode.h), as the build exports it to
<build>/art/weapons.json: each weapon's code, key, pictures and figures. The art tools and
tools/soak read the weapons from here instead of listing them again.
"""

import exported_table

# Set by the tool that draws (its --weapons argument), else taken from the environment
# (BRINEHOOK_WEAPONS).
PATH = None


def load(path=None):
    return exported_table.load(path or PATH, "BRINEHOOK_WEAPONS", "the weapon table", "--weapons",
                               "weapons_json", "weapons")


def by_key(path=None):
    """{key: row} in code order."""
    return {row["key"]: row for row in load(path)}


def check_drawings(drawings, where, path=None):
    """Stops with a clear message unless every weapon of the table has a drawing and every
    drawing a weapon."""
    keys = set(by_key(path))
    missing, extra = keys - set(drawings), set(drawings) - keys
    if missing:
        raise SystemExit("%s: no drawing for the weapon(s) %s of the weapon table" % (
            where, ", ".join(sorted(missing))))
    if extra:
        raise SystemExit("%s: drawings for %s, which the weapon table does not hold" % (
            where, ", ".join(sorted(extra))))
