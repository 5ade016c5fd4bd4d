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

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import enemy_kinds  # noqa: E402
import weapons  # noqa: E402

W, H = 1920.0, 1080.0


def render(build_dir, out, svg_path):
    env = dict(os.environ)
    fonts = os.path.join(build_dir, "art", "pictures", "fonts.conf")
    if os.path.exists(fonts):
        env["FONTCONFIG_FILE"] = fonts  # the game's font for the labels
    subprocess.run(["rsvg-convert", "--unlimited", "-o", out, svg_path], check=True, env=env)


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


class Text(Node):
    """A label in the game's font, centred on its position."""

    def __init__(self, text, pos, size, color="#ffffff", outline=4, outline_color="#000000", anchor="middle"):
        Node.__init__(self, None, None, pos=pos, size=(0, 0))
        self.text, self.size, self.color = text, size, color
        self.outline, self.outline_color, self.text_anchor = outline, outline_color, anchor

    def svg(self, root):
        common = ('font-family="Pirata One" font-size="%d" text-anchor="%s" dominant-baseline="central"' % (
            self.size, self.text_anchor))
        t = "translate(%.1f %.1f) scale(1 -1)" % self.pos
        out = '<g transform="%s">' % t
        if self.outline:
            out += '<text %s fill="none" stroke="%s" stroke-width="%d" stroke-linejoin="round">%s</text>' % (
                common, self.outline_color, 2 * self.outline, self.text)
        out += '<text %s fill="%s">%s</text></g>' % (common, self.color, self.text)
        return out


def captain(assets, pos, weapon="sword"):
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
    row = weapons.by_key().get(weapon) if weapon else None
    melee = bool(row) and not row["ranged"]
    right_arm = chest.add(Node(assets, "images/Pirate/rightArm.png", z=-1, anchor=(0, 0.5),
                               pos=(cw * 0.8, ch * 0.5), rot=-30 if melee else 0))
    if weapon:
        right_arm.add(Node(assets, row["picture"], z=-1, anchor=(0, 0),
                           pos=(right_arm.w * 0.5, 0)))
    else:
        hook = Node(assets, "images/Pirate/Weapons/hook.png", z=-1)
        hook.pos = (right_arm.w * 0.5 + hook.w, right_arm.h / 3.0 + hook.h * 0.5)
        right_arm.add(hook)
    chest.add(Node(assets, "images/Pirate/hip.png", z=-1, pos=(cw * 0.5, 0)))
    left_leg = chest.add(Node(assets, "images/Pirate/leftLeg.png", z=-1, anchor=(1, 1), pos=(cw * 0.5, 0)))
    left_leg.add(Node(assets, "images/Pirate/leftBoot.png", z=0, pos=(0, 0)))
    right_leg = chest.add(Node(assets, "images/Pirate/rightLeg.png", z=-1, anchor=(0.5, 1), pos=(cw * 0.5, 0)))
    right_leg.add(Node(assets, "images/Pirate/rightBoot.png", z=0, pos=(right_leg.w * 0.25, 0)))
    chest.pos = (0, 0)
    return cap, (cw, ch)


def scene(assets, level, root, top=None):
    given = top is not None
    if not given:
        top = Node(assets, None, size=(W, H), anchor=(0, 0))
    bg = top.add(Node(assets, "images/Environment/background%d.png" % level, pos=(W / 2, H / 2), z=0))
    cloud = Node(assets, "images/Environment/cloud1.png", pos=(1300, 860), z=0)
    top.add(cloud)
    top.add(Node(assets, "images/Environment/cloud3.png", pos=(420, 960), z=0))
    # the banner of a new island sliding past (shown nearer than the game starts it)
    top.add(Node(assets, "images/UI/LevelSelection/isle%d-3.png" % level, pos=(0.62 * W, 0.1 * H), anchor=(0.5, 0),
                 scale=2, z=0))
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
    # a crocodile in mid-leap (at rest it waits under the front wave at a tenth of its height)
    croc = Node(assets, "images/EnemySpriteGuides/croc.png", z=5, rot=-20)
    croc.pos = (1180, 330)
    top.add(croc)
    flyer = {1: "flyingCroc", 2: "Skimo", 3: "Ghost"}[level]
    g = Node(assets, "images/EnemySpriteGuides/%s.png" % flyer, z=5)
    g.pos = (1500, 2 * H / 3) if level != 2 else (0.9 * W, 0.6 * g.h)
    top.add(g)
    top.add(Node(assets, "images/GameElements/bottle.png", pos=(900, 700), z=5))
    top.add(Node(assets, "images/GameElements/chest.png", pos=(1000, 420), z=5))
    if given:
        return None, cap.pos
    hud(assets, top)
    body = top.svg(root)
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">'
           '<g transform="translate(0 %d) scale(1 -1)">%s%s</g></svg>' % (W, H, H, body, rope))
    return svg, cap.pos


