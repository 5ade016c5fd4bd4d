"""The one look of Brinehook's pictures: palettes, outline, shading and rounded shapes.

Every picture source draws through this module, so colours, the ink outline and the
shade/highlight rule live here and nowhere else. Units are design units (the game is
1920 units wide); pictures are rendered 1:1, so a unit is a pixel of the PNG.

Shading rule: a filled shape gets its base colour, one shade band along its lower right
edge and one highlight band along its upper left edge (light comes from the upper left),
then the dark ink outline on top.
"""

import math

OUTLINE = 6.0
INK = "#2b1a12"
FONT = "Pirata One"
TITLE_RED = "#8e010b"  # (142, 1, 11)
WHITE = "#fffdf4"

# One palette per world. Keys are shared so that a drawing can take any world's colours.
WORLDS = {
    1: {  # tropical day
        "name": "tropical day",
        "sky_top": "#3fb6e8", "sky_bottom": "#ffe2a6", "sun": "#ffd54a",
        "sea": "#1fc6c0", "sea_deep": "#0e8fa6", "foam": "#e8fffb",
        "land": "#5cc254", "land_dark": "#2f8f3e", "sand": "#f2d48b", "rock": "#a88f7a",
        "trunk": "#a8703f", "accent": "#ff7b54", "cloud": "#ffffff", "glow": "#fff3b0",
        "far": "#7fd3d0",
    },
    2: {  # arctic dusk
        "name": "arctic dusk",
        "sky_top": "#5d5fa8", "sky_bottom": "#ffb3c4", "sun": "#ffd1a1",
        "sea": "#5a9fd0", "sea_deep": "#35689f", "foam": "#f2fbff",
        "land": "#eaf6ff", "land_dark": "#a9c6e3", "sand": "#d7e9f7", "rock": "#8798b5",
        "trunk": "#6d6a8a", "accent": "#ff8fa3", "cloud": "#fbe6f1", "glow": "#fff0f5",
        "far": "#9fb8da",
    },
    3: {  # haunted night
        "name": "haunted night",
        "sky_top": "#120d33", "sky_bottom": "#3b2d6e", "sun": "#f2f0c8",
        "sea": "#2c2f7a", "sea_deep": "#181a4d", "foam": "#9ef0c0",
        "land": "#4a5a4a", "land_dark": "#2c3630", "sand": "#6f6a5c", "rock": "#5d5870",
        "trunk": "#4a3b3b", "accent": "#7dff9e", "cloud": "#5a5490", "glow": "#9dffb8",
        "far": "#3c3f7c",
    },
}

# Menu and HUD materials.
UI = {
    "wood": "#a8693a", "wood_dark": "#6e4022", "wood_light": "#c98a52",
    "rope": "#d2ad6e", "parchment": "#f3e1b4", "parchment_dark": "#d9bd83",
    "gold": "#ffc93c", "gold_dark": "#c98b16", "red": TITLE_RED, "green": "#4fbf4a",
    "green_dark": "#2e8a34", "blue": "#3a8fd8", "steel": "#b9c3cc", "black": "#2b1a12",
    "skin": "#f6c08f", "skin_dark": "#d99466", "beard": "#5a2f1c", "coat": "#b5282c",
    "coat_dark": "#7d1a1f", "shirt": "#f4ecd8", "pants": "#3b4f7a", "boot": "#4a2c1c",
    "hat": "#2d2430", "rum": "#c0641c", "glass": "#9bd88a", "blood": "#d2202c",
    "water": "#7fe4ff",
}


# ---------------------------------------------------------------- colours

def _rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in rgb)


def mix(a, b, t):
    """The colour t of the way from a to b."""
    ra, rb = _rgb(a), _rgb(b)
    return _hex([ra[i] + (rb[i] - ra[i]) * t for i in range(3)])


def shade(c):
    """The one shade of a colour: darker and a little cooler."""
    r, g, b = _rgb(c)
    return _hex((r * 0.68, g * 0.72, b * 0.82 + 12))


def light(c):
    """The one highlight of a colour: towards a warm white."""
    return mix(c, "#fffbe8", 0.42)


def grey(c, darken=0.62):
    """A colour desaturated and darkened, as for locked things."""
    r, g, b = _rgb(c)
    y = 0.3 * r + 0.59 * g + 0.11 * b
    return _hex([(y * 0.8 + v * 0.2) * darken for v in (r, g, b)])


