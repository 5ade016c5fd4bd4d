"""The enemy table of the game (src/objects/enemies/EnemyKinds.cpp), as the build exports it to
<build>/art/enemy_kinds.json: each kind's guide picture, its size and its body boxes. The art
tools read the kinds from here instead of writing their sizes and boxes again.
"""

import exported_table

# Set by the tool that draws (its --enemy-kinds argument), else taken from the environment
# (BRINEHOOK_ENEMY_KINDS, which the build gives the creature rigs).
PATH = None


def load(path=None):
    return exported_table.load(path or PATH, "BRINEHOOK_ENEMY_KINDS", "the enemy table", "--enemy-kinds",
                               "enemy_kinds_json", "kinds")


def guides(path=None):
    """{guide name: kind} for every kind that has a guide picture."""
    return {kind["guide"]: kind for kind in load(path) if kind["guide"]}


def guide_size(name, path=None):
    """(w, h) of the guide picture images/EnemySpriteGuides/<name>.png."""
    width, height = guides(path)[name]["guideSize"]
    return int(width), int(height)
