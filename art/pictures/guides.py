"""Creature guide pictures under images/EnemySpriteGuides/: each is the creature at rest,
facing left, exactly the size of the creature (its bodies and placements are fractions of
this size). The egg, the mine and the swordfish are shown as they are; the others stand in
for their animated armatures, which are drawn to fit inside them.

Sizes (w x h) and bodies come from the game's enemy table (src/objects/enemies/EnemyKinds.cpp),
which the build exports; the jaws are on the left where the weapon bodies are.
"""

import math

import enemy_kinds
from brinehook_style import Canvas, UI, INK, blob, circle, ellipse, rrect, poly, f, shade, eye, fish_bones

# Drawn from the enemy table: the build runs this group after exporting it.
NEEDS_ENEMY_KINDS = True


class _Sizes:
    """SIZES[name]: the guide's (w, h) as the enemy table gives it, read when first drawn."""

    def __getitem__(self, name):
        return enemy_kinds.guide_size(name)


SIZES = _Sizes()

CROC = "#63b545"
CROC_BELLY = "#e9e39a"


def teeth(cv, x0, x1, y, down=True, size=9):
    n = max(2, int((x1 - x0) / (size * 1.6)))
    for i in range(n):
        x = x0 + (x1 - x0) * (i + 0.5) / n
        d = size if down else -size
        cv.flat(poly([(x - size * 0.55, y), (x, y + d), (x + size * 0.55, y)]), "#fffdf4", outline=3)


def croc_body(cv, w, h, color=CROC, belly=CROC_BELLY, mouth_open=0.5, tail=True, legs=True, spikes=True):
    """A crocodile filling w x h, snout left, tail right."""
    s = h / 220.0
    if legs:
        for x in (0.38, 0.66):
            cv.toon(rrect(w * x - 18 * s, h * 0.62, 36 * s, h * 0.3, 14 * s), shade(color), depth=6 * s)
    if tail:
        cv.toon(blob([(w * 0.7, h * 0.4), (w * 0.9, h * 0.36), (w * 0.99, h * 0.2), (w * 0.96, h * 0.5),
                      (w * 0.78, h * 0.7), (w * 0.66, h * 0.66)], tension=0.8), color, depth=10 * s)
    body = blob([(w * 0.3, h * 0.3), (w * 0.52, h * 0.22), (w * 0.74, h * 0.32), (w * 0.8, h * 0.56),
                 (w * 0.66, h * 0.8), (w * 0.42, h * 0.82), (w * 0.26, h * 0.66)], tension=0.85)
    cv.toon(body, color, depth=16 * s)
    cv.toon(blob([(w * 0.34, h * 0.66), (w * 0.52, h * 0.62), (w * 0.7, h * 0.66), (w * 0.58, h * 0.8),
                  (w * 0.42, h * 0.8)], tension=0.8), belly, depth=5 * s, outline=4)
    if spikes:
        for k in range(5):
            x = w * (0.42 + 0.07 * k)
            y = h * (0.24 + 0.015 * abs(k - 2))
            cv.flat(poly([(x - 12 * s, y + 8 * s), (x, y - 12 * s), (x + 12 * s, y + 8 * s)]), shade(color), outline=4)
    # head: upper jaw and lower jaw open to the left
    gape = 28 * s * mouth_open
    upper = blob([(w * 0.02, h * 0.4 - gape * 0.3), (w * 0.12, h * 0.3), (w * 0.3, h * 0.22), (w * 0.4, h * 0.3),
                  (w * 0.36, h * 0.5), (w * 0.06, h * 0.5 - gape * 0.3)], tension=0.7)
    lower = blob([(w * 0.04, h * 0.56 + gape * 0.5), (w * 0.2, h * 0.54), (w * 0.38, h * 0.56), (w * 0.36, h * 0.7),
                  (w * 0.12, h * 0.68 + gape * 0.2)], tension=0.7)
    cv.toon(rrect(w * 0.05, h * 0.46, w * 0.32, h * 0.14, 10 * s), "#b3323f", depth=0, outline=0)
    cv.toon(lower, color, depth=8 * s)
    teeth(cv, w * 0.07, w * 0.32, h * 0.55 + gape * 0.3, down=False, size=10 * s)
    cv.toon(upper, color, depth=10 * s)
    teeth(cv, w * 0.08, w * 0.33, h * 0.5 - gape * 0.25, down=True, size=11 * s)
    cv.fill(circle(w * 0.07, h * 0.36, 4 * s), INK)
    cv.toon(circle(w * 0.3, h * 0.24, 24 * s), color, depth=5 * s)
    eye(cv, w * 0.29, h * 0.24, 15 * s, look=(-0.7, 0.2))
    cv.line("M%s %s l%s %s" % (f(w * 0.22), f(h * 0.13), f(24 * s), f(8 * s)), INK, 6 * s)