# ---------------------------------------------------------------- shapes (all path data)

def f(v):
    return ("%.1f" % v).rstrip("0").rstrip(".")


def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def ellipse(cx, cy, rx, ry):
    return "M%s %sa%s %s 0 1 0 %s 0a%s %s 0 1 0 %s 0Z" % (
        f(cx - rx), f(cy), f(rx), f(ry), f(2 * rx), f(rx), f(ry), f(-2 * rx))


def rrect(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return ("M%s %sh%sa%s %s 0 0 1 %s %sv%sa%s %s 0 0 1 %s %sh%sa%s %s 0 0 1 %s %sv%sa%s %s 0 0 1 %s %sZ" % (
        f(x + r), f(y), f(w - 2 * r), f(r), f(r), f(r), f(r), f(h - 2 * r), f(r), f(r), f(-r), f(r),
        f(-(w - 2 * r)), f(r), f(r), f(-r), f(-r), f(-(h - 2 * r)), f(r), f(r), f(r), f(-r)))


def poly(points, closed=True):
    d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in points)
    return d + ("Z" if closed else "")


def blob(points, closed=True, tension=1.0):
    """A smooth rounded outline through the points (Catmull-Rom turned into cubic curves)."""
    n = len(points)
    if n < 3:
        return poly(points, closed)
    pts = list(points)
    d = "M%s %s" % (f(pts[0][0]), f(pts[0][1]))
    last = n if closed else n - 1
    for i in range(last):
        p0 = pts[(i - 1) % n] if (closed or i > 0) else pts[0]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if (closed or i + 2 < n) else pts[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6 * tension, p1[1] + (p2[1] - p0[1]) / 6 * tension)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6 * tension, p2[1] - (p3[1] - p1[1]) / 6 * tension)
        d += "C%s %s %s %s %s %s" % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p2[0]), f(p2[1]))
    return d + ("Z" if closed else "")


def star(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(pts)


def rounded_poly(points, r):
    """A polygon with its corners rounded by about r."""
    n = len(points)
    d = ""
    for i in range(n):
        p0, p1, p2 = points[i - 1], points[i], points[(i + 1) % n]
        v1 = (p0[0] - p1[0], p0[1] - p1[1])
        v2 = (p2[0] - p1[0], p2[1] - p1[1])
        l1 = math.hypot(*v1) or 1
        l2 = math.hypot(*v2) or 1
        k1 = min(r, l1 / 2)
        k2 = min(r, l2 / 2)
        a = (p1[0] + v1[0] / l1 * k1, p1[1] + v1[1] / l1 * k1)
        b = (p1[0] + v2[0] / l2 * k2, p1[1] + v2[1] / l2 * k2)
        d += ("M" if i == 0 else "L") + "%s %s" % (f(a[0]), f(a[1]))
        d += "Q%s %s %s %s" % (f(p1[0]), f(p1[1]), f(b[0]), f(b[1]))
    return d + "Z"


def rotate_points(points, angle, cx=0.0, cy=0.0):
    a = math.radians(angle)
    ca, sa = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * ca - (y - cy) * sa, cy + (x - cx) * sa + (y - cy) * ca) for x, y in points]


# ---------------------------------------------------------------- canvas

