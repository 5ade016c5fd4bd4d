"""HUD, common buttons, pause menu, game-over panel and experience bar: wood, rope,
parchment and gold. Buttons are at least 130 units across so that a thumb finds them."""

from brinehook_style import (Canvas, UI, INK, TITLE_RED, blob, circle, ellipse, rrect, poly, f, shade, light,
    parchment, nail, rope_line, rounded_poly)
import game_texts

# The rum bottle's label is a word of the game's texts.
NEEDS_LANGUAGES = True


def round_button(cv, cx, cy, r, color=None):
    c = color or UI["wood"]
    cv.toon(circle(cx, cy, r), c, depth=r * 0.16)
    cv.line("M%s %s a%s %s 0 1 0 0.1 0" % (f(cx), f(cy - r * 0.8), f(r * 0.8), f(r * 0.8)), UI["gold"], 6)


def arrow_shape(cx, cy, s, direction):
    pts = [(-40, -22), (4, -22), (4, -48), (50, 0), (4, 48), (4, 22), (-40, 22)]
    if direction < 0:
        pts = [(-x, y) for x, y in pts]
    return poly([(cx + x * s, cy + y * s) for x, y in pts])


def side_arrow(direction):
    def draw():
        cv = Canvas(150, 150)
        round_button(cv, 75, 75, 68)
        cv.toon(arrow_shape(75, 75, 0.9, direction), UI["gold"], depth=7, shade_color=UI["gold_dark"])
        return cv.svg()
    return draw


def next_button():
    cv = Canvas(250, 160)
    sign = poly([(10, 30), (170, 30), (170, 8), (242, 80), (170, 152), (170, 130), (10, 130)])
    sign = rounded_poly([(10, 30), (170, 30), (170, 8), (242, 80), (170, 152), (170, 130), (10, 130)], 12)
    cv.toon(sign, UI["wood"], depth=14)
    cv.line("M26 62 q60 10 130 0 M26 100 q60 -8 130 0", shade(UI["wood"]), 4)
    cv.toon(poly([(70, 52), (132, 80), (70, 108)]), UI["gold"], depth=5, shade_color=UI["gold_dark"])
    cv.toon(poly([(120, 52), (182, 80), (120, 108)]), UI["gold"], depth=5, shade_color=UI["gold_dark"])
    nail(cv, 26, 44, 7)
    nail(cv, 26, 116, 7)
    return cv.svg()


def score_background():
    # Narrow enough that the score frame, placed at the top right, leaves the minimap's last
    # island in view.
    cv = Canvas(400, 130)
    cv.toon(rrect(6, 8, 388, 114, 28), UI["wood"], depth=12)
    parchment(cv, 22, 22, 356, 86, 18)
    for x in (17, 383):
        nail(cv, x, 65, 7)
    return cv.svg()


def coin_bag():
    cv = Canvas(130, 130)
    bag = blob([(40, 40), (90, 40), (116, 84), (104, 122), (26, 122), (14, 84)], tension=0.8)
    cv.toon(bag, "#b98a52", depth=12)
    cv.toon(blob([(34, 44), (48, 8), (64, 28), (82, 8), (96, 44)], tension=0.6), "#b98a52", depth=6)
    rope_line(cv, "M36 44 Q65 54 94 44", 8)
    cv.toon(circle(65, 88, 22), UI["gold"], depth=5, shade_color=UI["gold_dark"], outline=4)
    cv.text(65, 100, "$", 34, color=UI["gold_dark"], stroke=None, family="DejaVu Sans", weight="bold")
    return cv.svg()


def weapon_button():
    cv = Canvas(220, 220)
    cv.toon(circle(110, 110, 102), UI["wood"], depth=16)
    rope_line(cv, "M110 22 a88 88 0 1 0 0.1 0", 12)
    cv.toon(circle(110, 110, 74), UI["parchment"], depth=10, shade_color=UI["parchment_dark"])
    return cv.svg()


