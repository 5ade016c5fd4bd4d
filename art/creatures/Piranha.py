"""One of a swarm of four piranhas: a quick snapping bite."""

from _rigkit import Creature, guide_size
from _shapes import fish, fish_bite


def rig():
    c = Creature("Piranha", "Piranha", guide_size("Piranha"))
    fish(c, "#e0553b", "#b03325")
    fish_bite(c.anim("Bite", 0.36, times=-1), gape=24)
    return c.rig()
