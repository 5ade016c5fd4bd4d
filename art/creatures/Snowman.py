"""The snowman boss of the ice islands. "hurt" 0.5 s, "throw" 1 s (the snowball leaves 0.6 s
in), "flurry" 0.6 s (played three times), "laugh" 1.2 s, "die" 2 s; "idle" sways."""

from _rigkit import Creature, guide_size
from brinehook_style import INK, UI, blob, circle, f, poly, rrect

SNOW = "#f4fbff"
SNOW_SHADE = "#a9c6e3"
SCARF = "#d63b3b"


def rig():
    c = Creature("Snowman", "Snowman", guide_size("Snowman"))
    w, h = c.w, c.h
    c.bone("body", "root", (w * 0.5, h * 0.98))
    c.piece("base", None, None, (w * 0.1, h * 0.76 - w * 0.4, w * 0.9, h * 0.76 + w * 0.4),
            lambda cv: cv.toon(circle(w * 0.5, h * 0.76, w * 0.4), SNOW, depth=30, shade_color=SNOW_SHADE),
            bone="body")
    c.bone("chest", "body", (w * 0.5, h * 0.6))

    # Stick arms, shoulders at the chest's sides; behind the chest ball's outline.
    def stick(x0, y0, dx, dy):
        def draw(cv):
            cv.line("M%s %s l%s %s" % (f(x0), f(y0), f(dx), f(dy)), INK, 20)
            cv.line("M%s %s l%s %s" % (f(x0), f(y0), f(dx), f(dy)), UI["wood_dark"], 12)
            mx, my = x0 + dx * 0.7, y0 + dy * 0.7
            cv.line("M%s %s l%s %s" % (f(mx), f(my), f(-dy * 0.25), f(-12)), UI["wood_dark"], 8)
        return draw
    c.piece("armL", "chest", (w * 0.22, h * 0.44), (w * 0.03, h * 0.27, w * 0.24, h * 0.46),
            stick(w * 0.22, h * 0.44, -w * 0.16, -h * 0.14))
    c.piece("armR", "chest", (w * 0.78, h * 0.44), (w * 0.76, h * 0.25, w * 0.95, h * 0.46),
            stick(w * 0.78, h * 0.44, w * 0.14, -h * 0.16))

    def chest(cv):
        cv.toon(circle(w * 0.5, h * 0.44, w * 0.3), SNOW, depth=24, shade_color=SNOW_SHADE)
        for y in (0.42, 0.52, 0.68):
            cv.fill(circle(w * 0.5, h * y, 12), INK)
    c.piece("chest", None, None, (w * 0.2, h * 0.44 - w * 0.3, w * 0.8, h * 0.69), chest, bone="chest")

    c.bone("head", "chest", (w * 0.48, h * 0.3))

    def head(cv):
        cv.toon(circle(w * 0.48, h * 0.2, w * 0.2), SNOW, depth=18, shade_color=SNOW_SHADE)
    c.piece("head", None, None, (w * 0.28, h * 0.2 - w * 0.2, w * 0.68, h * 0.2 + w * 0.2), head, bone="head")

    def scarf(cv):
        cv.toon(rrect(w * 0.24, h * 0.28, w * 0.5, h * 0.06, 14), SCARF, depth=6)
        cv.toon(rrect(w * 0.56, h * 0.3, w * 0.1, h * 0.18, 8), SCARF, depth=4)
    c.piece("scarf", "chest", (w * 0.5, h * 0.31), (w * 0.24, h * 0.28, w * 0.74, h * 0.48), scarf)

    def face(cv, mood):
        if mood == "dead":
            for x in (0.4, 0.54):
                cv.line("M%s %s l16 16 M%s %s l-16 16" % (f(w * x - 8), f(h * 0.18 - 8), f(w * x + 8),
                                                          f(h * 0.18 - 8)), INK, 6)
        else:
            cv.fill(circle(w * 0.4, h * 0.18, 10), INK)
            cv.fill(circle(w * 0.54, h * 0.18, 10), INK)
            if mood == "angry":
                cv.line("M%s %s l-14 -10 M%s %s l14 -10" % (f(w * 0.42), f(h * 0.14), f(w * 0.52), f(h * 0.14)),
                        INK, 6)
            else:
                cv.line("M%s %s q-8 -12 -18 -4 M%s %s q8 -12 18 -4" % (f(w * 0.43), f(h * 0.145), f(w * 0.51),
                                                                      f(h * 0.145)), INK, 6)
        cv.toon(poly([(w * 0.46, h * 0.21), (w * 0.22, h * 0.24), (w * 0.46, h * 0.25)]), "#ff8a2a", depth=4)
        if mood == "laugh":
            cv.flat("M%s %s Q%s %s %s %s Z" % (f(w * 0.37), f(h * 0.265), f(w * 0.47), f(h * 0.34), f(w * 0.58),
                                             f(h * 0.265)), "#3a2a30", outline=5)
        else:
            for k in range(5):
                cv.fill(circle(w * (0.38 + 0.05 * k), h * (0.27 - 0.006 * abs(k - 2)), 6), INK)
    box = (w * 0.21, h * 0.12, w * 0.6, h * 0.32)
    c.piece("face", None, None, box, lambda cv: face(cv, "angry"), bone="head")
    c.alt("face", "face_laugh", box, lambda cv: face(cv, "laugh"))
    c.alt("face", "face_dead", box, lambda cv: face(cv, "dead"))

    def hat(cv):
        cv.toon(rrect(w * 0.34, h * 0.0, w * 0.28, h * 0.08, 8), UI["hat"], depth=6, light_color="#5b4c62")
        cv.toon(rrect(w * 0.26, h * 0.06, w * 0.44, h * 0.03, 6), UI["hat"], depth=3, light_color="#5b4c62")
    c.piece("hat", "head", (w * 0.48, h * 0.08), (w * 0.26, h * 0.0, w * 0.7, h * 0.09), hat)

    idle = c.anim("idle", 1.6, times=-1)
    idle.rot("body", (0, -1.5, "sineInOut"), (0.8, 1.5, "sineInOut"), (1.6, -1.5))
    idle.rot("head", (0, 2, "sineInOut"), (0.8, -2, "sineInOut"), (1.6, 2))
    idle.swing("armL", 6)
    idle.swing("armR", 6, phase=1)
    idle.swing("hat", 3)

    hurt = c.anim("hurt", 0.5)
    hurt.scale("body", (0, 1, 1, "quadOut"), (0.08, 1.06, 0.92, "backOut"), (0.5, 1, 1))
    hurt.rot("chest", (0, 0, "quadOut"), (0.1, 6, "sineInOut"), (0.5, 0))
    hurt.rot("head", (0, 0, "quadOut"), (0.1, 10, "backOut"), (0.5, 0))
    hurt.move("hat", (0, 0, 0, "quadOut"), (0.12, 0, -30, "quadIn"), (0.3, 0, 0))
    hurt.rot("armL", (0, 0, "quadOut"), (0.1, -25, "sineInOut"), (0.5, 0))
    hurt.rot("armR", (0, 0, "quadOut"), (0.1, 25, "sineInOut"), (0.5, 0))
    hurt.move("head", (0, 0, 0, "linear"), (0.05, -6, 0, "linear"), (0.1, 6, 0, "linear"), (0.15, -5, 0, "linear"),
              (0.2, 4, 0, "linear"), (0.25, 0, 0))

    # The left arm winds up over the head and flings the snowball at 0.6 s.
    throw = c.anim("throw", 1.0)
    throw.rot("armL", (0, 0, "sineInOut"), (0.5, 70, "quadIn"), (0.62, -50, "quadOut"), (0.8, -30, "sineInOut"),
              (1.0, 0))
    throw.rot("chest", (0, 0, "sineInOut"), (0.5, 5, "quadIn"), (0.62, -5, "sineInOut"), (1.0, 0))
    throw.rot("head", (0, 0, "sineInOut"), (0.5, 4, "quadIn"), (0.62, -6, "sineInOut"), (1.0, 0))

    flurry = c.anim("flurry", 0.6)
    flurry.rot("armL", (0, 0, "quadIn"), (0.15, 60, "quadIn"), (0.3, -40, "quadOut"), (0.45, 60, "quadIn"),
               (0.6, 0))
    flurry.rot("armR", (0, 0, "quadIn"), (0.15, -60, "quadIn"), (0.3, 40, "quadOut"), (0.45, -60, "quadIn"),
               (0.6, 0))
    flurry.rot("head", (0, -5, "sineInOut"), (0.3, 5, "sineInOut"), (0.6, -5))
    flurry.rot("body", (0, 0, "sineInOut"), (0.15, -3, "sineInOut"), (0.45, 3, "sineInOut"), (0.6, 0))

    laugh = c.anim("laugh", 1.2)
    laugh.show("face", (0, "face_laugh"), (1.1, "face"))
    keys = [(0.15 * i, 0, -14 if i % 2 else 0, "sineInOut") for i in range(9)]
    laugh.move("head", *keys[:-1], keys[-1][:3])
    laugh.rot("head", (0, 0, "sineInOut"), (0.3, -6, "sineInOut"), (0.6, 6, "sineInOut"), (0.9, -6, "sineInOut"),
              (1.2, 0))
    laugh.rot("armL", (0, 0, "sineInOut"), (0.3, 40, "sineInOut"), (0.9, 40, "sineInOut"), (1.2, 0))
    laugh.rot("armR", (0, 0, "sineInOut"), (0.3, -40, "sineInOut"), (0.9, -40, "sineInOut"), (1.2, 0))
    laugh.scale("body", (0, 1, 1, "sineInOut"), (0.3, 1.03, 0.97, "sineInOut"), (0.6, 1, 1, "sineInOut"),
                (0.9, 1.03, 0.97, "sineInOut"), (1.2, 1, 1))

    die = c.anim("die", 2.0)
    die.show("face", (0, "face"), (0.2, "face_dead"))
    die.rot("head", (0, 0, "quadIn"), (0.8, 60, "quadIn"), (1.2, 95, "backOut"), (2.0, 90))
    die.move("head", (0, 0, 0, "quadIn"), (0.8, 60, 40, "quadIn"), (1.2, 150, 250, "quadOut"), (2.0, 160, 260))
    die.move("hat", (0, 0, 0, "quadOut"), (0.5, -30, -120, "quadIn"), (1.4, -120, 300))
    die.rot("hat", (0, 0), (1.4, -260))
    die.fade("hat", (0, 255), (1.1, 255, "quadIn"), (1.4, 0))
    die.rot("armL", (0, 0, "quadIn"), (1.0, -80, "quadIn"), (2.0, -100))
    die.rot("armR", (0, 0, "quadIn"), (1.0, 80, "quadIn"), (2.0, 100))
    die.scale("body", (0, 1, 1, "sineInOut"), (2.0, 1.1, 0.8))
    return c.rig()