def bar_frame(w, h):
    def draw():
        cv = Canvas(w, h)
        cv.toon(rrect(3, 3, w - 6, h - 6, (h - 6) / 2), UI["wood_dark"], depth=h * 0.16)
        cv.fill(rrect(8, 8, w - 16, h - 16, (h - 16) / 2), "#3a2418")
        return cv.svg()
    return draw


def bar_fill(w, h, color):
    def draw():
        cv = Canvas(w, h)
        cv.toon(rrect(3, 3, w - 6, h - 6, (h - 6) / 2), color, depth=h * 0.22, outline=4)
        cv.line("M%s %s H%s" % (f(h * 0.5), f(h * 0.32), f(w - h * 0.5)), light(color), h * 0.14)
        return cv.svg()
    return draw


def life_icon():
    cv = Canvas(110, 110)
    heart = "M55 100 C10 70 4 44 14 28 C26 8 50 12 55 32 C60 12 84 8 96 28 C106 44 100 70 55 100Z"
    cv.toon(heart, "#e8323c", depth=12)
    cv.fill(circle(55, 52, 16), "#f6f0e0")
    cv.fill(rrect(47, 60, 16, 10, 3), "#f6f0e0")
    cv.fill(circle(49, 51, 4), INK)
    cv.fill(circle(61, 51, 4), INK)
    return cv.svg()


def rum_icon():
    cv = Canvas(90, 124)
    body = blob([(18, 56), (26, 40), (32, 18), (58, 18), (64, 40), (72, 56), (74, 112), (45, 120), (16, 112)],
                tension=0.7)
    cv.toon(body, UI["glass"], depth=10)
    clip = cv.clip(body)
    cv.add('<g clip-path="url(#%s)"><rect y="70" width="90" height="60" fill="%s"/></g>' % (clip, UI["rum"]))
    cv.outline(body)
    cv.toon(rrect(24, 72, 42, 30, 6), UI["parchment"], depth=4, outline=4)
    cv.text(45, 95, game_texts.word("pictureRumLabel"), 18, color=TITLE_RED, stroke=None)
    cv.toon(rrect(33, 4, 24, 18, 4), UI["wood_light"], depth=3, outline=4)
    return cv.svg()


def pause_button():
    cv = Canvas(130, 130)
    round_button(cv, 65, 65, 58)
    for x in (46, 84):
        cv.toon(rrect(x - 10, 38, 20, 54, 7), UI["gold"], depth=4, shade_color=UI["gold_dark"])
    return cv.svg()


def boss_life_background():
    # short enough that the face hanging below it stays clear of the attack button
    cv = Canvas(84, 330)
    cv.toon(rrect(4, 4, 76, 322, 30), UI["wood_dark"], depth=12)
    cv.fill(rrect(14, 14, 56, 302, 22), "#3a2418")
    for y in (50, 165, 280):
        nail(cv, 42, y, 6)
    return cv.svg()


def boss_life():
    cv = Canvas(56, 310)
    cv.toon(rrect(3, 3, 50, 304, 22), "#d92f3c", depth=8, outline=4)
    cv.line("M18 24 V286", light("#d92f3c"), 8)
    return cv.svg()


