"""The captain's puppet parts, his six heads, his weapons and the two x-ray flash sets.

The puppet is put together by the game from these sizes (chest 100 x 100 in the middle):
the head hangs on at a third of its own size up and right, the far (left) arm reaches up
to the rope from its lower right corner, the right arm points right from the shoulder and
holds the weapon, whose lower left corner sits under the middle of the arm; the legs hang
from the middle of the chest's bottom edge. Assembled, he is about 250 units tall.
"""

from brinehook_style import Canvas, UI, INK, blob, circle, ellipse, rrect, poly, f, shade, light, mix
from _captain import captain_head, coat_torso
import weapons

NEEDS_WEAPONS = True

CHEST = (100, 100)
HEAD = (130, 140)
LEFT_ARM = (44, 96)
RIGHT_ARM = (90, 36)
HIP = (90, 44)
LEG = (40, 66)
BOOT = (58, 40)


def chest():
    cv = Canvas(*CHEST)
    coat_torso(cv, 4, 2, 92, 96)
    return cv.svg()


def head(lives):
    def draw():
        cv = Canvas(*HEAD)
        captain_head(cv, 46, 86, 36, mood=lives, torn=lives <= 2)
        return cv.svg()
    return draw


def left_arm():
    # shoulder at (33, 86), hand at the top left (13, 5): the far arm holding the rope
    cv = Canvas(*LEFT_ARM)
    sleeve = blob([(24, 92), (40, 80), (26, 30), (22, 6), (6, 8), (8, 40), (16, 86)], tension=0.7)
    cv.toon(sleeve, UI["coat_dark"], depth=7)
    cv.toon(rrect(5, 4, 22, 12, 4), UI["gold"], depth=3, outline=4)
    return cv.svg()


def left_hand():
    cv = Canvas(40, 40)
    cv.toon(blob([(6, 20), (10, 6), (30, 4), (36, 18), (30, 34), (10, 34)]), UI["skin"], depth=6,
            shade_color=UI["skin_dark"])
    for y in (14, 21, 28):
        cv.line("M20 %d h12" % y, INK, 3)
    return cv.svg()


def right_arm():
    # shoulder at the left middle; the cuff ends at 66 where weapons and the hook come out
    cv = Canvas(*RIGHT_ARM)
    sleeve = blob([(2, 8), (40, 4), (64, 6), (66, 30), (40, 32), (4, 30)], tension=0.6)
    cv.toon(sleeve, UI["coat"], depth=7, shade_color=UI["coat_dark"])
    cv.toon(rrect(56, 2, 14, 32, 5), UI["gold"], depth=3, outline=4)
    return cv.svg()


def hip():
    cv = Canvas(*HIP)
    cv.toon(blob([(6, 8), (84, 8), (86, 40), (46, 36), (4, 40)], tension=0.5), UI["pants"], depth=7)
    cv.toon(rrect(4, 4, 82, 12, 5), UI["boot"], depth=3, outline=4)
    return cv.svg()


def left_leg():
    # top right corner at the hip, boot at the lower left corner: the far leg kicks back
    cv = Canvas(*LEG)
    cv.toon(blob([(20, 4), (37, 6), (26, 40), (14, 63), (3, 58), (10, 30)], tension=0.7), shade(UI["pants"]),
            depth=6)
    return cv.svg()


def right_leg():
    cv = Canvas(*LEG)
    cv.toon(blob([(4, 4), (36, 4), (32, 40), (28, 63), (6, 63), (6, 40)], tension=0.6), UI["pants"], depth=7)
    return cv.svg()


def boot(far):
    def draw():
        cv = Canvas(*BOOT)
        c = shade(UI["boot"]) if far else UI["boot"]
        cv.toon(blob([(8, 4), (34, 4), (34, 20), (54, 26), (52, 36), (6, 36)], tension=0.6), c, depth=6)
        cv.toon(rrect(5, 3, 32, 9, 3), mix(c, UI["gold"], 0.5), depth=2, outline=4)
        return cv.svg()
    return draw


