#!/usr/bin/env python3
"""Writes the 64 ground templates assets/templates/Map/Map01.json .. Map64.json.

Everything a ground shows or uses lies under "Points" (the ground's ParentPost), authored for a
ground on the right: +x points away from the middle of the battlefield; a ground on the left is its
mirror image. The grass top is 0.2 above an island's pivot. Four chapters of 16 maps grow harder:
quicker paces, more moving patterns, higher and further standing spots.
"""
import json
import math
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "templates", "Map")
TOP = 0.2
ISLANDS = {"s": 3.0, "m": 4.2, "l": 6.0}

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


def make(index):
    n = index + 1
    chapter = index // 16
    step = index % 16
    ai = PATTERNS[index]
    hard = (chapter * 16 + step) / 63.0          # 0 .. 1 across the game
    pace = round(1.6 - 1.0 * hard, 2)            # seconds a leg or pause takes
    size = "s" if (ai == "GroundRotate" and chapter > 0) else ("l" if ai in ("GroundMove", "MoveOne")
                                                               else "m")
    if ai == "GroundJump" and step % 3 == 0:
        size = "l"
    w = ISLANDS[size]
    # Both spawner points of a side sit on the battlefield's middle line; the island lies out
    # on its side, drifting further out as the game goes on.
    cx = 3.0 + w / 2 + 0.5 * hard
    inner, outer = cx - w / 2, cx + w / 2

    points = []
    body = sprite("Body", "ground/island_" + size, cx, 0,
                  extra={"tag": "Ground", "layer": "Ground"})
    body["components"].append(box(w))
    body_children = []
    tree_x = outer - 0.7 if step % 2 == 0 else inner + 0.9
    body_children.append(sprite("Tree", "ground/tree", tree_x - cx, TOP, -1))
    if step % 4 == 1:
        body_children.append(sprite("Stone", "ground/stone", inner + 0.5 - cx, TOP, 1))
    elif step % 4 == 3:
        body_children.append(sprite("Bush", "ground/bush", outer - 0.45 - cx, TOP, 1))
    body["children"] = body_children
    parts = [body]

    center = cx + 0.2
    points.append(point("PlayerCenter", inner + 0.8, TOP))
    points.append(point("JumpCenter", center, TOP))
    points.append(point("JumpRight", min(outer - 0.4, center + 0.9), TOP))
    points.append(point("JumpLeft", inner + 1.1, TOP))
    fields = {
        "AiType": ai, "timeMOve": pace, "ParentPost": "Points",
        "PostPlayerCenter": "Points/PlayerCenter", "JumpCenter": "Points/JumpCenter",
        "JumpRight": "Points/JumpRight", "JumpLeft": "Points/JumpLeft",
        "BoxGroundJump": ["Points/Body"], "SpGroundTree": "Points/Body/Tree",
    }

    if ai == "GroundJump":
        hops = [inner + 1.1, outer - 0.5, center] if size == "l" else [inner + 1.1, outer - 0.5]
        if chapter >= 2:
            hops.append(center - 0.6)
        for i, x in enumerate(hops):
            points.append(point("Hop%d" % i, x, TOP))
        fields["ListPosAiJump"] = ["Points/Hop%d" % i for i in range(len(hops))]
    elif ai == "GroundMove":
        ways = [inner + 1.1, outer - 0.6]
        for i, x in enumerate(ways):
            points.append(point("Way%d" % i, x, TOP))
        fields["ListPosAiMove"] = ["Points/Way0", "Points/Way1"]
    elif ai == "TopMove":
        # A metal platform off the island's far edge carries the enemy between waypoints.
        py = 0.4 + 0.3 * chapter / 3
        px = outer + 1.1
        plat = sprite("Platform", "ground/platform_metal", px, py, 2,
                      extra={"tag": "Ground", "layer": "Ground"})
        plat["components"].append({"type": "BoxCollider2D", "size": [2.6, 0.5], "offset": [0, -0.05]})
        parts.append(plat)
        points.append(point("Hop0", px, py + TOP))
        span = 1.0 + 0.4 * chapter
        ways = [(px - span * 0.3, py + 0.3), (px + span * 0.6, py)]
        for i, (x, y) in enumerate(ways):
            points.append(point("Way%d" % i, x, y))
        fields["ListPosAiJump"] = ["Points/Hop0"]
        fields["ListPosAiMove"] = ["Points/Way0", "Points/Way1"]
        fields["BoxGroundJump"] = ["Points/Platform", "Points/Body"]
    elif ai == "VerticalMove":
        if step % 2 == 0:
            # The whole island bobs with the enemy on it.
            # The hero's landing point rides with it, for when this becomes the hero's ground.
            points = [p for p in points if p["name"] != "PlayerCenter"]
            body_children.append(point("PlayerCenter", inner + 0.8 - cx, TOP))
            points.append(point("Hop0", center + 0.5, TOP))
            fields["ListPosAiJump"] = ["Points/Hop0"]
            fields["PostPlayerCenter"] = "Points/Body/PlayerCenter"
        else:
            # A lift in the gap rises and sinks across the line of fire; the enemy stays on the
            # island.
            lift = sprite("Lift", "ground/platform_metal", inner - 1.4, -0.8, 2,
                          extra={"tag": "Ground", "layer": "Ground"})
            lift["components"].append({"type": "BoxCollider2D", "size": [2.6, 0.5],
                                       "offset": [0, -0.05]})
            parts.append(lift)
            points.append(point("Hop0", outer - 0.5, TOP))
            fields["ListPosAiJump"] = ["Points/Hop0"]
            fields["BoxGroundJump"] = ["Points/Lift", "Points/Body"]

    return {
        "name": "Map%02d" % n,
        "active": False,
        "components": [{"type": "Ground", "fields": fields}],
        "children": [{"name": "Points", "children": parts + points}],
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
