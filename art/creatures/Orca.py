"""The orca that waits and leaps like the crocodile: a slow, heavy bite."""

from _rigkit import Creature, guide_size
from _shapes import teeth
from brinehook_style import INK, blob, circle, ellipse, f, poly

DARK = "#23232e"
LIGHT = "#555566"
WHITE = "#f4fbff"


def rig():
    c = Creature("Orca", "Orca", guide_size("Orca"))
    w, h = c.w, c.h
    c.bone("body", "root", (w * 0.46, h * 0.54))
    c.piece("dorsal", "body", (w * 0.58, h * 0.34), (w * 0.5, h * 0.02, w * 0.66, h * 0.37),
            lambda cv: cv.toon(poly([(w * 0.5, h * 0.34), (w * 0.56, h * 0.02), (w * 0.66, h * 0.36)]), DARK,
                               depth=8, light_color=LIGHT))
    c.piece("tail", "body", (w * 0.84, h * 0.52), (w * 0.83, h * 0.2, w * 0.995, h * 0.82),
            lambda cv: cv.toon(blob([(w * 0.84, h * 0.46), (w * 0.98, h * 0.22), (w * 0.94, h * 0.52),
                                     (w * 0.99, h * 0.8), (w * 0.84, h * 0.6)], tension=0.7), DARK, depth=8,
                               light_color=LIGHT))

    def body(cv):
        cv.toon(blob([(w * 0.04, h * 0.52), (w * 0.14, h * 0.3), (w * 0.46, h * 0.26), (w * 0.78, h * 0.38),
                      (w * 0.88, h * 0.54), (w * 0.7, h * 0.76), (w * 0.34, h * 0.82), (w * 0.1, h * 0.72)],
                     tension=0.8), DARK, depth=18, light_color=LIGHT)
        cv.flat(blob([(w * 0.2, h * 0.66), (w * 0.3, h * 0.66), (w * 0.6, h * 0.62), (w * 0.5, h * 0.78),
                      (w * 0.22, h * 0.76)], tension=0.8), WHITE, outline=4)
        cv.flat(ellipse(w * 0.27, h * 0.42, 26, 12), WHITE, outline=4)
        cv.fill(circle(w * 0.22, h * 0.44, 6), INK)
        cv.flat("M%s %s Q%s %s %s %s Q%s %s %s %sZ" % (f(w * 0.04), f(h * 0.56), f(w * 0.12), f(h * 0.62),
                                                     f(w * 0.24), f(h * 0.6), f(w * 0.14), f(h * 0.58),
                                                     f(w * 0.04), f(h * 0.56)), "#b3323f", outline=4)
        teeth(cv, w * 0.06, w * 0.2, h * 0.565, size=8)
    c.piece("torso", None, None, (w * 0.03, h * 0.25, w * 0.89, h * 0.83), body, bone="body")

    def jaw(cv):
        cv.toon(blob([(w * 0.05, h * 0.6), (w * 0.14, h * 0.62), (w * 0.26, h * 0.62), (w * 0.22, h * 0.74),
                      (w * 0.1, h * 0.72)], tension=0.7), DARK, depth=5, light_color=LIGHT, outline=5)
        cv.flat(blob([(w * 0.08, h * 0.66), (w * 0.2, h * 0.66), (w * 0.2, h * 0.72), (w * 0.1, h * 0.72)]), WHITE,
                outline=3)
        teeth(cv, w * 0.07, w * 0.2, h * 0.615, down=False, size=7)
    c.piece("jaw", "body", (w * 0.25, h * 0.62), (w * 0.04, h * 0.58, w * 0.27, h * 0.75), jaw)
    c.piece("flipper", "body", (w * 0.4, h * 0.68), (w * 0.31, h * 0.65, w * 0.47, h * 0.93),
            lambda cv: cv.toon(blob([(w * 0.36, h * 0.66), (w * 0.46, h * 0.7), (w * 0.42, h * 0.92),
                                     (w * 0.32, h * 0.84)]), DARK, depth=5, light_color=LIGHT))

    bite = c.anim("Bite", 0.9, times=-1)
    bite.rot("jaw", (0, 0, "sineOut"), (0.6, -18, "backIn"), (0.9, 0))
    bite.rot("body", (0, 0, "sineInOut"), (0.6, 3, "quadIn"), (0.75, -2, "sineInOut"), (0.9, 0))
    bite.swing("tail", 10, period=0.45)
    bite.swing("flipper", 12)
    bite.swing("dorsal", 3)
    return c.rig()
