"""The deep-sea monster fish with its lure: a wide, slow bite."""

from _rigkit import Creature, guide_size
from _shapes import fish, fish_bite


def rig():
    c = Creature("MonsterFish", "MonsterFish", guide_size("MonsterFish"))
    fish(c, "#8a52c2", "#5e3190", monster=True)
    fish_bite(c.anim("bite", 0.6, times=-1), gape=22)
    return c.rig()
