"""The crocodile that waits in the water and leaps: "Bite" while waiting, "Jump" at take-off
(it stretches upwards, tail down), "Land" when it falls (it curls, jaws wide)."""

from _rigkit import Creature, guide_size
from _shapes import croc, croc_bite


def rig():
    c = Creature("CrocSkeleton", "Croc", guide_size("croc"))
    croc(c, "#63b545", "#e9e39a")
    croc_bite(c.anim("Bite", 0.7, times=-1))
    jump = c.anim("Jump", 0.4)
    jump.rot("body", (0, 0, "quadOut"), (0.15, -8, "sineInOut"), (0.4, -4))
    jump.scale("body", (0, 1, 1, "quadOut"), (0.15, 1.06, 0.94, "sineInOut"), (0.4, 1, 1))
    jump.rot("tail", (0, 0, "quadOut"), (0.2, 28, "sineInOut"), (0.4, 18))
    jump.rot("legF", (0, 0, "quadOut"), (0.2, 40), (0.4, 30))
    jump.rot("legB", (0, 0, "quadOut"), (0.2, 40), (0.4, 30))
    jump.rot("head", (0, 0, "quadOut"), (0.2, 10, "backOut"), (0.4, 12))
    jump.rot("jaw", (0, 0, "quadOut"), (0.2, -18, "backOut"), (0.4, -16))
    land = c.anim("Land", 0.45)
    land.rot("body", (0, -4, "sineInOut"), (0.45, 6))
    land.rot("tail", (0, 18, "sineInOut"), (0.45, -20))
    land.rot("legF", (0, 30, "quadOut"), (0.45, -20))
    land.rot("legB", (0, 30, "quadOut"), (0.45, -20))
    land.rot("head", (0, 12, "quadOut"), (0.25, 18, "backIn"), (0.45, 0))
    land.rot("jaw", (0, -16, "quadOut"), (0.25, -26, "backIn"), (0.45, 0))
    return c.rig()