def hud(assets, top):
    gui = top.add(Node(assets, None, pos=(W / 2, H / 2), size=(0, 0), z=7))
    score = gui.add(Node(assets, "images/UI/scoreBackground.png"))
    score.pos = (W / 2 - 0.8 * score.w, H / 2 - 0.6 * score.h)
    gui.add(Text("120 XP", score.pos, 100))
    coin = gui.add(Node(assets, "images/UI/scoreBackground.png"))
    coin.pos = (-W / 2 + 0.6 * coin.w, -H / 2 + 0.6 * coin.h)
    gui.add(Text("15", (coin.pos[0] + 0.15 * coin.w, coin.pos[1]), 100, anchor="start"))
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


def screen(assets, root, name, build, out_dir):
    top = Node(assets, None, size=(W, H), anchor=(0, 0))
    build(top)
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d"><rect width="%d" height="%d"/>'
           '<g transform="translate(0 %d) scale(1 -1)">%s</g></svg>' % (W, H, W, H, H, top.svg(root)))
    svg_path = os.path.join(root, "screen-%s.svg" % name)
    with open(svg_path, "w") as f:
        f.write(svg)
    out = os.path.join(out_dir, "screen-%s.png" % name)
    render(root, out, svg_path)
    print(out)


def island_positions(source_dir):
    rows = []
    try:
        for line in open(os.path.join(source_dir, "assets", "conf", "IslandPositions.csv")).read().split("\n"):
            if "\t" in line:
                rows.append([tuple(float(v) for v in field.split(",")) for field in line.split("\t")[1:]])
    except (OSError, ValueError):
        pass
    return rows


def map_screen(assets, level, positions):
    def build(top):
        bg = top.add(Node(assets, "images/UI/LevelSelection/levelSelectionBg%d.png" % level, pos=(W / 2, H / 2)))
        bg.add(Text("Level %d" % level, (0.5 * bg.w, 0.8 * bg.h), 120, color="#8e010b", outline=0))
        isles = []
        for k in range(1, 6):
            x, y = positions[level - 1][k - 1] if len(positions) >= level else (0.15 * k, 0.4)
            locked = k > 2
            path = "images/UI/LevelSelection/isle%d-%d%s.png" % (level, k, "_gray" if locked else "")
            isles.append(bg.add(Node(assets, path, pos=(bg.w * x, bg.h * y))))
        boat = Node(assets, "images/UI/LevelSelection/little_boat.png")
        boat.pos = (isles[1].pos[0] + bg.pos[0] - W / 2, isles[1].pos[1] - isles[1].h + bg.pos[1] - H / 2)
        top.add(boat)
        left = top.add(Node(assets, "images/UI/Left.png"))
        left.pos = (0.6 * left.w, 0.5 * H)
        right = top.add(Node(assets, "images/UI/Right.png"))
        right.pos = (W - 0.6 * right.w, 0.5 * H)
    return build


def pause_screen(assets):
    def build(top):
        scene(assets, 1, None, top)
        menu = top.add(Node(assets, None, pos=(W / 2, H / 2), size=(0, 0), z=7))
        layer = menu.add(Node(assets, "images/UI/PauseMenu/colorLayer.png"))
        w, h = layer.w, layer.h
        layer.add(Node(assets, "images/UI/PauseMenu/map.png", pos=(0.5 * w, 0.5 * h)))
        layer.add(Text("Pause", (0.47 * w, 0.7 * h), 120, color="#8e010b", outline=0))
        layer.add(Node(assets, "images/UI/PauseMenu/restart.png", pos=(0.75 * w, 0.6 * h)))
        layer.add(Node(assets, "images/UI/PauseMenu/play.png", pos=(0.38 * w, 0.66 * h)))
        layer.add(Node(assets, "images/UI/PauseMenu/home.png", pos=(0.25 * w, 0.37 * h)))
        sound = layer.add(Node(assets, "images/UI/PauseMenu/soundSkull.png", pos=(0.54 * w, 0.37 * h)))
        mark = Node(assets, "images/UI/PauseMenu/sound.png")
        mark.pos = (0.23 * mark.w, sound.h / 2.0 + mark.h / 2.0)
        sound.add(mark)
        layer.add(Node(assets, "images/UI/PauseMenu/dottedLine.png", pos=(0.6 * w, 0.45 * h)))
    return build


