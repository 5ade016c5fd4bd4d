"""Helpers for the creature rigs: a creature is drawn in the coordinates of its guide picture
(images/EnemySpriteGuides/..., y down, origin top-left, the same size), cut into pieces. Each
piece is one part drawn in those coordinates inside its box, one bone at its pivot and one
slot showing it, so that the rest pose is exactly the picture as drawn and lines up with the
guide the game places the bodies by.

Moves in the animation helpers are in the picture's sense too (dy > 0 is down); rotations
are degrees clockwise as everywhere; the kit turns them into the rig description of
tools/rig (docs/skeleton-format.md).
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tools", "art"))
sys.path.insert(0, os.path.join(ROOT, "art", "pictures"))

import brinehook_style as style  # noqa: E402
import enemy_kinds  # noqa: E402
from brinehook_style import Canvas  # noqa: E402

MARGIN = 6  # room around a part's shapes for the outline's half width


def guide_size(name):
    """The (w, h) of the guide picture a creature is drawn on, from the game's enemy table."""
    return enemy_kinds.guide_size(name)


class Anim:
    def __init__(self, creature, duration, times):
        self.creature = creature
        self.spec = {"duration": duration, "times": times, "bones": {}, "slots": {}}

    def _track(self, group, owner, kind):
        return self.spec[group].setdefault(owner, {}).setdefault(kind, [])

    @staticmethod
    def _ease(key, count):
        return [key[count]] if len(key) > count else []

    def rot(self, bone, *keys):
        """Keys (time, degrees clockwise from rest[, easing])."""
        track = self._track("bones", bone, "rotate")
        for k in keys:
            track.append([k[0], k[1]] + self._ease(k, 2))
        return self

    def move(self, bone, *keys):
        """Keys (time, dx, dy[, easing]), dy down as in the picture."""
        track = self._track("bones", bone, "move")
        for k in keys:
            track.append([k[0], k[1], -k[2]] + self._ease(k, 3))
        return self

    def scale(self, bone, *keys):
        """Keys (time, sx, sy[, easing])."""
        track = self._track("bones", bone, "scale")
        for k in keys:
            track.append([k[0], k[1], k[2]] + self._ease(k, 3))
        return self

    def fade(self, slot, *keys):
        """Keys (time, opacity 0..255[, easing])."""
        track = self._track("slots", slot, "opacity")
        for k in keys:
            track.append([k[0], k[1]] + self._ease(k, 2))
        return self

    def show(self, slot, *keys):
        """Keys (time, part name or "")."""
        track = self._track("slots", slot, "show")
        for k in keys:
            track.append([k[0], k[1]])
        return self

    def swing(self, bone, amplitude, period=None, offset=0.0, ease="sineInOut", phase=0.0):
        """A rotation back and forth over the whole animation (or every period seconds):
        offset + amplitude, offset - amplitude, ..., ending where it starts."""
        d = self.spec["duration"]
        period = period or d
        n = max(1, int(round(d / period)))
        step = d / (2 * n)
        keys = []
        for i in range(2 * n + 1):
            sign = 1 if i % 2 == 0 else -1
            if phase:
                sign = -sign
            keys.append((round(i * step, 4), offset + sign * amplitude, ease))
        keys[-1] = keys[-1][:2]
        return self.rot(bone, *keys)

    def bob(self, bone, dx, dy, period=None, ease="sineInOut"):
        """A move to (dx, dy) and back over the animation (or every period seconds)."""
        d = self.spec["duration"]
        period = period or d
        n = max(1, int(round(d / period)))
        step = d / (2 * n)
        keys = []
        for i in range(2 * n + 1):
            out = i % 2 == 1
            keys.append((round(i * step, 4), dx if out else 0, dy if out else 0, ease))
        keys[-1] = keys[-1][:3]
        return self.move(bone, *keys)


class Creature:
    def __init__(self, file_name, armature, size, origin=None, guide=True):
        self.file_name = file_name
        self.armature = armature
        self.w, self.h = float(size[0]), float(size[1])
        # The armature origin in picture coordinates: the guide's centre unless told.
        self.origin = origin or (self.w / 2, self.h / 2)
        self.guide = guide
        self.parts = {}
        self.bones = [{"name": "root", "at": [0, 0]}]
        self.bone_at = {"root": self.origin}
        self.slots = []
        self.slot_of = {}
        self.anims = {}

    # --- geometry
    def X(self, fx):
        return fx * self.w

    def Y(self, fy):
        return fy * self.h

    def to_armature(self, p):
        return [round(p[0] - self.origin[0], 3), round(self.origin[1] - p[1], 3)]

    # --- pieces
    def _part(self, name, box, draw, pivot):
        x0, y0, x1, y1 = box
        x0, y0, x1, y1 = x0 - MARGIN, y0 - MARGIN, x1 + MARGIN, y1 + MARGIN
        if self.guide:  # the rest pose stays within the guide picture
            x0, y0 = max(x0, 0.0), max(y0, 0.0)
            x1, y1 = min(x1, self.w), min(y1, self.h)
        # Whole units, so that the atlas rectangles are exactly the boxes.
        x0, y0, x1, y1 = math.floor(x0), math.floor(y0), math.ceil(x1), math.ceil(y1)
        w, h = x1 - x0, y1 - y0
        cv = Canvas(max(1, w), max(1, h))
        draw(cv)
        svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="%s %s %s %s">'
               "<defs>%s</defs>%s</svg>" % (style.f(w), style.f(h), style.f(x0), style.f(y0), style.f(w),
                                            style.f(h), "".join(cv.defs), "".join(cv.body)))
        self.parts[name] = {"svg": svg, "pivot": [pivot[0], pivot[1]]}

    def bone(self, name, parent, at):
        self.bones.append({"name": name, "parent": parent, "at": self.to_armature(at)})
        self.bone_at[name] = at
        return name

    def piece(self, name, parent, pivot, box, draw, bone=None):
        """A part drawn by draw(cv) inside box (x0, y0, x1, y1), on its own bone at pivot (or on
        an existing bone), shown by its own slot; slots stack in the order pieces are made."""
        if bone is None:
            bone = self.bone(name, parent, pivot)
        else:
            pivot = self.bone_at[bone]
        self._part(name, box, draw, pivot)
        slot = {"name": name, "bone": bone, "parts": [name]}
        self.slots.append(slot)
        self.slot_of[name] = slot
        return name

    def alt(self, slot, name, box, draw):
        """Another picture for a slot, drawn in the same coordinates (a shut eye, a frown)."""
        s = self.slot_of[slot]
        self._part(name, box, draw, self.bone_at[s["bone"]])
        s["parts"].append(name)
        return name

    def hidden(self, slot):
        self.slot_of[slot]["show"] = ""

    def anim(self, name, duration, times=1):
        a = Anim(self, duration, times)
        self.anims[name] = a
        return a

    def rig(self):
        armature = {
            "name": self.armature,
            "parts": self.parts,
            "bones": self.bones,
            "slots": self.slots,
            "animations": {name: a.spec for name, a in self.anims.items()},
        }
        if self.guide:
            armature["guide"] = [self.w, self.h]
        return {"name": self.file_name, "pixelsPerUnit": 1, "armatures": [armature]}
