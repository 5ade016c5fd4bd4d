"""Riggable bodies shared by several creatures: the crocodile family and the fish family,
drawn like their guide pictures (art/pictures/guides.py) but cut at the joints."""

from brinehook_style import INK, blob, circle, eye, f, fish_bones, poly, rrect, shade
from _rigkit import Creature


def teeth(cv, x0, x1, y, down=True, size=9):
    n = max(2, int((x1 - x0) / (size * 1.6)))
    for i in range(n):
        x = x0 + (x1 - x0) * (i + 0.5) / n
        d = size if down else -size
        cv.flat(poly([(x - size * 0.55, y), (x, y + d), (x + size * 0.55, y)]), "#fffdf4", outline=3)


# ---------------------------------------------------------------- crocodiles

def croc(c: Creature, color, belly, top=0.0, height=None, spikes=True, legs=True, tail=True, eye_look=(-0.7, 0.2)):
    """A crocodile filling the band from y = top, height tall (the whole guide by default),
    snout left. Bones: body (root of the rest), tail, legF, legB, head, jaw. Returns the band."""
    w = c.w
    h = height or c.h
    y0 = top
    s = h / 220.0

    def Y(fy):
        return y0 + h * fy

    c.bone("body", "root", (w * 0.55, Y(0.55)))
    if legs:
        for name, x in (("legB", 0.66), ("legF", 0.38)):
            def leg(cv, x=x):
                cv.toon(rrect(w * x - 18 * s, Y(0.62), 36 * s, h * 0.3, 14 * s), shade(color), depth=6 * s)
            c.piece(name, "body", (w * x, Y(0.66)), (w * x - 18 * s, Y(0.62), w * x + 18 * s, Y(0.92)), leg)
    if tail:
        def tail_draw(cv):
            cv.toon(blob([(w * 0.7, Y(0.4)), (w * 0.9, Y(0.36)), (w * 0.99, Y(0.2)), (w * 0.96, Y(0.5)),
                          (w * 0.78, Y(0.7)), (w * 0.66, Y(0.66))], tension=0.8), color, depth=10 * s)
        c.piece("tail", "body", (w * 0.72, Y(0.52)), (w * 0.64, Y(0.18), w * 0.995, Y(0.72)), tail_draw)

    def body_draw(cv):
        body = blob([(w * 0.3, Y(0.3)), (w * 0.52, Y(0.22)), (w * 0.74, Y(0.32)), (w * 0.8, Y(0.56)),
                     (w * 0.66, Y(0.8)), (w * 0.42, Y(0.82)), (w * 0.26, Y(0.66))], tension=0.85)
        cv.toon(body, color, depth=16 * s)
        cv.toon(blob([(w * 0.34, Y(0.66)), (w * 0.52, Y(0.62)), (w * 0.7, Y(0.66)), (w * 0.58, Y(0.8)),
                      (w * 0.42, Y(0.8))], tension=0.8), belly, depth=5 * s, outline=4)
        if spikes:
            for k in range(5):
                x = w * (0.42 + 0.07 * k)
                y = Y(0.24 + 0.015 * abs(k - 2))
                cv.flat(poly([(x - 12 * s, y + 8 * s), (x, y - 12 * s), (x + 12 * s, y + 8 * s)]), shade(color),
                        outline=4)
    c.piece("torso", None, None, (w * 0.25, Y(0.2) - 14 * s, w * 0.81, Y(0.84)), body_draw, bone="body")

    # The head turns at the neck; the jaw hangs from it.
    c.bone("head", "body", (w * 0.38, Y(0.42)))

    def mouth(cv):
        cv.toon(rrect(w * 0.05, Y(0.46), w * 0.32, h * 0.14, 10 * s), "#b3323f", depth=0, outline=0)
    c.piece("mouth", None, None, (w * 0.05, Y(0.46), w * 0.37, Y(0.6)), mouth, bone="head")

    def jaw(cv):
        lower = blob([(w * 0.04, Y(0.56) + 7 * s), (w * 0.2, Y(0.54)), (w * 0.38, Y(0.56)), (w * 0.36, Y(0.7)),
                      (w * 0.12, Y(0.68) + 3 * s)], tension=0.7)
        cv.toon(lower, color, depth=8 * s)
        teeth(cv, w * 0.07, w * 0.32, Y(0.55) + 4 * s, down=False, size=10 * s)
    c.piece("jaw", "head", (w * 0.36, Y(0.58)), (w * 0.03, Y(0.5), w * 0.39, Y(0.71)), jaw)

    def upper(cv):
        up = blob([(w * 0.02, Y(0.4) - 4 * s), (w * 0.12, Y(0.3)), (w * 0.3, Y(0.22)), (w * 0.4, Y(0.3)),
                   (w * 0.36, Y(0.5)), (w * 0.06, Y(0.5) - 4 * s)], tension=0.7)
        cv.toon(up, color, depth=10 * s)
        teeth(cv, w * 0.08, w * 0.33, Y(0.5) - 7 * s, down=True, size=11 * s)
        cv.fill(circle(w * 0.07, Y(0.36), 4 * s), INK)
        cv.toon(circle(w * 0.3, Y(0.24), 24 * s), color, depth=5 * s)
        eye(cv, w * 0.29, Y(0.24), 15 * s, look=eye_look)
        cv.line("M%s %s l%s %s" % (f(w * 0.22), f(Y(0.13)), f(24 * s), f(8 * s)), INK, 6 * s)
    c.piece("snout", None, None, (w * 0.01, Y(0.1), w * 0.41, Y(0.54)), upper, bone="head")
    return y0, h