def croc():
    cv = Canvas(*SIZES["croc"])
    croc_body(cv, *SIZES["croc"])
    return cv.svg()


def small_croc():
    w, h = SIZES["smallCroc"]
    cv = Canvas(w, h)
    croc_body(cv, w, h, color="#7bd35a", mouth_open=0.8, spikes=False)
    return cv.svg()


def flying_croc():
    # flying head up: the jaws across the upper part, the body and belly low on the right
    w, h = SIZES["flyingCroc"]
    cv = Canvas(w, h)
    for dx, c in ((0.5, "#b9a4e8"), (0.36, "#d9c9ff")):
        wing = blob([(w * dx, h * 0.5), (w * (dx + 0.12), h * 0.1), (w * (dx + 0.36), h * 0.04),
                     (w * (dx + 0.3), h * 0.34), (w * (dx + 0.12), h * 0.52)], tension=0.7)
        cv.toon(wing, c, depth=10)
    cv.add('<g transform="translate(%s %s) rotate(16 %s %s) scale(0.9)">' % (f(w * 0.06), f(h * 0.02), f(w / 2),
                                                                         f(h / 2)))
    croc_body(cv, w, h * 0.9, color="#4fae6e", mouth_open=0.9, legs=True, spikes=False)
    cv.add("</g>")
    return cv.svg()


def eel_croc():
    w, h = SIZES["eelCroc"]
    cv = Canvas(w, h)
    body = blob([(w * 0.2, h * 0.3), (w * 0.45, h * 0.38), (w * 0.7, h * 0.22), (w * 0.98, h * 0.3),
                 (w * 0.92, h * 0.46), (w * 0.7, h * 0.46), (w * 0.45, h * 0.7), (w * 0.2, h * 0.7)], tension=0.8)
    cv.toon(body, "#3f8fb0", depth=12)
    for k in range(5):
        x = w * (0.3 + 0.13 * k)
        cv.line("M%s %s l%s %s l%s %s" % (f(x), f(h * 0.32 + (k % 2) * 10), f(14), f(14), f(-8), f(8)),
                "#ffe94a", 7)
    cv.toon(blob([(w * 0.02, h * 0.44), (w * 0.12, h * 0.22), (w * 0.3, h * 0.24), (w * 0.3, h * 0.72),
                   (w * 0.06, h * 0.66)], tension=0.7), "#3f8fb0", depth=8)
    teeth(cv, w * 0.04, w * 0.2, h * 0.47, size=8)
    eye(cv, w * 0.18, h * 0.34, 12, look=(-0.7, 0))
    for x, y in ((w * 0.1, h * 0.08), (w * 0.5, h * 0.12), (w * 0.8, h * 0.86)):
        cv.line("M%s %s l10 14 l-8 4 l10 14" % (f(x), f(y)), "#ffe94a", 5)
    return cv.svg()


