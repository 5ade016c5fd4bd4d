"""Pickups, thrown things, drops and effects of the play field."""

import math

from brinehook_style import Canvas, UI, INK, blob, circle, rrect, poly, star, f


def bottle():
    cv = Canvas(72, 124)
    body = blob([(14, 56), (22, 40), (28, 18), (44, 18), (50, 40), (58, 56), (60, 110), (36, 120), (12, 110)],
                tension=0.7)
    cv.toon(body, UI["glass"], depth=10)
    cv.add('<g clip-path="url(#%s)">' % cv.clip(body))
    cv.fill(rrect(0, 74, 72, 60, 0), UI["rum"])
    cv.add("</g>")
    cv.outline(body)
    cv.toon(rrect(18, 70, 36, 30, 6), UI["parchment"], depth=4, outline=4)
    cv.text(36, 93, "XXX", 18, color=UI["red"], stroke=None)
    cv.toon(rrect(26, 4, 20, 18, 4), UI["wood_light"], depth=3, outline=4)
    cv.spot(24, 60, 4, 14, opacity=0.6, angle=0)
    return cv.svg()


def coin():
    cv = Canvas(66, 66)
    cv.toon(circle(33, 33, 28), UI["gold"], depth=7, shade_color=UI["gold_dark"])
    cv.toon(circle(33, 33, 18), UI["gold"], depth=0, outline=3)
    cv.fill(star(33, 33, 12, 5), UI["gold_dark"])
    cv.spot(22, 20, 7, 4, opacity=0.8)
    return cv.svg()


def chest():
    cv = Canvas(132, 112)
    for k, c in enumerate((UI["gold"], "#ffe27a", UI["gold"])):
        cv.toon(circle(40 + 26 * k, 34, 16), c, depth=4, shade_color=UI["gold_dark"], outline=4)
    cv.toon(rrect(8, 46, 116, 60, 10), UI["wood"], depth=10)
    lid = blob([(6, 50), (14, 22), (66, 12), (118, 22), (126, 50)], tension=0.6)
    cv.toon(lid, UI["wood_light"], depth=6)
    for x in (22, 102):
        cv.toon(rrect(x, 18, 10, 88, 3), UI["gold"], depth=3, outline=4)
    cv.toon(rrect(56, 46, 20, 26, 5), UI["gold"], depth=4, outline=4)
    cv.fill(circle(66, 56, 4), INK)
    return cv.svg()


def javelin():
    cv = Canvas(168, 26)
    cv.toon(rrect(30, 10, 134, 7, 3), UI["wood_light"], depth=2, outline=4)
    cv.toon(poly([(2, 13), (36, 3), (30, 13), (36, 23)]), "#dfe6ee", depth=4, shade_color="#8a98aa", outline=4)
    for x in (140, 150):
        cv.line("M%d 8 l8 -6 M%d 19 l8 6" % (x, x), "#e8473c", 5)
    return cv.svg()


def snowball():
    cv = Canvas(72, 72)
    cv.toon(blob([(36, 4), (58, 12), (68, 36), (58, 60), (36, 68), (12, 60), (4, 36), (12, 12)], tension=0.9),
            "#f4fbff", depth=10, shade_color="#a9c6e3")
    return cv.svg()


def drop(kind, number):
    sizes = {1: (18, 26), 2: (14, 20), 3: (22, 30)}

    def draw():
        w, h = sizes[number]
        cv = Canvas(w, h)
        c = UI["blood"] if kind == "blood" else UI["water"]
        d = "M%s 2 C%s %s %s %s %s %s C%s %s %s %s %s 2Z" % (
            f(w / 2), f(w * 0.9), f(h * 0.4), f(w - 2), f(h - 2), f(w / 2), f(h - 2),
            f(2), f(h - 2), f(w * 0.1), f(h * 0.4), f(w / 2))
        cv.toon(d, c, depth=w * 0.22, outline=3)
        cv.spot(w * 0.38, h * 0.55, w * 0.1, h * 0.12, opacity=0.8, angle=0)
        return cv.svg()
    return draw


def explosion():
    cv = Canvas(400, 400)
    pts = []
    for i in range(24):
        a = math.radians(i * 15)
        r = 190 if i % 2 == 0 else 130
        pts.append((200 + r * math.cos(a), 200 + r * math.sin(a)))
    cv.toon(blob(pts, tension=0.5), "#ff6a1f", depth=20, shade_color="#d9391e")
    pts = []
    for i in range(16):
        a = math.radians(i * 22.5 + 10)
        r = 128 if i % 2 == 0 else 88
        pts.append((200 + r * math.cos(a), 200 + r * math.sin(a)))
    cv.toon(blob(pts, tension=0.6), "#ffc23a", depth=12, outline=0)
    cv.toon(circle(200, 200, 56), "#fff3b0", depth=0, outline=0)
    for x, y, r in ((90, 110, 22), (320, 300, 26), (300, 90, 16), (100, 300, 18)):
        cv.toon(circle(x, y, r), "#5b5360", depth=6, outline=4)
    return cv.svg()


def magic():
    cv = Canvas(300, 300)
    glow = cv.radial([(0, "#fff6c0", 0.9), (0.6, "#ffd6f5", 0.45), (1, "#ffd6f5", 0)])
    cv.add('<circle cx="150" cy="150" r="148" fill="%s"/>' % glow)
    for x, y, r in ((150, 150, 60), (70, 80, 26), (230, 90, 30), (240, 220, 22), (70, 220, 28), (150, 40, 18),
                    (150, 262, 20)):
        cv.toon(star(x, y, r, r * 0.4, 4, rot=-90), "#fff3b0", depth=r * 0.15, shade_color="#ffc93c", outline=4)
    return cv.svg()


def pictures():
    out = [
        ("images/GameElements/bottle.png", bottle),
        ("images/GameElements/coin.png", coin),
        ("images/GameElements/chest.png", chest),
        ("images/EnemyElements/javelin.png", javelin),
        ("images/EnemyElements/snowball.png", snowball),
        ("images/Effects/explosion.png", explosion),
        ("images/Effects/magic.png", magic),
    ]
    for n in (1, 2, 3):
        out.append(("images/Drops/bloodDrop%d.png" % n, drop("blood", n)))
        out.append(("images/Drops/waterDrop%d.png" % n, drop("water", n)))
    return out
