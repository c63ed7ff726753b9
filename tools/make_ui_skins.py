#!/usr/bin/env python3
"""Writes assets/templates/UiSkin/<NAME>.json, the interface figure of every costume, from its
world template assets/templates/Player/<NAME>.json: the same parts, sprites and tints as UI
images (100 px per sprite unit), feet at the root's pivot, drawn in the world's sorting order.
The first child, GunHold, is where the home screen puts the figure's gun picture: the picture is
centred there, a little ahead of the hand so the grip meets it. Run after changing a costume."""
import glob
import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
PX = 100
LAYERS = {"Player": 0, "Gun": 1}
GUN_HOLD = (-0.5, 0.62)


def sprite_bounds(name):
    with open(os.path.join(ROOT, "sprites", name + ".json")) as f:
        sprite = json.load(f)
    if "bounds" in sprite:
        return sprite["bounds"]
    xs, ys = [], []
    for s in sprite["shapes"]:
        t = s["type"]
        if t in ("rect", "roundrect"):
            (cx, cy), (w, h) = s["center"], s["size"]
            a = math.radians(s.get("rotation", 0))
            hw = (abs(w * math.cos(a)) + abs(h * math.sin(a))) / 2
            hh = (abs(w * math.sin(a)) + abs(h * math.cos(a))) / 2
            xs += [cx - hw, cx + hw]
            ys += [cy - hh, cy + hh]
        elif t == "circle":
            (cx, cy), r = s["center"], s["radius"]
            xs += [cx - r, cx + r]
            ys += [cy - r, cy + r]
        elif t == "ellipse":
            (cx, cy), (rx, ry) = s["center"], s["radii"]
            r = max(rx, ry) if s.get("rotation") else None
            xs += [cx - (r or rx), cx + (r or rx)]
            ys += [cy - (r or ry), cy + (r or ry)]
        else:
            pad = s.get("width", 0) / 2
            for x, y in s["points"]:
                xs += [x - pad, x + pad]
                ys += [y - pad, y + pad]
    return [min(xs), min(ys), max(xs), max(ys)]


def parts(node, at=(0.0, 0.0), out=None):
    """The sprites of a world template, flattened: world offset, sprite, tint and sort key."""
    out = [] if out is None else out
    p = node.get("position", [0, 0])
    at = (at[0] + p[0], at[1] + p[1])
    for c in node.get("components", []):
        if c["type"] == "SpriteRenderer" and node.get("active", True):
            key = (LAYERS.get(c.get("sortingLayer"), 0), c.get("sortingOrder", 0), len(out))
            out.append((key, node["name"], at, c["sprite"], c.get("color")))
    for child in node.get("children", []):
        parts(child, at, out)
    return out


def image_node(name, at, sprite, color):
    x0, y0, x1, y1 = sprite_bounds(sprite)
    w, h = x1 - x0, y1 - y0
    image = {"type": "Image", "sprite": sprite, "raycastTarget": False}
    if color:
        image["color"] = color
    return {"name": name,
            "rect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0],
                     "pivot": [round(-x0 / w, 4), round(-y0 / h, 4)],
                     "anchoredPosition": [round(at[0] * PX, 2), round(at[1] * PX, 2)],
                     "sizeDelta": [round(w * PX, 2), round(h * PX, 2)]},
            "components": [image]}


def figure(template):
    found = sorted(parts(template), key=lambda p: p[0])
    children = [{"name": "GunHold",
                 "rect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0],
                          "anchoredPosition": [GUN_HOLD[0] * PX, GUN_HOLD[1] * PX],
                          "sizeDelta": [10, 10]}}]
    children += [image_node(name, at, sprite, color) for _, name, at, sprite, color in found]
    return {"name": template["name"], "active": False,
            "rect": {"pivot": [0.5, 0], "sizeDelta": [100, 170]}, "children": children}


def main():
    out_dir = os.path.join(ROOT, "templates", "UiSkin")
    os.makedirs(out_dir, exist_ok=True)
    for path in sorted(glob.glob(os.path.join(ROOT, "templates", "Player", "*.json"))):
        with open(path) as f:
            template = json.load(f)
        if not any(c["type"] == "PlayerSkin" for c in template.get("components", [])):
            continue
        with open(os.path.join(out_dir, os.path.basename(path)), "w") as f:
            f.write(json.dumps(figure(template), indent=1, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
