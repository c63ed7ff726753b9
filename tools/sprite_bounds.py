"""The box a vector sprite's shapes cover, in sprite units around its pivot, as the engine
measures it (an explicit "bounds" wins). Used by the generators that place sprites in layouts."""
import json
import math
import os

SPRITES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "sprites")


def _corners(center, size, rotation):
    cx, cy = center
    hw, hh = size[0] / 2, size[1] / 2
    a = math.radians(rotation or 0)
    c, s = math.cos(a), math.sin(a)
    return [(cx + x * c - y * s, cy + x * s + y * c)
            for x, y in ((-hw, -hh), (hw, -hh), (hw, hh), (-hw, hh))]


def load(name):
    with open(os.path.join(SPRITES, name + ".json")) as f:
        return json.load(f)


def bounds(name):
    sprite = load(name)
    if "bounds" in sprite:
        return tuple(sprite["bounds"])
    pts = []
    for s in sprite["shapes"]:
        t = s["type"]
        if t in ("rect", "roundrect"):
            pts += _corners(s["center"], s["size"], s.get("rotation", 0))
        elif t == "circle":
            (x, y), r = s["center"], s["radius"]
            pts += [(x - r, y - r), (x + r, y + r)]
        elif t == "ellipse":
            (x, y), (rx, ry) = s["center"], s["radii"]
            r = max(rx, ry) if s.get("rotation") else None
            pts += [(x - (r or rx), y - (r or ry)), (x + (r or rx), y + (r or ry))]
        elif t == "polygon":
            pts += [tuple(p) for p in s["points"]]
        elif t == "line":
            w = s.get("width", 0) / 2
            for x, y in s["points"]:
                pts += [(x - w, y - w), (x + w, y + w)]
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    return min(xs), min(ys), max(xs), max(ys)


def pivot(name):
    """The rect pivot that puts the sprite's own pivot at the element's position."""
    x0, y0, x1, y1 = bounds(name)
    return [round(-x0 / (x1 - x0), 4), round(-y0 / (y1 - y0), 4)]
