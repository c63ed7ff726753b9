#!/usr/bin/env python3
"""Writes the 64 ground templates assets/templates/Map/Map01.json .. Map64.json.

Everything a ground shows or uses lies under "Points" (the ground's ParentPost), authored for a
ground on the right: +x points away from the middle of the battlefield; a ground on the left is its
mirror image. The grass top is 0.2 above an island's pivot. Four chapters of 16 maps grow harder:
quicker paces, more moving patterns, more hop points and longer platform runs.
"""
import json
import math
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "templates", "Map")
TOP = 0.2
ISLANDS = {"s": 3.0, "m": 4.2}
# Island centres: the outer edge runs just past the screen's edge (5.4 at 16:9).
ISLAND_X = {"s": 4.5, "m": 4.4}

# Where people stand, in x from the battlefield's middle line. The camera rests on that line, so
# the hero (on the other side, 4 lower after each stretch) and the enemy both stay on screen; a
# boss at the outer spot still has its back 0.2 inside the edge. The spread keeps every head
# within the hero's 0..40 degree sweep, also on the 0.9-scaled grounds of other screen shapes.
HERO_X = 4.2
JUMP_CENTER = 4.3
SPOT_INNER = 3.8
SPOT_OUTER = 4.6
PLATE_Y = 0.5
# The camera rests 4 above the enemy ground's pivot and the hero's ground lies 4 below it: the
# whole ground is drawn this much above its pivot so both people sit in the open middle of the
# screen, clear of the HUD's top bars and its bottom row. A lift common to every ground changes
# no angle between a hero and an enemy.
LIFT = 2.2
PLATE_SCALE = 0.5
TUTORIAL = 4
TUTORIAL_SPOT = 3.7     # the enemy's feet on the low island
TUTORIAL_LOW = -1.53
TUTORIAL_PILLAR = 4.6

# The pattern of each map, chapter by chapter; index 4 (Map05) is the tutorial's standing target.
PATTERNS = [
    # chapter 1: still targets, slow hops and walks
    "GroundRotate", "GroundJump", "GroundMove", "GroundRotate", "GroundRotate", "GroundJump",
    "GroundMove", "MoveOne", "GroundRotate", "GroundJump", "GroundMove", "MoveOne", "GroundJump",
    "GroundMove", "VerticalMove", "GroundJump",
    # chapter 2: lifts and the first moving platforms
    "GroundMove", "VerticalMove", "GroundJump", "MoveOne", "TopMove", "GroundRotate", "GroundMove",
    "VerticalMove", "GroundJump", "TopMove", "MoveOne", "GroundMove", "VerticalMove", "GroundJump",
    "TopMove", "GroundMove",
    # chapter 3: mostly moving parts
    "TopMove", "GroundJump", "VerticalMove", "GroundMove", "TopMove", "MoveOne", "GroundJump",
    "VerticalMove", "TopMove", "GroundMove", "GroundJump", "TopMove", "VerticalMove", "MoveOne",
    "GroundJump", "TopMove",
    # chapter 4: quick everything
    "TopMove", "VerticalMove", "GroundJump", "TopMove", "GroundMove", "VerticalMove", "TopMove",
    "GroundJump", "MoveOne", "TopMove", "VerticalMove", "GroundJump", "GroundMove", "TopMove",
    "VerticalMove", "TopMove",
]


def point(name, x, y):
    return {"name": name, "position": [round(x, 3), round(y, 3)]}


def sprite(name, sprite_name, x, y, order=0, extra=None):
    comp = {"type": "SpriteRenderer", "sprite": sprite_name, "sortingLayer": "Ground",
            "sortingOrder": order}
    obj = {"name": name, "position": [round(x, 3), round(y, 3)], "components": [comp]}
    if extra:
        obj.update(extra)
    return obj


def box(width, height=1.0, oy=-0.3):
    return {"type": "BoxCollider2D", "size": [width, height], "offset": [0, oy]}


def tutorial_ground(parts, points, fields):
    """The tutorial's second ground: the gun's fixed 24-degree pose must meet the head of an
    enemy on it, so the enemy stands on a low island; the hero's landing point is a rock pillar
    at the usual height, so the fights that follow from this ground are no steeper than others."""
    low_cx = TUTORIAL_SPOT + 0.2
    body = parts[0]
    body["position"] = [round(low_cx, 3), round(TUTORIAL_LOW - TOP, 3)]
    body["components"][0]["sprite"] = "ground/island_s"
    body["components"][1] = box(ISLANDS["s"])
    body["children"] = [sprite("Tree", "ground/tree", -1.0, TOP, -1)]
    pillar = sprite("Pillar", "ground/pillar", TUTORIAL_PILLAR, 0, -1,
                    extra={"tag": "Ground", "layer": "Ground"})
    pillar["components"].append({"type": "BoxCollider2D", "size": [0.92, 2.1], "offset": [0, -0.85]})
    parts.append(pillar)
    for p in points:
        if p["name"] == "PlayerCenter":
            p["position"] = [TUTORIAL_PILLAR, TOP]
        elif p["name"] == "JumpCenter":
            p["position"] = [TUTORIAL_SPOT, TUTORIAL_LOW]
        elif p["name"] in ("JumpRight", "JumpLeft"):
            p["position"] = [round(TUTORIAL_SPOT - 0.4, 3), TUTORIAL_LOW]
    fields["BoxGroundJump"] = ["Points/Body", "Points/Pillar"]


