"""Islands (open and grey), the three level maps, the map's little boat, the minimap boat and
the stars a cleared island shows on the map.

An island picture is 300 x 200: the island stands on its water line 44 units above the
bottom edge, over a shoal of shallow water. The game shows it as a map button (the little
boat moors one picture height below it, so the picture is kept low enough for the boat to
stay on the chart below the lowest islands of the table), at a quarter size on the minimap,
and twice as big as the banner of a new island that rises behind the waves (anchored on
its bottom edge at a tenth of the screen height, its upper half shows over the back wave).
The map pictures are exactly the visible area, 1920 x 1080; the dotted route joins the
island places read from assets/conf/IslandPositions.csv (fractions, y up).
"""

import math
import os
import random

from brinehook_style import (Canvas, WORLDS, UI, INK, blob, circle, ellipse, rrect, poly, star, f, shade, light,
    mix, nail)

ISLE_W, ISLE_H = 300, 200
WATER_LINE = 156  # rows from the top
MAP_W, MAP_H = 1920, 1080
POSITIONS_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "conf",
                              "IslandPositions.csv")
DEPENDS = ["assets/conf/IslandPositions.csv"]
DEFAULT_POSITIONS = {
    1: [(0.14, 0.22), (0.32, 0.38), (0.5, 0.26), (0.67, 0.44), (0.85, 0.6)],
    2: [(0.14, 0.26), (0.3, 0.46), (0.5, 0.34), (0.68, 0.5), (0.85, 0.64)],
    3: [(0.15, 0.2), (0.33, 0.4), (0.52, 0.28), (0.7, 0.46), (0.86, 0.62)],
}


def island_positions():
    """The island places per level from the game's table, or a route of our own without it."""
    rows = {}
    try:
        with open(POSITIONS_FILE) as table:
            level = 0
            for line in table.read().split("\n"):
                if "\t" not in line:
                    continue
                level += 1
                points = []
                for field in line.split("\t")[1:]:
                    x, _, y = field.partition(",")
                    try:
                        points.append((float(x), float(y)))
                    except ValueError:
                        points.append((0.0, 0.0))
                rows[level] = points
    except OSError:
        pass
    return {lv: rows.get(lv, DEFAULT_POSITIONS[lv]) if len(rows.get(lv, [])) >= 5 else DEFAULT_POSITIONS[lv]
            for lv in (1, 2, 3)}


def palm(cv, x, y, s, lean, p):
    top = (x + lean * s, y - 92 * s)
    cv.line("M%s %s Q%s %s %s %s" % (f(x), f(y), f(x + lean * 0.2 * s), f(y - 50 * s), f(top[0]), f(top[1])), INK,
            18 * s)
    cv.line("M%s %s Q%s %s %s %s" % (f(x), f(y), f(x + lean * 0.2 * s), f(y - 50 * s), f(top[0]), f(top[1])),
            p["trunk"], 11 * s)
    for a in (-160, -120, -70, -25, 15):
        r = math.radians(a)
        tip = (top[0] + 56 * s * math.cos(r), top[1] + 40 * s * math.sin(r) + 26 * s)
        mid = (top[0] + 30 * s * math.cos(r), top[1] - 18 * s)
        leaf = "M%s %s Q%s %s %s %s Q%s %s %s %sZ" % (f(top[0]), f(top[1]), f(mid[0]), f(mid[1] - 8 * s), f(tip[0]),
                                                    f(tip[1]), f(mid[0]), f(mid[1] + 12 * s), f(top[0]), f(top[1]))
        cv.toon(leaf, p["land_dark"], depth=4 * s, outline=4)
    cv.toon(circle(top[0] - 6 * s, top[1] + 6 * s, 7 * s), UI["wood_dark"], depth=2, outline=3)


