"""The carnivorous plant boss of the night islands: it spits bone piranhas, bats and ghosts.
"hurt" 0.5 s, "throw" 1 s (spits at once and again at about 0.85 s, covering both of the
game's throw timings), "roar" 1.2 s, "die" 2 s (it wilts); "idle" sways."""

from _rigkit import Creature, guide_size
from _shapes import teeth
from brinehook_style import INK, blob, circle, eye, f

STEM = "#3f8f4a"
LEAF = "#4fae5a"
HEAD = "#b32d5a"
MOUTH = "#3a0f24"


def rig():
    c = Creature("CarnivorePlant", "CarnivorePlant", guide_size("CarnivorePlant"))
    w, h = c.w, c.h
    c.bone("stem", "root", (w * 0.6, h * 0.99))

    def stem(cv):
        d = "M%s %s C%s %s %s %s %s %s" % (f(w * 0.6), f(h), f(w * 0.7), f(h * 0.7), f(w * 0.36), f(h * 0.6),
                                           f(w * 0.46), f(h * 0.42))
        cv.line(d, INK, 64)
        cv.line(d, STEM, 52)
    c.piece("stalk", None, None, (w * 0.38, h * 0.38, w * 0.72, h), stem, bone="stem")
    for name, side in (("leafL", -1), ("leafR", 1)):
        pts = [(w * 0.6, h * 0.84), (w * (0.6 + side * 0.36), h * 0.7), (w * (0.6 + side * 0.4), h * 0.78),
               (w * (0.6 + side * 0.2), h * 0.9)]
        xs = [p[0] for p in pts]
        c.piece(name, "stem", (w * 0.6, h * 0.85), (min(xs), h * 0.68, max(xs), h * 0.91),
                lambda cv, pts=pts: cv.toon(blob(pts, tension=0.8), LEAF, depth=10))

    c.bone("head", "stem", (w * 0.5, h * 0.44))

    def head(cv):
        cv.toon(blob([(w * 0.06, h * 0.26), (w * 0.3, h * 0.04), (w * 0.7, h * 0.06), (w * 0.9, h * 0.3),
                      (w * 0.7, h * 0.54), (w * 0.3, h * 0.52)], tension=0.8), HEAD, depth=24)
        for x, y in ((0.36, 0.14), (0.6, 0.12), (0.74, 0.32), (0.5, 0.42)):
            cv.fill(circle(w * x, h * y, 14), "#f2e16b")
        cv.flat(blob([(w * 0.02, h * 0.3), (w * 0.2, h * 0.22), (w * 0.4, h * 0.3), (w * 0.2, h * 0.4)]), MOUTH,
                outline=5)
        teeth(cv, w * 0.06, w * 0.36, h * 0.25, size=14)
    c.piece("head", None, None, (w * 0.01, h * 0.02, w * 0.92, h * 0.56), head, bone="head")

    def jaw(cv):
        cv.flat(blob([(w * 0.04, h * 0.33), (w * 0.2, h * 0.31), (w * 0.38, h * 0.32), (w * 0.2, h * 0.41)]), MOUTH,
                outline=0)
        teeth(cv, w * 0.06, w * 0.36, h * 0.36, down=False, size=12)
    c.piece("jaw", "head", (w * 0.38, h * 0.31), (w * 0.03, h * 0.29, w * 0.39, h * 0.42), jaw)

    def eye_draw(cv, dead=False):
        if dead:
            cv.flat(circle(w * 0.34, h * 0.14, 18), "#fffdf4", outline=4)
            cv.line("M%s %s l18 18 M%s %s l-18 18" % (f(w * 0.34 - 9), f(h * 0.14 - 9), f(w * 0.34 + 9),
                                                      f(h * 0.14 - 9)), INK, 5)
        else:
            eye(cv, w * 0.34, h * 0.14, 18, look=(-0.7, 0.2))
    box = (w * 0.34 - 20, h * 0.14 - 22, w * 0.34 + 20, h * 0.14 + 22)
    c.piece("eye", "head", (w * 0.34, h * 0.14), box, eye_draw)
    c.alt("eye", "eye_dead", box, lambda cv: eye_draw(cv, dead=True))

    idle = c.anim("idle", 1.8, times=-1)
    idle.rot("stem", (0, -2, "sineInOut"), (0.9, 2, "sineInOut"), (1.8, -2))
    idle.rot("head", (0, 3, "sineInOut"), (0.9, -3, "sineInOut"), (1.8, 3))
    idle.rot("jaw", (0, 0, "sineInOut"), (0.45, -6, "sineInOut"), (0.9, 0, "sineInOut"), (1.35, -6, "sineInOut"),
             (1.8, 0))
    idle.swing("leafL", 5)
    idle.swing("leafR", 5, phase=1)

    hurt = c.anim("hurt", 0.5)
    hurt.rot("head", (0, 0, "quadOut"), (0.1, 14, "backOut"), (0.5, 0))
    hurt.rot("stem", (0, 0, "quadOut"), (0.1, 4, "sineInOut"), (0.5, 0))
    hurt.rot("jaw", (0, 0, "quadOut"), (0.1, -20, "sineInOut"), (0.5, 0))
    hurt.scale("head", (0, 1, 1, "quadOut"), (0.08, 0.92, 1.08, "backOut"), (0.3, 1, 1))
    hurt.move("head", (0, 0, 0, "linear"), (0.05, 8, 0, "linear"), (0.1, -6, 0, "linear"), (0.15, 5, 0, "linear"),
              (0.2, -3, 0, "linear"), (0.25, 0, 0))
    hurt.rot("leafL", (0, 0, "quadOut"), (0.1, 15, "sineInOut"), (0.5, 0))
    hurt.rot("leafR", (0, 0, "quadOut"), (0.1, -15, "sineInOut"), (0.5, 0))

    throw = c.anim("throw", 1.0)
    throw.rot("head", (0, 0, "quadIn"), (0.1, -10, "quadOut"), (0.2, -6, "sineInOut"), (0.6, 10, "quadIn"),
              (0.85, -10, "quadOut"), (1.0, 0))
    throw.rot("jaw", (0, 0, "quadIn"), (0.1, -30, "sineInOut"), (0.3, -4, "sineInOut"), (0.7, -4, "quadIn"),
              (0.85, -30, "sineInOut"), (1.0, 0))
    throw.rot("stem", (0, 0, "quadIn"), (0.1, -3, "sineInOut"), (0.6, 3, "quadIn"), (0.85, -3, "sineInOut"),
              (1.0, 0))

    roar = c.anim("roar", 1.2)
    roar.rot("jaw", (0, 0, "quadOut"), (0.2, -34, "sineInOut"), (1.0, -30, "quadIn"), (1.2, 0))
    roar.rot("head", (0, 0, "quadOut"), (0.2, -8, "sineInOut"), (0.4, 4, "sineInOut"), (0.6, -6, "sineInOut"),
             (0.8, 4, "sineInOut"), (1.0, -4, "sineInOut"), (1.2, 0))
    roar.scale("head", (0, 1, 1, "quadOut"), (0.2, 1.06, 1.06, "sineInOut"), (1.0, 1.04, 1.04, "sineInOut"),
               (1.2, 1, 1))
    roar.rot("leafL", (0, 0, "quadOut"), (0.2, 20, "sineInOut"), (1.0, 20, "sineInOut"), (1.2, 0))
    roar.rot("leafR", (0, 0, "quadOut"), (0.2, -20, "sineInOut"), (1.0, -20, "sineInOut"), (1.2, 0))

    die = c.anim("die", 2.0)
    die.show("eye", (0, "eye"), (0.2, "eye_dead"))
    die.rot("stem", (0, 0, "quadIn"), (1.6, -14, "sineOut"), (2.0, -16))
    die.rot("head", (0, 0, "quadIn"), (1.6, -36, "sineOut"), (2.0, -40))
    die.rot("jaw", (0, 0, "quadOut"), (0.4, -26, "sineInOut"), (2.0, -20))
    die.rot("leafL", (0, 0, "quadIn"), (2.0, -35))
    die.rot("leafR", (0, 0, "quadIn"), (2.0, 35))
    die.scale("head", (0, 1, 1, "sineInOut"), (2.0, 0.92, 0.88))
    return c.rig()
