#!/usr/bin/env python3
"""Turns a rig description into the game's skeleton files:

    NAME_ske.json   armatures: bones, slots, animations (runtime format, docs/skeleton-format.md)
    NAME_tex.json   the atlas: picture path and the named rectangles in it
    NAME_tex.png    the atlas picture, every part rendered by rsvg-convert

Usage:
    rig.py RIG --out DIR [--name NAME] [--depfile FILE] [--rsvg rsvg-convert]

RIG is a JSON file, or a Python file whose rig() returns the same description as a dict
(so that creatures can draw their parts with the shared picture style). The description
is documented in docs/skeleton-format.md ("Rig descriptions"). In short: parts are SVG
pictures with a pivot (in their own units, y down); bones are placed by where their origin
is in the armature at rest (units, y up, origin at the creature's centre); slots put parts on
bones, the part's pivot on the bone's origin; animation keys are compact lists
[time, value..., easing].
"""

import argparse
import importlib.util
import json
import math
import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ folders among the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rig_atlas import Part, RigError, compose_svg, pack, render  # noqa: E402

EASINGS = {"linear", "step", "quadIn", "quadOut", "quadInOut", "cubicIn", "cubicOut", "cubicInOut",
           "sineIn", "sineOut", "sineInOut", "backIn", "backOut"}
GUIDE_SLACK = 0.5


def r4(v):
    v = round(float(v), 4)
    return 0.0 if v == 0 else v  # no "-0.0" in the files


def rotate_cw(x, y, degrees):
    """Clockwise rotation in a y-up space."""
    a = math.radians(degrees)
    return (x * math.cos(a) + y * math.sin(a), -x * math.sin(a) + y * math.cos(a))


# --- reading the description

def load_description(path):
    if path.endswith(".py"):
        spec = importlib.util.spec_from_file_location("rig_" + os.path.basename(path)[:-3], path)
        module = importlib.util.module_from_spec(spec)
        sys.path.insert(0, os.path.dirname(os.path.abspath(path)))
        spec.loader.exec_module(module)
        if not hasattr(module, "rig"):
            raise RigError("%s has no rig() function" % path)
        return module.rig()
    with open(path, encoding="utf-8") as f:
        try:
            return json.load(f)
        except ValueError as e:
            raise RigError("%s is not valid JSON: %s" % (path, e))


def need(obj, key, where, kind=None):
    if not isinstance(obj, dict) or key not in obj:
        raise RigError("%s: %r is missing" % (where, key))
    value = obj[key]
    if kind and not isinstance(value, kind):
        raise RigError("%s.%s has the wrong type" % (where, key))
    return value


def read_ease(value, where):
    if isinstance(value, str):
        if value not in EASINGS:
            raise RigError("%s: no easing named %r" % (where, value))
        return {"ease": value} if value != "linear" else {}
    if isinstance(value, list) and len(value) == 4 and all(isinstance(v, (int, float)) for v in value):
        return {"ease": "curve", "curve": [r4(v) for v in value]}
    raise RigError("%s: an easing is a name or four curve numbers" % where)


def split_key(key, where, counts):
    """[time, numbers..., easing?] -> (time, numbers, easing dict)."""
    if not isinstance(key, list) or not key or not isinstance(key[0], (int, float)):
        raise RigError("%s: a key is [time, value..., easing]" % where)
    time, rest = float(key[0]), key[1:]
    ease = {}
    if rest and (isinstance(rest[-1], str) or isinstance(rest[-1], list)):
        ease = read_ease(rest[-1], where)
        rest = rest[:-1]
    if len(rest) not in counts or not all(isinstance(v, (int, float)) for v in rest):
        raise RigError("%s: expected %s number(s) after the time" % (where, " or ".join(map(str, counts))))
    return time, [float(v) for v in rest], ease


def check_times(keys, duration, where):
    last = 0.0
    for i, t in enumerate(keys):
        if t < 0 or t > duration + 1e-4:
            raise RigError("%s[%d]: the time %g lies outside 0..%g" % (where, i, t, duration))
        if t < last:
            raise RigError("%s[%d]: keys are not in time order" % (where, i))
        last = t