# ---------------------------------------------------------------- weapons
# Each weapon's lower left corner sits under the middle of the arm (45 units in); the fist is
# drawn into the weapon picture 18..48 units in from its left, where the cuff ends.

def fist(cv, x, y):
    cv.toon(blob([(x, y + 4), (x + 12, y - 2), (x + 28, y + 2), (x + 32, y + 16), (x + 26, y + 30),
                  (x + 4, y + 30)]), UI["skin"], depth=6, shade_color=UI["skin_dark"])
    for k in range(3):
        cv.line("M%s %s h%s" % (f(x + 16), f(y + 9 + 7 * k), f(12)), INK, 3)


def hook():
    cv = Canvas(36, 48)
    cv.toon(rrect(4, 30, 20, 16, 5), UI["wood_dark"], depth=4, outline=4)
    d = "M14 32 C14 14 16 6 24 6 C32 6 33 16 27 20"
    cv.line(d, INK, 13)
    cv.line(d, UI["steel"], 7)
    cv.line("M15 28 C15 16 17 10 22 9", light(UI["steel"]), 2.5)
    return cv.svg()


def toilet_pump():
    cv = Canvas(170, 60)
    cv.toon(rrect(6, 30, 122, 14, 7), UI["wood_light"], depth=4)
    cup = blob([(118, 12), (150, 6), (166, 20), (168, 38), (150, 54), (118, 50), (124, 32)], tension=0.8)
    cv.toon(cup, "#d63b3b", depth=9)
    fist(cv, 18, 24)
    return cv.svg()


def sword():
    cv = Canvas(200, 72)
    blade = poly([(52, 40), (178, 10), (198, 6), (186, 22), (56, 56)])
    cv.toon(blade, "#dfe6ee", depth=6, shade_color="#98a6b6")
    cv.line("M60 47 L180 15", "#ffffff", 3)
    cv.toon(rrect(40, 26, 14, 44, 6), UI["gold"], depth=4, outline=4)
    cv.toon(rrect(6, 40, 40, 14, 6), UI["wood_dark"], depth=3, outline=4)
    cv.toon(circle(8, 47, 8), UI["gold"], depth=3, outline=4)
    fist(cv, 18, 34)
    return cv.svg()


def chainsaw():
    cv = Canvas(210, 84)
    bar = rrect(96, 32, 110, 30, 15)
    cv.toon(bar, "#c4ccd4", depth=5)
    for x in range(100, 204, 12):
        cv.fill(poly([(x, 32), (x + 6, 25), (x + 12, 32)]), INK)
        cv.fill(poly([(x, 62), (x + 6, 69), (x + 12, 62)]), INK)
    cv.toon(rrect(40, 14, 70, 58, 14), "#f2a51f", depth=10)
    cv.toon(rrect(54, 24, 30, 16, 5), INK, depth=0, outline=0)
    cv.toon(rrect(6, 46, 44, 16, 7), INK, depth=0, outline=4)
    fist(cv, 18, 42)
    return cv.svg()


def pistol():
    cv = Canvas(130, 64)
    cv.toon(rrect(34, 10, 94, 18, 6), "#7b8794", depth=5)
    cv.toon(circle(124, 19, 6), INK, depth=0, outline=0)
    cv.toon(blob([(20, 14), (60, 12), (56, 30), (40, 60), (22, 60), (26, 30)], tension=0.6), UI["wood"], depth=6)
    cv.toon(rrect(54, 6, 12, 10, 3), UI["gold"], depth=2, outline=3)
    fist(cv, 18, 28)
    return cv.svg()


