"""Floating decorations drifting past behind the boat (numbers 2 to 5 of each world).

Each is 260 x 320 with its water line 160 rows from the top, at its middle: the game
floats it with its centre at a quarter of the screen height (270 units at 1080), between
the back wave and the middle one, so the water line rides on the middle wave's crest and
what is under water stays hidden behind that wave.
"""

import math

from brinehook_style import Canvas, WORLDS, UI, INK, blob, circle, ellipse, rrect, poly, f

W, H = 260, 320
LIFT = -16  # the drawings below were laid out with their water line at 176


def water_ring(cv, p, y=176):
    cv.toon(ellipse(W / 2, y, 110, 14), p["foam"], depth=3, outline=4)


def barrel(cv, x, y, s=1.0):
    cv.toon(rrect(x - 40 * s, y - 50 * s, 80 * s, 100 * s, 26 * s), UI["wood"], depth=10 * s)
    for k in (-0.3, 0.3):
        cv.line("M%s %s h%s" % (f(x - 40 * s), f(y + k * 100 * s), f(80 * s)), UI["steel"], 8 * s)


def tropical(number):
    def draw():
        p = WORLDS[1]
        cv = Canvas(W, H)
        cv.open('transform="translate(0 %d)"' % LIFT)
        water_ring(cv, p)
        if number == 2:
            barrel(cv, 130, 120)
            cv.toon(poly([(130, 70), (150, 40), (170, 62)]), "#ff7b54", depth=3, outline=4)
        elif number == 3:
            cv.toon(blob([(60, 176), (90, 130), (130, 110), (170, 130), (200, 176)]), p["sand"], depth=8)
            cv.line("M130 120 Q136 80 150 40", INK, 14)
            cv.line("M130 120 Q136 80 150 40", p["trunk"], 8)
            for a in (-150, -100, -40, 0):
                r = math.radians(a)
                cv.line("M150 40 q%s -14 %s %s" % (f(20 * math.cos(r)), f(46 * math.cos(r)), f(24 + 10 * math.sin(r))),
                        p["land_dark"], 12)
        elif number == 4:
            cv.toon(rrect(40, 130, 180, 36, 12), UI["wood_light"], depth=6)
            cv.toon(circle(150, 118, 22), "#ffd84a", depth=5)
            cv.toon(ellipse(120, 128, 30, 18), "#ffd84a", depth=5)
            cv.fill(circle(156, 112, 4), INK)
            cv.toon(poly([(170, 118), (188, 122), (170, 128)]), "#ff8a2a", depth=2, outline=3)
        else:
            cv.toon(blob([(100, 170), (96, 110), (112, 70), (140, 70), (150, 110), (150, 170)]), UI["glass"], depth=8)
            cv.toon(rrect(110, 50, 30, 22, 6), UI["wood_light"], depth=3, outline=4)
            cv.toon(rrect(108, 110, 36, 44, 4), UI["parchment"], depth=3, outline=4)
        cv.close()
        return cv.svg()
    return draw


def arctic(number):
    def draw():
        p = WORLDS[2]
        cv = Canvas(W, H)
        cv.open('transform="translate(0 %d)"' % LIFT)
        water_ring(cv, p)
        if number == 2:
            cv.toon(poly([(30, 176), (80, 70), (130, 100), (170, 30), (230, 176)]), "#e6f4ff", depth=14,
                    shade_color="#8fb3d8")
        elif number == 3:
            cv.toon(blob([(30, 176), (60, 140), (200, 138), (232, 176)]), "#f4fbff", depth=6, shade_color="#a9c6e3")
            cv.toon(ellipse(130, 110, 30, 38), "#23232e", depth=6, light_color="#555566")
            cv.toon(ellipse(132, 116, 18, 28), "#f4fbff", depth=3, outline=4)
            cv.fill(circle(124, 92, 4), INK)
            cv.toon(poly([(134, 96), (150, 100), (134, 104)]), "#ff9a2a", depth=2, outline=3)
        elif number == 4:
            cv.toon(blob([(30, 176), (60, 146), (200, 144), (232, 176)]), "#f4fbff", depth=6, shade_color="#a9c6e3")
            cv.toon(blob([(70, 150), (110, 110), (170, 112), (200, 146)]), "#9aa6b8", depth=8)
            cv.fill(circle(108, 124, 5), INK)
            cv.line("M94 134 l-14 -4 M94 138 l-14 4", INK, 3)
        else:
            cv.toon(rrect(100, 70, 60, 100, 18), "#d63b3b", depth=10)
            cv.toon(rrect(100, 100, 60, 16, 4), "#f4fbff", depth=3, outline=4)
            cv.toon(circle(130, 60, 16), "#ffe94a", depth=4)
            cv.fill(poly([(100, 72), (130, 50), (160, 72)]), "#f4fbff")
        cv.close()
        return cv.svg()
    return draw


def haunted(number):
    def draw():
        p = WORLDS[3]
        cv = Canvas(W, H)
        cv.open('transform="translate(0 %d)"' % LIFT)
        water_ring(cv, p)
        if number == 2:
            cv.toon(poly([(70, 170), (50, 110), (90, 60), (170, 60), (210, 110), (190, 170)]), "#5a3b2e", depth=12)
            cv.line("M130 80 V150 M106 104 H154", "#c9b38a", 8)
        elif number == 3:
            cv.toon(rrect(60, 140, 140, 26, 8), UI["wood_dark"], depth=5)
            cv.line("M130 140 V70", INK, 8)
            glow = cv.radial([(0, p["glow"], 0.8), (1, p["glow"], 0)])
            cv.add('<circle cx="130" cy="70" r="60" fill="%s"/>' % glow)
            cv.toon(rrect(112, 48, 36, 46, 8), "#2c3630", depth=4)
            cv.fill(rrect(120, 56, 20, 30, 5), p["glow"])
        elif number == 4:
            cv.toon(blob([(80, 176), (70, 100), (130, 40), (190, 100), (180, 176)]), "#e9e4d4", depth=12,
                    shade_color="#b5ad96")
            cv.fill(ellipse(108, 100, 16, 20), INK)
            cv.fill(ellipse(152, 100, 16, 20), INK)
            cv.fill(circle(108, 104, 5), p["glow"])
            cv.fill(circle(152, 104, 5), p["glow"])
            cv.fill(poly([(130, 118), (122, 134), (138, 134)]), INK)
        else:
            cv.toon(rrect(50, 120, 160, 40, 10), "#3b2f2f", depth=6)
            cv.line("M60 120 L40 60 M200 120 L222 70", INK, 10)
            cv.line("M60 120 L40 60 M200 120 L222 70", "#5a4a44", 5)
            for x in (90, 130, 170):
                cv.toon(rrect(x - 8, 96, 16, 26, 4), "#f4ecd8", depth=2, outline=3)
                cv.toon(ellipse(x, 88, 6, 10), "#ffd54a", depth=0, outline=0)
        cv.close()
        return cv.svg()
    return draw


def pictures():
    makers = {1: tropical, 2: arctic, 3: haunted}
    return [("images/Decorations/deco%d-%d.png" % (level, n), makers[level](n)) for level in (1, 2, 3)
            for n in (2, 3, 4, 5)]
