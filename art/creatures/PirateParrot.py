"""The parrot that brings a pickup: big wing beats while its feet hold the load. Its feet are
at (20, 0) from its origin, where the game hangs the load."""

from _rigkit import Creature
from brinehook_style import INK, UI, blob, circle, eye, f, poly

RED = "#e53935"
BLUE = "#2f7fd8"
YELLOW = "#ffc93c"


def rig():
    w, h = 220.0, 200.0
    feet = (w * 0.5 + 8, h * 0.9)
    c = Creature("PirateParrot", "PirateParrot", (w, h), origin=(feet[0] - 20, feet[1]), guide=False)
    c.bone("body", "root", (w * 0.52, h * 0.55))
    c.piece("wingB", "body", (w * 0.56, h * 0.42), (w * 0.5, h * 0.02, w * 0.98, h * 0.48),
            lambda cv: cv.toon(blob([(w * 0.56, h * 0.44), (w * 0.7, h * 0.06), (w * 0.96, h * 0.04),
                                     (w * 0.84, h * 0.3), (w * 0.66, h * 0.46)], tension=0.7), "#1f5fae", depth=8))

    def tail(cv):
        cv.toon(poly([(w * 0.62, h * 0.66), (w * 0.9, h * 0.9), (w * 0.78, h * 0.94), (w * 0.58, h * 0.74)]), BLUE,
                depth=5)
        cv.toon(poly([(w * 0.6, h * 0.7), (w * 0.84, h * 0.98), (w * 0.72, h * 0.98), (w * 0.56, h * 0.76)]), RED,
                depth=5)
    c.piece("tail", "body", (w * 0.6, h * 0.7), (w * 0.55, h * 0.65, w * 0.91, h * 0.99), tail)

    def feet_draw(cv):
        for dx in (-6, 8):
            cv.line("M%s %s l%s %s" % (f(w * 0.5 + dx), f(h * 0.74), f(2), f(h * 0.14)), UI["gold_dark"], 6)
            cv.line("M%s %s l-6 6 M%s %s l6 6" % (f(w * 0.5 + dx + 2), f(h * 0.88), f(w * 0.5 + dx + 2), f(h * 0.88)),
                    UI["gold_dark"], 5)
    c.piece("feet", "body", (w * 0.5, h * 0.74), (w * 0.45, h * 0.72, w * 0.56, h * 0.93), feet_draw)

    def body(cv):
        cv.toon(blob([(w * 0.36, h * 0.36), (w * 0.5, h * 0.3), (w * 0.66, h * 0.44), (w * 0.64, h * 0.7),
                      (w * 0.5, h * 0.78), (w * 0.4, h * 0.66)], tension=0.9), RED, depth=10)
        cv.toon(blob([(w * 0.42, h * 0.52), (w * 0.52, h * 0.5), (w * 0.56, h * 0.66), (w * 0.48, h * 0.74)]), YELLOW,
                depth=4, outline=4)
    c.piece("torso", None, None, (w * 0.35, h * 0.29, w * 0.67, h * 0.79), body, bone="body")

    c.bone("head", "body", (w * 0.44, h * 0.36))

    def head(cv):
        cv.toon(circle(w * 0.38, h * 0.28, 26), RED, depth=6)
        cv.toon(blob([(w * 0.26, h * 0.26), (w * 0.16, h * 0.3), (w * 0.18, h * 0.4), (w * 0.28, h * 0.36)]), YELLOW,
                depth=3, outline=4)
        cv.fill(circle(w * 0.34, h * 0.3, 12), "#fffdf4")
        eye(cv, w * 0.34, h * 0.26, 7, look=(-0.6, 0))
        cv.toon(blob([(w * 0.34, h * 0.14), (w * 0.44, h * 0.06), (w * 0.46, h * 0.16)]), UI["hat"], depth=3,
                light_color="#5b4c62", outline=4)
    c.piece("head", None, None, (w * 0.15, h * 0.05, w * 0.52, h * 0.42), head, bone="head")
    c.piece("wingF", "body", (w * 0.5, h * 0.44), (w * 0.06, h * 0.04, w * 0.56, h * 0.5),
            lambda cv: cv.toon(blob([(w * 0.5, h * 0.46), (w * 0.32, h * 0.08), (w * 0.08, h * 0.06),
                                     (w * 0.2, h * 0.32), (w * 0.4, h * 0.48)], tension=0.7), BLUE, depth=8))

    fly = c.anim("fly_carry", 0.4, times=-1)
    fly.rot("wingF", (0, 0, "sineInOut"), (0.2, -50, "sineInOut"), (0.4, 0))
    fly.rot("wingB", (0, 0, "sineInOut"), (0.2, 40, "sineInOut"), (0.4, 0))
    fly.scale("wingF", (0, 1, 1, "sineInOut"), (0.2, 1, 0.7, "sineInOut"), (0.4, 1, 1))
    fly.scale("wingB", (0, 1, 1, "sineInOut"), (0.2, 1, 0.7, "sineInOut"), (0.4, 1, 1))
    fly.rot("head", (0, 0, "sineInOut"), (0.2, -5, "sineInOut"), (0.4, 0))
    fly.rot("tail", (0, 0, "sineInOut"), (0.2, 8, "sineInOut"), (0.4, 0))
    fly.move("body", (0, 0, 0, "sineInOut"), (0.2, 0, -4, "sineInOut"), (0.4, 0, 0))
    return c.rig()
