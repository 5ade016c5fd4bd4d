"""The level-end screen: the captain's cabin, the bravery dial with its needle, the papers
on the table, and the sweetheart and the captain in three moods each
(1 impressed / proud, 2 so-so, 3 unimpressed / ashamed)."""

import math

from brinehook_style import (Canvas, UI, INK, TITLE_RED, blob, circle, ellipse, rrect, poly, star, f, shade, mix,
    parchment, nail, rope_line, eye)
from _captain import captain_head, coat_torso
import game_texts

# The poster on the wall says a word of the game's texts.
NEEDS_LANGUAGES = True

HAIR = "#7a3b1e"
DRESS = "#3a8fd8"


def background():
    cv = Canvas(1920, 1080)
    wood = UI["wood"]
    cv.add('<rect width="1920" height="1080" fill="%s"/>' % shade(wood))
    for k in range(12):
        x = k * 170 - 20
        cv.toon(rrect(x, -20, 160, 1120, 10), mix(wood, UI["wood_dark"], (k % 3) * 0.2), depth=10, outline=5)
    # beams
    cv.toon(rrect(-20, 0, 1960, 60, 0), UI["wood_dark"], depth=12)
    cv.toon(rrect(-20, 560, 1960, 40, 0), UI["wood_dark"], depth=8)
    # two round windows onto the sea
    for cx in (260, 1660):
        cv.toon(circle(cx, 330, 150), UI["gold"], depth=14, shade_color=UI["gold_dark"])
        sky = cv.linear([(0, "#3fb6e8"), (0.6, "#ffe2a6"), (0.61, "#1fc6c0"), (1, "#0e8fa6")])
        cv.add('<circle cx="%d" cy="330" r="120" fill="%s"/>' % (cx, sky))
        cv.outline(circle(cx, 330, 120), 6)
        cv.line("M%d 210 V450 M%d 330 H%d" % (cx, cx - 120, cx + 120), UI["gold_dark"], 10)
        for a in range(0, 360, 45):
            r = math.radians(a)
            nail(cv, cx + 136 * math.cos(r), 330 + 136 * math.sin(r), 6)
    # lanterns
    for x in (560, 1360):
        rope_line(cv, "M%d 60 V130" % x, 8)
        cv.toon(rrect(x - 34, 130, 68, 90, 16), UI["gold"], depth=6, shade_color=UI["gold_dark"])
        cv.fill(rrect(x - 22, 146, 44, 58, 10), "#fff3b0")
    # a wanted poster of a croc and a shelf of bottles
    parchment(cv, 760, 90, 170, 200, 10)
    cv.text(845, 135, game_texts.word("pictureWantedPoster"), 34, color=TITLE_RED, stroke=None)
    cv.toon(ellipse(845, 205, 50, 36), "#63b545", depth=8, outline=4)
    cv.fill(circle(828, 196, 6), INK)
    cv.toon(rrect(1010, 250, 300, 22, 6), UI["wood_dark"], depth=5)
    for k, c in enumerate((UI["glass"], UI["rum"], "#7fb8e0", UI["glass"])):
        cv.toon(rrect(1030 + k * 70, 170, 40, 80, 12), c, depth=6, outline=5)
        cv.toon(rrect(1042 + k * 70, 150, 16, 24, 4), UI["wood_light"], depth=2, outline=4)
    # floor
    cv.toon(rrect(-20, 900, 1960, 200, 0), UI["wood_dark"], depth=14)
    return cv.svg()


def roulette():
    """A half dial, red (timid) on the left to gold (brave) on the right; pivot at the bottom middle."""
    w, h = 440, 240
    cv = Canvas(w, h)
    cx, cy, r = w / 2, h - 14, 206
    cv.toon("M%s %s A%s %s 0 0 1 %s %sZ" % (f(cx - r), f(cy), f(r), f(r), f(cx + r), f(cy)), UI["wood"], depth=14)
    colors = ["#c0392b", "#e67e22", "#f1c40f", "#9ccc3a", "#4fbf4a"]
    for i, c in enumerate(colors):
        a0 = math.pi + i * math.pi / 5
        a1 = math.pi + (i + 1) * math.pi / 5
        ri, ro = 96, 180
        pts = "M%s %s A%s %s 0 0 1 %s %s L%s %s A%s %s 0 0 0 %s %sZ" % (
            f(cx + ro * math.cos(a0)), f(cy + ro * math.sin(a0)), f(ro), f(ro), f(cx + ro * math.cos(a1)),
            f(cy + ro * math.sin(a1)), f(cx + ri * math.cos(a1)), f(cy + ri * math.sin(a1)), f(ri), f(ri),
            f(cx + ri * math.cos(a0)), f(cy + ri * math.sin(a0)))
        cv.toon(pts, c, depth=8, outline=5)
    cv.toon(circle(cx - 150, cy - 20, 16), "#c0392b", depth=0, outline=0)
    cv.toon(star(cx + 156, cy - 28, 20, 9), UI["gold"], depth=3, shade_color=UI["gold_dark"], outline=4)
    cv.toon(circle(cx, cy, 30), UI["gold"], depth=6, shade_color=UI["gold_dark"])
    return cv.svg()


