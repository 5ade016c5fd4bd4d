"""Story pages (1920 x 1080): the paper the chapters are written on, the three chapter
pictures of level 1 and the single start pictures of levels 2 and 3; and the splash and
the title logo of the loading screen."""

import random

from brinehook_style import (Canvas, UI, INK, TITLE_RED, WORLDS, blob, circle, rrect, poly, star, f, shade, light,
    nail, rope_line)
import environment
import guides
import pirate
import _puppet

DEPENDS = ["art/pictures/guides.py", "art/pictures/environment.py", "art/pictures/pirate.py"]
# The creatures in the pictures are the guides, measured by the enemy table.
NEEDS_ENEMY_KINDS = True
W, H = 1920, 1080


def sky_and_sea(cv, level, horizon=640, height=H):
    p = WORLDS[level]
    sky = cv.linear([(0, p["sky_top"]), (1, p["sky_bottom"])])
    cv.add('<rect width="%d" height="%d" fill="%s"/>' % (W, horizon, sky))
    cv.add('<rect y="%d" width="%d" height="%d" fill="%s"/>' % (horizon, W, height - horizon, p["sea"]))
    cv.add('<rect y="%d" width="%d" height="%d" fill="%s"/>' % (horizon + 220, W, height, p["sea_deep"]))
    cv.line("M0 %dH%d" % (horizon, W), INK, 6)
    rnd = random.Random(level)
    for i in range(30):
        x, y = rnd.uniform(0, W), rnd.uniform(horizon + 20, height - 20)
        cv.line("M%s %s q16 -12 32 0 q16 12 32 0" % (f(x), f(y)), light(p["sea"]), 6, opacity=0.8)


def frame(cv):
    cv.add('<rect x="12" y="12" width="1896" height="1056" rx="30" fill="none" stroke="%s" stroke-width="24"/>' %
           UI["wood"])
    cv.add('<rect x="12" y="12" width="1896" height="1056" rx="30" fill="none" stroke="%s" stroke-width="6"/>' % INK)


def paper():
    cv = Canvas(W, H)
    cv.add('<rect width="%d" height="%d" fill="%s"/>' % (W, H, UI["wood_dark"]))
    sheet = blob([(90, 80), (960, 56), (1830, 84), (1850, 540), (1826, 1000), (960, 1026), (96, 996), (70, 540)],
                 tension=0.4)
    cv.toon(sheet, UI["parchment"], depth=30, shade_color=UI["parchment_dark"])
    # a gold star at each end of the two rules; the corners stay bare, for the story's skip
    # button covers the lower right one
    cv.line("M380 170 H1540 M380 910 H1540", UI["parchment_dark"], 6)
    for x, y in ((320, 170), (1600, 170), (320, 910), (1600, 910)):
        cv.toon(star(x, y, 26, 10, 4), UI["gold"], depth=4, shade_color=UI["gold_dark"], outline=4)
    return cv.svg()


def captain_figure(cv, x, y, s, mood=6, weapon=pirate.sword, arm=-30):
    cv.add(_puppet.captain(x, y, s, lives=mood, weapon=weapon, arm=arm))


def ship(cv, x, y, s):
    """The game's own boat, its bottom middle at (x, y)."""
    svg = environment.boat()()
    body = svg[svg.index(">") + 1:svg.rindex("</svg>")]
    tag = "b%d_" % int(x)
    body = body.replace('id="', 'id="' + tag).replace("url(#", "url(#" + tag)
    cv.add('<g transform="translate(%s %s) scale(%s) translate(-320 -520)">%s</g>' % (f(x), f(y), f(s), body))


def embed(cv, svg, x, y, s, tag):
    body = svg[svg.index(">") + 1:svg.rindex("</svg>")]
    body = body.replace('id="', 'id="' + tag).replace("url(#", "url(#" + tag)
    cv.add('<g transform="translate(%s %s) scale(%s)">%s</g>' % (f(x), f(y), f(s), body))


def chapter(n):
    def draw():
        cv = Canvas(W, H)
        sky_and_sea(cv, 1)
        cv.toon(circle(1560, 220, 110), WORLDS[1]["sun"], depth=18)
        if n == 1:
            # the captain sails the tropics with his treasure
            ship(cv, 700, 800, 1.3)
            captain_figure(cv, 760, 320, 1.5, mood=6, weapon=None, arm=0)
            cv.toon(rrect(880, 380, 200, 130, 16), UI["wood"], depth=14)
            for k in range(4):
                cv.toon(circle(914 + k * 44, 370, 22), UI["gold"], depth=5, shade_color=UI["gold_dark"])
        elif n == 2:
            # crocodiles rise and snatch the treasure
            ship(cv, 460, 760, 1.0)
            captain_figure(cv, 520, 330, 1.3, mood=4, weapon=None, arm=-40)
            cv.toon(rrect(1140, 360, 180, 120, 14), UI["wood"], depth=10)
            for k in range(3):
                cv.toon(circle(1180 + k * 46, 350, 22), UI["gold"], depth=5, shade_color=UI["gold_dark"])
            embed(cv, guides.croc(), 980, 420, 2.0, "c2_")
            cv.text(1500, 300, "!!", 180, color=TITLE_RED, stroke=INK)
        else:
            # the captain swings from his rope to get it back
            ship(cv, 400, 780, 1.0)
            cv.line("M585 250 Q760 330 900 420", "#7e613a", 10)
            captain_figure(cv, 920, 470, 1.8, mood=6, arm=-40)
            embed(cv, guides.croc(), 1130, 560, 1.6, "c3_")
        frame(cv)
        return cv.svg()
    return draw