def flamethrower():
    cv = Canvas(200, 84)
    cv.toon(rrect(40, 30, 140, 20, 8), "#7b8794", depth=5)
    cv.toon(blob([(168, 26), (196, 20), (196, 60), (168, 54)]), "#5b6570", depth=4)
    cv.toon(rrect(56, 4, 60, 30, 14), "#d63b3b", depth=8)
    cv.toon(rrect(78, 0, 14, 8, 3), UI["gold"], depth=2, outline=3)
    cv.toon(circle(198, 40, 4), "#ff9c2a", depth=0, outline=0)
    fist(cv, 18, 40)
    return cv.svg()


def bullet():
    cv = Canvas(32, 18)
    cv.toon(blob([(3, 4), (20, 3), (30, 9), (20, 15), (3, 14)]), "#c98b16", depth=3, outline=4)
    return cv.svg()


def fireball():
    cv = Canvas(84, 84)
    cv.toon(blob([(6, 42), (22, 18), (44, 4), (52, 22), (78, 26), (70, 44), (80, 64), (48, 78), (18, 70)]),
            "#ff7a1f", depth=12, shade_color="#d9391e", light_color="#ffd54a")
    cv.toon(blob([(24, 44), (36, 28), (54, 34), (58, 52), (40, 62)]), "#ffd54a", depth=0, outline=0)
    return cv.svg()


# ---------------------------------------------------------------- x-ray flash sets
# Set 1 is the bright flash (a cyan glow with white bones), set 2 the flicker between
# (a yellow-white glow with dark bones); both have the sizes of the normal parts.

FLASH = {1: ("#5ff2ff", "#ffffff", "#1b3a7a"), 2: ("#fff6a8", "#2b3f8f", "#ffffff")}


def flash_body(cv, d, set_no):
    glow, bone, ink = FLASH[set_no]
    cv.fill(d, glow)
    cv.outline(d, 6, ink)


def bone(cv, x1, y1, x2, y2, set_no, w=9):
    _, b, ink = FLASH[set_no]
    d = "M%s %sL%s %s" % (f(x1), f(y1), f(x2), f(y2))
    cv.line(d, ink, w + 6)
    cv.line(d, b, w)
    for x, y in ((x1, y1), (x2, y2)):
        cv.flat(circle(x, y, w * 0.75), b, outline=3)


def e_head(set_no):
    def draw():
        glow, b, ink = FLASH[set_no]
        cv = Canvas(130, 150)
        for k in range(7):
            x = 16 + k * 16
            cv.line("M%s 60 L%s %s" % (f(x), f(x + (k - 3) * 5), f(6 + (k % 2) * 12)), ink, 10)
            cv.line("M%s 60 L%s %s" % (f(x), f(x + (k - 3) * 5), f(6 + (k % 2) * 12)), glow, 5)
        flash_body(cv, circle(60, 84, 48), set_no)
        cv.flat(blob([(28, 74), (60, 40), (96, 70), (92, 112), (74, 128), (46, 128), (30, 112)]), b, outline=4)
        cv.fill(ellipse(48, 86, 11, 13), ink)
        cv.fill(ellipse(76, 86, 11, 13), ink)
        cv.fill(poly([(62, 98), (56, 110), (68, 110)]), ink)
        for k in range(5):
            cv.line("M%s 118 v10" % f(46 + k * 7), ink, 3)
        return cv.svg()
    return draw


def e_chest(set_no):
    def draw():
        cv = Canvas(*CHEST)
        flash_body(cv, blob([(10, 6), (90, 6), (96, 60), (88, 96), (12, 96), (4, 60)], tension=0.7), set_no)
        bone(cv, 50, 10, 50, 90, set_no, 8)
        for k in range(4):
            y = 24 + k * 16
            bone(cv, 22, y + 6, 78, y + 6, set_no, 6)
        return cv.svg()
    return draw


def e_left_arm(set_no):
    def draw():
        cv = Canvas(*LEFT_ARM)
        flash_body(cv, blob([(24, 92), (40, 80), (26, 30), (22, 6), (6, 8), (8, 40), (16, 86)], tension=0.7), set_no)
        bone(cv, 30, 84, 16, 14, set_no, 7)
        return cv.svg()
    return draw


