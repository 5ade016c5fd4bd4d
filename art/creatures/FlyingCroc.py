"""The flying crocodile: wings that beat while the jaws snap."""

from _rigkit import Creature, guide_size
from _shapes import croc, croc_bite
from brinehook_style import blob


def rig():
    c = Creature("FlyingCroc", "FlyingCroc", guide_size("flyingCroc"))
    w, h = c.w, c.h
    # The wings sit behind the body, at the shoulders.
    for name, dx, color in (("wingB", 0.62, "#b9a4e8"), ("wingF", 0.46, "#d9c9ff")):
        pts = [(w * dx, h * 0.42), (w * (dx + 0.1), h * 0.04), (w * (dx + 0.34), h * 0.02),
               (w * (dx + 0.26), h * 0.3), (w * (dx + 0.1), h * 0.46)]
        c.piece(name, "root", (w * (dx + 0.05), h * 0.42), (w * dx, h * 0.01, w * (dx + 0.35), h * 0.47),
                lambda cv, pts=pts, color=color: cv.toon(blob(pts, tension=0.7), color, depth=10))
    croc(c, "#4fae6e", "#e9e39a", top=h * 0.16, height=h * 0.8, spikes=False)
    bite = c.anim("Bite", 0.6, times=-1)
    croc_bite(bite, gape=16)
    for name, phase in (("wingF", 0), ("wingB", 1)):
        bite.rot(name, (0, 0, "sineInOut"), (0.15, -28 if not phase else -20, "sineInOut"), (0.3, 0, "sineInOut"),
                 (0.45, -28 if not phase else -20, "sineInOut"), (0.6, 0))
        bite.scale(name, (0, 1, 1, "sineInOut"), (0.15, 1, 0.75, "sineInOut"), (0.3, 1, 1, "sineInOut"),
                   (0.45, 1, 0.75, "sineInOut"), (0.6, 1, 1))
    bite.bob("body", 0, -6, period=0.3)
    return c.rig()