def boss_face(level):
    def draw():
        cv = Canvas(140, 140)
        cv.open('transform="scale(0.9333)"')
        ring = {1: "#4e9a3a", 2: "#8fb3d8", 3: "#b32d5a"}[level]
        cv.toon(circle(75, 75, 68), ring, depth=10)
        cv.toon(circle(75, 75, 54), UI["parchment"], depth=6, shade_color=UI["parchment_dark"])
        if level == 1:
            cv.toon(blob([(28, 80), (40, 56), (80, 48), (120, 60), (118, 92), (80, 104), (36, 100)]), "#63b545",
                    depth=8)
            cv.line("M34 84 H114", INK, 5)
            for x in range(40, 112, 12):
                cv.fill(poly([(x, 84), (x + 5, 94), (x + 10, 84)]), "#fffdf4")
            cv.fill(circle(58, 62, 9), "#fffdf4")
            cv.fill(circle(56, 63, 4), INK)
            cv.toon(blob([(42, 52), (64, 30), (100, 40), (94, 52)]), UI["hat"], depth=4, light_color="#5b4c62")
        elif level == 2:
            cv.toon(circle(75, 82, 40), "#f4fbff", depth=8, shade_color="#a9c6e3")
            cv.toon(rrect(48, 24, 54, 28, 6), UI["hat"], depth=4, light_color="#5b4c62")
            cv.fill(circle(62, 76, 6), INK)
            cv.fill(circle(88, 76, 6), INK)
            cv.toon(poly([(75, 84), (40, 92), (75, 96)]), "#ff8a2a", depth=3, outline=3)
            cv.line("M58 104 q17 10 34 0", INK, 5)
        else:
            cv.toon(blob([(26, 70), (60, 36), (110, 40), (126, 80), (96, 110), (50, 108)]), "#b32d5a", depth=8)
            cv.flat(blob([(30, 78), (70, 68), (100, 80), (70, 96)]), "#3a0f24", outline=4)
            for x in range(40, 96, 12):
                cv.fill(poly([(x, 76), (x + 5, 86), (x + 10, 76)]), "#fffdf4")
            cv.fill(circle(80, 54, 9), "#f2e16b")
            cv.fill(circle(80, 54, 4), INK)
        cv.close()
        return cv.svg()
    return draw


# ---------------------------------------------------------------- pause menu

def color_layer():
    cv = Canvas(1920, 1080)
    cv.add('<rect width="1920" height="1080" fill="#120a1e" fill-opacity="0.62"/>')
    return cv.svg()


def pause_map():
    cv = Canvas(1320, 860)
    edge = blob([(30, 40), (400, 16), (900, 34), (1290, 20), (1300, 430), (1290, 840), (700, 826), (300, 846),
                 (20, 830), (36, 430)], tension=0.5)
    cv.toon(edge, UI["parchment"], depth=30, shade_color=UI["parchment_dark"])
    for x, y in ((200, 640), (1080, 700), (1120, 200)):
        cv.line("M%s %s q30 -20 60 0 q30 20 60 0" % (f(x), f(y)), "#9bb6c4", 5)
    cv.toon(blob([(140, 720), (220, 660), (320, 690), (300, 760), (180, 780)]), "#9ccf84", depth=8, outline=4)
    cv.toon(blob([(980, 120), (1100, 80), (1220, 130), (1180, 200), (1040, 190)]), "#9ccf84", depth=8, outline=4)
    for x, y in ((36, 44), (1284, 28), (30, 822), (1290, 832)):
        cv.fill(circle(x, y, 16), shade(UI["parchment_dark"]))
    return cv.svg()


def restart_button():
    cv = Canvas(180, 180)
    round_button(cv, 90, 90, 82)
    # a circular arrow, turning clockwise
    d = "M60 64 A40 40 0 1 0 130 92"
    cv.line(d, INK, 26)
    cv.line(d, UI["gold"], 14)
    cv.toon(poly([(40, 40), (86, 52), (50, 88)]), UI["gold"], depth=4, shade_color=UI["gold_dark"])
    return cv.svg()


def play_button():
    cv = Canvas(220, 220)
    cv.toon(circle(110, 110, 102), UI["green"], depth=16, shade_color=UI["green_dark"])
    cv.line("M110 26 a84 84 0 1 0 0.1 0", UI["gold"], 7)
    cv.toon(rounded_poly([(84, 58), (160, 110), (84, 162)], 10), UI["parchment"], depth=8,
            shade_color=UI["parchment_dark"])
    return cv.svg()


def home_button():
    cv = Canvas(180, 180)
    round_button(cv, 90, 90, 82)
    cv.toon(rounded_poly([(44, 92), (90, 46), (136, 92)], 6), TITLE_RED, depth=5)
    cv.toon(rrect(58, 88, 64, 48, 6), UI["parchment"], depth=5, shade_color=UI["parchment_dark"])
    cv.toon(rrect(80, 104, 20, 32, 4), UI["wood_dark"], depth=3, outline=4)
    return cv.svg()


