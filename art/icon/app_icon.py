"""The game's icon for the desktop's menus: the captain's grinning head on a round patch of
tropical sea, ringed by his rope. Drawn with the same captain as the game's pictures, so the
menu shows the face the player meets on the boat."""

from brinehook_style import Canvas, UI, WORLDS, circle, f, light, rope_line
from _captain import captain_head

SIZE = 256


def icon():
    cv = Canvas(SIZE, SIZE)
    c = SIZE / 2.0
    sea = WORLDS[1]
    badge = circle(c, c, 112)
    cv.toon(badge, sea["sea"], depth=14, shade_color=sea["sea_deep"], light_color=light(sea["sea"]))
    # two lines of foam, the sea's swell behind the captain
    clip = cv.clip(badge)
    cv.open('clip-path="url(#%s)"' % clip)
    for y, width in ((176, 10), (204, 8)):
        cv.line("M%s %s q40 -16 80 0 t80 0 t80 0 t80 0" % (f(c - 150), f(y)), sea["foam"], width)
    cv.close()
    rope_line(cv, "M%s %s a114 114 0 1 1 228 0 a114 114 0 1 1 -228 0" % (f(c - 114), f(c)), width=12)
    # The head as the game draws it (r 36 in a 130 x 140 picture), larger, and placed so that
    # hat and beard sit in the middle of the ring.
    captain_head(cv, c - 8, c + 16, 58, mood=6)
    return cv.svg()
