#!/usr/bin/env python3
"""Composes the play field of each level from the built pictures, placed the way the game
places them (background, three waves, boat with flag and crew, the rope, the assembled
captain, a few creature guides and the HUD), into <out>/playfield-<level>.png.

It is a review picture: the game itself is the reference, this only shows whether the
pictures fit each other at 1920 x 1080 before the play scene exists.
"""

import argparse
import os
import struct
import subprocess
import sys

W, H = 1920.0, 1080.0


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("%s is not a PNG" % path)
    return struct.unpack(">II", head[16:24])


class Node:
    def __init__(self, assets, picture=None, pos=(0, 0), anchor=(0.5, 0.5), rot=0.0, z=0, scale=1.0,
                 opacity=1.0, size=None):
        self.path = os.path.join(assets, picture) if picture else None
        self.w, self.h = png_size(self.path) if picture else (size or (0, 0))
        self.pos, self.anchor, self.rot, self.z, self.scale = pos, anchor, rot, z, scale
        self.opacity = opacity
        self.children = []

    def add(self, child):
        self.children.append(child)
        return child

    def svg(self, root):
        t = "translate(%.2f %.2f) rotate(%.2f) scale(%.3f) translate(%.2f %.2f)" % (
            self.pos[0], self.pos[1], -self.rot, self.scale, -self.anchor[0] * self.w, -self.anchor[1] * self.h)
        out = ['<g transform="%s" opacity="%.2f">' % (t, self.opacity)]
        kids = sorted(enumerate(self.children), key=lambda kv: (kv[1].z, kv[0]))
        for _, c in kids:
            if c.z < 0:
                out.append(c.svg(root))
        if self.path:
            rel = os.path.relpath(self.path, root)
            out.append('<image href="%s" width="%d" height="%d" transform="translate(0 %d) scale(1 -1)"/>' % (
                rel, self.w, self.h, self.h))
        for _, c in kids:
            if c.z >= 0:
                out.append(c.svg(root))
        out.append("</g>")
        return "".join(out)


def captain(assets, pos):
    """The captain assembled as the game's puppet table puts him together."""
    cap = Node(assets, None, pos=pos, size=(0, 0))
    chest = cap.add(Node(assets, "images/Pirate/chest.png", z=1))
    cw, ch = chest.w, chest.h
    head = Node(assets, "images/Pirate/Heads/head6.png", z=1)
    head.pos = (head.w / 3.0, head.h / 3.0)
    cap.add(head)
    left_arm = chest.add(Node(assets, "images/Pirate/leftArm.png", z=-1, anchor=(0.75, 0.1),
                              pos=(cw / 3.0, ch * 5 / 7.0)))
    hand = Node(assets, "images/Pirate/leftHand.png", z=-1)
    hand.pos = (0.3 * left_arm.w, 1.05 * left_arm.h)
    left_arm.add(hand)
    right_arm = chest.add(Node(assets, "images/Pirate/rightArm.png", z=-1, anchor=(0, 0.5),
                               pos=(cw * 0.8, ch * 0.5), rot=-30))
    weapon = Node(assets, "images/Pirate/Weapons/sword.png", z=-1, anchor=(0, 0), pos=(right_arm.w * 0.5, 0))
    right_arm.add(weapon)
    chest.add(Node(assets, "images/Pirate/hip.png", z=-1, pos=(cw * 0.5, 0)))
    left_leg = chest.add(Node(assets, "images/Pirate/leftLeg.png", z=-1, anchor=(1, 1), pos=(cw * 0.5, 0)))
    left_leg.add(Node(assets, "images/Pirate/leftBoot.png", z=0, pos=(0, 0)))
    right_leg = chest.add(Node(assets, "images/Pirate/rightLeg.png", z=-1, anchor=(0.5, 1), pos=(cw * 0.5, 0)))
    right_leg.add(Node(assets, "images/Pirate/rightBoot.png", z=0, pos=(right_leg.w * 0.25, 0)))
    chest.pos = (0, 0)
    return cap, (cw, ch)