def fir(cv, x, y, s, snow=True):
    for k, (wd, ht) in enumerate(((44, 40), (36, 34), (26, 28))):
        yy = y - k * 24 * s
        d = poly([(x - wd * s, yy), (x, yy - ht * s - 20 * s), (x + wd * s, yy)])
        cv.toon(d, "#2f7a5a", depth=5 * s, outline=4)
        if snow:
            cv.fill(poly([(x - wd * 0.5 * s, yy - ht * 0.5 * s), (x, yy - ht * s - 20 * s),
                          (x + wd * 0.5 * s, yy - ht * 0.5 * s)]), "#f4fbff")


def dead_tree(cv, x, y, s):
    c = "#4a3b3b"
    for d, wdt in (("M%s %s q4 -50 -6 -96" % (f(x), f(y)), 14), ("M%s %s l24 -22 l10 -18" % (f(x - 2), f(y - 50)), 8),
                   ("M%s %s l-26 -14" % (f(x - 4), f(y - 74)), 7)):
        cv.line(d, INK, wdt * s + 6)
        cv.line(d, c, wdt * s)


def island(level, number, locked):
    def draw():
        p = WORLDS[level]
        cv = Canvas(ISLE_W, ISLE_H)
        rnd = random.Random(level * 10 + number)
        if locked:
            cv.open('filter="url(#%s)"' % cv.grey_filter(0.6))
        w, h = ISLE_W, ISLE_H
        bump = [0.0] + [rnd.uniform(-12, 12) for _ in range(4)]
        base_y = WATER_LINE
        # shallow water round the island, then a foam ring on the water line
        cv.fill(ellipse(w / 2, base_y + 18, w * 0.49, 24), mix(p["sea"], "#ffffff", 0.45), opacity=0.55)
        # foam ring on the water line
        cv.toon(ellipse(w / 2, base_y, w * 0.48, 16), p["foam"], depth=4, outline=4)
        if level == 1:
            ground = blob([(w * 0.06, base_y), (w * 0.2, base_y - 40 + bump[1]), (w * 0.44, base_y - 62 + bump[2]),
                           (w * 0.7, base_y - 52 + bump[3]), (w * 0.94, base_y)], tension=0.8)
            cv.toon(ground, p["sand"], depth=10)
            cv.toon(blob([(w * 0.22, base_y - 24), (w * 0.36, base_y - 74 + bump[4]), (w * 0.62, base_y - 80),
                          (w * 0.8, base_y - 30)], tension=0.8), p["land"], depth=12)
            palm(cv, w * 0.42, base_y - 62, 1.0, 22, p)
            if number in (2, 4):
                palm(cv, w * 0.66, base_y - 50, 0.8, -18, p)
            if number == 3:
                cv.toon(poly([(w * 0.66, base_y - 40), (w * 0.74, base_y - 80), (w * 0.82, base_y - 40)]), "#d9a55a",
                        depth=6)
            if number == 5:
                skull_rock(cv, w * 0.7, base_y - 40, 1.0, p["rock"])
        elif level == 2:
            ground = blob([(w * 0.06, base_y), (w * 0.2, base_y - 50 + bump[1]), (w * 0.46, base_y - 70 + bump[2]),
                           (w * 0.72, base_y - 58 + bump[3]), (w * 0.94, base_y)], tension=0.8)
            cv.toon(ground, p["land"], depth=12, shade_color=p["land_dark"])
            fir(cv, w * 0.38, base_y - 56, 1.0)
            if number in (1, 3, 4):
                fir(cv, w * 0.6, base_y - 50, 0.8)
            if number in (2, 4):
                igloo(cv, w * 0.66, base_y - 36)
            if number == 5:
                cv.toon(poly([(w * 0.54, base_y - 30), (w * 0.62, base_y - 150), (w * 0.72, base_y - 110),
                              (w * 0.8, base_y - 170), (w * 0.9, base_y - 30)]), "#cfe6fa", depth=12,
                        shade_color="#8fb3d8")
                cv.fill(circle(w * 0.7, base_y - 70, 10), INK)
                cv.fill(circle(w * 0.78, base_y - 72, 10), INK)
        else:
            ground = blob([(w * 0.06, base_y), (w * 0.2, base_y - 44 + bump[1]), (w * 0.44, base_y - 66 + bump[2]),
                           (w * 0.7, base_y - 56 + bump[3]), (w * 0.94, base_y)], tension=0.8)
            cv.toon(ground, p["land"], depth=12)
            dead_tree(cv, w * 0.36, base_y - 56, 1.0)
            for k in range(number % 3 + 1):
                x = w * (0.58 + 0.1 * k)
                cv.toon(rrect(x - 10, base_y - 70, 20, 30, 9), "#8a8aa0", depth=4, outline=4)
                cv.line("M%s %s v14 M%s %s h12" % (f(x), f(base_y - 66), f(x - 6), f(base_y - 60)), INK, 3)
            if number == 5:
                cv.line("M%s %s q-10 -40 10 -70" % (f(w * 0.76), f(base_y - 40)), INK, 16)
                cv.line("M%s %s q-10 -40 10 -70" % (f(w * 0.76), f(base_y - 40)), "#3f8f4a", 9)
                head = blob([(w * 0.6, base_y - 120), (w * 0.72, base_y - 160), (w * 0.9, base_y - 150),
                             (w * 0.94, base_y - 112), (w * 0.8, base_y - 92), (w * 0.66, base_y - 96)])
                cv.toon(head, "#b32d5a", depth=8)
                cv.flat(blob([(w * 0.58, base_y - 118), (w * 0.7, base_y - 128), (w * 0.76, base_y - 112),
                              (w * 0.68, base_y - 104)]), "#3a0f24", outline=4)
                for k in range(3):
                    x = w * (0.62 + 0.04 * k)
                    cv.fill(poly([(x, base_y - 124 + k * 2), (x + 4, base_y - 114), (x + 8, base_y - 123 + k * 2)]),
                            "#fffdf4")
                cv.fill(circle(w * 0.82, base_y - 132, 8), "#f2e16b")
            glow = cv.radial([(0, p["glow"], 0.5), (1, p["glow"], 0)])
            cv.add('<ellipse cx="%s" cy="%s" rx="60" ry="30" fill="%s"/>' % (f(w * 0.4), f(base_y - 30), glow))
        # number pennant so each island reads at a glance
        px = w * 0.12
        cv.line("M%s %s v-96" % (f(px), f(base_y - 10)), INK, 8)
        cv.line("M%s %s v-96" % (f(px), f(base_y - 10)), UI["wood"], 4)
        cv.toon(poly([(px + 2, base_y - 110), (px + 74, base_y - 88), (px + 2, base_y - 62)]),
                UI["red"] if number == 5 else UI["parchment"], depth=5, outline=4)
        cv.text(px + 26, base_y - 72, str(number), 40, color=UI["parchment"] if number == 5 else UI["red"],
                stroke=INK if number == 5 else None)
        if locked:
            cv.close()
            cv.toon(rrect(w / 2 - 24, base_y - 70, 48, 40, 8), UI["steel"], depth=6)
            cv.line("M%s %s v-14 a14 14 0 0 1 28 0 v14" % (f(w / 2 - 14), f(base_y - 70)), INK, 11)
            cv.line("M%s %s v-14 a14 14 0 0 1 28 0 v14" % (f(w / 2 - 14), f(base_y - 70)), UI["steel"], 5)
            cv.fill(circle(w / 2, base_y - 52, 5), INK)
        return cv.svg()
    return draw