def level_start(level):
    def draw():
        cv = Canvas(W, H)
        p = WORLDS[level]
        sky_and_sea(cv, level)
        rnd = random.Random(level * 3)
        if level == 2:
            for i in range(60):
                cv.fill(star(rnd.uniform(0, W), rnd.uniform(0, 500), rnd.uniform(3, 7), 2, 4), "#fff7fb")
            cv.toon(poly([(1100, 642), (1320, 300), (1420, 420), (1560, 240), (1860, 642)]), "#e6f4ff", depth=20,
                    shade_color="#8fb3d8")
            cv.add('<g transform="translate(1250 270) scale(0.9)">')
            cv.add(guides.snowman().split(">", 1)[1].rsplit("</svg>", 1)[0].replace('id="', 'id="s').replace(
                "url(#", "url(#s"))
            cv.add("</g>")
            ship(cv, 520, 780, 1.0)
            captain_figure(cv, 560, 330, 1.3, mood=5)
        else:
            for i in range(90):
                cv.fill(star(rnd.uniform(0, W), rnd.uniform(0, 560), rnd.uniform(3, 8), 2, 4), "#fffbd6")
            glow = cv.radial([(0, p["glow"], 0.5), (1, p["glow"], 0)])
            cv.add('<circle cx="1500" cy="260" r="300" fill="%s"/>' % glow)
            cv.toon(circle(1500, 260, 130), p["sun"], depth=20)
            cv.toon(blob([(1060, 644), (1200, 520), (1500, 500), (1780, 644)]), p["land"], depth=16)
            cv.add('<g transform="translate(1230 200) scale(0.8)">')
            cv.add(guides.carnivore_plant().split(">", 1)[1].rsplit("</svg>", 1)[0].replace('id="', 'id="p').replace(
                "url(#", "url(#p"))
            cv.add("</g>")
            ship(cv, 520, 780, 1.0)
            captain_figure(cv, 560, 330, 1.3, mood=4, weapon=pirate.pistol, arm=0)
        frame(cv)
        return cv.svg()
    return draw


# The splash and the logo are 1920 x 1440 like the play backgrounds, centred on the screen,
# so that taller screens stay covered; their content sits in the middle 1080 rows.
TALL = 1440


def logo():
    """The title on a wooden board with rope, over the tropical sea."""
    cv = Canvas(W, TALL)
    sky_and_sea(cv, 1, horizon=880, height=TALL)
    cv.open('transform="translate(0 180)"')
    cv.toon(circle(1500, 260, 120), WORLDS[1]["sun"], depth=18)
    rope_line(cv, "M560 0 V300 M1360 0 V300", 16)
    cv.toon(rrect(330, 250, 1260, 380, 60), UI["wood"], depth=30)
    for k in range(1, 3):
        cv.line("M360 %d H1560" % (250 + k * 127), shade(UI["wood"]), 6)
    for x, y in ((380, 300), (1540, 300), (380, 580), (1540, 580)):
        nail(cv, x, y, 12)
    cv.text(960, 520, "Brinehook", 250, color=TITLE_RED, stroke=UI["parchment"], stroke_width=10)
    cv.line("M1450 620 q50 60 0 110 q-40 30 -70 -10", INK, 26)
    cv.line("M1450 620 q50 60 0 110 q-40 30 -70 -10", UI["steel"], 14)
    cv.close()
    return cv.svg()


def splash():
    """The studio's splash, shown over the logo and faded out."""
    cv = Canvas(W, TALL)
    cv.add('<rect width="%d" height="%d" fill="%s"/>' % (W, TALL, "#15233d"))
    cv.open('transform="translate(0 180)"')
    glow = cv.radial([(0, "#3fb6e8", 0.45), (1, "#3fb6e8", 0)])
    cv.add('<circle cx="960" cy="500" r="520" fill="%s"/>' % glow)
    cv.toon(circle(960, 420, 150), UI["gold"], depth=22, shade_color=UI["gold_dark"])
    cv.line("M880 470 Q960 330 1040 470", INK, 16)
    cv.toon(poly([(900, 470), (960, 350), (1020, 470)]), TITLE_RED, depth=8)
    cv.text(960, 730, "Tolvan", 190, color=UI["parchment"], stroke=INK, stroke_width=8)
    cv.text(960, 820, "GAMES", 60, color=UI["gold"], stroke=None, letter_spacing=24)
    cv.close()
    return cv.svg()


def pictures():
    out = [("images/Story/img4.png", paper)]
    for n in (1, 2, 3):
        out.append(("images/Story/img%d.png" % n, chapter(n)))
    out.append(("images/Story/level2StartStory.png", level_start(2)))
    out.append(("images/Story/level3StartStory.png", level_start(3)))
    out.append(("images/logoStart.png", logo))
    out.append(("images/tolvan-bg.png", splash))
    return out