def scene(assets, level, root):
    top = Node(assets, None, size=(W, H), anchor=(0, 0))
    bg = top.add(Node(assets, "images/Environment/background%d.png" % level, pos=(W / 2, H / 2), z=0))
    cloud = Node(assets, "images/Environment/cloud1.png", pos=(1300, 860), z=0)
    top.add(cloud)
    top.add(Node(assets, "images/Environment/cloud3.png", pos=(420, 960), z=0))
    waves = []
    y = 0.0
    for number in (1, 2, 3):
        path = "images/Environment/wave%d-%d.png" % (level, number)
        w, h = png_size(os.path.join(assets, path))
        y += h / 6.0
        x = W / 2 - (100 if number == 2 else 0)
        z = {1: 6, 2: 5, 3: 3}[number]
        for k in (0, 1):
            # the wave node holds two copies side by side; its own origin is its position
            # the wave node has no size, so its centred copies sit on its position and w - 2 right of it
            waves.append(top.add(Node(assets, path, pos=(x + k * (w - 2), y), z=z)))
    wave3_y = y
    top.add(Node(assets, "images/Decorations/deco%d-3.png" % level, pos=(1450, 0.25 * H), z=3))
    boat = Node(assets, "images/Environment/boat.png", z=4)
    boat.pos = (boat.w / 2.0 - 20, wave3_y + boat.h / 3.0)
    top.add(boat)
    flag = Node(assets, "images/Environment/flag.png", z=-1)
    flag.pos = (flag.w / 2.0, boat.h / 2.0 + flag.h / 2.0)
    boat.add(flag)
    p1 = Node(assets, "images/Environment/pirate1.png", z=-1)
    p1.pos = (boat.pos[0], boat.pos[1] + boat.h / 3.0 + p1.h / 2.0)
    boat.add(p1)
    p2 = Node(assets, "images/Environment/pirate2.png", z=-1)
    p2.pos = (boat.pos[0] - boat.w / 3.0, boat.pos[1] + boat.h / 4.0 + p2.h / 2.0)
    boat.add(p2)
    mast = (boat.pos[0] + boat.w * 0.5 - 75, boat.pos[1] + boat.h * 0.5 - 75)
    rope_h = png_size(os.path.join(assets, "images/Rope/rope.png"))[1]
    cap, (cw, ch) = captain(assets, (0, 0))
    end_y = mast[1] - 14 * 1.5 * rope_h
    cap.pos = (mast[0] - 1, end_y - rope_h / 2.0 - 2 * ch / 3.0)
    cap.z = 5
    top.add(cap)
    rope = '<path d="M%.1f %.1f L%.1f %.1f" stroke="#7e613a" stroke-width="6" fill="none"/>' % (
        mast[0], mast[1], cap.pos[0], cap.pos[1])
    croc = Node(assets, "images/EnemySpriteGuides/croc.png", z=5, rot=15)
    croc.pos = (1150, croc.h / 10.0)
    top.add(croc)
    flyer = {1: "flyingCroc", 2: "Skimo", 3: "Ghost"}[level]
    g = Node(assets, "images/EnemySpriteGuides/%s.png" % flyer, z=5)
    g.pos = (1500, 2 * H / 3) if level != 2 else (0.9 * W, 0.6 * g.h)
    top.add(g)
    top.add(Node(assets, "images/GameElements/bottle.png", pos=(900, 700), z=5))
    top.add(Node(assets, "images/GameElements/chest.png", pos=(1000, 420), z=5))
    hud(assets, top)
    body = top.svg(root)
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">'
           '<g transform="translate(0 %d) scale(1 -1)">%s%s</g></svg>' % (W, H, H, body, rope))
    return svg, cap.pos