def sound_skull():
    cv = Canvas(180, 180)
    round_button(cv, 90, 90, 82)
    cv.toon(blob([(50, 90), (56, 52), (90, 38), (124, 52), (130, 90), (112, 108), (110, 132), (70, 132), (68, 108)],
                 tension=0.8), "#f6f0e0", depth=8, shade_color="#cfc4a8")
    cv.fill(ellipse(74, 84, 13, 15), INK)
    cv.fill(ellipse(106, 84, 13, 15), INK)
    cv.fill(poly([(90, 98), (83, 112), (97, 112)]), INK)
    for x in (78, 90, 102):
        cv.line("M%d 120 v12" % x, INK, 4)
    return cv.svg()


def sound_mark():
    cv = Canvas(120, 84)
    band = "M18 64 V44 A42 36 0 0 1 102 44 V64"
    cv.line(band, INK, 18)
    cv.line(band, UI["gold"], 10)
    for x in (6, 90):
        cv.toon(rrect(x, 44, 24, 36, 9), TITLE_RED, depth=4)
    return cv.svg()


def dotted_line():
    cv = Canvas(520, 140)
    d = "M20 110 C120 20 220 130 320 70 S440 30 470 60"
    cv.line(d, TITLE_RED, 12, dash="2 26")
    cv.line("M452 42 L496 86 M496 42 L452 86", INK, 20)
    cv.line("M452 42 L496 86 M496 42 L452 86", TITLE_RED, 11)
    return cv.svg()


