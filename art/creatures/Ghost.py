"""The ghost of the night islands: it wavers, stretches and flickers as it flies."""

from _rigkit import Creature, guide_size
from brinehook_style import blob, circle, ellipse, f

SHEET = "#e6fff0"
SHADE = "#9fd8c0"
HOLE = "#1a1730"


def rig():
    c = Creature("Ghost", "Ghost", guide_size("Ghost"))
    w, h = c.w, c.h

    def glow(cv):
        g = cv.radial([(0, "#9dffb8", 0.5), (1, "#9dffb8", 0)])
        cv.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"/>' % (f(w / 2), f(h / 2), f(w / 2 - 4),
                                                                          f(h / 2 - 4), g))
    c.piece("glow", "root", (w / 2, h / 2), (2, 2, w - 2, h - 2), glow)
    c.bone("body", "root", (w * 0.5, h * 0.3))

    def sheet(cv):
        cv.toon(blob([(w * 0.5, h * 0.04), (w * 0.86, h * 0.22), (w * 0.94, h * 0.6), (w * 0.97, h * 0.95),
                      (w * 0.76, h * 0.86), (w * 0.6, h * 0.97), (w * 0.42, h * 0.86), (w * 0.2, h * 0.97),
                      (w * 0.04, h * 0.7), (w * 0.1, h * 0.3)], tension=0.85), SHEET, depth=18, shade_color=SHADE)
    c.piece("sheet", None, None, (w * 0.03, h * 0.03, w * 0.98, h * 0.98), sheet, bone="body")

    c.bone("face", "body", (w * 0.42, h * 0.42))

    def face(cv):
        cv.fill(ellipse(w * 0.3, h * 0.36, 18, 24), HOLE)
        cv.fill(ellipse(w * 0.56, h * 0.36, 18, 24), HOLE)
        cv.fill(circle(w * 0.28, h * 0.38, 6), "#7dff9e")
        cv.fill(circle(w * 0.54, h * 0.38, 6), "#7dff9e")
        cv.flat(ellipse(w * 0.4, h * 0.56, 20, 26), HOLE, outline=0)
    c.piece("face", None, None, (w * 0.22, h * 0.26, w * 0.64, h * 0.67), face, bone="face")

    def arm(cv):
        cv.toon(blob([(w * 0.06, h * 0.5), (w * 0.2, h * 0.46), (w * 0.22, h * 0.6), (w * 0.04, h * 0.62)]), SHEET,
                depth=4, shade_color=SHADE, outline=4)
    c.piece("arm", "body", (w * 0.2, h * 0.53), (w * 0.03, h * 0.45, w * 0.23, h * 0.63), arm)

    fly = c.anim("fly", 1.2, times=-1)
    fly.rot("body", (0, -4, "sineInOut"), (0.6, 4, "sineInOut"), (1.2, -4))
    fly.scale("body", (0, 1, 1, "sineInOut"), (0.3, 0.95, 1.06, "sineInOut"), (0.6, 1.03, 0.96, "sineInOut"),
              (0.9, 0.95, 1.06, "sineInOut"), (1.2, 1, 1))
    fly.bob("body", 0, -10, period=0.6)
    fly.move("face", (0, 0, 0, "sineInOut"), (0.6, -4, 3, "sineInOut"), (1.2, 0, 0))
    fly.rot("arm", (0, 10, "sineInOut"), (0.3, -20, "sineInOut"), (0.6, 10, "sineInOut"), (0.9, -20, "sineInOut"),
            (1.2, 10))
    fly.fade("sheet", (0, 255, "sineInOut"), (0.6, 200, "sineInOut"), (1.2, 255))
    fly.fade("glow", (0, 255, "sineInOut"), (0.6, 120, "sineInOut"), (1.2, 255))
    return c.rig()
