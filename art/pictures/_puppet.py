"""The captain's puppet put together from his own part drawings, the way the game puts the
part pictures together, for the story pictures. Parts are placed y up from the chest's
centre, anchors and rotations as in the game (rotation clockwise, in degrees)."""

import itertools
import re

import pirate

_serial = itertools.count()


def _inner(svg):
    """The drawing of a part's SVG with its ids made unique, and its size."""
    w, h = (float(v) for v in re.search(r'width="(\d+)" height="(\d+)"', svg).groups())
    body = svg[svg.index(">") + 1:svg.rindex("</svg>")]
    tag = "p%d_" % next(_serial)
    body = body.replace('id="', 'id="' + tag).replace("url(#", "url(#" + tag)
    return body, w, h


class Part:
    def __init__(self, draw, pos=(0, 0), anchor=(0.5, 0.5), rot=0.0, z=0):
        self.body, self.w, self.h = _inner(draw()) if draw else ("", 0, 0)
        self.pos, self.anchor, self.rot, self.z = pos, anchor, rot, z
        self.children = []

    def add(self, child):
        self.children.append(child)
        return child

    def svg(self):
        t = "translate(%.2f %.2f) rotate(%.2f) translate(%.2f %.2f)" % (
            self.pos[0], self.pos[1], -self.rot, -self.anchor[0] * self.w, -self.anchor[1] * self.h)
        kids = sorted(enumerate(self.children), key=lambda kv: (kv[1].z, kv[0]))
        out = ['<g transform="%s">' % t]
        out += [c.svg() for _, c in kids if c.z < 0]
        if self.body:
            out.append('<g transform="translate(0 %.1f) scale(1 -1)">%s</g>' % (self.h, self.body))
        out += [c.svg() for _, c in kids if c.z >= 0]
        out.append("</g>")
        return "".join(out)


def captain(x, y, scale=1.0, lives=6, weapon=pirate.sword, arm=-30.0, tilt=0.0):
    """SVG of the assembled captain with his chest centre at (x, y) of a y-down picture."""
    root = Part(None, rot=tilt)
    chest = root.add(Part(pirate.chest, z=1))
    cw, ch = chest.w, chest.h
    head = Part(pirate.head(lives), z=1)
    head.pos = (head.w / 3.0, head.h / 3.0)
    root.add(head)
    left_arm = chest.add(Part(pirate.left_arm, anchor=(0.75, 0.1), pos=(cw / 3.0, ch * 5 / 7.0), z=-1))
    hand = Part(pirate.left_hand, z=-1)
    hand.pos = (0.3 * left_arm.w, 1.05 * left_arm.h)
    left_arm.add(hand)
    right_arm = chest.add(Part(pirate.right_arm, anchor=(0, 0.5), pos=(cw * 0.8, ch * 0.5), rot=arm, z=-1))
    if weapon:
        right_arm.add(Part(weapon, anchor=(0, 0), pos=(right_arm.w * 0.5, 0), z=-1))
    else:
        hook = Part(pirate.hook, z=-1)
        hook.pos = (right_arm.w * 0.5 + hook.w, right_arm.h / 3.0 + hook.h * 0.5)
        right_arm.add(hook)
    chest.add(Part(pirate.hip, pos=(cw * 0.5, 0), z=-1))
    left_leg = chest.add(Part(pirate.left_leg, anchor=(1, 1), pos=(cw * 0.5, 0), z=-1))
    left_leg.add(Part(pirate.boot(True), pos=(0, 0)))
    right_leg = chest.add(Part(pirate.right_leg, anchor=(0.5, 1), pos=(cw * 0.5, 0), z=-1))
    right_leg.add(Part(pirate.boot(False), pos=(right_leg.w * 0.25, 0)))
    chest.pos = (0, 0)
    return '<g transform="translate(%.1f %.1f) scale(%.3f %.3f)">%s</g>' % (x, y, scale, -scale, root.svg())
