"""The baby crocodile of the swarm and of the crocodile boss's throws: small, quick bites."""

from _rigkit import Creature, guide_size
from _shapes import croc, croc_bite


def rig():
    c = Creature("BabyCroc", "BabyCroc", guide_size("smallCroc"))
    croc(c, "#7bd35a", "#e9e39a", spikes=False)
    croc_bite(c.anim("Bite", 0.45, times=-1), gape=18)
    return c.rig()
