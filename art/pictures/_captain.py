"""The captain's face, hat and beard, shared by his puppet heads, the level-end screen and
the story pictures so that he looks the same everywhere."""

from brinehook_style import UI, INK, blob, circle, ellipse, rrect, poly, f, eye, shade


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
    """The captain's face. mood 6 grins broadly, 1 is badly battered; 7 is proud, 8 so-so,
    9 ashamed (used by the level-end pictures)."""
    s = r / 42.0
    skin = UI["skin"]
    # beard behind the chin
    beard = blob([(cx - 34 * s, cy + 4 * s), (cx - 38 * s, cy + 40 * s), (cx - 10 * s, cy + 74 * s),
                  (cx + 14 * s, cy + 66 * s), (cx + 40 * s, cy + 44 * s), (cx + 40 * s, cy + 8 * s)], tension=0.9)
    cv.toon(beard, UI["beard"], depth=8 * s)
    cv.toon(circle(cx, cy, r), skin, depth=9 * s, shade_color=UI["skin_dark"])
    # ear
    cv.toon(ellipse(cx - r * 0.86, cy + 4 * s, 9 * s, 12 * s), skin, depth=3 * s, shade_color=UI["skin_dark"],
            outline=4)
    bruised = mood <= 3 and mood >= 1
    # eyes: left eye under a patch, right eye looks ahead
    ey = cy - 6 * s
    lid = {6: 0.0, 5: 0.1, 4: 0.3, 3: 0.45, 2: 0.6, 1: 0.7, 7: 0.0, 8: 0.35, 9: 0.55}.get(mood, 0.0)
    if mood in (1, 2, 3):
        cv.fill(circle(cx + 16 * s, ey, 15 * s), "#8a5cb8")  # black eye
    eye(cv, cx + 16 * s, ey, 11 * s, looking, lid=lid)
    cv.flat(ellipse(cx - 12 * s, ey, 12 * s, 11 * s), INK, outline=3)
    cv.line("M%s %s L%s %s" % (f(cx - 38 * s), f(ey - 22 * s), f(cx + 34 * s), f(ey - 18 * s)), INK, 4 * s)
    # brows tell the mood
    if mood in (6, 7):
        cv.line("M%s %s q%s %s %s %s" % (f(cx + 6 * s), f(ey - 16 * s), f(10 * s), f(-8 * s), f(22 * s), f(-2 * s)),
                INK, 5 * s)
    elif mood in (5, 8):
        cv.line("M%s %s h%s" % (f(cx + 6 * s), f(ey - 15 * s), f(20 * s)), INK, 5 * s)
    else:
        cv.line("M%s %s l%s %s" % (f(cx + 6 * s), f(ey - 20 * s), f(20 * s), f(6 * s)), INK, 5 * s)
    # nose
    cv.toon(ellipse(cx + 30 * s, cy + 8 * s, 13 * s, 10 * s), "#f2a47c", depth=4 * s, outline=4)
    # moustache
    cv.toon(blob([(cx - 4 * s, cy + 20 * s), (cx + 16 * s, cy + 14 * s), (cx + 38 * s, cy + 18 * s),
                  (cx + 50 * s, cy + 28 * s), (cx + 30 * s, cy + 26 * s), (cx + 14 * s, cy + 26 * s),
                  (cx - 10 * s, cy + 32 * s)], tension=0.8), UI["beard"], depth=4 * s, outline=4)
    # mouth
    mx, my = cx + 16 * s, cy + 34 * s
    if mood in (6, 7):
        cv.flat("M%s %s Q%s %s %s %sQ%s %s %s %sZ" % (f(mx - 18 * s), f(my - 4 * s), f(mx), f(my + 4 * s),
                                                    f(mx + 20 * s), f(my - 8 * s), f(mx + 6 * s), f(my + 22 * s),
                                                    f(mx - 18 * s), f(my - 4 * s)), "#7a1f22", outline=4)
        cv.fill("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %sZ" % (
            f(mx - 14 * s), f(my - 2 * s), f(mx), f(my + 3 * s), f(mx + 16 * s), f(my - 6 * s),
            f(mx + 15 * s), f(my - 1 * s), f(mx), f(my + 8 * s), f(mx - 13 * s), f(my + 2 * s)), "#fffdf4")
        cv.fill(rrect(mx + 2 * s, my, 6 * s, 7 * s, 2 * s), UI["gold"])
    elif mood == 5:
        cv.line("M%s %s Q%s %s %s %s" % (f(mx - 14 * s), f(my - 2 * s), f(mx), f(my + 10 * s), f(mx + 16 * s),
                                         f(my - 6 * s)), INK, 5 * s)
    elif mood in (4, 8):
        cv.line("M%s %s Q%s %s %s %s" % (f(mx - 12 * s), f(my + 2 * s), f(mx), f(my - 1 * s), f(mx + 14 * s),
                                         f(my + 1 * s)), INK, 5 * s)
    else:
        cv.flat("M%s %s Q%s %s %s %s Q%s %s %s %sZ" % (f(mx - 12 * s), f(my + 6 * s), f(mx + 2 * s), f(my - 10 * s),
                                                     f(mx + 16 * s), f(my + 6 * s), f(mx + 2 * s), f(my + 2 * s),
                                                     f(mx - 12 * s), f(my + 6 * s)), "#7a1f22", outline=4)
        if mood <= 2:
            cv.fill(rrect(mx - 2 * s, my - 2 * s, 5 * s, 5 * s, 1), "#fffdf4")
    # damage that grows as lives are lost
    if mood <= 4 and mood >= 1:
        cv.line("M%s %s l%s %s m%s %s l%s %s" % (f(cx - 20 * s), f(cy + 10 * s), f(10 * s), f(6 * s), f(-10 * s),
                                                f(0), f(10 * s), f(-6 * s)), "#c0392b", 3 * s)
    if mood <= 2 and mood >= 1:
        cv.toon(rrect(cx - 30 * s, cy - 40 * s, 40 * s, 14 * s, 4 * s), "#f4ecd8", depth=3 * s, outline=4)
        cv.line("M%s %s l%s %s M%s %s l%s %s" % (f(cx - 20 * s), f(cy - 40 * s), f(0), f(14 * s),
                                                 f(cx - 4 * s), f(cy - 40 * s), f(0), f(14 * s)), "#d94a4a", 3 * s)
    if mood == 1:
        cv.toon(rrect(cx + 26 * s, cy - 4 * s, 14 * s, 26 * s, 4 * s), "#f4ecd8", depth=3 * s, outline=4)
        cv.line("M%s %s l%s %s" % (f(cx + 28 * s), f(cy + 8 * s), f(10 * s), f(0)), "#d94a4a", 3 * s)
        for k in range(3):
            cv.line("M%s %s l%s %s" % (f(cx - 40 * s + k * 12 * s), f(cy - 64 * s), f(6 * s), f(-10 * s)),
                    "#ffd54a", 4 * s)
    if bruised:
        cv.fill(circle(cx - 22 * s, cy + 22 * s, 6 * s), "#e38b9b")


def captain_head(cv, cx, cy, r, mood=6, torn=False):
    face(cv, cx, cy, r, mood)
    hat(cv, cx + 4 * r / 42.0, cy - r * 0.72, r / 42.0 * 1.06, torn=torn)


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
