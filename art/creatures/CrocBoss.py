"""The crocodile boss: an upright crocodile in a captain's hat who flings baby crocodiles.
"hurt" 0.5 s, "throw" 1 s (the fling comes at once: the baby flies 0.1 s in), "cry" 0.4 s
(played six times), "die" 2 s; "idle" breathes."""

from _rigkit import Creature, guide_size
from _shapes import teeth
from brinehook_style import INK, UI, blob, circle, eye, f, rrect, shade

GREEN = "#4e9a3a"
BELLY = "#e9e39a"
TEAR = "#7fe4ff"


def rig():
    c = Creature("CrocBoss", "CrocBoss", guide_size("CrocBoss"))
    w, h = c.w, c.h
    c.bone("body", "root", (w * 0.54, h * 0.96))

    # The head, drawn like the guide's: a crocodile's front in the band y 0.02h .. 0.52h.
    hw, hh, dx, top = w, h * 0.5, -w * 0.02, h * 0.02
    s = hh / 220.0

    def X(fx):
        return dx + hw * fx

    def Y(fy):
        return top + hh * fy

    def torso(cv):
        cv.toon(blob([(w * 0.22, h * 0.98), (w * 0.2, h * 0.5), (w * 0.5, h * 0.34), (w * 0.86, h * 0.5),
                      (w * 0.86, h * 0.98)], tension=0.7), GREEN, depth=26)
        cv.toon(blob([(w * 0.36, h * 0.98), (w * 0.36, h * 0.58), (w * 0.56, h * 0.52), (w * 0.7, h * 0.62),
                      (w * 0.7, h * 0.98)], tension=0.7), BELLY, depth=10)
        for y in (0.66, 0.76, 0.86):
            cv.line("M%s %s h%s" % (f(w * 0.38), f(h * y), f(w * 0.3)), shade(BELLY), 5)
        # shoulders and chest under the head
        cv.toon(blob([(X(0.3), Y(0.3)), (X(0.52), Y(0.22)), (X(0.74), Y(0.32)), (X(0.8), Y(0.56)), (X(0.66), Y(0.8)),
                      (X(0.42), Y(0.82)), (X(0.26), Y(0.66))], tension=0.85), GREEN, depth=16 * s)
        cv.toon(blob([(X(0.34), Y(0.66)), (X(0.52), Y(0.62)), (X(0.7), Y(0.66)), (X(0.58), Y(0.8)),
                      (X(0.42), Y(0.8))], tension=0.8), BELLY, depth=5 * s, outline=4)
    c.piece("torso", None, None, (w * 0.19, Y(0.2), w * 0.87, h * 0.99), torso, bone="body")

    c.bone("head", "body", (X(0.42), Y(0.5)))

    def mouth(cv):
        cv.toon(rrect(X(0.05), Y(0.44), hw * 0.32, hh * 0.2, 10 * s), "#b3323f", depth=0, outline=0)
    c.piece("mouth", None, None, (X(0.05), Y(0.44), X(0.37), Y(0.64)), mouth, bone="head")

    def jaw(cv):
        cv.toon(blob([(X(0.04), Y(0.56) + 14 * s), (X(0.2), Y(0.54)), (X(0.38), Y(0.56)), (X(0.36), Y(0.7)),
                      (X(0.12), Y(0.68) + 6 * s)], tension=0.7), GREEN, depth=8 * s)
        teeth(cv, X(0.07), X(0.32), Y(0.55) + 8 * s, down=False, size=10 * s)
    c.piece("jaw", "head", (X(0.36), Y(0.58)), (X(0.03), Y(0.5), X(0.39), Y(0.72)), jaw)

    def snout(cv, dead=False):
        cv.toon(blob([(X(0.02), Y(0.4) - 8 * s), (X(0.12), Y(0.3)), (X(0.3), Y(0.22)), (X(0.46), Y(0.3)),
                      (X(0.44), Y(0.56)), (X(0.06), Y(0.5) - 8 * s)], tension=0.7), GREEN, depth=10 * s)
        teeth(cv, X(0.08), X(0.33), Y(0.5) - 7 * s, down=True, size=11 * s)
        cv.fill(rrect(X(0.2), Y(0.5) - 8 * s, 10 * s, 16 * s, 3 * s), UI["gold"])
        cv.fill(circle(X(0.07), Y(0.36), 4 * s), INK)
        cv.toon(circle(X(0.3), Y(0.24), 24 * s), GREEN, depth=5 * s)
        if dead:
            cv.flat(circle(X(0.29), Y(0.24), 15 * s), "#fffdf4", outline=4)
            cv.line("M%s %s l%s %s M%s %s l%s %s" % (f(X(0.29) - 8 * s), f(Y(0.24) - 8 * s), f(16 * s), f(16 * s),
                                                     f(X(0.29) + 8 * s), f(Y(0.24) - 8 * s), f(-16 * s),
                                                     f(16 * s)), INK, 5 * s)
        else:
            eye(cv, X(0.29), Y(0.24), 15 * s, look=(-0.7, 0.2))
            cv.line("M%s %s l%s %s" % (f(X(0.22)), f(Y(0.13)), f(24 * s), f(8 * s)), INK, 6 * s)
    box = (X(0.01), Y(0.1), X(0.47), Y(0.58))
    c.piece("snout", None, None, box, snout, bone="head")
    c.alt("snout", "snout_dead", box, lambda cv: snout(cv, dead=True))

    c.piece("tear", "head", (X(0.26), Y(0.34)), (X(0.26) - 9, Y(0.34) - 12, X(0.26) + 9, Y(0.34) + 12),
            lambda cv: cv.toon(blob([(X(0.26), Y(0.34) - 11), (X(0.26) + 8, Y(0.34) + 4), (X(0.26), Y(0.34) + 11),
                                     (X(0.26) - 8, Y(0.34) + 4)], tension=0.9), TEAR, depth=3, outline=3))
    c.hidden("tear")

    def hat(cv):
        cv.toon(blob([(w * 0.14, h * 0.1), (w * 0.3, h * 0.0), (w * 0.5, h * 0.06), (w * 0.44, h * 0.12),
                      (w * 0.2, h * 0.14)]), UI["hat"], depth=8, light_color="#5b4c62")
        cv.fill(circle(w * 0.31, h * 0.07, 12), "#f6f0e0")
    c.piece("hat", "head", (w * 0.32, h * 0.12), (w * 0.13, h * 0.0, w * 0.51, h * 0.145), hat)

    c.piece("arm", "body", (w * 0.22, h * 0.6), (w * 0.04, h * 0.55, w * 0.27, h * 0.75),
            lambda cv: cv.toon(blob([(w * 0.16, h * 0.56), (w * 0.04, h * 0.66), (w * 0.1, h * 0.74),
                                     (w * 0.26, h * 0.64)]), GREEN, depth=8))

    idle = c.anim("idle", 1.6, times=-1)
    idle.scale("body", (0, 1, 1, "sineInOut"), (0.8, 1.015, 0.985, "sineInOut"), (1.6, 1, 1))
    idle.rot("head", (0, 0, "sineInOut"), (0.8, -3, "sineInOut"), (1.6, 0))
    idle.rot("jaw", (0, 0, "sineInOut"), (0.8, -5, "sineInOut"), (1.6, 0))
    idle.swing("arm", 5)

    hurt = c.anim("hurt", 0.5)
    hurt.rot("body", (0, 0, "quadOut"), (0.1, 6, "sineInOut"), (0.5, 0))
    hurt.rot("head", (0, 0, "quadOut"), (0.1, 12, "backOut"), (0.5, 0))
    hurt.rot("jaw", (0, 0, "quadOut"), (0.1, -22, "sineInOut"), (0.5, 0))
    hurt.move("hat", (0, 0, 0, "quadOut"), (0.12, 6, -26, "quadIn"), (0.3, 0, 0))
    hurt.move("head", (0, 0, 0, "linear"), (0.05, 8, 0, "linear"), (0.1, -6, 0, "linear"), (0.15, 5, 0, "linear"),
              (0.2, -3, 0, "linear"), (0.25, 0, 0))
    hurt.rot("arm", (0, 0, "quadOut"), (0.1, 30, "sineInOut"), (0.5, 0))

    throw = c.anim("throw", 1.0)
    throw.rot("arm", (0, 0, "quadIn"), (0.1, -60, "quadOut"), (0.35, -40, "sineInOut"), (1.0, 0))
    throw.rot("body", (0, 0, "quadIn"), (0.1, -4, "sineInOut"), (1.0, 0))
    throw.rot("head", (0, 0, "quadIn"), (0.1, 6, "backOut"), (0.5, 4, "sineInOut"), (1.0, 0))
    throw.rot("jaw", (0, 0, "quadIn"), (0.1, -26, "sineInOut"), (0.6, -10, "sineInOut"), (1.0, 0))

    cry = c.anim("cry", 0.4)
    cry.rot("head", (0, 0, "sineInOut"), (0.1, 4, "sineInOut"), (0.3, -4, "sineInOut"), (0.4, 0))
    cry.rot("jaw", (0, -8, "sineInOut"), (0.2, -14, "sineInOut"), (0.4, -8))
    cry.show("tear", (0, "tear"))
    cry.move("tear", (0, 0, 0, "quadIn"), (0.4, -4, 70))
    cry.fade("tear", (0, 255), (0.25, 255, "quadIn"), (0.4, 0))
    cry.rot("arm", (0, 20, "sineInOut"), (0.2, 28, "sineInOut"), (0.4, 20))

    die = c.anim("die", 2.0)
    die.show("snout", (0, "snout"), (0.3, "snout_dead"))
    die.rot("head", (0, 0, "quadOut"), (0.3, 14, "sineInOut"), (1.4, -24, "quadIn"), (2.0, -30))
    die.rot("jaw", (0, 0, "quadOut"), (0.3, -24, "sineInOut"), (2.0, -30))
    die.rot("body", (0, 0, "sineInOut"), (1.2, 8, "quadIn"), (2.0, 12))
    die.move("body", (0, 0, 0, "sineInOut"), (2.0, 0, 20))
    die.rot("arm", (0, 0, "quadOut"), (0.6, 40, "sineInOut"), (2.0, 50))
    die.move("hat", (0, 0, 0, "quadOut"), (0.4, -40, -90, "quadIn"), (1.2, -90, 200))
    die.rot("hat", (0, 0, "linear"), (1.2, -200))
    die.fade("hat", (0, 255), (0.9, 255, "quadIn"), (1.2, 0))
    return c.rig()