def egg_croc():
    w, h = SIZES["eggCroc"]
    cv = Canvas(w, h)
    egg = blob([(w * 0.5, 4), (w * 0.86, h * 0.3), (w * 0.94, h * 0.66), (w * 0.5, h - 4), (w * 0.06, h * 0.66),
                (w * 0.14, h * 0.3)], tension=0.9)
    cv.toon(egg, "#f2e6c8", depth=12)
    for x, y, r in ((0.36, 0.3, 9), (0.66, 0.5, 12), (0.4, 0.72, 8)):
        cv.fill(circle(w * x, h * y, r), "#7bd35a")
    cv.line("M%s %s l12 10 l10 -12 l12 12 l10 -10 l12 10" % (f(w * 0.14), f(h * 0.46)), INK, 4)
    eye(cv, w * 0.4, h * 0.46, 9, look=(-0.6, 0.3))
    cv.line("M%s %s l10 -12 M%s %s l4 -14" % (f(w * 0.72), f(h * 0.1), f(w * 0.8), f(h * 0.16)), "#ff5a3c", 4)
    return cv.svg()


def orca():
    w, h = SIZES["Orca"]
    cv = Canvas(w, h)
    # drawn a little high and nose down so that the jaws fill the upper left weapon box
    cv.open('transform="translate(0 %s) rotate(9 %s %s)"' % (f(-h * 0.12), f(w / 2), f(h / 2)))
    cv.toon(poly([(w * 0.5, h * 0.34), (w * 0.56, h * 0.02), (w * 0.66, h * 0.36)]), "#23232e", depth=8,
            light_color="#555566")
    cv.toon(blob([(w * 0.84, h * 0.46), (w * 0.98, h * 0.22), (w * 0.94, h * 0.52), (w * 0.99, h * 0.8),
                  (w * 0.84, h * 0.6)], tension=0.7), "#23232e", depth=8, light_color="#555566")
    body = blob([(w * 0.04, h * 0.52), (w * 0.14, h * 0.3), (w * 0.46, h * 0.26), (w * 0.78, h * 0.38),
                 (w * 0.88, h * 0.54), (w * 0.7, h * 0.76), (w * 0.34, h * 0.82), (w * 0.1, h * 0.72)], tension=0.8)
    cv.toon(body, "#23232e", depth=18, light_color="#555566")
    cv.flat(blob([(w * 0.06, h * 0.6), (w * 0.3, h * 0.66), (w * 0.6, h * 0.62), (w * 0.5, h * 0.78),
                  (w * 0.2, h * 0.76)], tension=0.8), "#f4fbff", outline=4)
    cv.flat(ellipse(w * 0.27, h * 0.42, 26, 12), "#f4fbff", outline=4)
    cv.fill(circle(w * 0.22, h * 0.44, 6), INK)
    cv.flat("M%s %s Q%s %s %s %s Q%s %s %s %sZ" % (f(w * 0.04), f(h * 0.56), f(w * 0.12), f(h * 0.66),
                                                 f(w * 0.24), f(h * 0.6), f(w * 0.14), f(h * 0.58), f(w * 0.04),
                                                 f(h * 0.56)), "#b3323f", outline=4)
    teeth(cv, w * 0.06, w * 0.2, h * 0.575, size=8)
    cv.toon(blob([(w * 0.36, h * 0.66), (w * 0.46, h * 0.7), (w * 0.42, h * 0.92), (w * 0.32, h * 0.84)]),
            "#23232e", depth=5, light_color="#555566")
    cv.close()
    return cv.svg()


def mine():
    w, h = SIZES["mine"]
    cv = Canvas(w, h)
    for i in range(8):
        a = math.radians(i * 45)
        x, y = w / 2 + 50 * math.cos(a), h / 2 + 50 * math.sin(a)
        cv.toon(circle(x, y, 9), "#8a949e", depth=3, outline=4)
    cv.toon(circle(w / 2, h / 2, 44), "#4a525c", depth=12, light_color="#8a949e")
    cv.toon(circle(w / 2 - 12, h / 2 - 12, 8), "#ff5a3c", depth=2, outline=3)
    cv.line("M%s %s h24" % (f(w / 2 - 12), f(h / 2 + 18)), INK, 4)
    return cv.svg()


