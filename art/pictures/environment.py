"""Play-field scenery: backgrounds, waves, clouds, the boat with its flag and crew, rope."""

import math
import random

from brinehook_style import (Canvas, WORLDS, UI, INK, OUTLINE, blob, circle, ellipse, rrect, poly, star, shade,
    light, mix, f)

# Wave strips: every wave picture is this size; the game stacks them h/6 apart from the
# bottom of the screen, so the crests sit at about 213, 267 and 320 units.
WAVE_W, WAVE_H = 2048, 320
# The boat: the rope hangs from the yardarm tip 75 units in from the upper right corner.
BOAT_W, BOAT_H = 640, 640
BG_W, BG_H = 1920, 1440
HORIZON = 880  # in background picture rows (y down); the visible band at 1080 is rows 180..1260


def background(level):
    def draw():
        p = WORLDS[level]
        cv = Canvas(BG_W, BG_H)
        sky = cv.linear([(0, p["sky_top"]), (0.62, p["sky_bottom"]), (1, p["sky_bottom"])])
        cv.add('<rect width="%d" height="%d" fill="%s"/>' % (BG_W, HORIZON + 4, sky))
        rnd = random.Random(level * 17)
        if level == 1:
            glow = cv.radial([(0, p["glow"], 0.9), (1, p["glow"], 0)])
            cv.add('<circle cx="1500" cy="420" r="330" fill="%s"/>' % glow)
            cv.toon(circle(1500, 420, 120), p["sun"], depth=20)
            for i in range(12):
                a = math.radians(i * 30 + 15)
                x1, y1 = 1500 + 150 * math.cos(a), 420 + 150 * math.sin(a)
                x2, y2 = 1500 + 200 * math.cos(a), 420 + 200 * math.sin(a)
                cv.line("M%s %sL%s %s" % (f(x1), f(y1), f(x2), f(y2)), p["sun"], 16)
            for x, y, s in ((520, 520, 1.0), (640, 470, 0.7), (300, 610, 0.8)):
                cv.line("M%s %s q%s %s %s 0 q%s %s %s 0" % (f(x), f(y), f(15 * s), f(-14 * s), f(30 * s),
                                                           f(15 * s), f(-14 * s), f(30 * s)), INK, 5)
        elif level == 2:
            for i in range(70):
                x, y = rnd.uniform(0, BG_W), rnd.uniform(0, 520)
                cv.fill(star(x, y, rnd.uniform(3, 7), 2, 4), "#fff7fb")
            for k, c in enumerate(("#7dffc8", "#a3f7ff", "#d6a3ff")):
                d = "M-40 %d C 400 %d 800 %d 1200 %d S 1800 %d 1980 %d" % (
                    300 + k * 60, 160 + k * 50, 420 + k * 40, 260 + k * 60, 180 + k * 40, 320 + k * 50)
                cv.line(d, c, 46 - k * 8, opacity=0.35)
            glow = cv.radial([(0, p["glow"], 0.9), (1, p["glow"], 0)])
            cv.add('<circle cx="1640" cy="%d" r="300" fill="%s"/>' % (HORIZON - 40, glow))
            cv.toon(circle(1640, HORIZON - 30, 110), p["sun"], depth=18)
        else:
            for i in range(120):
                x, y = rnd.uniform(0, BG_W), rnd.uniform(0, 760)
                cv.fill(star(x, y, rnd.uniform(3, 8), 2, 4), "#fffbd6")
            glow = cv.radial([(0, p["glow"], 0.55), (1, p["glow"], 0)])
            cv.add('<circle cx="1480" cy="400" r="360" fill="%s"/>' % glow)
            cv.toon(circle(1480, 400, 150), p["sun"], depth=24)
            for cx, cy, r in ((1430, 360, 26), (1530, 450, 18), (1470, 470, 12), (1545, 350, 10)):
                cv.fill(circle(cx, cy, r), shade(p["sun"]))
            for x, y, s in ((500, 420, 1.0), (640, 360, 0.7), (820, 470, 0.8), (1160, 300, 0.6)):
                bat_silhouette(cv, x, y, s)
        # distant land on the horizon
        far = p["far"]
        if level == 1:
            cv.toon(blob([(60, HORIZON + 2), (180, HORIZON - 70), (330, HORIZON - 90), (470, HORIZON - 40),
                          (560, HORIZON + 2)]), mix(far, p["land"], 0.3), depth=10)
            palm_far(cv, 300, HORIZON - 88, 1.0, p)
            palm_far(cv, 370, HORIZON - 70, 0.8, p)
            cv.toon(blob([(1060, HORIZON + 2), (1160, HORIZON - 46), (1300, HORIZON - 52), (1380, HORIZON + 2)]),
                    mix(far, p["land"], 0.2), depth=8)
            palm_far(cv, 1230, HORIZON - 50, 0.7, p)
        elif level == 2:
            cv.toon(poly([(900, HORIZON + 2), (1080, HORIZON - 260), (1180, HORIZON - 170), (1300, HORIZON - 330),
                          (1520, HORIZON + 2)]), far, depth=18)
            cv.flat(poly([(1080, HORIZON - 260), (1040, HORIZON - 200), (1080, HORIZON - 215), (1110, HORIZON - 200),
                          (1125, HORIZON - 230)]), p["land"], outline=0)
            cv.flat(poly([(1300, HORIZON - 330), (1250, HORIZON - 250), (1295, HORIZON - 268), (1340, HORIZON - 240),
                          (1360, HORIZON - 280)]), p["land"], outline=0)
            cv.outline(poly([(900, HORIZON + 2), (1080, HORIZON - 260), (1180, HORIZON - 170), (1300, HORIZON - 330),
                             (1520, HORIZON + 2)]))
            cv.toon(poly([(160, HORIZON + 2), (230, HORIZON - 80), (330, HORIZON - 60), (400, HORIZON + 2)]),
                    p["land"], depth=10)
        else:
            cv.toon(blob([(980, HORIZON + 2), (1080, HORIZON - 90), (1260, HORIZON - 110), (1420, HORIZON - 40),
                          (1500, HORIZON + 2)]), far, depth=10)
            dead_tree(cv, 1150, HORIZON - 100, 0.9, shade(far))
            dead_tree(cv, 1330, HORIZON - 80, 0.7, shade(far))
            cv.toon(blob([(120, HORIZON + 2), (200, HORIZON - 50), (330, HORIZON - 60), (420, HORIZON + 2)]), far,
                    depth=8)
        # the far sea below the horizon (mostly behind the waves)
        cv.add('<rect y="%d" width="%d" height="%d" fill="%s"/>' % (HORIZON, BG_W, BG_H - HORIZON,
                                                                    mix(p["sea"], p["far"], 0.35)))
        cv.line("M0 %dH%d" % (HORIZON, BG_W), INK, 5)
        for i in range(26):
            x, y = rnd.uniform(0, BG_W), rnd.uniform(HORIZON + 20, BG_H - 100)
            cv.line("M%s %s h%s" % (f(x), f(y), f(rnd.uniform(30, 90))), light(p["sea"]), 5, opacity=0.7)
        return cv.svg()
    return draw


