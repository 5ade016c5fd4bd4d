"""The captain's ghost that rises when the last life is lost: halo, white wings, a calm hover."""

from _rigkit import Creature
from _captain import captain_head, coat_torso
from brinehook_style import INK, UI, blob, ellipse, f

FEATHER = "#fffdf4"


def rig():
    c = Creature("PirateAngel", "PirateAngel", (240, 290), guide=False)
    w, h = c.w, c.h
    c.bone("body", "root", (w * 0.5, h * 0.6))
    for name, side in (("wingB", 1), ("wingF", -1)):
        pts = [(w * 0.5, h * 0.5), (w * (0.5 + side * 0.16), h * 0.26), (w * (0.5 + side * 0.46), h * 0.2),
               (w * (0.5 + side * 0.4), h * 0.42), (w * (0.5 + side * 0.44), h * 0.5),
               (w * (0.5 + side * 0.26), h * 0.62)]
        xs = [p[0] for p in pts]
        c.piece(name, "body", (w * 0.5 + side * 10, h * 0.48), (min(xs), h * 0.19, max(xs), h * 0.63),
                lambda cv, pts=pts: cv.toon(blob(pts, tension=0.8), FEATHER, depth=10, shade_color="#cfd8e6"))

    def torso(cv):
        coat_torso(cv, w * 0.3, h * 0.5, w * 0.4, h * 0.36)
        cv.toon(blob([(w * 0.34, h * 0.84), (w * 0.66, h * 0.84), (w * 0.58, h * 0.98), (w * 0.5, h * 0.9),
                      (w * 0.42, h * 0.98)], tension=0.8), "#e8f4ff", depth=6, shade_color="#b9cce0")
    c.piece("torso", None, None, (w * 0.29, h * 0.5, w * 0.71, h * 0.985), torso, bone="body")
    c.bone("head", "body", (w * 0.5, h * 0.5))
    c.piece("head", None, None, (w * 0.28, h * 0.08, w * 0.74, h * 0.56),
            lambda cv: captain_head(cv, w * 0.5, h * 0.36, 40, mood=6), bone="head")
    c.piece("halo", "head", (w * 0.52, h * 0.07), (w * 0.36, h * 0.03, w * 0.68, h * 0.12),
            lambda cv: (cv.add('<path d="%s" fill="none" stroke="%s" stroke-width="14"/>' % (
                ellipse(w * 0.52, h * 0.07, 34, 8), INK)), cv.add('<path d="%s" fill="none" stroke="%s" '
                                                                'stroke-width="7"/>' % (
                ellipse(w * 0.52, h * 0.07, 34, 8), UI["gold"]))))

    fly = c.anim("fly", 0.8, times=-1)
    fly.rot("wingF", (0, 0, "sineInOut"), (0.4, -22, "sineInOut"), (0.8, 0))
    fly.rot("wingB", (0, 0, "sineInOut"), (0.4, 22, "sineInOut"), (0.8, 0))
    fly.bob("body", 0, -6)
    fly.bob("halo", 0, -4, period=0.4)
    fly.rot("head", (0, -3, "sineInOut"), (0.4, 3, "sineInOut"), (0.8, -3))
    fly.fade("torso", (0, 230, "sineInOut"), (0.4, 190, "sineInOut"), (0.8, 230))
    return c.rig()