def fish(w, h, color, fin, sword=False, monster=False, bones=False):
    cv = Canvas(w, h)
    s = h / 160.0
    if bones:
        color = "#e9e4d4"
    tail = blob([(w * 0.78, h * 0.5), (w * 0.99, h * 0.16), (w * 0.92, h * 0.5), (w * 0.99, h * 0.86)], tension=0.6)
    cv.toon(tail, fin, depth=8 * s)
    cv.toon(blob([(w * 0.42, h * 0.3), (w * 0.56, h * 0.04), (w * 0.68, h * 0.34)], tension=0.6), fin, depth=6 * s)
    x0 = 0.22 if sword else 0.04
    body = blob([(w * x0, h * 0.56), (w * (x0 + 0.1), h * 0.28), (w * 0.5, h * 0.22), (w * 0.82, h * 0.46),
                 (w * 0.5, h * 0.82), (w * (x0 + 0.08), h * 0.76)], tension=0.8)
    if bones:
        fish_bones(cv, body, w, h, s, skull_low=(0.74, 0.76))
        teeth(cv, w * 0.04, w * 0.22, h * 0.6, down=False, size=9 * s)
        return cv
    cv.toon(body, color, depth=14 * s)
    cv.toon(blob([(w * 0.4, h * 0.6), (w * 0.5, h * 0.64), (w * 0.46, h * 0.84), (w * 0.36, h * 0.76)]), fin,
            depth=4 * s, outline=4)
    if sword:
        cv.toon(poly([(w * 0.24, h * 0.54), (w * 0.0, h * 0.7), (w * 0.26, h * 0.64)]), "#dfe6ee", depth=4 * s,
                shade_color="#98a6b6", outline=5)
        eye(cv, w * 0.34, h * 0.42, 12 * s, look=(-0.7, 0.1))
        cv.line("M%s %s q%s %s %s 0" % (f(w * 0.28), f(h * 0.62), f(w * 0.04), f(h * 0.04), f(w * 0.08)), INK, 4)
    else:
        eye(cv, w * 0.2, h * 0.4, 13 * s, look=(-0.6, 0.1))
        cv.flat("M%s %s Q%s %s %s %s L%s %sZ" % (f(w * 0.03), f(h * 0.56), f(w * 0.14), f(h * 0.8), f(w * 0.3),
                                              f(h * 0.6), f(w * 0.16), f(h * 0.58)), "#b3323f", outline=4)
        teeth(cv, w * 0.05, w * 0.26, h * 0.575, size=10 * s)
        if monster:
            cv.line("M%s %s q%s %s %s %s" % (f(w * 0.14), f(h * 0.26), f(-20), f(-30), f(-34), f(-26)), INK, 5)
            cv.toon(circle(w * 0.14 - 34, h * 0.26 - 26, 10), "#9dffb8", depth=3, outline=4)
    return cv


def swordfish():
    return fish(*SIZES["swordfish"], color="#4d7fd6", fin="#2f5fb0", sword=True).svg()


def monster_fish():
    return fish(*SIZES["MonsterFish"], color="#8a52c2", fin="#5e3190", monster=True).svg()


def piranha():
    return fish(*SIZES["Piranha"], color="#e0553b", fin="#b03325").svg()


def piranha_bones():
    return fish(*SIZES["PiranhaBones"], color="#e9e4d4", fin="#bdb6a0", bones=True).svg()