def palm_far(cv, x, y, s, p):
    cv.line("M%s %s q%s %s %s %s" % (f(x), f(y), f(6 * s), f(-40 * s), f(-4 * s), f(-80 * s)), p["trunk"], 9 * s)
    tx, ty = x - 4 * s, y - 80 * s
    for a in (-150, -110, -60, -20, 20):
        r = math.radians(a)
        cv.line("M%s %s q%s %s %s %s" % (f(tx), f(ty), f(30 * s * math.cos(r)), f(-24 * s),
                                         f(60 * s * math.cos(r)), f(50 * s * math.sin(r) * 0.5 + 10 * s)),
                p["land_dark"], 12 * s)


def dead_tree(cv, x, y, s, color):
    cv.line("M%s %s l%s %s l%s %s" % (f(x), f(y), f(5 * s), f(-80 * s), f(-30 * s), f(-40 * s)), color, 10 * s)
    cv.line("M%s %s l%s %s" % (f(x + 5 * s), f(y - 60 * s), f(34 * s), f(-36 * s)), color, 8 * s)


def bat_silhouette(cv, x, y, s):
    d = ("M%s %s q%s %s %s %s q%s %s %s %s q%s %s %s %s q%s %s %s %s q%s %s %s %s q%s %s %s %sZ" % (
        f(x), f(y), f(-14 * s), f(-16 * s), f(-40 * s), f(-10 * s), f(8 * s), f(6 * s), f(10 * s), f(16 * s),
        f(12 * s), f(-4 * s), f(24 * s), f(2 * s), f(8 * s), f(-10 * s), f(12 * s), f(-2 * s),
        f(6 * s), f(-8 * s), f(20 * s), f(-4 * s), f(-18 * s), f(-8 * s), f(-20 * s), f(4 * s)))
    cv.fill(d, "#0a0820")