def gameover_screen(assets):
    def build(top):
        scene(assets, 2, None, top)
        panel = top.add(Node(assets, None, pos=(W / 2, H / 2), size=(0, 0), z=7))
        bg = panel.add(Node(assets, "images/UI/GameOverBackground.png"))
        bw, bh = bg.w, bg.h
        panel.add(Text("GAME OVER", (0, 0.25 * bh + 45), 85, color="#ff2020"))
        panel.add(Text("SCORE: 0", (0, -0.25 * bh - 45), 85))
        r = Node(assets, "images/UI/PauseMenu/restart.png")
        r.pos = (0.5 * bw - 0.6 * r.w, 0.5 * bh - r.h)
        panel.add(r)
        home = Node(assets, "images/UI/PauseMenu/home.png")
        home.pos = (-0.5 * bw + 0.6 * home.w, home.h - 0.5 * bh)
        panel.add(home)
    return build


def xp_display(assets, pos):
    xp = Node(assets, "images/UI/ExperienceBar/background.png", pos=pos)
    bar = xp.add(Node(assets, "images/UI/ExperienceBar/bar.png", anchor=(0, 0.5), pos=(0.24 * xp.w, 0.35 * xp.h)))
    bar.scale = 1.0
    xp.add(Text("LEVEL", (0.1 * xp.w, 0.5 * xp.h + 22), 50))
    xp.add(Text("3", (0.1 * xp.w, 0.5 * xp.h - 26), 50))
    xp.add(Text("7/13", (0.59 * xp.w, 0.75 * xp.h), 50))
    return xp


def store_screen(assets):
    def build(top):
        bg = Node(assets, "images/Store/background.png")
        bg.pos = (0.5 * W, 0.5 * H + (bg.h - H) * 0.25)
        top.add(bg)
        bw, bh = bg.w, bg.h
        left = Node(assets, "images/Store/leftButton.png")
        left.pos = (0.29 * bw - 0.6 * left.w, 0.5 * bh)
        bg.add(left)
        right = Node(assets, "images/Store/rightButton.png")
        right.pos = (0.72 * bw + 0.6 * right.w, 0.5 * bh)
        bg.add(right)
        tag = bg.add(Node(assets, "images/Store/price.png", pos=(0.4 * bw, 0.35 * bh)))
        tag.add(Text("250", (0.6 * tag.w, 0.5 * tag.h), 100))
        bg.add(Node(assets, "images/Store/acceptButtonGreen.png", pos=(0.5 * bw, 0.35 * bh)))
        buy = bg.add(Node(assets, "images/Store/buyButton.png", pos=(0.62 * bw, 0.35 * bh)))
        buy.add(Text("Buy", (0.5 * buy.w, 0.5 * buy.h), 70))
        bg.add(Text("1234", (0.9 * bw, 0.73 * bh), 100))
        bg.add(Text("A trusty cutlass: twice the damage.", (0.5 * bw, 0.17 * bh), 50, color="#000000", outline=0))
        bg.add(Node(assets, "images/Store/Items/item_2.png", pos=(0.5 * bw, 0.5 * bh)))
        icon = bg.add(Node(assets, "images/Store/item_level.png", pos=(0.34 * bw, 0.62 * bh)))
        icon.add(Text("3", (0.5 * icon.w, 0.5 * icon.h), 70))
        xw, xh = png_size(os.path.join(assets, "images/UI/ExperienceBar/background.png"))
        top.add(xp_display(assets, (0.6 * xw, H - 0.6 * xh)))
        nxt = Node(assets, "images/UI/Next.png")
        nxt.pos = (W - 0.6 * nxt.w, 0.6 * nxt.h)
        top.add(nxt)
    return build