def skimo():
    # as his armature draws him: on a floe at the bottom of the box, where the game stands him on
    # his place; the hood's top near the box's top
    w, h = SIZES["Skimo"]
    cv = Canvas(w, h)
    fur = "#f4ecd8"
    coat = "#7d9ccf"
    cv.toon(blob([(w * 0.03, h * 0.94), (w * 0.3, h * 0.91), (w * 0.75, h * 0.92), (w * 0.97, h * 0.95),
                  (w * 0.9, h * 0.995), (w * 0.1, h * 0.995)], tension=0.7), "#e6f4ff", depth=8,
            shade_color="#8fb3d8")
    cv.toon(blob([(w * 0.2, h * 0.93), (w * 0.18, h * 0.5), (w * 0.5, h * 0.36), (w * 0.82, h * 0.5),
                  (w * 0.8, h * 0.93)], tension=0.7), coat, depth=14)
    cv.toon(rrect(w * 0.16, h * 0.8, w * 0.68, h * 0.1, 10), fur, depth=4, outline=4)
    cv.toon(rrect(w * 0.3, h * 0.9, w * 0.16, h * 0.04, 6), UI["boot"], depth=3, outline=4)
    cv.toon(rrect(w * 0.54, h * 0.9, w * 0.16, h * 0.04, 6), UI["boot"], depth=3, outline=4)
    cv.toon(circle(w * 0.5, h * 0.3, 62), fur, depth=12)
    cv.toon(circle(w * 0.48, h * 0.31, 40), UI["skin"], depth=6, shade_color=UI["skin_dark"])
    eye(cv, w * 0.38, h * 0.29, 9, look=(-0.6, 0))
    eye(cv, w * 0.56, h * 0.29, 9, look=(-0.6, 0))
    cv.fill(circle(w * 0.36, h * 0.36, 7), "#ff9aa8")
    cv.line("M%s %s q10 8 20 0" % (f(w * 0.4), f(h * 0.38)), INK, 4)
    # the throwing arm with the javelin, as the armature holds them at rest
    cv.line("M%s %s L%s %s" % (f(w * 0.02), f(h * 0.28), f(w * 0.22), f(h * 0.74)), UI["wood_dark"], 9)
    cv.line("M%s %s L%s %s" % (f(w * 0.02), f(h * 0.28), f(w * 0.22), f(h * 0.74)), UI["wood_light"], 4)
    cv.flat(poly([(w * 0.0, h * 0.22), (w * 0.06, h * 0.3), (w * 0.01, h * 0.32)]), UI["steel"], outline=3)
    cv.toon(rrect(w * 0.02, h * 0.5, w * 0.3, 24, 10), coat, depth=5)
    cv.toon(circle(w * 0.06, h * 0.55, 14), UI["skin"], depth=3, shade_color=UI["skin_dark"], outline=4)
    return cv.svg()


def ghost():
    w, h = SIZES["Ghost"]
    cv = Canvas(w, h)
    body = blob([(w * 0.5, h * 0.04), (w * 0.86, h * 0.22), (w * 0.94, h * 0.6), (w * 0.98, h * 0.96),
                 (w * 0.76, h * 0.86), (w * 0.6, h * 0.98), (w * 0.42, h * 0.86), (w * 0.2, h * 0.98),
                 (w * 0.04, h * 0.7), (w * 0.1, h * 0.3)], tension=0.85)
    glow = cv.radial([(0, "#9dffb8", 0.5), (1, "#9dffb8", 0)])
    cv.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"/>' % (f(w / 2), f(h / 2), f(w / 2), f(h / 2), glow))
    cv.toon(body, "#e6fff0", depth=18, shade_color="#9fd8c0")
    cv.fill(ellipse(w * 0.3, h * 0.36, 18, 24), "#1a1730")
    cv.fill(ellipse(w * 0.56, h * 0.36, 18, 24), "#1a1730")
    cv.fill(circle(w * 0.28, h * 0.38, 6), "#7dff9e")
    cv.fill(circle(w * 0.54, h * 0.38, 6), "#7dff9e")
    cv.flat(ellipse(w * 0.4, h * 0.56, 20, 26), "#1a1730", outline=0)
    cv.toon(blob([(w * 0.06, h * 0.5), (w * 0.2, h * 0.46), (w * 0.22, h * 0.6), (w * 0.04, h * 0.62)]), "#e6fff0",
            depth=4, shade_color="#9fd8c0", outline=4)
    return cv.svg()