class Canvas:
    """An SVG picture being drawn; y points down as in every SVG."""

    def __init__(self, width, height):
        self.width = int(width)
        self.height = int(height)
        self.defs = []
        self.body = []
        self._ids = 0
        self._stack = []

    def new_id(self, prefix="d"):
        self._ids += 1
        return "%s%d" % (prefix, self._ids)

    def add(self, xml):
        self.body.append(xml)
        return self

    def open(self, attrs):
        """Starts a group; everything drawn until close() goes into it."""
        self._stack.append(self.body)
        self.body = []
        self._stack.append(attrs)

    def close(self):
        attrs = self._stack.pop()
        inner = self.body
        self.body = self._stack.pop()
        self.body.append("<g %s>%s</g>" % (attrs, "".join(inner)))

    def clip(self, d, transform=None):
        cid = self.new_id("c")
        t = ' transform="%s"' % transform if transform else ""
        self.defs.append('<clipPath id="%s"><path d="%s"%s/></clipPath>' % (cid, d, t))
        return cid

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        gid = self.new_id("g")
        s = "".join('<stop offset="%s" stop-color="%s"/>' % (f(o), c) for o, c in stops)
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>' % (
            gid, f(x1), f(y1), f(x2), f(y2), s))
        return "url(#%s)" % gid

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5):
        gid = self.new_id("g")
        s = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (
            f(o), c, f(a)) for o, c, a in stops)
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>' % (
            gid, f(cx), f(cy), f(r), s))
        return "url(#%s)" % gid

    def svg(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
                "<defs>%s</defs>%s</svg>\n" % (self.width, self.height, self.width, self.height,
                                               "".join(self.defs), "".join(self.body)))

    # -------------------------------------------------------- drawing

    def fill(self, d, color, opacity=None):
        o = ' fill-opacity="%s"' % f(opacity) if opacity is not None else ""
        return self.add('<path d="%s" fill="%s"%s/>' % (d, color, o))

    def line(self, d, color=INK, width=OUTLINE, cap="round", opacity=None, dash=None):
        o = ' stroke-opacity="%s"' % f(opacity) if opacity is not None else ""
        da = ' stroke-dasharray="%s"' % dash if dash else ""
        return self.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="%s" '
                        'stroke-linejoin="round"%s%s/>' % (d, color, f(width), cap, o, da))

    def outline(self, d, width=OUTLINE, color=INK):
        return self.line(d, color, width)

    def toon(self, d, color, depth=10.0, rim=None, outline=OUTLINE, shade_color=None,
             light_color=None, highlight=True):
        """A shape in the house style: base, one shade, one highlight, ink outline."""
        rim = depth * 0.45 if rim is None else rim
        sc = shade_color or shade(color)
        lc = light_color or light(color)
        if depth > 0:
            whole = self.clip(d)
            self.fill(d, sc)
            if highlight and rim > 0:
                self.add('<g clip-path="url(#%s)"><path d="%s" fill="%s" transform="translate(%s %s)"/></g>' % (
                    whole, d, lc, f(-depth), f(-depth)))
                inner = self.clip(d, "translate(%s %s)" % (f(rim), f(rim)))
                self.add('<g clip-path="url(#%s)"><g clip-path="url(#%s)"><path d="%s" fill="%s" '
                         'transform="translate(%s %s)"/></g></g>' % (whole, inner, d, color, f(-depth), f(-depth)))
            else:
                self.add('<g clip-path="url(#%s)"><path d="%s" fill="%s" transform="translate(%s %s)"/></g>' % (
                    whole, d, color, f(-depth), f(-depth)))
        else:
            self.fill(d, color)
        if outline:
            self.outline(d, outline)
        return self

    def flat(self, d, color, outline=OUTLINE):
        """A shape with its colour and outline only (small details)."""
        self.fill(d, color)
        if outline:
            self.outline(d, outline)
        return self

    def spot(self, cx, cy, rx, ry, color="#ffffff", opacity=0.75, angle=-30):
        """A glossy highlight spot (eyes, glass, metal)."""
        return self.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" fill-opacity="%s" '
                        'transform="rotate(%s %s %s)"/>' % (f(cx), f(cy), f(rx), f(ry), color, f(opacity),
                                                           f(angle), f(cx), f(cy)))

    def text(self, x, y, s, size, color=WHITE, stroke=INK, stroke_width=None, anchor="middle",
             family=FONT, weight="normal", rotate=0, letter_spacing=0):
        sw = OUTLINE * size / 60.0 if stroke_width is None else stroke_width
        esc = s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
        rot = ' transform="rotate(%s %s %s)"' % (f(rotate), f(x), f(y)) if rotate else ""
        ls = ' letter-spacing="%s"' % f(letter_spacing) if letter_spacing else ""
        common = 'x="%s" y="%s" font-family="%s" font-size="%s" font-weight="%s" text-anchor="%s"%s%s' % (
            f(x), f(y), family, f(size), weight, anchor, rot, ls)
        if stroke and sw > 0:
            self.add('<text %s fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round">%s</text>' % (
                common, stroke, f(sw * 2), esc))
        return self.add('<text %s fill="%s">%s</text>' % (common, color, esc))

    def grey_filter(self, darken=0.6):
        """A filter id that desaturates and darkens what it is applied to."""
        fid = self.new_id("f")
        s = 0.15
        k = darken
        m = [(0.3 * (1 - s) + s) * k, 0.59 * (1 - s) * k, 0.11 * (1 - s) * k,
             0.3 * (1 - s) * k, (0.59 * (1 - s) + s) * k, 0.11 * (1 - s) * k,
             0.3 * (1 - s) * k, 0.59 * (1 - s) * k, (0.11 * (1 - s) + s) * k]
        vals = "%.3f %.3f %.3f 0 0 %.3f %.3f %.3f 0 0 %.3f %.3f %.3f 0 0 0 0 0 1 0" % tuple(m)
        self.defs.append('<filter id="%s" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" '
                         'values="%s"/></filter>' % (fid, vals))
        return fid