def levelend_screen(assets):
    def build(top):
        bg = Node(assets, "images/UI/LevelEndScreen/background.png")
        bg.pos = (W / 2, H - bg.h / 2.0)
        top.add(bg)
        bw, bh = bg.w, bg.h
        bg.add(Node(assets, "images/UI/LevelEndScreen/woman1.png", pos=(0.41 * bw, 0.45 * bh), z=1))
        bg.add(Node(assets, "images/UI/LevelEndScreen/captain1.png", pos=(0.66 * bw, 0.5 * bh), z=1))
        bg.add(Node(assets, "images/UI/LevelEndScreen/sheets.png", pos=(0.5 * bw, 0.25 * bh), z=2))
        dial = bg.add(Node(assets, "images/UI/LevelEndScreen/roulette.png", pos=(0.55 * bw, 0.84 * bh), z=2))
        dial.add(Node(assets, "images/UI/LevelEndScreen/hand.png", pos=(0.5 * dial.w, 0), anchor=(1, 0.5), rot=140))
        dial.add(Text("Bravery", (0.5 * dial.w, -30), 50))
        coin = bg.add(Node(assets, "images/UI/scoreBackground.png", pos=(0.5 * bw, 0.75 * bh), z=4))
        coin.add(Node(assets, "images/UI/coin_bag.png", pos=(0.25 * coin.w, 0.5 * coin.h)))
        coin.add(Text("512", (0.6 * coin.w, 0.5 * coin.h), 100, anchor="start"))
        xp = xp_display(assets, (0.5 * bw, 0.86 * bh))
        xp.z = 2
        bg.add(xp)
        nxt = Node(assets, "images/UI/Next.png")
        nxt.pos = (W - 0.6 * nxt.w, 0.6 * nxt.h)
        top.add(nxt)
    return build


def creature_bodies():
    """{guide name: [(role, (w, h), (x, y))]}: each creature's body boxes as fractions of its
    guide (size, centre offset from the guide's centre, y up), from the game's enemy table: red
    ("weapon") hurts the captain, green ("weak") is where a hit kills. The table measures the
    boxes from the enemy's origin, where the picture's middle is unless it says otherwise."""
    def from_picture(box, kind):
        px, py = kind.get("pictureCentre", (0, 0))
        return box["centre"][0] - px, box["centre"][1] - py
    return {name: [(box["role"], tuple(box["size"]), from_picture(box, kind)) for box in kind["bodies"]]
            for name, kind in enemy_kinds.guides().items()}


def guides_sheet(assets, root, out_dir):
    """Every creature guide with its body boxes, to see that jaws and weak points line up."""
    cells = []
    x, y, row_h = 40, 40, 0
    for name, boxes in creature_bodies().items():
        w, h = png_size(os.path.join(assets, "images/EnemySpriteGuides/%s.png" % name))
        if x + w * 1.7 > 2400:
            x, y, row_h = 40, y + row_h + 80, 0
        cx, cy = x + w * 0.85, y + h * 0.8
        parts = ['<image href="%s" x="%.1f" y="%.1f" width="%d" height="%d"/>' % (
            os.path.relpath(os.path.join(assets, "images/EnemySpriteGuides/%s.png" % name), root),
            cx - w / 2.0, cy - h / 2.0, w, h)]
        parts.append('<rect x="%.1f" y="%.1f" width="%d" height="%d" fill="none" stroke="#ffffff" '
                     'stroke-dasharray="6 6" stroke-width="2"/>' % (cx - w / 2.0, cy - h / 2.0, w, h))
        for kind, (sw, sh), (ox, oy) in boxes:
            bw, bh = sw * w, sh * h
            bx, by = cx + ox * w - bw / 2.0, cy - oy * h - bh / 2.0
            color = "#ff3030" if kind == "weapon" else "#30ff60"
            parts.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s" fill-opacity="0.25" '
                         'stroke="%s" stroke-width="4"/>' % (bx, by, bw, bh, color, color))
        parts.append('<text x="%.1f" y="%.1f" font-family="DejaVu Sans" font-size="22" fill="#ffffff" '
                     'text-anchor="middle">%s %dx%d</text>' % (cx, y + h * 1.6 + 30, name, w, h))
        cells.append("".join(parts))
        x += w * 1.7 + 40
        row_h = max(row_h, h * 1.6 + 40)
    total_h = y + row_h + 80
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="2400" height="%d"><rect width="2400" height="%d" '
           'fill="#3a4a66"/>%s</svg>' % (total_h, total_h, "".join(cells)))
    svg_path = os.path.join(root, "guides-bodies.svg")
    with open(svg_path, "w") as f:
        f.write(svg)
    out = os.path.join(out_dir, "guides-bodies.png")
    render(root, out, svg_path)
    print(out)


