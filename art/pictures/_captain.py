"""The captain's face, hat and beard, shared by his puppet heads, the level-end screen and
the story pictures so that he looks the same everywhere."""

from brinehook_style import UI, INK, blob, circle, ellipse, rrect, poly, star, f, eye


def hat(cv, cx, cy, s, torn=False):
    """A tricorn with a skull badge; (cx, cy) is the middle of the brim."""
    crown = blob([(cx - 40 * s, cy), (cx - 30 * s, cy - 34 * s), (cx + 4 * s, cy - 46 * s),
                  (cx + 38 * s, cy - 34 * s), (cx + 46 * s, cy)], tension=0.9)
    cv.toon(crown, UI["hat"], depth=8 * s, light_color="#5b4c62")
    brim = blob([(cx - 62 * s, cy - 8 * s), (cx, cy + 6 * s), (cx + 70 * s, cy - 14 * s), (cx + 58 * s, cy + 10 * s),
                 (cx, cy + 18 * s), (cx - 56 * s, cy + 8 * s)], tension=0.8)
    cv.toon(brim, UI["hat"], depth=5 * s, light_color="#5b4c62")
    cv.line("M%s %s Q%s %s %s %s" % (f(cx - 54 * s), f(cy + 4 * s), f(cx), f(cy + 14 * s), f(cx + 60 * s),
                                     f(cy - 4 * s)), UI["gold"], 5 * s)
    cv.fill(circle(cx + 2 * s, cy - 20 * s, 10 * s), "#f6f0e0")
    cv.fill(circle(cx - 2 * s, cy - 21 * s, 2.6 * s), INK)
    cv.fill(circle(cx + 6 * s, cy - 21 * s, 2.6 * s), INK)
    if torn:
        cv.line("M%s %s l%s %s l%s %s" % (f(cx + 22 * s), f(cy - 38 * s), f(8 * s), f(12 * s), f(10 * s),
                                         f(-10 * s)), INK, 4 * s)