def wave(level, number):
    """Wave 1 is the front; its crest is near the top so its box matches what is seen."""
    def draw():
        p = WORLDS[level]
        cv = Canvas(WAVE_W, WAVE_H)
        base = {1: p["sea"], 2: mix(p["sea"], p["far"], 0.25), 3: mix(p["sea"], p["far"], 0.5)}[number]
        if number == 1:
            base = mix(p["sea"], p["sea_deep"], 0.35)
        period = {1: 256, 2: 341.33, 3: 204.8}[number]
        amp = {1: 30, 2: 24, 3: 18}[number]
        top = 42
        phase = {1: 0.0, 2: 0.35, 3: 0.7}[number]

        def crest(x):
            t = (x / period + phase) % 1.0
            return top + amp * (1 - math.sin(math.pi * t))

        pts = [(x, crest(x)) for x in range(-16, WAVE_W + 17, 8)]
        body = "M-16 %d L" % (WAVE_H + 10) + " L".join("%s %s" % (f(x), f(y)) for x, y in pts) + \
               " L%d %dZ" % (WAVE_W + 16, WAVE_H + 10)
        cv.fill(body, base)
        # one shade band in the lower part, one highlight band under the crest
        deep = "M-16 %d L" % (WAVE_H + 10) + " L".join("%s %s" % (f(x), f(y + 150 + 14 * math.sin(2 * math.pi * 21 * x / WAVE_W)))
                                                       for x, y in pts) + " L%d %dZ" % (WAVE_W + 16, WAVE_H + 10)
        cv.fill(deep, shade(base))
        band = " L".join("%s %s" % (f(x), f(y + 12)) for x, y in pts)
        cv.line("M" + band, light(base), 12, cap="butt")
        cv.line("M" + " L".join("%s %s" % (f(x), f(y)) for x, y in pts), INK, OUTLINE)
        # foam curls on each crest
        n = int(round(WAVE_W / period))
        for i in range(n):
            cx = (i + 0.5 - phase) * period
            cx %= WAVE_W
            for off in (0, WAVE_W):
                x = cx - off if cx - off > -60 else cx
                y = crest(x)
                foam = p["foam"]
                cv.line("M%s %s q%s %s %s %s" % (f(x - 34), f(y + 20), f(20), f(-18), f(44), f(-4)), foam, 9)
                break
        rnd = random.Random(level * 100 + number)
        for i in range(int(WAVE_W / 90)):
            x = (i * 90 + rnd.uniform(0, 60)) % WAVE_W
            y = rnd.uniform(top + amp + 40, WAVE_H - 40)
            length = rnd.uniform(40, 110)
            if x + length < WAVE_W - 4:
                cv.line("M%s %s h%s" % (f(x), f(y), f(length)), light(base) if y < 200 else base, 6, opacity=0.8)
        if level == 3:
            for i in range(10):
                x = rnd.uniform(40, WAVE_W - 40)
                cv.fill(circle(x, crest(x) + 30 + rnd.uniform(0, 60), rnd.uniform(4, 8)), p["glow"], opacity=0.8)
        if level == 2 and number == 3:
            for x in (300, 1100, 1700):
                y = crest(x) + 6
                cv.toon(poly([(x - 50, y + 20), (x - 30, y - 14), (x + 20, y - 20), (x + 56, y + 20)]), "#f2fbff",
                        depth=8)
        return cv.svg()
    return draw