def make(index):
    n = index + 1
    chapter = index // 16
    step = index % 16
    ai = PATTERNS[index]
    hard = (chapter * 16 + step) / 63.0          # 0 .. 1 across the game
    pace = round(1.6 - 1.0 * hard, 2)            # seconds a leg or pause takes
    size = "m" if ai in ("GroundMove", "TopMove", "VerticalMove") else "s"
    w = ISLANDS[size]
    cx = ISLAND_X[size]
    inner, outer = cx - w / 2, cx + w / 2

    points = []
    body = sprite("Body", "ground/island_" + size, cx, 0,
                  extra={"tag": "Ground", "layer": "Ground"})
    body["components"].append(box(w))
    body_children = []
    tree_x = min(outer - 0.7, 5.1) if step % 2 == 0 else inner + 0.6
    body_children.append(sprite("Tree", "ground/tree", tree_x - cx, TOP, -1))
    if step % 4 == 1:
        body_children.append(sprite("Stone", "ground/stone", inner + 0.35 - cx, TOP, 1))
    elif step % 4 == 3:
        body_children.append(sprite("Bush", "ground/bush", min(outer - 0.45, 5.2) - cx, TOP, 1))
    body["children"] = body_children
    parts = [body]

    points.append(point("PlayerCenter", HERO_X, TOP))
    points.append(point("JumpCenter", JUMP_CENTER, TOP))
    points.append(point("JumpRight", SPOT_OUTER, TOP))
    points.append(point("JumpLeft", SPOT_INNER, TOP))
    fields = {
        "AiType": ai, "timeMOve": pace, "ParentPost": "Points",
        "PostPlayerCenter": "Points/PlayerCenter", "JumpCenter": "Points/JumpCenter",
        "JumpRight": "Points/JumpRight", "JumpLeft": "Points/JumpLeft",
        "BoxGroundJump": ["Points/Body"], "SpGroundTree": "Points/Body/Tree",
    }

    if index == TUTORIAL:
        tutorial_ground(parts, points, fields)
    elif ai == "GroundJump":
        hops = [SPOT_INNER, SPOT_OUTER]
        if chapter >= 1:
            hops.append(JUMP_CENTER)
        if chapter >= 2:
            hops.append(SPOT_INNER + 0.3)
        for i, x in enumerate(hops):
            points.append(point("Hop%d" % i, x, TOP))
        fields["ListPosAiJump"] = ["Points/Hop%d" % i for i in range(len(hops))]
    elif ai == "GroundMove":
        for i, x in enumerate([SPOT_INNER, SPOT_OUTER]):
            points.append(point("Way%d" % i, x, TOP))
        fields["ListPosAiMove"] = ["Points/Way0", "Points/Way1"]
    elif ai == "TopMove":
        # A thin hover plate over the island carries the enemy to and fro; it flies low, since
        # every inch it lifts the enemy steepens the hero's shot.
        px = JUMP_CENTER
        plat = sprite("Platform", "ground/platform_metal", px, PLATE_Y, 2,
                      extra={"tag": "Ground", "layer": "Ground", "scale": [PLATE_SCALE, PLATE_SCALE]})
        plat["components"].append({"type": "BoxCollider2D", "size": [3.0, 0.5], "offset": [0, -0.05]})
        parts.append(plat)
        points.append(point("Hop0", px, PLATE_Y + TOP * PLATE_SCALE))
        span = 0.5 + 0.1 * chapter
        ways = [(px - span, PLATE_Y + 0.05), (min(px + span, SPOT_OUTER), PLATE_Y)]
        for i, (x, y) in enumerate(ways):
            points.append(point("Way%d" % i, x, y))
        fields["ListPosAiJump"] = ["Points/Hop0"]
        fields["ListPosAiMove"] = ["Points/Way0", "Points/Way1"]
        fields["BoxGroundJump"] = ["Points/Platform", "Points/Body"]
    elif ai == "VerticalMove":
        # A lift in the gap rises and sinks across the line of fire; the enemy stays on the
        # island (a riding enemy would leave the hero's sweep at the top of the lift).
        lift = sprite("Lift", "ground/platform_metal", inner - 0.9, -0.9, 2,
                      extra={"tag": "Ground", "layer": "Ground", "scale": [0.6, 0.8]})
        lift["components"].append({"type": "BoxCollider2D", "size": [3.0, 0.5],
                                   "offset": [0, -0.05]})
        parts.append(lift)
        points.append(point("Hop0", SPOT_OUTER if step % 2 else JUMP_CENTER, TOP))
        fields["ListPosAiJump"] = ["Points/Hop0"]
        fields["BoxGroundJump"] = ["Points/Lift", "Points/Body"]

    return {
        "name": "Map%02d" % n,
        "active": False,
        "components": [{"type": "Ground", "fields": fields}],
        "children": [{"name": "Points", "position": [0, LIFT], "children": parts + points}],
    }


def main():
    os.makedirs(ROOT, exist_ok=True)
    used = set()
    for i in range(64):
        t = make(i)
        used.add(t["components"][0]["fields"]["AiType"])
        with open(os.path.join(ROOT, "Map%02d.json" % (i + 1)), "w") as f:
            json.dump(t, f, indent=1)
            f.write("\n")
    missing = {"GroundJump", "GroundMove", "TopMove", "VerticalMove", "GroundRotate", "MoveOne"} - used
    if missing:
        sys.exit("patterns never used: %s" % sorted(missing))


if __name__ == "__main__":
    main()
