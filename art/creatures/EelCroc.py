"""The electric eel-crocodile: a body that ripples, jaws that snap, sparks that crackle."""

from _rigkit import Creature, guide_size
from _shapes import teeth
from brinehook_style import blob, eye, f

SKIN = "#3f8fb0"
SPARK = "#ffe94a"


def rig():
    c = Creature("EelCroc", "EelCroc", guide_size("eelCroc"))
    w, h = c.w, c.h
    c.bone("body", "root", (w * 0.45, h * 0.5))

    def back(cv):
        cv.toon(blob([(w * 0.48, h * 0.42), (w * 0.7, h * 0.22), (w * 0.98, h * 0.3), (w * 0.92, h * 0.46),
                      (w * 0.7, h * 0.46), (w * 0.52, h * 0.62)], tension=0.8), SKIN, depth=12)
        for k in (3, 4):
            x = w * (0.3 + 0.13 * k)
            cv.line("M%s %s l14 14 l-8 8" % (f(x), f(h * 0.26 + (k % 2) * 10)), SPARK, 7)
    c.piece("tail", "body", (w * 0.52, h * 0.46), (w * 0.46, h * 0.2, w * 0.99, h * 0.64), back)

    def front(cv):
        cv.toon(blob([(w * 0.2, h * 0.3), (w * 0.45, h * 0.36), (w * 0.58, h * 0.4), (w * 0.54, h * 0.6),
                      (w * 0.45, h * 0.7), (w * 0.2, h * 0.7)], tension=0.8), SKIN, depth=12)
        for k in (0, 1, 2):
            x = w * (0.3 + 0.13 * k)
            cv.line("M%s %s l14 14 l-8 8" % (f(x), f(h * 0.36 + (k % 2) * 10)), SPARK, 7)
    c.piece("torso", None, None, (w * 0.19, h * 0.28, w * 0.59, h * 0.72), front, bone="body")
    c.bone("head", "body", (w * 0.26, h * 0.46))

    def jaw(cv):
        cv.toon(blob([(w * 0.03, h * 0.5), (w * 0.16, h * 0.5), (w * 0.3, h * 0.52), (w * 0.28, h * 0.7),
                      (w * 0.06, h * 0.66)], tension=0.7), SKIN, depth=6)
        teeth(cv, w * 0.05, w * 0.2, h * 0.52, down=False, size=7)
    c.piece("jaw", "head", (w * 0.28, h * 0.56), (w * 0.02, h * 0.44, w * 0.31, h * 0.71), jaw)

    def skull(cv):
        cv.toon(blob([(w * 0.02, h * 0.44), (w * 0.12, h * 0.22), (w * 0.3, h * 0.24), (w * 0.32, h * 0.5),
                      (w * 0.04, h * 0.5)], tension=0.7), SKIN, depth=8)
        teeth(cv, w * 0.04, w * 0.2, h * 0.47, size=8)
        eye(cv, w * 0.18, h * 0.34, 12, look=(-0.7, 0))
    c.piece("snout", None, None, (w * 0.01, h * 0.2, w * 0.33, h * 0.54), skull, bone="head")

    sparks = [("sparkA", w * 0.1, h * 0.08), ("sparkB", w * 0.5, h * 0.1), ("sparkC", w * 0.8, h * 0.78)]
    for name, x, y in sparks:
        c.piece(name, "body", (x + 6, y + 16), (x - 4, y, x + 14, y + 32),
                lambda cv, x=x, y=y: cv.line("M%s %s l10 14 l-8 4 l10 14" % (f(x), f(y)), SPARK, 5))

    bite = c.anim("Bite", 0.6, times=-1)
    bite.rot("head", (0, 0, "sineOut"), (0.4, 10, "backIn"), (0.6, 0))
    bite.rot("jaw", (0, 0, "sineOut"), (0.4, -22, "backIn"), (0.6, 0))
    bite.swing("tail", 10, period=0.6)
    bite.rot("body", (0, -3, "sineInOut"), (0.3, 3, "sineInOut"), (0.6, -3))
    for i, (name, _, _) in enumerate(sparks):
        t = 0.1 * i
        bite.fade(name, (0, 255 if i % 2 else 0, "step"), (t + 0.1, 255 if i % 2 == 0 else 0, "step"),
                  (t + 0.25, 255 if i % 2 else 0, "step"), (0.6, 255 if i % 2 else 0))
        bite.scale(name, (0, 1, 1, "quadOut"), (0.3, 1.3, 1.3, "quadIn"), (0.6, 1, 1))
    return c.rig()
