"""The bone piranha of the night islands and of the plant's throws."""

from _rigkit import Creature, guide_size
from _shapes import fish, fish_bite


def rig():
    c = Creature("PiranhaBones", "PiranhaBones", guide_size("PiranhaBones"))
    fish(c, "#e9e4d4", "#bdb6a0", bones=True)
    fish_bite(c.anim("bite", 0.4, times=-1), gape=26)
    return c.rig()
