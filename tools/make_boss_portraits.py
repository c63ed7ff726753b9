#!/usr/bin/env python3
"""Writes assets/sprites/Player/<NAME>.json, the HUD's portrait of every boss look, from its
world template assets/templates/Boss/<NAME>.json: the boss's own body, head, feature and crown or
helmet with their tints, baked into one sprite on a dark badge, so the portrait that announces a
boss is the one that then lands on the ground. Run after changing a boss look."""
import glob
import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
PARTS = ("Body", "Head")  # and everything under the head: feature, crown, helmet
CENTER = (0.0, 1.12)  # the bust's middle in the person's units
RADIUS = 0.92  # the badge round it
SCALE = 1.5  # portrait units per person unit: about 280 px across at the reference size


def load(path):
    with open(path) as f:
        return json.load(f)


PALETTE = load(os.path.join(ROOT, "sprites", "palette.json"))


def rgba(colour, alpha=None):
    text = PALETTE.get(colour, colour).lstrip("#")
    r, g, b = (int(text[i:i + 2], 16) / 255 for i in (0, 2, 4))
    a = int(text[6:8], 16) / 255 if len(text) == 8 else 1.0
    return [r, g, b, a * (1.0 if alpha is None else alpha)]


def hex_of(c):
    return "#" + "".join("%02X" % round(max(0, min(1, v)) * 255) for v in c)


def place(p, at):
    return [round((at[0] + p[0] - CENTER[0]) * SCALE, 4), round((at[1] + p[1] - CENTER[1]) * SCALE, 4)]


def moved(shape, at, tint):
    s = dict(shape)
    for key in ("center",):
        if key in s:
            s[key] = place(s[key], at)
    if "points" in s:
        s["points"] = [place(p, at) for p in s["points"]]
    for key in ("size", "radii"):
        if key in s:
            s[key] = [round(v * SCALE, 4) for v in s[key]]
    for key in ("radius", "width"):
        if key in s:
            s[key] = round(s[key] * SCALE, 4)
    c = rgba(s.pop("color"), s.pop("alpha", None))
    s["color"] = hex_of([c[0] * tint[0], c[1] * tint[1], c[2] * tint[2], c[3] * tint[3]])
    return s


def drawn_parts(node, at, out):
    """(sorting order, position, sprite, tint) of the node and its children."""
    pos = node.get("position") or [0, 0]
    here = (at[0] + pos[0], at[1] + pos[1])
    for c in node.get("components", []):
        if c.get("type") == "SpriteRenderer":
            out.append((c.get("sortingOrder", 0), here, c["sprite"], rgba(c.get("color", "#FFFFFF"))))
    for child in node.get("children", []):
        drawn_parts(child, here, out)


def portrait(boss):
    parts = []
    for child in boss.get("children", []):
        if child["name"] in PARTS:
            drawn_parts(child, (0, 0), parts)
    parts.sort(key=lambda p: p[0])
    r = round(RADIUS * SCALE, 4)
    shapes = [{"type": "circle", "center": [0, 0], "radius": r, "color": "boss_dark"}]
    for _, at, sprite, tint in parts:
        for s in load(os.path.join(ROOT, "sprites", sprite + ".json"))["shapes"]:
            shapes.append(moved(s, at, tint))
    # The rim goes last: it frames the bust where the body meets the edge.
    shapes.append({"type": "line", "points": circle_points(r - 0.05), "width": 0.1,
                   "closed": True, "color": "gold"})
    return {"bounds": [-r, -r, r, r], "shapes": shapes}


def circle_points(r, n=40):
    return [[round(r * math.cos(2 * math.pi * i / n), 4), round(r * math.sin(2 * math.pi * i / n), 4)]
            for i in range(n)]


def main():
    out_dir = os.path.join(ROOT, "sprites", "Player")
    os.makedirs(out_dir, exist_ok=True)
    for path in sorted(glob.glob(os.path.join(ROOT, "templates", "Boss", "*.json"))):
        name = os.path.splitext(os.path.basename(path))[0]
        sprite = portrait(load(path))
        lines = ",\n".join("    " + json.dumps(s) for s in sprite["shapes"])
        with open(os.path.join(out_dir, name + ".json"), "w") as f:
            f.write('{\n  "bounds": %s,\n  "shapes": [\n%s\n  ]\n}\n' % (json.dumps(sprite["bounds"]), lines))


if __name__ == "__main__":
    main()