class Rig:
    def __init__(self, description, base_dir, name=None):
        self.base_dir = base_dir
        self.read_files = []
        self.name = name or need(description, "name", "rig", str)
        self.pixels_per_unit = float(description.get("pixelsPerUnit", 1))
        if self.pixels_per_unit <= 0:
            raise RigError("rig: pixelsPerUnit should be positive")
        self.parts = {}
        self.read_parts(description.get("parts", {}), "rig.parts")
        self.armatures = need(description, "armatures", "rig", list)
        for i, armature in enumerate(self.armatures):
            self.read_parts(armature.get("parts", {}), "armatures[%d].parts" % i)

    def read_parts(self, parts, where):
        if not isinstance(parts, dict):
            raise RigError("%s should map part names to parts" % where)
        for name, spec in parts.items():
            if name in self.parts:
                raise RigError("%s: a second part named %r" % (where, name))
            svg = need(spec, "svg", "%s.%s" % (where, name), str)
            if svg.lstrip().startswith("<"):
                text, origin = svg, "inline"
            else:
                path = os.path.join(self.base_dir, svg)
                try:
                    with open(path, encoding="utf-8") as f:
                        text = f.read()
                except OSError as e:
                    raise RigError("%s.%s: cannot read %s: %s" % (where, name, path, e.strerror))
                self.read_files.append(os.path.abspath(path))
                origin = svg
            pivot = spec.get("pivot")
            part = Part(name, text, None, origin)
            if pivot is None:
                pivot = [part.view[0] + part.view[2] / 2, part.view[1] + part.view[3] / 2]
            if not (isinstance(pivot, list) and len(pivot) == 2):
                raise RigError("%s.%s: the pivot is [x, y]" % (where, name))
            # The pivot is given in the part's own SVG coordinates; keep it in its units.
            part.pivot = ((pivot[0] - part.view[0]) * part.width / part.view[2],
                          (pivot[1] - part.view[1]) * part.height / part.view[3])
            self.parts[name] = part

    # --- output

    def build(self):
        used = [p for p in self.parts.values()]
        if not used:
            raise RigError("the rig has no parts")
        self.atlas_size = pack(used, self.pixels_per_unit)
        return {
            "format": "brinehook-skeleton",
            "version": 1,
            "name": self.name,
            "armatures": [self.build_armature(a, i) for i, a in enumerate(self.armatures)],
        }

    def build_armature(self, spec, index):
        where = "armatures[%d]" % index
        name = need(spec, "name", where, str)
        where = "armature %s" % name
        bones, world = [], {}
        for i, bone in enumerate(need(spec, "bones", where, list)):
            bwhere = "%s.bones[%d]" % (where, i)
            bname = need(bone, "name", bwhere, str)
            if bname in world:
                raise RigError("%s: a second bone named %r" % (bwhere, bname))
            parent = bone.get("parent", "")
            if parent and parent not in world:
                raise RigError("%s: the parent %r is not a bone listed before" % (bwhere, parent))
            at = bone.get("at", [0, 0])
            rotation = float(bone.get("rotation", 0))
            px, py, prot = world[parent] if parent else (0.0, 0.0, 0.0)
            # Local position: the armature point seen from the parent (turned back by its turn).
            lx, ly = rotate_cw(at[0] - px, at[1] - py, -prot)
            world[bname] = (float(at[0]), float(at[1]), prot + rotation)
            out = {"name": bname}
            if parent:
                out["parent"] = parent
            out.update({"x": r4(lx), "y": r4(ly)})
            if rotation:
                out["rotation"] = r4(rotation)
            bones.append(out)

        slots, slot_parts, corners = [], {}, []
        for i, slot in enumerate(spec.get("slots", [])):
            swhere = "%s.slots[%d]" % (where, i)
            sname = need(slot, "name", swhere, str)
            bone = need(slot, "bone", swhere, str)
            if bone not in world:
                raise RigError("%s: no bone named %r" % (swhere, bone))
            names = slot.get("parts", [slot["part"]] if "part" in slot else [])
            bx, by, brot = world[bone]
            pictures = []
            for pname in names:
                part = self.parts.get(pname)
                if not part:
                    raise RigError("%s: no part named %r" % (swhere, pname))
                w = part.region[2] / self.pixels_per_unit
                h = part.region[3] / self.pixels_per_unit
                # Picture centre relative to the pivot, in armature space (y up).
                dx, dy = w / 2 - part.pivot[0], -(h / 2 - part.pivot[1])
                cx, cy = rotate_cw(dx, dy, -brot)
                picture = {"name": pname, "x": r4(cx), "y": r4(cy)}
                if brot:
                    picture["rotation"] = r4(-brot)
                pictures.append(picture)
            show = slot.get("show", names[0] if names else "")
            if show and show not in names:
                raise RigError("%s: it shows %r, which is not among its parts" % (swhere, show))
            out = {"name": sname, "bone": bone, "z": i, "picture": show, "pictures": pictures}
            if "opacity" in slot:
                out["opacity"] = r4(slot["opacity"])
            slots.append(out)
            slot_parts[sname] = names
            if show:
                part = self.parts[show]
                w = part.region[2] / self.pixels_per_unit
                h = part.region[3] / self.pixels_per_unit
                left, top = bx - part.pivot[0], by + part.pivot[1]
                corners += [(left, top), (left + w, top - h)]

        bounds = None
        if corners:
            xs, ys = [c[0] for c in corners], [c[1] for c in corners]
            bounds = (min(xs), min(ys), max(xs), max(ys))
        guide = spec.get("guide")
        if guide and bounds:
            gw, gh = guide[0] / 2 + GUIDE_SLACK, guide[1] / 2 + GUIDE_SLACK
            if bounds[0] < -gw or bounds[2] > gw or bounds[1] < -gh or bounds[3] > gh:
                raise RigError("%s: the rest pose (%.1f, %.1f)..(%.1f, %.1f) leaves its guide of %g x %g"
                               % (where, bounds[0], bounds[1], bounds[2], bounds[3], guide[0], guide[1]))
        self.bounds = getattr(self, "bounds", {})
        self.bounds[name] = bounds

        animations = []
        for aname, anim in spec.get("animations", {}).items():
            animations.append(self.build_animation(aname, anim, world, slot_parts, where))
        return {"name": name, "bones": bones, "slots": slots, "animations": animations}

    def build_animation(self, name, spec, world, slot_parts, where):
        where = "%s.animations.%s" % (where, name)
        duration = float(need(spec, "duration", where, (int, float)))
        if duration < 0:
            raise RigError("%s: the duration is negative" % where)
        times = int(spec.get("times", 1))
        if times == 0:
            raise RigError("%s: times is 1 or more, or -1 for endless" % where)
        out = {"name": name, "duration": r4(duration), "playTimes": times if times > 0 else -1}
        bones = []
        for bone, tracks in spec.get("bones", {}).items():
            if bone not in world:
                raise RigError("%s: no bone named %r" % (where, bone))
            entry = {"bone": bone}
            for kind, field, counts in (("move", "translate", (2,)), ("rotate", "rotate", (1,)),
                                        ("scale", "scale", (1, 2))):
                if kind not in tracks:
                    continue
                keys, twhere = [], "%s.bones.%s.%s" % (where, bone, kind)
                for key in tracks[kind]:
                    t, values, ease = split_key(key, twhere, counts)
                    if kind == "rotate":
                        k = {"time": r4(t), "angle": r4(values[0])}
                    else:
                        vx, vy = values if len(values) == 2 else (values[0], values[0])
                        k = {"time": r4(t), "x": r4(vx), "y": r4(vy)}
                    k.update(ease)
                    keys.append(k)
                check_times([k["time"] for k in keys], duration, twhere)
                entry[field] = keys
            unknown = set(tracks) - {"move", "rotate", "scale"}
            if unknown:
                raise RigError("%s.bones.%s: unknown tracks %s" % (where, bone, sorted(unknown)))
            bones.append(entry)
        slots = []
        for slot, tracks in spec.get("slots", {}).items():
            if slot not in slot_parts:
                raise RigError("%s: no slot named %r" % (where, slot))
            entry = {"slot": slot}
            if "opacity" in tracks:
                keys, twhere = [], "%s.slots.%s.opacity" % (where, slot)
                for key in tracks["opacity"]:
                    t, values, ease = split_key(key, twhere, (1,))
                    k = {"time": r4(t), "value": r4(values[0])}
                    k.update(ease)
                    keys.append(k)
                check_times([k["time"] for k in keys], duration, twhere)
                entry["opacity"] = keys
            if "show" in tracks:
                keys, twhere = [], "%s.slots.%s.show" % (where, slot)
                for key in tracks["show"]:
                    if not (isinstance(key, list) and len(key) == 2 and isinstance(key[1], str)):
                        raise RigError("%s: a key is [time, part name or \"\"]" % twhere)
                    if key[1] and key[1] not in slot_parts[slot]:
                        raise RigError("%s: %r is not among the slot's parts" % (twhere, key[1]))
                    keys.append({"time": r4(key[0]), "name": key[1]})
                check_times([k["time"] for k in keys], duration, twhere)
                entry["picture"] = keys
            slots.append(entry)
        if bones:
            out["bones"] = bones
        if slots:
            out["slots"] = slots
        return out

    def atlas(self):
        width, height = self.atlas_size
        pictures = []
        for part in sorted(self.parts.values(), key=lambda p: p.name):
            x, y, w, h = part.region
            pictures.append({"name": part.name, "x": x, "y": y, "width": w, "height": h})
        return {
            "format": "brinehook-atlas",
            "version": 1,
            "name": self.name,
            "image": self.name + "_tex.png",
            "width": width,
            "height": height,
            "pixelsPerUnit": r4(self.pixels_per_unit),
            "pictures": pictures,
        }