def hand():
    """The needle: it turns on its right end; at rotation 0 it points left."""
    cv = Canvas(200, 44)
    cv.toon(poly([(6, 22), (150, 8), (196, 14), (196, 30), (150, 36)]), TITLE_RED, depth=6)
    cv.toon(circle(178, 22, 14), UI["gold"], depth=4, shade_color=UI["gold_dark"], outline=4)
    return cv.svg()


def sheets():
    """The table in front of the two with the log book and the captain's papers on it."""
    cv = Canvas(1400, 320)
    cv.toon(rrect(10, 40, 1380, 110, 20), UI["wood_light"], depth=16)
    cv.toon(rrect(60, 140, 1280, 180, 10), UI["wood"], depth=20)
    for x in (140, 1240):
        cv.toon(rrect(x, 160, 40, 160, 10), UI["wood_dark"], depth=8)
    papers = [(180, 20, -6), (430, 30, 4), (900, 16, -3), (1120, 28, 7)]
    for x, y, rot in papers:
        cv.add('<g transform="rotate(%d %d %d)">' % (rot, x + 90, y + 50))
        parchment(cv, x, y, 190, 110, 8)
        for k in range(4):
            cv.line("M%d %d h%d" % (x + 24, y + 28 + k * 20, 130 - (k % 2) * 30), UI["parchment_dark"], 5)
        cv.add("</g>")
    cv.toon(rrect(640, 4, 200, 130, 10), TITLE_RED, depth=10)
    cv.toon(rrect(656, 16, 168, 106, 6), UI["parchment"], depth=0, outline=4)
    cv.line("M740 16 V122", INK, 5)
    cv.toon(rrect(860, 50, 18, 80, 6), "#ffffff", depth=4, outline=4)
    cv.line("M869 50 q30 -40 10 -50", INK, 5)
    for k in range(5):
        cv.toon(circle(300 + k * 26, 110 - (k % 2) * 10, 16), UI["gold"], depth=4, shade_color=UI["gold_dark"],
                outline=4)
    return cv.svg()


