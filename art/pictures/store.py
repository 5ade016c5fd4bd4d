"""The weapon store: the shop, its buttons and every weapon as a big display picture
(the HUD shows the same pictures at a third of their size on the attack button)."""

from brinehook_style import (Canvas, UI, INK, TITLE_RED, blob, circle, ellipse, rrect, star, f, shade, light, mix,
    rope_line, rounded_poly)
import re

import pirate
import weapons

DEPENDS = ["art/pictures/pirate.py"]
NEEDS_WEAPONS = True
# Weapons drawn to the badge's width rather than fitted into it (the pistol is short and wide).
FIT_TO_WIDTH = {"pistol"}
# The weapon pictures are wide and low: the price, accept and buy buttons sit right under
# the picture in the store, and the HUD shows them at a third of their size on its button.
ITEM_W, ITEM_H = 340, 240


def background():
    cv = Canvas(1920, 1080)
    wood = UI["wood"]
    cv.add('<rect width="1920" height="1080" fill="%s"/>' % shade(wood))
    for k in range(0, 1100, 120):
        cv.toon(rrect(-20, k, 1960, 112, 8), mix(wood, UI["wood_dark"], (k // 120 % 3) * 0.18), depth=10,
                outline=5)
    # shop sign with crossed swords, clear of the experience bar at the upper left
    rope_line(cv, "M1040 0 V60 M1320 0 V60", 12)
    cv.toon(rrect(980, 40, 400, 130, 30), UI["wood_dark"], depth=14)
    for rot in (-35, 35):
        cv.add('<g transform="rotate(%d 1180 105)">' % rot)
        cv.toon(rrect(1172, 30, 16, 140, 6), "#dfe6ee", depth=4, shade_color="#98a6b6", outline=4)
        cv.toon(rrect(1150, 128, 60, 14, 6), UI["gold"], depth=3, shade_color=UI["gold_dark"], outline=4)
        cv.add("</g>")
    cv.toon(circle(1180, 105, 22), TITLE_RED, depth=4, outline=4)
    # the display window where the weapon is shown, above the row of buttons
    cv.toon(rrect(740, 400, 440, 280, 40), UI["gold"], depth=18, shade_color=UI["gold_dark"])
    cv.toon(rrect(762, 422, 396, 236, 28), UI["parchment"], depth=14, shade_color=UI["parchment_dark"])
    cv.fill(ellipse(960, 630, 150, 16), UI["parchment_dark"])
    # counter with the description scroll
    cv.toon(rrect(300, 800, 1320, 280, 24), UI["wood"], depth=22)
    scroll = blob([(540, 836), (960, 826), (1380, 836), (1392, 1000), (960, 1010), (528, 1000)], tension=0.4)
    cv.toon(scroll, UI["parchment"], depth=14, shade_color=UI["parchment_dark"])
    for x in (528, 1392):
        cv.toon(rrect(x - 22, 820, 44, 200, 20), UI["parchment_dark"], depth=8)
    # coin counter at the upper right where the coins are written
    cv.toon(rrect(1520, 240, 360, 120, 40), UI["wood_dark"], depth=12)
    cv.toon(circle(1580, 300, 44), UI["gold"], depth=8, shade_color=UI["gold_dark"])
    cv.fill(star(1580, 300, 22, 10), UI["gold_dark"])
    # weapons rack on the walls
    for x, y, r in ((200, 420, -30), (1720, 560, 30)):
        cv.add('<g transform="rotate(%d %d %d)">' % (r, x, y))
        cv.toon(rrect(x - 12, y - 180, 24, 360, 10), "#c4ccd4", depth=5)
        cv.toon(rrect(x - 50, y + 120, 100, 24, 10), UI["gold"], depth=4, shade_color=UI["gold_dark"])
        cv.add("</g>")
    return cv.svg()


def arrow(direction):
    def draw():
        cv = Canvas(160, 160)
        cv.toon(circle(80, 80, 72), UI["gold"], depth=12, shade_color=UI["gold_dark"])
        pts = [(60, 40), (110, 80), (60, 120)] if direction > 0 else [(100, 40), (50, 80), (100, 120)]
        cv.toon(rounded_poly(pts, 10), TITLE_RED, depth=6)
        return cv.svg()
    return draw


def price():
    """A price tag; the game writes the price on its right part."""
    cv = Canvas(240, 120)
    tag = rounded_poly([(8, 60), (60, 8), (232, 8), (232, 112), (60, 112)], 14)
    cv.toon(tag, UI["parchment"], depth=10, shade_color=UI["parchment_dark"])
    cv.toon(circle(48, 60, 14), shade(UI["wood"]), depth=0, outline=5)
    cv.toon(circle(90, 60, 24), UI["gold"], depth=5, shade_color=UI["gold_dark"], outline=4)
    return cv.svg()


def accept(equipped):
    def draw():
        cv = Canvas(180, 150)
        c, d = (UI["green"], UI["green_dark"]) if equipped else (UI["wood"], UI["wood_dark"])
        cv.toon(rrect(6, 6, 168, 138, 34), c, depth=14, shade_color=d)
        cv.line("M46 78 L80 108 L136 44", INK, 30)
        cv.line("M46 78 L80 108 L136 44", UI["parchment"] if not equipped else "#ffffff", 18)
        if equipped:
            cv.toon(star(150, 30, 24, 11), UI["gold"], depth=4, shade_color=UI["gold_dark"], outline=4)
        return cv.svg()
    return draw


def buy():
    """Blank: the game writes the localised word on it."""
    cv = Canvas(280, 130)
    cv.toon(rrect(6, 6, 268, 118, 40), UI["gold"], depth=14, shade_color=UI["gold_dark"])
    cv.line("M40 30 H240", light(UI["gold"]), 8)
    return cv.svg()


def item_level():
    cv = Canvas(140, 140)
    cv.toon(star(70, 72, 66, 40, 8), UI["gold"], depth=10, shade_color=UI["gold_dark"])
    cv.toon(circle(70, 72, 38), TITLE_RED, depth=6)
    return cv.svg()


def item(code):
    """The weapon of this code in the weapon table big on a round badge; the picture is drawn from
    the held weapon's source."""

    def draw():
        weapons.check_drawings(pirate.WEAPON_DRAWINGS, "art/pictures/store.py")
        key = next(row["key"] for row in weapons.load() if row["code"] == code)
        cv = Canvas(ITEM_W, ITEM_H)
        svg = pirate.WEAPON_DRAWINGS[key]()
        inner = svg[svg.index(">") + 1:svg.rindex("</svg>")]
        w, h = (float(v) for v in re.search(r'width="(\d+)" height="(\d+)"', svg).groups())
        s = 200.0 / w if key in FIT_TO_WIDTH else min(290.0 / w, 200.0 / h)
        cv.add('<g transform="translate(170 124) rotate(-18) scale(%s) translate(%s %s)">%s</g>' % (
            f(s), f(-w / 2), f(-h / 2), inner.replace('id="', 'id="i%d' % code).replace("url(#", "url(#i%d" % code)))
        return cv.svg()
    return draw


def pictures():
    out = [
        ("images/Store/background.png", background),
        ("images/Store/leftButton.png", arrow(-1)),
        ("images/Store/rightButton.png", arrow(1)),
        ("images/Store/price.png", price),
        ("images/Store/acceptButton.png", accept(False)),
        ("images/Store/acceptButtonGreen.png", accept(True)),
        ("images/Store/buyButton.png", buy),
        ("images/Store/item_level.png", item_level),
    ]
    # One item per weapon, numbered by code from 1 (the table's rows are in code order, and every
    # row has a drawing: the drawing checks both).
    for code in range(1, len(pirate.WEAPON_DRAWINGS) + 1):
        out.append(("images/Store/Items/item_%d.png" % code, item(code)))
    return out