def skull_rock(cv, x, y, s, c):
    cv.toon(blob([(x - 40 * s, y), (x - 36 * s, y - 70 * s), (x, y - 90 * s), (x + 36 * s, y - 70 * s), (x + 40 * s, y)]),
            c, depth=10 * s)
    cv.fill(ellipse(x - 14 * s, y - 56 * s, 10 * s, 12 * s), INK)
    cv.fill(ellipse(x + 14 * s, y - 56 * s, 10 * s, 12 * s), INK)
    cv.fill(poly([(x, y - 44 * s), (x - 6 * s, y - 32 * s), (x + 6 * s, y - 32 * s)]), INK)


def igloo(cv, x, y):
    cv.toon("M%s %s a38 34 0 0 1 76 0Z" % (f(x - 38), f(y + 10)), "#f4fbff", depth=8, shade_color="#a9c6e3")
    cv.flat("M%s %s a12 14 0 0 1 24 0Z" % (f(x - 12), f(y + 10)), "#35689f", outline=4)


def map_background(level, positions):
    def draw():
        p = WORLDS[level]
        cv = Canvas(MAP_W, MAP_H)
        # wooden table behind a sea chart
        cv.add('<rect width="%d" height="%d" fill="%s"/>' % (MAP_W, MAP_H, UI["wood_dark"]))
        for k in range(7):
            cv.line("M0 %d H%d" % (k * 160 + 40, MAP_W), shade(UI["wood_dark"]), 6)
        chart = blob([(40, 60), (960, 36), (1880, 64), (1896, 540), (1876, 1024), (960, 1046), (44, 1020),
                      (24, 540)], tension=0.4)
        cv.toon(chart, UI["parchment"], depth=22, shade_color=UI["parchment_dark"])
        sea = blob([(100, 120), (960, 104), (1820, 124), (1836, 540), (1818, 960), (960, 976), (104, 956),
                    (86, 540)], tension=0.4)
        cv.toon(sea, mix(p["sea"], UI["parchment"], 0.25), depth=18, shade_color=mix(p["sea_deep"], UI["parchment"], 0.2))
        rnd = random.Random(level)
        clip = cv.clip(sea)
        cv.add('<g clip-path="url(#%s)">' % clip)
        for i in range(60):
            x, y = rnd.uniform(100, 1820), rnd.uniform(120, 960)
            cv.line("M%s %s q12 -10 24 0 q12 10 24 0" % (f(x), f(y)), light(p["sea"]), 5, opacity=0.8)
        if level == 2:
            for i in range(14):
                x, y = rnd.uniform(150, 1770), rnd.uniform(150, 930)
                cv.toon(blob([(x, y), (x + 40, y - 16), (x + 90, y - 4), (x + 70, y + 20), (x + 10, y + 18)]),
                        "#f4fbff", depth=6, shade_color="#a9c6e3", outline=4)
        if level == 3:
            glow = cv.radial([(0, p["glow"], 0.35), (1, p["glow"], 0)])
            for i in range(6):
                x, y = rnd.uniform(200, 1700), rnd.uniform(200, 900)
                cv.add('<circle cx="%s" cy="%s" r="160" fill="%s"/>' % (f(x), f(y), glow))
        cv.add("</g>")
        # the route between the islands (fractions with y up)
        pts = [(x * MAP_W, (1 - y) * MAP_H) for x, y in positions]
        d = "M%s %s" % (f(pts[0][0]), f(pts[0][1]))
        for a, b in zip(pts, pts[1:]):
            mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2 + 60
            d += " Q%s %s %s %s" % (f(mx), f(my), f(b[0]), f(b[1]))
        cv.line(d, UI["red"], 10, dash="4 26")
        # compass rose, in the lower right corner of the chart, clear of every level's islands
        cx, cy = 1660, 880
        cv.toon(circle(cx, cy, 86), UI["parchment"], depth=10, shade_color=UI["parchment_dark"])
        cv.toon(star(cx, cy, 80, 18, 4), UI["gold"], depth=8, shade_color=UI["gold_dark"])
        cv.toon(star(cx, cy, 50, 12, 4, rot=-45), UI["red"], depth=5)
        cv.text(cx, cy - 92, "N", 44, color=UI["red"], stroke=UI["parchment"])
        # a sea creature in the margin of the chart, one per world
        if level == 1:
            for k in range(3):
                cv.toon("M%s %s a30 30 0 0 1 60 0Z" % (f(260 + k * 70), f(880 - k * 8)), "#63b545", depth=6)
            cv.toon(circle(470, 860, 24), "#63b545", depth=5)
            cv.fill(circle(478, 852, 6), INK)
        elif level == 2:
            cv.toon(blob([(240, 860), (300, 820), (380, 830), (420, 870), (320, 890)]), "#23232e", depth=8,
                    light_color="#555566")
            cv.toon(poly([(320, 830), (336, 776), (356, 830)]), "#23232e", depth=4, light_color="#555566")
        else:
            cv.toon(blob([(240, 880), (260, 800), (320, 780), (360, 820), (350, 890), (300, 870)]), "#e6fff0",
                    depth=8, shade_color="#9fd8c0")
            cv.fill(circle(292, 820, 8), INK)
            cv.fill(circle(322, 820, 8), INK)
        # rope corners
        for x, y in ((60, 70), (1860, 70), (60, 1010), (1860, 1010)):
            nail(cv, x, y, 12)
        return cv.svg()
    return draw