def woman(mood):
    """The captain's sweetheart: 1 impressed, 2 so-so, 3 unimpressed."""
    def draw():
        w, h = 380, 560
        cv = Canvas(w, h)
        cx = 190
        cv.toon(blob([(cx - 110, 220), (cx - 120, 420), (cx - 80, 470), (cx + 80, 470), (cx + 120, 420),
                      (cx + 110, 220), (cx, 150)], tension=0.8), HAIR, depth=16)
        cv.toon(blob([(cx - 110, 560), (cx - 120, 360), (cx - 40, 300), (cx + 40, 300), (cx + 120, 360),
                      (cx + 110, 560)], tension=0.7), DRESS, depth=20)
        cv.toon(blob([(cx - 40, 300), (cx, 380), (cx + 40, 300)], tension=0.6), UI["skin"], depth=6,
                shade_color=UI["skin_dark"])
        cv.toon(rrect(cx - 20, 256, 40, 60, 14), UI["skin"], depth=4, shade_color=UI["skin_dark"])
        cv.toon(ellipse(cx, 200, 84, 92), UI["skin"], depth=14, shade_color=UI["skin_dark"])
        cv.toon(blob([(cx - 92, 180), (cx - 60, 104), (cx + 20, 92), (cx + 92, 150), (cx + 90, 190),
                      (cx + 20, 150), (cx - 50, 170)], tension=0.8), HAIR, depth=10)
        cv.toon(blob([(cx - 96, 150), (cx - 40, 96), (cx + 60, 100), (cx + 98, 150), (cx + 40, 120),
                      (cx - 40, 126)], tension=0.8), TITLE_RED, depth=8)
        cv.toon(circle(cx + 86, 226, 10), UI["gold"], depth=3, shade_color=UI["gold_dark"], outline=4)
        ey = 200
        if mood == 1:
            for x in (cx - 34, cx + 34):
                cv.toon("M%s %s c-16 -22 -34 -2 0 22 c34 -24 16 -44 0 -22Z" % (f(x), f(ey - 10)), "#e8323c",
                        depth=3, outline=4)
            cv.flat("M%s %s Q%s %s %s %s Q%s %s %s %sZ" % (f(cx - 34), f(246), f(cx), f(256), f(cx + 34), f(246),
                                                         f(cx), f(296), f(cx - 34), f(246)), "#9e2a3a", outline=5)
            cv.fill(circle(cx - 58, 236, 14), "#ff9aa8")
            cv.fill(circle(cx + 58, 236, 14), "#ff9aa8")
            for x, y in ((40, 60), (330, 90), (300, 20)):
                cv.toon("M%s %s c-12 -16 -26 -2 0 18 c26 -20 12 -34 0 -18Z" % (f(x), f(y)), "#ff5a78", depth=3,
                        outline=4)
            # hands clasped under the chin
            cv.toon(blob([(cx - 40, 330), (cx, 300), (cx + 40, 330), (cx, 360)]), UI["skin"], depth=5,
                    shade_color=UI["skin_dark"])
        elif mood == 2:
            eye(cv, cx - 34, ey, 16, look=(0.3, 0), lid=0.35)
            eye(cv, cx + 34, ey, 16, look=(0.3, 0), lid=0.35)
            cv.line("M%s %s q%s %s %s %s" % (f(cx - 26), f(262), f(26), f(-6), f(52), f(4)), INK, 7)
            for side in (-1, 1):
                cv.toon(blob([(cx + side * 110, 380), (cx + side * 170, 330), (cx + side * 178, 300),
                              (cx + side * 150, 310), (cx + side * 120, 350)]), UI["skin"], depth=5,
                        shade_color=UI["skin_dark"])
        else:
            eye(cv, cx - 34, ey, 16, look=(0, -1), lid=0.5)
            eye(cv, cx + 34, ey, 16, look=(0, -1), lid=0.5)
            cv.line("M%s %s l%s %s M%s %s l%s %s" % (f(cx - 54), f(ey - 30), f(36), f(10), f(cx + 54), f(ey - 30),
                                                    f(-36), f(10)), INK, 7)
            cv.line("M%s %s q%s %s %s 0" % (f(cx - 26), f(268), f(26), f(-18), f(52)), INK, 7)
            cv.toon(rrect(cx - 120, 380, 240, 56, 26), DRESS, depth=8)
            cv.toon(ellipse(cx - 90, 400, 26, 20), UI["skin"], depth=4, shade_color=UI["skin_dark"])
            cv.toon(ellipse(cx + 90, 414, 26, 20), UI["skin"], depth=4, shade_color=UI["skin_dark"])
        cv.toon(ellipse(cx + 2, 226, 10, 8), UI["skin_dark"], depth=0, outline=3)
        return cv.svg()
    return draw


def captain(mood):
    """The captain: 1 proud, 2 so-so, 3 ashamed."""
    def draw():
        w, h = 420, 600
        cv = Canvas(w, h)
        # drawn 50 units low so that his hat stays under the coin panel
        cv.open('transform="translate(0 50)"')
        cv.add('<g transform="translate(60 290) scale(3)">')
        coat_torso(cv, 0, 0, 100, 100)
        cv.add("</g>")
        if mood == 1:
            cv.toon(star(250, 400, 36, 16), UI["gold"], depth=6, shade_color=UI["gold_dark"])
            cv.toon(rrect(240, 330, 20, 60, 4), TITLE_RED, depth=3, outline=4)
            cv.toon(blob([(330, 330), (376, 200), (392, 206), (356, 360)]), UI["coat"], depth=8,
                    shade_color=UI["coat_dark"])
            cv.toon(circle(384, 190, 24), UI["skin"], depth=5, shade_color=UI["skin_dark"])
        elif mood == 3:
            cv.toon(blob([(330, 330), (300, 240), (280, 200), (300, 190), (350, 300)]), UI["coat"], depth=8,
                    shade_color=UI["coat_dark"])
            cv.toon(circle(282, 186, 24), UI["skin"], depth=5, shade_color=UI["skin_dark"])
        face_mood = {1: 7, 2: 8, 3: 9}[mood]
        captain_head(cv, 210, 200, 120, mood=face_mood)
        if mood == 3:
            cv.toon("M330 120 c-12 20 -12 36 0 40 c12 -4 12 -20 0 -40Z", "#7fe4ff", depth=3, outline=4)
            cv.line("M150 210 q20 14 40 0", "#7fe4ff", 6)
        if mood == 2:
            cv.text(360, 120, "?", 80, color=UI["parchment"], stroke=INK)
        cv.close()
        return cv.svg()
    return draw


def pictures():
    out = [
        ("images/UI/LevelEndScreen/background.png", background),
        ("images/UI/LevelEndScreen/roulette.png", roulette),
        ("images/UI/LevelEndScreen/hand.png", hand),
        ("images/UI/LevelEndScreen/sheets.png", sheets),
    ]
    for mood in (1, 2, 3):
        out.append(("images/UI/LevelEndScreen/woman%d.png" % mood, woman(mood)))
        out.append(("images/UI/LevelEndScreen/captain%d.png" % mood, captain(mood)))
    return out