def e_right_arm(set_no):
    def draw():
        cv = Canvas(*RIGHT_ARM)
        flash_body(cv, blob([(2, 8), (40, 4), (84, 8), (86, 28), (40, 32), (4, 30)], tension=0.6), set_no)
        bone(cv, 10, 18, 78, 18, set_no, 7)
        return cv.svg()
    return draw


def e_hip(set_no):
    def draw():
        cv = Canvas(*HIP)
        flash_body(cv, blob([(6, 6), (84, 6), (86, 38), (46, 34), (4, 38)], tension=0.5), set_no)
        _, b, ink = FLASH[set_no]
        cv.flat(blob([(16, 10), (74, 10), (66, 32), (46, 26), (24, 32)], tension=0.6), b, outline=4)
        return cv.svg()
    return draw


def e_foot(set_no, side):
    def draw():
        cv = Canvas(44, 80)
        flash_body(cv, blob([(10, 4), (34, 4), (30, 56), (42, 66), (40, 76), (8, 76), (8, 40)], tension=0.6), set_no)
        bone(cv, 22, 10, 20, 62, set_no, 7)
        bone(cv, 20, 66, 36, 70, set_no, 5)
        return cv.svg()
    return draw


# The drawing of each weapon in the captain's hand, by its key in the weapon table (the store
# draws its items from these too). Each is "images/Pirate/Weapons/<key>.png".
WEAPON_DRAWINGS = {
    "toilet_pump": toilet_pump, "sword": sword, "pistol": pistol, "chainsaw": chainsaw,
    "flamethrower": flamethrower,
}


def held_weapon(key):
    def draw():
        weapons.check_drawings(WEAPON_DRAWINGS, "art/pictures/pirate.py")
        picture = weapons.by_key()[key]["picture"]
        if picture != "images/Pirate/Weapons/%s.png" % key:
            raise SystemExit("art/pictures/pirate.py: the weapon %s is drawn as "
                             "images/Pirate/Weapons/%s.png, but its row names %s" % (key, key, picture))
        return WEAPON_DRAWINGS[key]()
    return draw


def pictures():
    out = [("images/Pirate/chest.png", chest)]
    for lives in range(1, 7):
        out.append(("images/Pirate/Heads/head%d.png" % lives, head(lives)))
    out += [
        ("images/Pirate/leftArm.png", left_arm),
        ("images/Pirate/leftHand.png", left_hand),
        ("images/Pirate/rightArm.png", right_arm),
        ("images/Pirate/hip.png", hip),
        ("images/Pirate/leftLeg.png", left_leg),
        ("images/Pirate/rightLeg.png", right_leg),
        ("images/Pirate/leftBoot.png", boot(True)),
        ("images/Pirate/rightBoot.png", boot(False)),
        ("images/Pirate/Weapons/hook.png", hook),
    ]
    out += [("images/Pirate/Weapons/%s.png" % key, held_weapon(key)) for key in WEAPON_DRAWINGS]
    out += [
        ("images/Pirate/Weapons/bullet.png", bullet),
        ("images/Pirate/Weapons/fireball.png", fireball),
    ]
    for n in (1, 2):
        out += [
            ("images/Pirate/Electrocuted/head%d.png" % n, e_head(n)),
            ("images/Pirate/Electrocuted/chest%d.png" % n, e_chest(n)),
            ("images/Pirate/Electrocuted/leftArm%d.png" % n, e_left_arm(n)),
            ("images/Pirate/Electrocuted/rightArm%d.png" % n, e_right_arm(n)),
            ("images/Pirate/Electrocuted/hip%d.png" % n, e_hip(n)),
            ("images/Pirate/Electrocuted/leftFoot%d.png" % n, e_foot(n, "left")),
            ("images/Pirate/Electrocuted/rightFoot%d.png" % n, e_foot(n, "right")),
        ]
    return out
