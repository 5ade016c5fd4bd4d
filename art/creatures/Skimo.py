"""The javelin thrower on the ice: he stands on a floe at the bottom of his box (the game stands
him on his place there); "idle" breathes; "throw" winds the arm back, whips it forward and lets
the javelin go 0.6 s in (when the game launches its own javelin)."""

from _rigkit import Creature, guide_size
from brinehook_style import UI, blob, circle, eye, f, poly, rrect

FUR = "#f4ecd8"
COAT = "#7d9ccf"
ICE = "#e6f4ff"
ICE_SHADE = "#8fb3d8"


def rig():
    c = Creature("Skimo", "Skimo", guide_size("Skimo"))
    w, h = c.w, c.h

    def floe(cv):
        cv.toon(blob([(w * 0.03, h * 0.94), (w * 0.3, h * 0.91), (w * 0.75, h * 0.92), (w * 0.97, h * 0.95),
                      (w * 0.9, h * 0.995), (w * 0.1, h * 0.995)], tension=0.7), ICE, depth=8,
                shade_color=ICE_SHADE)
    c.piece("floe", "root", (w * 0.5, h * 0.95), (w * 0.0, h * 0.9, w * 1.0, h * 1.0), floe)

    c.bone("body", "root", (w * 0.5, h * 0.92))

    def coat(cv):
        cv.toon(blob([(w * 0.2, h * 0.93), (w * 0.18, h * 0.5), (w * 0.5, h * 0.36), (w * 0.82, h * 0.5),
                      (w * 0.8, h * 0.93)], tension=0.7), COAT, depth=14)
        cv.toon(rrect(w * 0.16, h * 0.8, w * 0.68, h * 0.1, 10), FUR, depth=4, outline=4)
        cv.toon(rrect(w * 0.3, h * 0.9, w * 0.16, h * 0.04, 6), UI["boot"], depth=3, outline=4)
        cv.toon(rrect(w * 0.54, h * 0.9, w * 0.16, h * 0.04, 6), UI["boot"], depth=3, outline=4)
    c.piece("coat", None, None, (w * 0.15, h * 0.35, w * 0.85, h * 0.945), coat, bone="body")

    c.bone("head", "body", (w * 0.5, h * 0.42))

    def head(cv):
        cv.toon(circle(w * 0.5, h * 0.3, 62), FUR, depth=12)
        cv.toon(circle(w * 0.48, h * 0.31, 40), UI["skin"], depth=6, shade_color=UI["skin_dark"])
        eye(cv, w * 0.38, h * 0.29, 9, look=(-0.6, 0))
        eye(cv, w * 0.56, h * 0.29, 9, look=(-0.6, 0))
        cv.fill(circle(w * 0.36, h * 0.36, 7), "#ff9aa8")
        cv.line("M%s %s q10 8 20 0" % (f(w * 0.4), f(h * 0.38)), "#2b1a12", 4)
    c.piece("head", None, None, (w * 0.5 - 63, h * 0.3 - 63, w * 0.5 + 63, h * 0.3 + 63), head, bone="head")

    # The throwing arm: shoulder on the left of the coat, the javelin in its hand.
    c.bone("arm", "body", (w * 0.3, h * 0.55))

    def javelin(cv):
        cv.line("M%s %s L%s %s" % (f(w * 0.02), f(h * 0.28), f(w * 0.22), f(h * 0.74)), UI["wood_dark"], 9)
        cv.line("M%s %s L%s %s" % (f(w * 0.02), f(h * 0.28), f(w * 0.22), f(h * 0.74)), UI["wood_light"], 4)
        cv.flat(poly([(w * 0.0, h * 0.22), (w * 0.06, h * 0.3), (w * 0.01, h * 0.32)]), UI["steel"], outline=3)
    c.piece("javelin", None, None, (w * 0.0, h * 0.21, w * 0.23, h * 0.75), javelin, bone="arm")

    def arm(cv):
        cv.toon(rrect(w * 0.02, h * 0.5, w * 0.3, 24, 10), COAT, depth=5)
        cv.toon(circle(w * 0.06, h * 0.55, 14), UI["skin"], depth=3, shade_color=UI["skin_dark"], outline=4)
    c.piece("sleeve", None, None, (w * 0.01, h * 0.49, w * 0.33, h * 0.61), arm, bone="arm")

    idle = c.anim("idle", 1.2, times=-1)
    idle.scale("body", (0, 1, 1, "sineInOut"), (0.6, 1.02, 0.98, "sineInOut"), (1.2, 1, 1))
    idle.rot("head", (0, 0, "sineInOut"), (0.6, -3, "sineInOut"), (1.2, 0))
    idle.rot("arm", (0, 0, "sineInOut"), (0.6, 4, "sineInOut"), (1.2, 0))

    throw = c.anim("throw", 1.0)
    throw.rot("arm", (0, 0, "sineInOut"), (0.45, 95, "quadIn"), (0.6, -25, "quadOut"), (0.8, -10, "sineInOut"),
              (1.0, 0))
    throw.rot("body", (0, 0, "sineInOut"), (0.45, 6, "quadIn"), (0.6, -6, "sineInOut"), (1.0, 0))
    throw.rot("head", (0, 0, "sineInOut"), (0.45, 5, "quadIn"), (0.6, -6, "sineInOut"), (1.0, 0))
    throw.show("javelin", (0, "javelin"), (0.6, ""))
    return c.rig()