def bat():
    w, h = SIZES["Bat"]
    cv = Canvas(w, h)
    for side in (-1, 1):
        cx = w / 2
        pts = [(cx, h * 0.42), (cx + side * w * 0.2, h * 0.1), (cx + side * w * 0.48, h * 0.2),
               (cx + side * w * 0.4, h * 0.52), (cx + side * w * 0.3, h * 0.44), (cx + side * w * 0.2, h * 0.62)]
        cv.toon(blob(pts, tension=0.6), "#5b3f8c", depth=6)
    cv.toon(circle(w / 2, h * 0.5, 22), "#4a3275", depth=6)
    cv.fill(poly([(w * 0.4, h * 0.32), (w * 0.36, h * 0.12), (w * 0.46, h * 0.28)]), "#4a3275")
    cv.fill(poly([(w * 0.6, h * 0.32), (w * 0.64, h * 0.12), (w * 0.54, h * 0.28)]), "#4a3275")
    cv.fill(circle(w * 0.43, h * 0.46, 5), "#ffe94a")
    cv.fill(circle(w * 0.57, h * 0.46, 5), "#ffe94a")
    cv.fill(poly([(w * 0.44, h * 0.6), (w * 0.47, h * 0.7), (w * 0.5, h * 0.6)]), "#fffdf4")
    cv.fill(poly([(w * 0.52, h * 0.6), (w * 0.55, h * 0.7), (w * 0.58, h * 0.6)]), "#fffdf4")
    return cv.svg()


def croc_boss():
    w, h = SIZES["CrocBoss"]
    cv = Canvas(w, h)
    # an upright crocodile rising from the sea with a captain's hat and golden tooth
    cv.toon(blob([(w * 0.22, h * 0.98), (w * 0.2, h * 0.5), (w * 0.5, h * 0.34), (w * 0.86, h * 0.5),
                  (w * 0.86, h * 0.98)], tension=0.7), "#4e9a3a", depth=26)
    cv.toon(blob([(w * 0.36, h * 0.98), (w * 0.36, h * 0.58), (w * 0.56, h * 0.52), (w * 0.7, h * 0.62),
                  (w * 0.7, h * 0.98)], tension=0.7), CROC_BELLY, depth=10)
    for y in (0.66, 0.76, 0.86):
        cv.line("M%s %s h%s" % (f(w * 0.38), f(h * y), f(w * 0.3)), shade(CROC_BELLY), 5)
    cv.toon(blob([(w * 0.16, h * 0.56), (w * 0.04, h * 0.66), (w * 0.1, h * 0.74), (w * 0.26, h * 0.64)]),
            "#4e9a3a", depth=8)
    cv.add('<g transform="translate(%s %s)">' % (f(-w * 0.02), f(h * 0.02)))
    croc_body(cv, w, h * 0.5, color="#4e9a3a", mouth_open=1.0, tail=False, legs=False, spikes=False)
    cv.add("</g>")
    cv.toon(blob([(w * 0.14, h * 0.1), (w * 0.3, h * 0.0), (w * 0.5, h * 0.06), (w * 0.44, h * 0.12),
                  (w * 0.2, h * 0.14)]), UI["hat"], depth=8, light_color="#5b4c62")
    cv.fill(circle(w * 0.31, h * 0.07, 12), "#f6f0e0")
    return cv.svg()


def snowman():
    w, h = SIZES["Snowman"]
    cv = Canvas(w, h)
    snow = "#f4fbff"
    cv.toon(circle(w * 0.5, h * 0.76, w * 0.4), snow, depth=30, shade_color="#a9c6e3")
    cv.toon(circle(w * 0.5, h * 0.44, w * 0.3), snow, depth=24, shade_color="#a9c6e3")
    cv.toon(circle(w * 0.48, h * 0.2, w * 0.2), snow, depth=18, shade_color="#a9c6e3")
    cv.line("M%s %s l%s %s" % (f(w * 0.2), f(h * 0.42), f(-w * 0.16), f(-h * 0.14)), UI["wood_dark"], 14)
    cv.line("M%s %s l%s %s" % (f(w * 0.8), f(h * 0.42), f(w * 0.14), f(-h * 0.16)), UI["wood_dark"], 14)
    cv.toon(rrect(w * 0.24, h * 0.28, w * 0.5, h * 0.06, 14), "#d63b3b", depth=6)
    cv.toon(rrect(w * 0.56, h * 0.3, w * 0.1, h * 0.18, 8), "#d63b3b", depth=4)
    cv.toon(rrect(w * 0.34, h * 0.0, w * 0.28, h * 0.08, 8), UI["hat"], depth=6, light_color="#5b4c62")
    cv.toon(rrect(w * 0.26, h * 0.06, w * 0.44, h * 0.03, 6), UI["hat"], depth=3, light_color="#5b4c62")
    cv.fill(circle(w * 0.4, h * 0.18, 10), INK)
    cv.fill(circle(w * 0.54, h * 0.18, 10), INK)
    cv.line("M%s %s l-14 -10 M%s %s l14 -10" % (f(w * 0.42), f(h * 0.14), f(w * 0.52), f(h * 0.14)), INK, 6)
    cv.toon(poly([(w * 0.46, h * 0.21), (w * 0.22, h * 0.24), (w * 0.46, h * 0.25)]), "#ff8a2a", depth=4)
    for k in range(5):
        cv.fill(circle(w * (0.38 + 0.05 * k), h * (0.27 - 0.006 * abs(k - 2)), 6), INK)
    for y in (0.42, 0.52, 0.68):
        cv.fill(circle(w * 0.5, h * y, 12), INK)
    return cv.svg()