def write_if_changed(path, text):
    """Leaves an unchanged file's contents alone but marks it fresh for the build."""
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                os.utime(path, None)
                return
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(tmp, path)


def dump(data, indent=0):
    """JSON with one line per key, bone, slot or picture: short files that still diff well."""
    pad = " " * indent

    def nested(v):
        return isinstance(v, dict) or (isinstance(v, list) and any(isinstance(x, (dict, list)) for x in v))

    if isinstance(data, dict) and any(nested(v) for v in data.values()):
        items = ['%s "%s": %s' % (pad, k, dump(v, indent + 1).lstrip()) for k, v in data.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(data, list) and nested(data):
        items = [pad + " " + dump(v, indent + 1).lstrip() for v in data]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    return json.dumps(data, ensure_ascii=False)


def build(rig_path, out_dir, name=None, rsvg="rsvg-convert", sets=()):
    """Writes the three files; returns (rig, list of files read) for depfiles. sets: (scale,
    folder) pairs of picture sets at other scales, each getting its own NAME_tex.png of the
    same atlas in its folder (the atlas file, in design units, serves them all)."""
    description = load_description(rig_path)
    rig = Rig(description, os.path.dirname(os.path.abspath(rig_path)), name)
    skeleton = rig.build()
    os.makedirs(out_dir, exist_ok=True)
    base = os.path.join(out_dir, rig.name)
    svg = compose_svg(list(rig.parts.values()), rig.atlas_size[0], rig.atlas_size[1], rig.pixels_per_unit)
    render(svg, base + "_tex.png", rsvg)
    for scale, folder in sets:
        render(svg, os.path.join(folder, rig.name + "_tex.png"), rsvg, scale)
    write_if_changed(base + "_tex.json", dump(rig.atlas()) + "\n")
    write_if_changed(base + "_ske.json", dump(skeleton) + "\n")
    return rig


def python_sources():
    """Source files of the modules loaded so far, outside the Python installation."""
    prefixes = tuple(os.path.realpath(p) for p in {sys.prefix, sys.base_prefix, sys.exec_prefix})
    files = set()
    for module in list(sys.modules.values()):
        path = getattr(module, "__file__", None)
        if path and path.endswith(".py") and not os.path.realpath(path).startswith(prefixes):
            files.add(os.path.abspath(path))
    return sorted(files)


def main(argv=None):
    parser = argparse.ArgumentParser(description="Build skeleton files from a rig description.")
    parser.add_argument("rig", help="the rig description (.json, or .py with a rig() function)")
    parser.add_argument("--out", required=True, help="folder for NAME_ske.json, NAME_tex.json, NAME_tex.png")
    parser.add_argument("--name", help="base name of the files (default: the rig's name)")
    parser.add_argument("--depfile", help="write the files this build read, for the build system")
    parser.add_argument("--rsvg", default="rsvg-convert", help="the rsvg-convert program")
    parser.add_argument("--set", action="append", default=[], metavar="SCALE=DIR",
                        help="also write the atlas picture at this scale into DIR (a picture set)")
    args = parser.parse_args(argv)
    sets = []
    for item in args.set:
        scale, _, folder = item.partition("=")
        try:
            sets.append((float(scale), folder))
        except ValueError:
            parser.error("--set wants SCALE=DIR, not %r" % item)
        if not folder or sets[-1][0] <= 0:
            parser.error("--set wants a positive SCALE and a DIR, not %r" % item)
    try:
        rig = build(args.rig, args.out, args.name, args.rsvg, sets)
    except RigError as e:
        print("rig: %s: %s" % (args.rig, e), file=sys.stderr)
        return 1
    if args.depfile:
        target = os.path.abspath(os.path.join(args.out, rig.name + "_ske.json"))
        deps = [os.path.abspath(args.rig)] + rig.read_files + python_sources()
        os.makedirs(os.path.dirname(os.path.abspath(args.depfile)), exist_ok=True)
        with open(args.depfile, "w", encoding="utf-8") as f:
            f.write("%s: %s\n" % (target.replace(" ", "\\ "),
                                  " \\\n ".join(d.replace(" ", "\\ ") for d in dict.fromkeys(deps))))
    return 0


if __name__ == "__main__":
    sys.exit(main())