# ---------------------------------------------------------------- common pieces

def wood_plank(cv, x, y, w, h, r=14, color=None, grain=True):
    """A rounded wooden plank with a little grain."""
    c = color or UI["wood"]
    cv.toon(rrect(x, y, w, h, r), c, depth=max(6, h * 0.14))
    if grain:
        for i in range(1, 3):
            gy = y + h * i / 3.0
            cv.line("M%s %s q%s %s %s 0" % (f(x + w * 0.12), f(gy), f(w * 0.2), f(h * 0.08), f(w * 0.42)),
                    shade(c), width=3)
    return cv


def nail(cv, x, y, r=6):
    cv.toon(circle(x, y, r), UI["steel"], depth=r * 0.6, outline=3)


def rope_line(cv, d, width=14):
    """A twisted rope along the path d."""
    cv.line(d, INK, width + OUTLINE)
    cv.line(d, UI["rope"], width)
    cv.line(d, shade(UI["rope"]), width * 0.45, cap="butt", dash="%s %s" % (f(width * 0.6), f(width * 0.7)))
    return cv


def parchment(cv, x, y, w, h, r=20):
    cv.toon(rrect(x, y, w, h, r), UI["parchment"], depth=max(10, min(w, h) * 0.05),
            shade_color=UI["parchment_dark"])
    return cv


def eye(cv, cx, cy, r, look=(0.0, 0.0), lid=0.0, color="#ffffff", pupil=INK):
    """A cartoon eye; lid closes it from the top (0 open, 1 shut)."""
    cv.flat(ellipse(cx, cy, r, r * 1.1), color, outline=4)
    cv.fill(circle(cx + look[0] * r * 0.45, cy + look[1] * r * 0.45, r * 0.5), pupil)
    cv.spot(cx + look[0] * r * 0.45 - r * 0.18, cy + look[1] * r * 0.45 - r * 0.2, r * 0.16, r * 0.12,
            opacity=0.9)
    if lid > 0:
        cid = cv.clip(ellipse(cx, cy, r, r * 1.1))
        cv.add('<g clip-path="url(#%s)"><rect x="%s" y="%s" width="%s" height="%s" fill="%s"/></g>' % (
            cid, f(cx - r - 2), f(cy - r * 1.1 - 2), f(2 * r + 4), f(2.2 * r * lid + 2), UI["skin"]))
        cv.line("M%s %s h%s" % (f(cx - r), f(cy - r * 1.1 + 2.2 * r * lid), f(2 * r)), INK, 4)
    return cv


def fish_bones(cv, body, w, h, s=1.0, skull_low=(0.62, 0.6)):
    """A bone fish's see-through body of size (w, h): outline, shadow, spine, five ribs, skull
    and a glowing eye. skull_low: how far down the skull's back and front corners reach, as
    fractions of h."""
    cv.outline(body, 6)
    cv.fill(body, "#3a3550", opacity=0.35)
    cv.line("M%s %s H%s" % (f(w * 0.2), f(h * 0.52), f(w * 0.86)), "#e9e4d4", 9 * s)
    for k in range(5):
        x = w * (0.34 + 0.09 * k)
        cv.line("M%s %s Q%s %s %s %s" % (f(x), f(h * 0.3), f(x + 10), f(h * 0.52), f(x), f(h * 0.74)),
                "#e9e4d4", 6 * s)
    back, front = skull_low
    cv.toon(blob([(w * 0.02, h * 0.56), (w * 0.1, h * 0.26), (w * 0.3, h * 0.24), (w * 0.34, h * back),
                  (w * 0.08, h * front)], tension=0.8), "#e9e4d4", depth=6 * s)
    cv.fill(circle(w * 0.17, h * 0.42, 10 * s), "#1a1730")
    cv.fill(circle(w * 0.17, h * 0.42, 4 * s), "#9dffb8")