def cloud(level, number):
    sizes = {1: (420, 180), 2: (340, 150), 3: (540, 210)}

    def draw():
        p = WORLDS[level]
        w, h = sizes[number]
        cv = Canvas(w, h)
        rnd = random.Random(number * 7)
        n = 3 + number
        # puffs along the top, each an arc from one joint to the next
        base = h * 0.8
        joints = [w * 0.06] + [w * (0.06 + 0.88 * (i + 1) / n) + rnd.uniform(-6, 6) for i in range(n - 1)] + [w * 0.94]
        ys = [base * 0.86] + [h * (0.62 - 0.32 * math.sin(math.pi * (i + 1) / n)) + rnd.uniform(-6, 6)
                              for i in range(n - 1)] + [base * 0.86]
        d = "M%s %s" % (f(joints[0]), f(ys[0]))
        for i in range(n):
            x2, y2 = joints[i + 1], ys[i + 1]
            r = max(math.hypot(x2 - joints[i], y2 - ys[i]) * 0.6, 10)
            d += " A%s %s 0 0 1 %s %s" % (f(r), f(r), f(x2), f(y2))
        d += " Q%s %s %s %s L%s %s Q%s %s %s %sZ" % (f(w - 4), f(base), f(w * 0.86), f(h - 6), f(w * 0.14),
                                                    f(h - 6), f(4), f(base), f(joints[0]), f(ys[0]))
        color = "#ffffff" if level == 1 else p["cloud"]
        # the same clouds cross all three skies: a little see-through, they take on the
        # blue of the day, the pink of the dusk and the indigo of the night
        cv.open('opacity="0.8"')
        cv.toon(d, color, depth=h * 0.12, shade_color="#b9c8ea")
        cv.close()
        return cv.svg()
    return draw


# the cloud pictures do not change per level in the game (one set "cloud%d"), so the
# tropical white set is used; the dusk and night skies tint them by being behind glow.
def clouds():
    return [("images/Environment/cloud%d.png" % n, cloud(1, n)) for n in (1, 2, 3)]


def boat():
    def draw():
        cv = Canvas(BOAT_W, BOAT_H)
        wood, dark = UI["wood"], UI["wood_dark"]
        # masts behind everything
        cv.toon(rrect(290, 0, 22, 320, 8), dark, depth=6)          # main mast
        cv.toon(rrect(98, 86, 18, 210, 7), dark, depth=5)          # mizzen mast
        # yard of the main mast reaching out to the rope point (565, 75)
        cv.toon(rrect(296, 66, 282, 18, 9), wood, depth=5)
        # rigging lines
        for x in (40, 150):
            cv.line("M%d 300 L300 40" % x, INK, 3)
        cv.line("M600 300 L300 40", INK, 3)
        cv.line("M140 300 L106 110", INK, 3)
        # sail under the yard
        sail = blob([(318, 82), (560, 82), (548, 170), (556, 262), (330, 268), (340, 170)], tension=0.8)
        cv.toon(sail, "#f7ecd2", depth=22)
        cv.toon(circle(440, 170, 44), INK, depth=0, outline=0)
        cv.fill(ellipse(424, 162, 11, 13), "#f7ecd2")
        cv.fill(ellipse(456, 162, 11, 13), "#f7ecd2")
        cv.fill(poly([(440, 176), (434, 188), (446, 188)]), "#f7ecd2")
        cv.line("M404 232 L476 258 M476 232 L404 258", "#f7ecd2", 12)
        # pulley at the yard tip where the rope hangs
        cv.toon(circle(565, 84, 12), UI["steel"], depth=5, outline=4)
        # crow's nest of the main mast (the lookout stands in it)
        cv.toon(rrect(252, 34, 98, 58, 14), wood, depth=9)
        cv.line("M258 50 H344 M258 70 H344", dark, 4)
        # platform of the mizzen mast
        cv.toon(rrect(52, 100, 90, 22, 8), wood, depth=5)
        # hull with a raised stern at the left and the bow at the right
        hull = blob([(14, 250), (210, 262), (240, 300), (560, 302), (632, 262), (600, 440), (470, 500),
                     (120, 500), (30, 420)], tension=0.75)
        cv.toon(hull, wood, depth=26)
        cv.line("M40 340 Q320 366 610 322", UI["coat"], 16)
        cv.line("M44 364 Q320 392 602 346", INK, 4)
        cv.line("M30 300 Q120 312 220 300", UI["gold"], 8)
        for x in (150, 270, 390, 510):
            cv.toon(circle(x, 410, 16), INK, depth=0, outline=4)
            cv.fill(circle(x, 410, 9), "#3b2a24")
        for x in range(260, 600, 40):
            nx = x
            cv.fill(circle(nx, 318, 4), UI["gold_dark"])
        # bowsprit
        cv.toon(poly([(600, 290), (636, 226), (640, 232), (612, 300)]), dark, depth=4, outline=4)
        return cv.svg()
    return draw