def flash_set(assets, n):
    """The electrocution set n placed as the captain's puppet places it."""
    head_w, head_h = png_size(os.path.join(assets, "images/Pirate/Heads/head6.png"))
    cw, ch = png_size(os.path.join(assets, "images/Pirate/chest.png"))
    e = "images/Pirate/Electrocuted/"
    root = Node(assets, None, size=(0, 0), z=5)
    root.add(Node(assets, e + "head%d.png" % n, pos=(0.3 * head_w, 0.45 * head_h), z=6))
    chest = root.add(Node(assets, e + "chest%d.png" % n, z=5))
    chest.add(Node(assets, e + "leftArm%d.png" % n, anchor=(0.75, 0.1), pos=(cw * 0.2, ch * 5 / 6.0), z=-1))
    chest.add(Node(assets, e + "rightArm%d.png" % n, anchor=(0, 0.5), pos=(cw * 0.8, ch * 0.5), z=-1))
    hip = chest.add(Node(assets, e + "hip%d.png" % n, pos=(cw * 0.44, ch * 0.1), z=-1))
    hip.add(Node(assets, e + "leftFoot%d.png" % n, anchor=(0.76, 0.93), pos=(cw * 0.09, ch * 0.33), z=1))
    hip.add(Node(assets, e + "rightFoot%d.png" % n, anchor=(0.57, 0.93), pos=(0.68 * hip.w, 0.07 * hip.h), z=1))
    return root


def captain_states(assets, root, out_dir):
    """The captain at 6, 5, 4, 3, 2 and 1 lives and in both flash sets, on the sea."""
    def build(top):
        top.add(Node(assets, "images/Environment/background1.png", pos=(W / 2, H / 2)))
        for k, lives in enumerate((6, 5, 4, 3, 2, 1)):
            cap, _ = captain(assets, (160 + k * 240, 640))
            chest = cap.children[0]
            head = cap.children[1]
            head.path = os.path.join(assets, "images/Pirate/Heads/head%d.png" % lives)
            left_arm, right_arm, hip, left_leg, right_leg = chest.children
            for part, shown in ((right_leg, lives > 5), (left_leg, lives > 4), (left_arm, lives > 3),
                                (right_arm, lives > 2), (chest, lives > 1)):
                part.opacity = 1.0 if shown else 0.0
            top.add(cap)
            top.add(Text("%d" % lives, (160 + k * 240, 900), 60))
        for k, weapon in enumerate([None] + list(weapons.by_key())):
            cap, _ = captain(assets, (1400 + (k % 3) * 180, 300 + (k // 3) * 260), weapon)
            top.add(cap)
        for k, n in enumerate((1, 2)):
            holder = top.add(Node(assets, None, pos=(300 + k * 500, 260), size=(0, 0)))
            holder.add(flash_set(assets, n))
            top.add(Text("flash %d" % n, (300 + k * 500, 60), 50))
    screen(assets, root, "captain-states", build, out_dir)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--assets", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--enemy-kinds", help="the enemy table the build exported "
                        "(default: art/enemy_kinds.json beside the asset folder)")
    parser.add_argument("--weapons", help="the weapon table the build exported "
                        "(default: art/weapons.json beside the asset folder)")
    args = parser.parse_args()
    weapons.PATH = args.weapons or os.path.join(
        os.path.dirname(os.path.abspath(args.assets)), "art", "weapons.json")
    enemy_kinds.PATH = args.enemy_kinds or os.path.join(
        os.path.dirname(os.path.abspath(args.assets)), "art", "enemy_kinds.json")
    assets = os.path.abspath(args.assets)
    root = os.path.dirname(assets)
    for level in (1, 2, 3):
        svg, cap = scene(assets, level, root)
        svg_path = os.path.join(root, "playfield-%d.svg" % level)
        with open(svg_path, "w") as f:
            f.write(svg)
        out = os.path.join(os.path.abspath(args.out), "playfield-%d.png" % level)
        render(root, out, svg_path)
        print("%s (captain resting at %.0f, %.0f)" % (out, cap[0], cap[1]))
    out_dir = os.path.abspath(args.out)
    source_dir = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
    positions = island_positions(source_dir)
    for level in (1, 2, 3):
        screen(assets, root, "map-%d" % level, map_screen(assets, level, positions), out_dir)
    screen(assets, root, "pause", pause_screen(assets), out_dir)
    screen(assets, root, "gameover", gameover_screen(assets), out_dir)
    screen(assets, root, "store", store_screen(assets), out_dir)
    screen(assets, root, "levelend", levelend_screen(assets), out_dir)
    guides_sheet(assets, root, out_dir)
    captain_states(assets, root, out_dir)
    return 0


if __name__ == "__main__":
    sys.exit(main())