def carnivore_plant():
    w, h = SIZES["CarnivorePlant"]
    cv = Canvas(w, h)
    stem = "#3f8f4a"
    cv.line("M%s %s C%s %s %s %s %s %s" % (f(w * 0.6), f(h), f(w * 0.7), f(h * 0.7), f(w * 0.36), f(h * 0.6),
                                          f(w * 0.46), f(h * 0.42)), INK, 64)
    cv.line("M%s %s C%s %s %s %s %s %s" % (f(w * 0.6), f(h), f(w * 0.7), f(h * 0.7), f(w * 0.36), f(h * 0.6),
                                          f(w * 0.46), f(h * 0.42)), stem, 52)
    for side in (-1, 1):
        cv.toon(blob([(w * 0.6, h * 0.84), (w * (0.6 + side * 0.36), h * 0.7), (w * (0.6 + side * 0.4), h * 0.78),
                      (w * (0.6 + side * 0.2), h * 0.9)], tension=0.8), "#4fae5a", depth=10)
    head = blob([(w * 0.06, h * 0.26), (w * 0.3, h * 0.04), (w * 0.7, h * 0.06), (w * 0.9, h * 0.3),
                 (w * 0.7, h * 0.54), (w * 0.3, h * 0.52)], tension=0.8)
    cv.toon(head, "#b32d5a", depth=24)
    for x, y in ((0.36, 0.14), (0.6, 0.12), (0.74, 0.32), (0.5, 0.42)):
        cv.fill(circle(w * x, h * y, 14), "#f2e16b")
    cv.flat(blob([(w * 0.02, h * 0.3), (w * 0.2, h * 0.22), (w * 0.4, h * 0.3), (w * 0.2, h * 0.4)]), "#3a0f24",
            outline=5)
    teeth(cv, w * 0.06, w * 0.36, h * 0.25, size=14)
    teeth(cv, w * 0.06, w * 0.36, h * 0.36, down=False, size=12)
    eye(cv, w * 0.34, h * 0.14, 18, look=(-0.7, 0.2))
    return cv.svg()


# The drawing of each guide picture, by its name in the enemy table.
DRAWINGS = {
    "croc": croc, "flyingCroc": flying_croc, "eelCroc": eel_croc, "eggCroc": egg_croc,
    "smallCroc": small_croc, "Orca": orca, "mine": mine, "swordfish": swordfish, "MonsterFish": monster_fish,
    "Piranha": piranha, "PiranhaBones": piranha_bones, "Skimo": skimo, "Ghost": ghost, "Bat": bat,
    "CrocBoss": croc_boss, "Snowman": snowman, "CarnivorePlant": carnivore_plant,
}


def _drawn(name):
    def draw():
        missing = set(enemy_kinds.guides()) - set(DRAWINGS)
        if missing:
            raise SystemExit("art/pictures/guides.py: no drawing for the guide(s) %s of the enemy table"
                             % ", ".join(sorted(missing)))
        return DRAWINGS[name]()
    return draw


def pictures():
    return [("images/EnemySpriteGuides/%s.png" % name, _drawn(name)) for name in DRAWINGS]