def flag():
    def draw():
        w, h = 110, 96
        cv = Canvas(w, h)
        d = blob([(106, 6), (60, 14), (8, 4), (20, 46), (4, 90), (60, 78), (106, 88)], tension=0.6)
        cv.toon(d, INK, depth=10, shade_color="#1a0f0a", light_color="#4a3a34")
        cv.fill(circle(58, 38, 17), "#f6f0e0")
        cv.fill(rrect(48, 48, 20, 12, 4), "#f6f0e0")
        cv.fill(circle(51, 37, 5), INK)
        cv.fill(circle(65, 37, 5), INK)
        cv.line("M36 62 L80 80 M80 62 L36 80", "#f6f0e0", 8)
        return cv.svg()
    return draw


def crew(number):
    """The lookout with his spyglass (1) and the mate waving his hat (2); legs hidden by the boat."""
    def draw():
        w, h = 90, 100
        cv = Canvas(w, h)
        skin = UI["skin"]
        shirt = "#e8473c" if number == 1 else "#3a7bd5"
        cv.toon(blob([(18, 100), (14, 64), (45, 52), (76, 64), (72, 100)]), shirt, depth=8)
        cv.line("M22 76 H68 M20 90 H70", "#fff2e0", 6)
        cv.toon(circle(45, 36, 24), skin, depth=7)
        if number == 1:
            cv.toon(blob([(20, 30), (45, 8), (70, 30), (45, 24)]), UI["coat"], depth=5)
            cv.fill(circle(36, 36, 4), INK)
            cv.toon(rrect(50, 26, 40, 14, 6), UI["gold"], depth=4, outline=4)
            cv.line("M38 48 q8 6 14 0", INK, 4)
            cv.toon(rrect(62, 40, 16, 26, 6), skin, depth=4, outline=4)
        else:
            cv.toon(blob([(20, 28), (45, 12), (70, 28), (45, 22)]), INK, depth=4, light_color="#554")
            cv.fill(circle(37, 36, 4), INK)
            cv.fill(circle(54, 36, 4), INK)
            cv.line("M36 46 q9 10 20 0", INK, 4)
            cv.toon(rrect(66, 8, 14, 44, 6), skin, depth=4, outline=4)
            cv.toon(ellipse(73, 8, 16, 7), UI["hat"], depth=3, outline=4)
        return cv.svg()
    return draw


ROPE_HEIGHT = 10


def rope():
    """Only its size matters: 15 segments 1.5 heights apart make the rope the game builds, about
    250 units, on which the captain hangs at rest just over the front wave. The reel at the yard
    pays out more when he is thrown (out to the far right of the sea) and takes it in again."""
    def draw():
        cv = Canvas(8, ROPE_HEIGHT)
        cv.fill(rrect(0, 0, 8, ROPE_HEIGHT, 3), UI["rope"])
        return cv.svg()
    return draw


def pictures():
    out = []
    for level in (1, 2, 3):
        out.append(("images/Environment/background%d.png" % level, background(level)))
        for number in (1, 2, 3):
            out.append(("images/Environment/wave%d-%d.png" % (level, number), wave(level, number)))
    out += clouds()
    out.append(("images/Environment/boat.png", boat()))
    out.append(("images/Environment/flag.png", flag()))
    out.append(("images/Environment/pirate1.png", crew(1)))
    out.append(("images/Environment/pirate2.png", crew(2)))
    out.append(("images/Rope/rope.png", rope()))
    return out
