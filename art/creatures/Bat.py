"""The bat of the night islands and of the plant's throws: wings that beat fast."""

from _rigkit import Creature, guide_size
from brinehook_style import blob, circle, poly

FUR = "#4a3275"
WING = "#5b3f8c"


def rig():
    c = Creature("Bat", "Bat", guide_size("Bat"))
    w, h = c.w, c.h
    cx = w / 2

    def wing(side):
        pts = [(cx, h * 0.42), (cx + side * w * 0.2, h * 0.1), (cx + side * w * 0.48, h * 0.2),
               (cx + side * w * 0.4, h * 0.52), (cx + side * w * 0.3, h * 0.44), (cx + side * w * 0.2, h * 0.62)]
        return lambda cv: cv.toon(blob(pts, tension=0.6), WING, depth=6)

    c.bone("torso", "root", (cx, h * 0.5))
    c.piece("wingL", "torso", (cx - 6, h * 0.42), (cx - w * 0.5, h * 0.06, cx + 2, h * 0.66), wing(-1))
    c.piece("wingR", "torso", (cx + 6, h * 0.42), (cx - 2, h * 0.06, cx + w * 0.5, h * 0.66), wing(1))

    def body(cv):
        cv.fill(poly([(w * 0.4, h * 0.32), (w * 0.36, h * 0.12), (w * 0.46, h * 0.28)]), FUR)
        cv.fill(poly([(w * 0.6, h * 0.32), (w * 0.64, h * 0.12), (w * 0.54, h * 0.28)]), FUR)
        cv.toon(circle(cx, h * 0.5, 22), FUR, depth=6)
        cv.fill(circle(w * 0.43, h * 0.46, 5), "#ffe94a")
        cv.fill(circle(w * 0.57, h * 0.46, 5), "#ffe94a")
        cv.fill(poly([(w * 0.44, h * 0.6), (w * 0.47, h * 0.7), (w * 0.5, h * 0.6)]), "#fffdf4")
        cv.fill(poly([(w * 0.52, h * 0.6), (w * 0.55, h * 0.7), (w * 0.58, h * 0.6)]), "#fffdf4")

    c.piece("body", None, None, (cx - 26, h * 0.1, cx + 26, h * 0.5 + 26), body, bone="torso")

    fly = c.anim("fly", 0.32, times=-1)
    fly.rot("wingL", (0, -10, "sineInOut"), (0.16, 40, "sineInOut"), (0.32, -10))
    fly.rot("wingR", (0, 10, "sineInOut"), (0.16, -40, "sineInOut"), (0.32, 10))
    fly.scale("wingL", (0, 1, 1, "sineInOut"), (0.16, 0.8, 1, "sineInOut"), (0.32, 1, 1))
    fly.scale("wingR", (0, 1, 1, "sineInOut"), (0.16, 0.8, 1, "sineInOut"), (0.32, 1, 1))
    fly.bob("torso", 0, 4)
    return c.rig()