def wood_panel(w, h, plank):
    # A parchment in a wooden frame with a rope around it; the planks are plank units apart.
    cv = Canvas(w, h)
    cv.toon(rrect(8, 8, w - 16, h - 16, 50), UI["wood"], depth=22)
    for k in range(1, h // plank):
        cv.line("M20 %d H%d" % (k * plank, w - 20), shade(UI["wood"]), 5)
    parchment(cv, 70, 70, w - 140, h - 140, 36)
    rope_line(cv, "M40 40 H%d V%d H40 Z" % (w - 40, h - 40), 14)
    return cv


def game_over_background():
    cv = wood_panel(960, 620, 124)
    cv.add('<g opacity="0.25">')
    cv.fill(circle(480, 300, 110), INK)
    cv.add("</g>")
    cv.fill(ellipse(440, 290, 26, 30), UI["parchment"])
    cv.fill(ellipse(520, 290, 26, 30), UI["parchment"])
    cv.line("M400 400 L560 450 M560 400 L400 450", INK, 22, opacity=0.25)
    return cv.svg()


def xp_background():
    cv = Canvas(640, 140)
    cv.toon(rrect(6, 6, 628, 128, 34), UI["wood"], depth=12)
    cv.toon(circle(66, 70, 58), UI["gold"], depth=8, shade_color=UI["gold_dark"])
    cv.toon(circle(66, 70, 44), UI["parchment"], depth=0, outline=4)
    # the fill's groove: the bar sits at 24 % of the width, 35 % up from the bottom
    cv.fill(rrect(146, 71, 466, 40, 20), "#3a2418")
    cv.outline(rrect(146, 71, 466, 40, 20), 5)
    return cv.svg()


def settings_panel():
    # The game-over panel's wood and rope around a plain parchment, for rows of settings.
    return wood_panel(1160, 820, 117).svg()


def settings_button():
    # A round wood button with a gold ship's wheel: the settings.
    cv = Canvas(150, 150)
    round_button(cv, 75, 75, 68)
    for k in range(8):
        cv.line("M75 75 l%s %s" % (f(40 * _cos(k * 45)), f(40 * _sin(k * 45))), INK, 16)
        cv.line("M75 75 l%s %s" % (f(40 * _cos(k * 45)), f(40 * _sin(k * 45))), UI["gold"], 8)
    cv.toon(circle(75, 75, 27), UI["gold"], depth=4, shade_color=UI["gold_dark"], outline=5)
    cv.toon(circle(75, 75, 11), UI["wood_dark"], depth=0, outline=4)
    return cv.svg()


def step_button(sign):
    # Small round buttons that turn a setting down (-1) or up (+1).
    def draw():
        cv = Canvas(110, 110)
        round_button(cv, 55, 55, 50)
        cv.toon(rrect(27, 47, 56, 16, 6), UI["gold"], depth=3, shade_color=UI["gold_dark"])
        if sign > 0:
            cv.toon(rrect(47, 27, 16, 56, 6), UI["gold"], depth=3, shade_color=UI["gold_dark"])
        return cv.svg()
    return draw


def _cos(degrees):
    import math
    return math.cos(math.radians(degrees))


def _sin(degrees):
    import math
    return math.sin(math.radians(degrees))


def pointing_hand():
    """A hand pointing up with its index finger, for the how-to-play pictures: the fingertip is
    at the top, a fifth of the picture from its left edge."""
    cv = Canvas(130, 170)
    skin, dark = UI["skin"], UI["skin_dark"]
    cv.toon(rrect(14, 6, 30, 92, 15), skin, depth=4, shade_color=dark)
    cv.toon(rrect(14, 62, 104, 96, 34), skin, depth=8, shade_color=dark)
    for x in (48, 72, 96):
        cv.line("M%s 70 v26" % f(x), dark, 4)
    cv.toon(ellipse(112, 112, 16, 26), skin, depth=3, shade_color=dark)
    return cv.svg()


def pictures():
    return [
        ("images/UI/Tutorial/hand.png", pointing_hand),
        ("images/UI/Left.png", side_arrow(-1)),
        ("images/UI/Right.png", side_arrow(1)),
        ("images/UI/Next.png", next_button),
        ("images/UI/scoreBackground.png", score_background),
        ("images/UI/coin_bag.png", coin_bag),
        ("images/UI/WeaponButton/buttonBg.png", weapon_button),
        # The ammo frame's centre sits just above the screen's bottom edge: a slim bar shows whole.
        ("images/UI/WeaponButton/barBG.png", bar_frame(240, 22)),
        ("images/UI/WeaponButton/bar.png", bar_fill(226, 12, "#ffc93c")),
        ("images/UI/LifeBar/lifeBarBackground.png", bar_frame(420, 64)),
        ("images/UI/LifeBar/lifeIcon.png", life_icon),
        ("images/UI/LifeBar/lifeBar.png", bar_fill(400, 44, "#e8323c")),
        ("images/UI/pause.png", pause_button),
        ("images/UI/EnergyBar/energyBarBackground.png", bar_frame(520, 64)),
        ("images/UI/EnergyBar/rumIcon.png", rum_icon),
        ("images/UI/EnergyBar/energyBar.png", bar_fill(500, 44, "#f0a030")),
        ("images/UI/BossLife/bossLifeBackground.png", boss_life_background),
        ("images/UI/BossLife/life.png", boss_life),
        ("images/UI/BossLife/boss1Face.png", boss_face(1)),
        ("images/UI/BossLife/boss2Face.png", boss_face(2)),
        ("images/UI/BossLife/boss3Face.png", boss_face(3)),
        ("images/UI/PauseMenu/colorLayer.png", color_layer),
        ("images/UI/PauseMenu/map.png", pause_map),
        ("images/UI/PauseMenu/restart.png", restart_button),
        ("images/UI/PauseMenu/play.png", play_button),
        ("images/UI/PauseMenu/home.png", home_button),
        ("images/UI/PauseMenu/soundSkull.png", sound_skull),
        ("images/UI/PauseMenu/sound.png", sound_mark),
        ("images/UI/PauseMenu/dottedLine.png", dotted_line),
        ("images/UI/GameOverBackground.png", game_over_background),
        ("images/UI/ExperienceBar/background.png", xp_background),
        ("images/UI/ExperienceBar/bar.png", bar_fill(450, 36, "#4fbf4a")),
        ("images/UI/Settings/panel.png", settings_panel),
        ("images/UI/Settings/settingsButton.png", settings_button),
        ("images/UI/Settings/minus.png", step_button(-1)),
        ("images/UI/Settings/plus.png", step_button(1)),
        ("images/UI/Settings/barBackground.png", bar_frame(420, 64)),
        ("images/UI/Settings/bar.png", bar_fill(400, 44, "#4fa0e0")),
    ]