def hud(assets, top):
    gui = top.add(Node(assets, None, pos=(W / 2, H / 2), size=(0, 0), z=7))
    score = gui.add(Node(assets, "images/UI/scoreBackground.png"))
    score.pos = (W / 2 - 0.8 * score.w, H / 2 - 0.6 * score.h)
    coin = gui.add(Node(assets, "images/UI/scoreBackground.png"))
    coin.pos = (-W / 2 + 0.6 * coin.w, -H / 2 + 0.6 * coin.h)
    bag = gui.add(Node(assets, "images/UI/coin_bag.png"))
    bag.pos = (coin.pos[0] - 0.3 * coin.w, coin.pos[1])
    button = gui.add(Node(assets, "images/UI/WeaponButton/buttonBg.png"))
    button.pos = (W / 2 - 0.7 * button.w, -H / 2 + 0.6 * button.h)
    icon = button.add(Node(assets, "images/Store/Items/item_2.png", scale=0.33))
    icon.pos = (button.w / 2.0, button.h / 2.0)
    ammo = gui.add(Node(assets, "images/UI/WeaponButton/barBG.png"))
    ammo.pos = (button.pos[0], button.pos[1] - 0.55 * button.h)
    ammo.add(Node(assets, "images/UI/WeaponButton/bar.png", anchor=(0, 0.5), pos=(0.03 * ammo.w, 0.5 * ammo.h)))
    life = Node(assets, "images/UI/LifeBar/lifeBarBackground.png")
    icon_w, icon_h = png_size(os.path.join(assets, "images/UI/LifeBar/lifeIcon.png"))
    life.pos = (-W / 2 + 1.1 * icon_w + 0.5 * life.w, H / 2 - 0.6 * icon_h)
    gui.add(life)
    life.add(Node(assets, "images/UI/LifeBar/lifeIcon.png", pos=(-0.5 * icon_w + 5, 0.5 * life.h)))
    life.add(Node(assets, "images/UI/LifeBar/lifeBar.png", anchor=(0, 0.5), pos=(10, 0.5 * life.h)))
    pause = gui.add(Node(assets, "images/UI/pause.png"))
    pause.pos = (W / 2 - 0.6 * pause.w, H / 2 - 0.6 * pause.h)
    rum_w, rum_h = png_size(os.path.join(assets, "images/UI/EnergyBar/rumIcon.png"))
    energy = gui.add(Node(assets, "images/UI/EnergyBar/energyBarBackground.png", pos=(0, -H / 2 + 0.6 * rum_h)))
    energy.add(Node(assets, "images/UI/EnergyBar/rumIcon.png", pos=(-0.5 * rum_w + 5, 0.5 * energy.h)))
    energy.add(Node(assets, "images/UI/EnergyBar/energyBar.png", anchor=(0, 0.5), pos=(10, 0.5 * energy.h),
                    scale=1.0))
    face_w, face_h = png_size(os.path.join(assets, "images/UI/BossLife/boss1Face.png"))
    boss = gui.add(Node(assets, "images/UI/BossLife/bossLifeBackground.png", pos=(W / 2 - 0.6 * face_w, 0)))
    boss.add(Node(assets, "images/UI/BossLife/boss1Face.png", pos=(0.5 * boss.w, -0.5 * face_h + 5)))
    boss.add(Node(assets, "images/UI/BossLife/life.png", anchor=(0.5, 0), pos=(0.5 * boss.w, 10)))
    mini = gui.add(Node(assets, None, size=(0, 0)))
    isle_h = png_size(os.path.join(assets, "images/UI/LevelSelection/isle1-2.png"))[1]
    mini.pos = (0, H / 2 - 0.6 * isle_h * 0.25)
    for k in range(1, 6):
        mini.add(Node(assets, "images/UI/LevelSelection/isle1-%d.png" % k, pos=((k - 1) * 0.1 * W - 0.2 * W, 0),
                      scale=0.25))
    mini.add(Node(assets, "images/UI/minimap_boat.png", pos=(-0.2 * W, 0), scale=0.5, z=1))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--assets", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    assets = os.path.abspath(args.assets)
    root = os.path.dirname(assets)
    for level in (1, 2, 3):
        svg, cap = scene(assets, level, root)
        svg_path = os.path.join(root, "playfield-%d.svg" % level)
        with open(svg_path, "w") as f:
            f.write(svg)
        out = os.path.join(os.path.abspath(args.out), "playfield-%d.png" % level)
        subprocess.run(["rsvg-convert", "--unlimited", "-o", out, svg_path], check=True)
        print("%s (captain resting at %.0f, %.0f)" % (out, cap[0], cap[1]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