def face(cv, cx, cy, r, mood=6, looking=(0.5, 0.0)):
    """The captain's face, looking right. mood 6 grins broadly and each lower number is more
    battered down to 1; 7 is proud, 8 so-so, 9 ashamed (used by the level-end pictures)."""
    s = r / 42.0

    def P(x, y):
        return "%s %s" % (f(cx + x * s), f(cy + y * s))

    skin = UI["skin"]
    beard = blob([(cx - 36 * s, cy + 2 * s), (cx - 34 * s, cy + 34 * s), (cx - 8 * s, cy + 56 * s),
                  (cx + 22 * s, cy + 54 * s), (cx + 42 * s, cy + 34 * s), (cx + 40 * s, cy + 6 * s)], tension=0.9)
    cv.toon(beard, UI["beard"], depth=8 * s)
    cv.toon(circle(cx, cy, r), skin, depth=9 * s, shade_color=UI["skin_dark"])
    cv.toon(ellipse(cx - r * 0.86, cy + 4 * s, 9 * s, 12 * s), skin, depth=3 * s, shade_color=UI["skin_dark"],
            outline=4)
    ey = cy - 8 * s
    ex = cx + 16 * s
    # bruises first, under the features
    if mood in (1, 2, 3):
        cv.fill(circle(ex, ey, 17 * s), "#9a6cc8")
    # the patch over the far eye
    cv.line("M%s L%s" % (P(-40, -26), P(36, -20)), INK, 4 * s)
    cv.flat(ellipse(cx - 12 * s, ey, 12 * s, 11 * s), INK, outline=3)
    # the seeing eye
    if mood == 1:
        cv.flat(circle(ex, ey, 12 * s), "#ffffff", outline=4)
        cv.line("M%s a6 6 0 1 1 %s 0 a3 3 0 1 1 %s 0" % (P(10, -8), f(12 * s), f(-6 * s)), INK, 3 * s)
    else:
        lid = {6: 0.0, 5: 0.08, 4: 0.25, 3: 0.4, 2: 0.5, 7: 0.0, 8: 0.35, 9: 0.5}.get(mood, 0.0)
        eye(cv, ex, ey, 12 * s, looking if mood not in (9,) else (0.2, 0.8), lid=lid)
    # the brow tells the mood
    brow = {6: "M%s q%s %s %s %s" % (P(4, -24), f(10 * s), f(-10 * s), f(24 * s), f(-2 * s)),
            7: "M%s q%s %s %s %s" % (P(4, -24), f(10 * s), f(-10 * s), f(24 * s), f(-2 * s)),
            5: "M%s q%s %s %s %s" % (P(4, -22), f(12 * s), f(-6 * s), f(24 * s), f(0)),
            8: "M%s h%s" % (P(4, -22), f(24 * s)),
            4: "M%s l%s %s" % (P(4, -20), f(24 * s), f(-6 * s)),
            9: "M%s l%s %s" % (P(4, -18), f(24 * s), f(-8 * s))}.get(mood, "M%s l%s %s" % (P(4, -26), f(24 * s),
                                                                                          f(8 * s)))
    cv.line(brow, INK, 5 * s)
    cv.toon(ellipse(cx + 32 * s, cy + 6 * s, 13 * s, 10 * s), "#f2a47c", depth=4 * s, outline=4)
    if mood in (6, 7, 5):
        cv.fill(circle(cx + 24 * s, cy + 18 * s, 7 * s), "#ff9aa8", opacity=0.8)
    # mouth, in a bare patch of the beard below a small moustache
    cv.fill(ellipse(cx + 20 * s, cy + 36 * s, 24 * s, 15 * s), UI["skin_dark"])
    red = "#7a1f22"
    if mood in (6, 7):
        grin = "M%s Q%s %s Q%s %sZ" % (P(-4, 26), P(20, 34), P(44, 22), P(24, 56), P(-4, 26))
        cv.flat(grin, red, outline=4)
        cv.fill("M%s Q%s %s L%s Q%s %sZ" % (P(0, 28), P(20, 35), P(40, 25), P(38, 32), P(20, 41), P(1, 33)),
                "#fffdf4")
        cv.fill(rrect(cx + 20 * s, cy + 33 * s, 6 * s, 6 * s, 2 * s), UI["gold"])
    elif mood == 5:
        cv.flat("M%s Q%s %s Q%s %sZ" % (P(2, 30), P(20, 46), P(40, 28), P(20, 38), P(2, 30)), red, outline=4)
    elif mood in (4, 8):
        cv.flat(rrect(cx + 6 * s, cy + 33 * s, 28 * s, 7 * s, 3 * s), red, outline=4)
    elif mood == 3:
        cv.flat("M%s Q%s %s Q%s %sZ" % (P(4, 44), P(20, 28), P(38, 42), P(20, 36), P(4, 44)), red, outline=4)
    elif mood == 9:
        cv.line("M%s q%s %s %s 0 q%s %s %s 0" % (P(4, 38), f(7 * s), f(-6 * s), f(14 * s), f(7 * s), f(6 * s),
                                                f(14 * s)), red, 5 * s)
    else:
        howl = "M%s Q%s %s Q%s %sZ" % (P(4, 46), P(20, 22), P(38, 46), P(20, 52), P(4, 46))
        cv.flat(howl, red, outline=4)
        cv.fill(rrect(cx + 14 * s, cy + 31 * s, 7 * s, 6 * s, 1), "#fffdf4")
    cv.toon(blob([(cx + 2 * s, cy + 22 * s), (cx + 18 * s, cy + 14 * s), (cx + 36 * s, cy + 14 * s),
                  (cx + 50 * s, cy + 22 * s), (cx + 34 * s, cy + 24 * s), (cx + 18 * s, cy + 22 * s)],
                 tension=0.8), UI["beard"], depth=3 * s, outline=4)
    # damage that grows as lives are lost
    if mood == 4:
        cv.toon("M%s c%s %s %s %s 0 %s c%s %s %s %s 0 %sZ" % (P(-24, -10), f(-6 * s), f(10 * s), f(-6 * s),
                                                           f(16 * s), f(16 * s), f(6 * s), f(0), f(6 * s),
                                                           f(-6 * s), f(-16 * s)), "#7fe4ff", depth=2, outline=3)
    if mood in (1, 2, 3):
        cv.add('<g transform="rotate(-30 %s %s)">' % (f(cx - 20 * s), f(cy + 14 * s)))
        cv.toon(rrect(cx - 32 * s, cy + 9 * s, 24 * s, 10 * s, 3 * s), "#f4d7a6", depth=2, outline=3)
        cv.add("</g>")
    if mood in (1, 2):
        # a bandage wound round the head, over the patch side
        cv.add('<g transform="rotate(-38 %s %s)">' % (f(cx - 14 * s), f(cy - 10 * s)))
        cv.toon(rrect(cx - 46 * s, cy - 12 * s, 72 * s, 13 * s, 5 * s), "#f4ecd8", depth=3 * s, outline=4)
        cv.line("M%s l%s %s" % (P(-12, -12), f(0), f(13 * s)), "#d94a4a", 4 * s)
        cv.add("</g>")
    if mood == 1:
        for k, (x, y) in enumerate(((-40, -50), (-12, -62), (50, -54))):
            cv.toon(star(cx + x * s, cy + y * s, 9 * s, 4 * s), "#ffd54a", depth=2, shade_color="#c98b16",
                    outline=3)


def captain_head(cv, cx, cy, r, mood=6, torn=False):
    s = r / 42.0
    face(cv, cx, cy, r, mood)
    # the battered captain's hat sits askew
    tilt = {1: -14, 2: -7}.get(mood, 0)
    cv.add('<g transform="rotate(%s %s %s)">' % (f(tilt), f(cx), f(cy - r)))
    hat(cv, cx + 4 * s, cy - r * 0.86, s * 0.84, torn=torn)
    cv.add("</g>")


def coat_torso(cv, x, y, w, h):
    """The red coat with gold buttons and a white shirt; (x, y) the upper left corner."""
    coat = blob([(x + w * 0.12, y + h * 0.06), (x + w * 0.88, y + h * 0.06), (x + w * 0.98, y + h * 0.6),
                 (x + w * 0.9, y + h * 0.98), (x + w * 0.1, y + h * 0.98), (x + w * 0.02, y + h * 0.6)], tension=0.7)
    cv.toon(coat, UI["coat"], depth=h * 0.12, shade_color=UI["coat_dark"])
    shirt = poly([(x + w * 0.38, y + h * 0.06), (x + w * 0.72, y + h * 0.06), (x + w * 0.62, y + h * 0.7),
                   (x + w * 0.5, y + h * 0.78)])
    cv.toon(shirt, UI["shirt"], depth=h * 0.05, outline=4)
    for k in range(3):
        cv.toon(circle(x + w * 0.76, y + h * (0.3 + 0.2 * k), w * 0.045), UI["gold"], depth=2, outline=3)
    cv.toon(rrect(x + w * 0.04, y + h * 0.74, w * 0.92, h * 0.16, 5), INK, depth=0, outline=0)
    cv.toon(rrect(x + w * 0.44, y + h * 0.72, w * 0.2, h * 0.2, 4), UI["gold"], depth=3, outline=4)
