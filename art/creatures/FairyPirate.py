"""The pirate fairy: "fly" beats her wings; "magic" raises the wand and bursts into sparkles
(about 0.8 s)."""

import math

from _rigkit import Creature
from brinehook_style import INK, UI, blob, circle, ellipse, eye, f, poly, rrect, star

WING = "#bdf3ff"
DRESS = "#3bb273"
BANDANA = "#d63b3b"


def rig():
    c = Creature("FairyPirate", "Fairy", (200, 220), guide=False)
    w, h = c.w, c.h
    c.bone("body", "root", (w * 0.5, h * 0.56))
    for name, side, tone in (("wingB", 1, "#9fe3f5"), ("wingF", -1, WING)):
        pts = [(w * 0.52, h * 0.44), (w * (0.52 + side * 0.1), h * 0.1), (w * (0.52 + side * 0.42), h * 0.06),
               (w * (0.52 + side * 0.36), h * 0.36), (w * (0.52 + side * 0.2), h * 0.5)]
        xs = [p[0] for p in pts]
        c.piece(name, "body", (w * 0.52, h * 0.44), (min(xs), h * 0.05, max(xs), h * 0.51),
                lambda cv, pts=pts, tone=tone: (cv.toon(blob(pts, tension=0.8), tone, depth=8, light_color="#ffffff"),
                                                cv.fill(blob(pts, tension=0.8), "#ffffff", opacity=0.25)))

    def dress(cv):
        cv.toon(poly([(w * 0.4, h * 0.46), (w * 0.62, h * 0.46), (w * 0.72, h * 0.78), (w * 0.3, h * 0.78)]), DRESS,
                depth=8)
        cv.toon(rrect(w * 0.38, h * 0.52, w * 0.26, h * 0.05, 4), INK, depth=0, outline=0)
        cv.toon(rrect(w * 0.47, h * 0.51, w * 0.08, h * 0.07, 3), UI["gold"], depth=2, outline=3)
        for x in (0.42, 0.56):
            cv.toon(rrect(w * x, h * 0.78, w * 0.06, h * 0.16, 4), UI["skin"], depth=2,
                    shade_color=UI["skin_dark"], outline=4)
            cv.toon(ellipse(w * x + w * 0.02, h * 0.94, w * 0.05, h * 0.03), UI["boot"], depth=2, outline=4)
    c.piece("dress", None, None, (w * 0.29, h * 0.45, w * 0.73, h * 0.98), dress, bone="body")

    c.bone("head", "body", (w * 0.5, h * 0.44))

    def head(cv):
        cv.toon(blob([(w * 0.36, h * 0.3), (w * 0.5, h * 0.16), (w * 0.66, h * 0.3), (w * 0.62, h * 0.44),
                      (w * 0.4, h * 0.44)], tension=0.9), "#f2b84b", depth=6)
        cv.toon(circle(w * 0.5, h * 0.32, 26), UI["skin"], depth=6, shade_color=UI["skin_dark"])
        cv.toon(blob([(w * 0.36, h * 0.26), (w * 0.5, h * 0.14), (w * 0.66, h * 0.24), (w * 0.62, h * 0.2),
                      (w * 0.38, h * 0.22)], tension=0.9), BANDANA, depth=4)
        cv.flat(poly([(w * 0.66, h * 0.22), (w * 0.76, h * 0.16), (w * 0.74, h * 0.28)]), BANDANA, outline=4)
        eye(cv, w * 0.44, h * 0.32, 6, look=(-0.6, 0))
        eye(cv, w * 0.55, h * 0.32, 6, look=(-0.6, 0))
        cv.line("M%s %s q7 6 14 0" % (f(w * 0.45), f(h * 0.39)), INK, 3)
        cv.fill(circle(w * 0.4, h * 0.37, 4), "#ff9aa8")
    c.piece("head", None, None, (w * 0.35, h * 0.13, w * 0.77, h * 0.45), head, bone="head")

    c.bone("arm", "body", (w * 0.42, h * 0.5))

    def arm(cv):
        cv.line("M%s %s L%s %s" % (f(w * 0.42), f(h * 0.5), f(w * 0.22), f(h * 0.56)), INK, 12)
        cv.line("M%s %s L%s %s" % (f(w * 0.42), f(h * 0.5), f(w * 0.22), f(h * 0.56)), UI["skin"], 6)
        cv.line("M%s %s L%s %s" % (f(w * 0.22), f(h * 0.56), f(w * 0.1), f(h * 0.4)), INK, 6)
        cv.line("M%s %s L%s %s" % (f(w * 0.22), f(h * 0.56), f(w * 0.1), f(h * 0.4)), UI["wood_light"], 3)
        cv.toon(star(w * 0.09, h * 0.38, 14, 6), UI["gold"], depth=3, outline=4)
    c.piece("wand", None, None, (w * 0.01, h * 0.3, w * 0.45, h * 0.59), arm, bone="arm")

    # The sparkles of the magic, hidden until it bursts.
    sparkles = []
    for i in range(6):
        a = math.radians(i * 60 + 15)
        x, y = w * 0.5 + math.cos(a) * w * 0.36, h * 0.45 + math.sin(a) * h * 0.34
        name = "sparkle%d" % i
        c.piece(name, "root", (x, y), (x - 14, y - 14, x + 14, y + 14),
                lambda cv, x=x, y=y: cv.toon(star(x, y, 13, 5, n=4), "#fff3b0", depth=2, outline=3))
        c.hidden(name)
        sparkles.append(name)

    fly = c.anim("fly", 0.3, times=-1)
    fly.rot("wingF", (0, 0, "sineInOut"), (0.15, -24, "sineInOut"), (0.3, 0))
    fly.rot("wingB", (0, 0, "sineInOut"), (0.15, 24, "sineInOut"), (0.3, 0))
    fly.scale("wingF", (0, 1, 1, "sineInOut"), (0.15, 0.7, 1, "sineInOut"), (0.3, 1, 1))
    fly.scale("wingB", (0, 1, 1, "sineInOut"), (0.15, 0.7, 1, "sineInOut"), (0.3, 1, 1))
    fly.bob("body", 0, -5)
    fly.rot("arm", (0, 0, "sineInOut"), (0.15, 6, "sineInOut"), (0.3, 0))

    magic = c.anim("magic", 0.8)
    magic.rot("arm", (0, 0, "quadOut"), (0.25, 70, "backOut"), (0.55, 60, "sineInOut"), (0.8, 0))
    magic.rot("head", (0, 0, "quadOut"), (0.25, -8, "sineInOut"), (0.8, 0))
    magic.rot("wingF", (0, 0, "sineInOut"), (0.1, -24, "sineInOut"), (0.2, 0, "sineInOut"), (0.3, -24, "sineInOut"),
              (0.4, 0, "sineInOut"), (0.5, -24, "sineInOut"), (0.6, 0, "sineInOut"), (0.7, -24, "sineInOut"), (0.8, 0))
    magic.scale("body", (0, 1, 1, "quadOut"), (0.25, 1.08, 1.08, "sineInOut"), (0.8, 1, 1))
    for i, name in enumerate(sparkles):
        t0 = 0.2 + 0.04 * i
        magic.show(name, (0, ""), (t0, name), (0.8, ""))
        magic.scale(name, (0, 0.2, 0.2, "quadOut"), (t0, 0.2, 0.2, "backOut"), (t0 + 0.25, 1.4, 1.4, "quadIn"),
                    (0.8, 0.6, 0.6))
        magic.rot(name, (0, 0), (0.8, 180))
        magic.fade(name, (0, 255), (t0 + 0.25, 255, "quadIn"), (0.78, 0))
    return c.rig()