def little_boat():
    cv = Canvas(110, 94)
    cv.open('transform="scale(0.846)"')
    cv.line("M62 12 V78", INK, 8)
    cv.toon(blob([(66, 14), (116, 60), (66, 66)], tension=0.4), "#f7ecd2", depth=8)
    cv.toon(blob([(58, 20), (14, 62), (58, 66)], tension=0.4), "#f7ecd2", depth=6)
    cv.toon(poly([(64, 4), (90, 10), (64, 18)]), UI["red"], depth=3, outline=4)
    cv.toon(blob([(6, 74), (124, 74), (106, 102), (22, 102)], tension=0.3), UI["wood"], depth=8)
    cv.line("M14 84 H116", UI["gold"], 5)
    cv.close()
    return cv.svg()


def minimap_boat():
    cv = Canvas(100, 84)
    cv.line("M48 8 V60", INK, 7)
    cv.toon(blob([(52, 10), (88, 46), (52, 50)], tension=0.4), "#f7ecd2", depth=6)
    cv.toon(poly([(50, 2), (70, 7), (50, 13)]), UI["red"], depth=2, outline=4)
    cv.toon(blob([(4, 56), (96, 56), (82, 80), (18, 80)], tension=0.3), UI["wood"], depth=6)
    return cv.svg()


def map_star(earned):
    """One of a cleared island's three stars on the map: gold when earned, a dark hollow else."""
    def draw():
        cv = Canvas(64, 64)
        shape = star(32, 34, 28, 12)
        if earned:
            cv.toon(shape, UI["gold"], depth=4, shade_color=UI["gold_dark"], outline=4)
        else:
            cv.toon(shape, "#6b5a48", depth=3, shade_color="#4a3d31", outline=4)
        return cv.svg()
    return draw


def pictures():
    out = []
    positions = island_positions()
    for level in (1, 2, 3):
        out.append(("images/UI/LevelSelection/levelSelectionBg%d.png" % level, map_background(level, positions[level])))
        for number in range(1, 6):
            out.append(("images/UI/LevelSelection/isle%d-%d.png" % (level, number), island(level, number, False)))
            out.append(("images/UI/LevelSelection/isle%d-%d_gray.png" % (level, number), island(level, number, True)))
    out.append(("images/UI/LevelSelection/little_boat.png", little_boat))
    out.append(("images/UI/minimap_boat.png", minimap_boat))
    out.append(("images/UI/LevelSelection/star_full.png", map_star(True)))
    out.append(("images/UI/LevelSelection/star_empty.png", map_star(False)))
    return out