def croc_bite(anim, gape=14, snap=0.35, legs=True):
    """Jaws that open slowly and snap shut: the bite the player reads."""
    d = anim.spec["duration"]
    o, s = d * (1 - snap), d
    anim.rot("head", (0, 0, "sineOut"), (o, gape * 0.6, "backIn"), (s, 0))
    anim.rot("jaw", (0, 0, "sineOut"), (o, -gape, "backIn"), (s, 0))
    if legs:
        anim.swing("legF", 6)
        anim.swing("legB", 6, phase=1)
    anim.swing("tail", 8)


# ---------------------------------------------------------------- fish

def fish(c: Creature, color, fin, monster=False, bones=False):
    """A fish filling the guide, mouth left. Bones: body, tail, fin, jaw."""
    w, h = c.w, c.h
    s = h / 160.0
    if bones:
        color = "#e9e4d4"
    c.bone("body", "root", (w * 0.45, h * 0.52))

    def tail(cv):
        cv.toon(blob([(w * 0.78, h * 0.5), (w * 0.99, h * 0.16), (w * 0.92, h * 0.5), (w * 0.99, h * 0.86)],
                     tension=0.6), fin, depth=8 * s)
    c.piece("tail", "body", (w * 0.8, h * 0.5), (w * 0.76, h * 0.14, w * 0.995, h * 0.88), tail)

    def dorsal(cv):
        cv.toon(blob([(w * 0.42, h * 0.3), (w * 0.56, h * 0.04), (w * 0.68, h * 0.34)], tension=0.6), fin,
                depth=6 * s)
    c.piece("fin", "body", (w * 0.55, h * 0.3), (w * 0.41, h * 0.03, w * 0.69, h * 0.35), dorsal)

    body_pts = [(w * 0.04, h * 0.56), (w * 0.14, h * 0.28), (w * 0.5, h * 0.22), (w * 0.82, h * 0.46),
                (w * 0.5, h * 0.82), (w * 0.12, h * 0.76)]

    def body(cv):
        b = blob(body_pts, tension=0.8)
        if bones:
            fish_bones(cv, b, w, h, s, skull_low=(0.62, 0.6))
            return
        cv.toon(b, color, depth=14 * s)
        cv.toon(blob([(w * 0.4, h * 0.6), (w * 0.5, h * 0.64), (w * 0.46, h * 0.84), (w * 0.36, h * 0.76)]), fin,
                depth=4 * s, outline=4)
        eye(cv, w * 0.2, h * 0.4, 13 * s, look=(-0.6, 0.1))
        cv.flat("M%s %s Q%s %s %s %s L%s %sZ" % (f(w * 0.03), f(h * 0.56), f(w * 0.14), f(h * 0.62), f(w * 0.3),
                                              f(h * 0.6), f(w * 0.16), f(h * 0.58)), "#b3323f", outline=4)
        teeth(cv, w * 0.05, w * 0.26, h * 0.575, size=10 * s)
        if monster:
            cv.line("M%s %s q%s %s %s %s" % (f(w * 0.14), f(h * 0.26), f(-20 * s), f(-30 * s), f(-34 * s),
                                            f(-26 * s)), INK, 5)
            cv.toon(circle(w * 0.14 - 34 * s, h * 0.26 - 26 * s, 10 * s), "#9dffb8", depth=3, outline=4)
    top = h * 0.26 - 36 * s if monster else h * 0.2
    left = w * 0.14 - 46 * s if monster else w * 0.02
    c.piece("torso", None, None, (max(left, 0), top, w * 0.83, h * 0.85), body, bone="body")

    def jaw(cv):
        lower = blob([(w * 0.03, h * 0.6), (w * 0.16, h * 0.6), (w * 0.32, h * 0.6), (w * 0.3, h * 0.72),
                      (w * 0.1, h * 0.74)], tension=0.7)
        cv.toon(lower, color, depth=5 * s, outline=5)
        teeth(cv, w * 0.06, w * 0.26, h * 0.61, down=False, size=8 * s)
    c.piece("jaw", "body", (w * 0.3, h * 0.62), (w * 0.02, h * 0.5, w * 0.33, h * 0.76), jaw)


def fish_bite(anim, gape=20):
    d = anim.spec["duration"]
    anim.rot("jaw", (0, 0, "quadOut"), (d * 0.55, -gape, "backIn"), (d * 0.72, 4, "quadOut"), (d, 0))
    anim.swing("tail", 14, period=d / 2)
    anim.swing("fin", 5)
    anim.rot("body", (0, 0, "sineInOut"), (d * 0.55, 4, "quadIn"), (d * 0.75, -3, "sineInOut"), (d, 0))
