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
JUMP_CENTER = 3.9
SPOT_INNER = 3.7
SPOT_OUTER = 4.15
# The camera rests 4 above the enemy ground's pivot and the hero's ground lies 4 below it: the
# whole ground is drawn this much above its pivot so both people sit in the open middle of the
# screen, clear of the HUD's top bars and its bottom row. A lift common to every ground changes
# no angle between a hero and an enemy.
LIFT = 2.2
PLATE_SCALE = 0.5
# Hazards, placed where the checks below find them fair. The hero's ground lies 4 lower than
# the enemy's after the first stretch, so the lines from his gun to a head climb about 33
# degrees; furniture in the gap stays under them, and what he may shoot lies inside his sweep
# from both heights.
TURRET_X, TURRET_Y = 1.8, -1.25
# A sideways slider starts nearer the hero, where the lines run lower, so it hangs lower.
TURRET_SLIDE_X, TURRET_SLIDE_Y = 0.4, -2.1
TURRET_AIM = (JUMP_CENTER, TOP + 1.55)  # the enemy's head at its landing spot
TURRET_SCALE = 0.8
PICKUP = (-0.3, -2.3)
PISTON_X, PISTON_LOW, PISTON_HIGH = 2.35, -1.7, -0.4
LIFT_X, LIFT_LOW = 2.0, -2.8
CAR_ROOF = 1.2           # the car's roof above its pivot, in the sprite
CAR_SCALE = 0.7
CAR_DECK = TOP - CAR_ROOF * CAR_SCALE  # the sunk deck's grass: the car's roof at the usual height
CAR_WAYS = (3.7, 4.15, 3.9)
TOP_DECK = -0.6          # a TopMove ground's sunk island under its hover plate
TUTORIAL = 4
TUTORIAL_SPOT = 3.7     # the enemy's feet on the low island
TUTORIAL_LOW = -1.53
TUTORIAL_PILLAR = 4.35  # the hero on it stays in the 19.5:9 view

# The chapters as a progression. Each entry is a map's pattern and the furniture on its ground:
#   p  a time pickup floating over the gap (+2 on the shot timer when shot)
#   t  a turret hanging over the enemy: still (t), spinning (ts), sliding up (tv) or sideways (th)
#   g  a gear under the island's inner edge whose piston rises and sinks in front of it
#   f  a fan on the island (scenery)
# Chapter 1 teaches: still targets, hops and walks, then the pickup (Map04), the first turret
# (Map07) and the first lift (Map15). Chapter 2 brings spinning turrets, the first car (Map19),
# moving platforms (Map21) and gears. Chapter 3 slides its turrets and mixes cars with everything.
# Chapter 4 is quick and busy. Map05 stays the tutorial's standing target.
PLAN = [
    # chapter 1
    ("GroundRotate", ""), ("GroundJump", ""), ("GroundMove", ""), ("GroundRotate", "p"),
    ("GroundRotate", ""), ("GroundJump", "f"), ("GroundRotate", "t"), ("MoveOne", ""),
    ("GroundJump", "p"), ("GroundMove", "t"), ("GroundRotate", "pf"), ("MoveOne", "p"),
    ("GroundJump", "t"), ("GroundMove", "p"), ("VerticalMove", ""), ("GroundJump", "tp"),
    # chapter 2
    ("GroundRotate", "ts"), ("VerticalMove", "pf"), ("CarMove", ""), ("GroundMove", "p"),
    ("TopMove", ""), ("GroundJump", "g"), ("CarMove", "p"), ("MoveOne", "t"),
    ("TopMove", "p"), ("VerticalMove", "t"), ("GroundMove", "g"), ("CarMove", "t"),
    ("GroundJump", "tsp"), ("TopMove", "g"), ("VerticalMove", "pf"), ("CarMove", "g"),
    # chapter 3
    ("TopMove", "tv"), ("CarMove", "p"), ("GroundJump", "gp"), ("VerticalMove", "ts"),
    ("CarMove", "t"), ("GroundMove", "th"), ("TopMove", "p"), ("MoveOne", "gf"),
    ("CarMove", "tsp"), ("GroundJump", "tv"), ("VerticalMove", "g"), ("TopMove", "ts"),
    ("CarMove", "g"), ("GroundMove", "gp"), ("GroundJump", "th"), ("CarMove", "tv"),
    # chapter 4
    ("TopMove", "tsp"), ("CarMove", "g"), ("GroundJump", "tv"), ("VerticalMove", "gp"),
    ("CarMove", "th"), ("GroundMove", "tsg"), ("TopMove", "gp"), ("MoveOne", "tv"),
    ("CarMove", "tsp"), ("GroundJump", "gp"), ("VerticalMove", "th"), ("TopMove", "tvg"),
    ("CarMove", "gp"), ("GroundMove", "tvp"), ("GroundJump", "tsg"), ("CarMove", "tvgp"),
]
PATTERNS = [ai for ai, _ in PLAN]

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


def decorate(body, cx, inner, outer, step, fan):
    """The island's tree, a stone or a bush, and a fan: the tree and the bushes take the night tint."""
    children = []
    tree_x = min(outer - 0.7, 5.1) if step % 2 == 0 else inner + 0.6
    children.append(sprite("Tree", "ground/tree", tree_x - cx, TOP, -1))
    night = ["Points/Body/Tree"]
    if step % 4 == 1:
        children.append(sprite("Stone", "ground/stone", inner + 0.35 - cx, TOP, 1))
    elif step % 4 == 3:
        children.append(sprite("Bush", "ground/bush", min(outer - 0.45, 5.2) - cx, TOP, 1))
        night.append("Points/Body/Bush")
    if fan:
        mast_x = (outer - 0.35 if step % 2 else min(outer - 1.4, 5.0)) - cx
        children.append(sprite("FanShadow", "scenery/fan_shadow", mast_x + 0.06, TOP + 1.04, -3,
                               extra={"scale": 0.8}))
        children.append(sprite("FanMast", "ground/pillar", mast_x, TOP + 0.5, -2,
                               extra={"scale": [0.25, 0.5]}))
        fan_obj = sprite("Fan", "scenery/fan", mast_x, TOP + 1.1, -1, extra={"scale": 0.8})
        fan_obj["components"].append({"type": "Fan", "fields": {"FanShdow": "../FanShadow"}})
        children.append(fan_obj)
    body["children"] = children
    return night


def turret(kind, fields, parts):
    """A turret on a rock in the gap, aimed at the enemy's head over the island's edge, below
    every line to a head at rest. One that slides up crosses those lines for a while: shot
    there, it fires at the head itself."""
    x, y = (TURRET_SLIDE_X, TURRET_SLIDE_Y) if kind == "th" else (TURRET_X, TURRET_Y)
    aim = math.degrees(math.atan2(TURRET_AIM[1] - y, TURRET_AIM[0] - x)) - 90
    gun = {
        "name": "MapGun", "tag": "Gun", "layer": "MapGun", "position": [round(x, 3), round(y, 3)],
        "rotation": round(aim, 2), "scale": TURRET_SCALE,
        "components": [
            {"type": "SpriteRenderer", "sprite": "scenery/turret", "sortingLayer": "Ground",
             "sortingOrder": 3},
            {"type": "BoxCollider2D", "size": [0.8, 1.1], "offset": [0, 0.5]},
            {"type": "MapGun", "fields": {
                "PositionShootBullet": "./Muzzle", "Rotate": kind == "ts",
                "VericalMove": kind == "tv", "HorizontalMove": kind == "th"}},
        ],
        "children": [{"name": "Muzzle", "position": [0, 1.25]}],
    }
    rock = sprite("TurretRock", "ground/stone", x, y - 0.05, 2, extra={"scale": [1.1, 0.9]})
    parts += [rock, gun]
    fields["ListMapGun"] = ["Points/MapGun"]


def pickup(parts):
    parts.append({"name": "BulletPlus", "template": "Item/BulletPlus",
                  "position": [PICKUP[0], PICKUP[1]]})


def gear(inner, fields, parts):
    """A gear under the island's inner edge; its piston rises in the gap, below the head lines."""
    gx, gy = inner + 0.1, -1.15
    wheel = sprite("Gear", "scenery/gear", gx, gy, -2, extra={"scale": 0.9})
    wheel["components"].append({"type": "Gear", "fields": {
        "BodyGear": "../GearSmall", "GearMove": "../Piston", "Move1": "../PistonUp",
        "Move2": "../PistonDown"}})
    small = sprite("GearSmall", "scenery/gear", gx - 0.95, gy - 0.45, -1, extra={"scale": 0.45})
    px = PISTON_X
    piston = sprite("Piston", "ground/platform_metal", px, PISTON_LOW, 2,
                    extra={"tag": "Ground", "layer": "Ground", "scale": [0.18, 0.9]})
    piston["components"].append({"type": "BoxCollider2D", "size": [3.0, 0.5], "offset": [0, -0.05]})
    parts += [wheel, small, piston, point("PistonUp", px, PISTON_HIGH),
              point("PistonDown", px, PISTON_LOW)]
    fields["Gear"] = "Points/Gear"


def car(cx, fields, parts, points, chapter):
    """The car drives on a deck sunk below the usual grass, so its roof, where the enemy rides,
    stands no higher than the other grounds' grass."""
    start = CAR_WAYS[0]
    wheels = [{"name": "Wheel%d" % i, "position": [wx, 0.28],
               "components": [{"type": "SpriteRenderer", "sprite": "scenery/wheel",
                               "sortingLayer": "Ground", "sortingOrder": 4}]}
              for i, wx in enumerate((-0.55, 0.62))]
    body = {
        "name": "Car", "tag": "Ground", "layer": "Ground",
        "position": [start, CAR_DECK], "scale": CAR_SCALE,
        "components": [
            {"type": "SpriteRenderer", "sprite": "scenery/car", "sortingLayer": "Ground",
             "sortingOrder": 3},
            {"type": "BoxCollider2D", "size": [1.9, 0.7], "offset": [0.05, 0.85]},
            {"type": "Car", "fields": {"Listwheel": ["./Wheel0", "./Wheel1"], "Left": True,
                                       "Speed": 0}},
        ],
        "children": wheels,
    }
    parts.append(body)
    roof = CAR_DECK + CAR_ROOF * CAR_SCALE
    points.append(point("Hop0", start, roof))
    # The first leg leaves the car's starting spot at once.
    ways = (CAR_WAYS[1], CAR_WAYS[0]) if chapter < 2 else (CAR_WAYS[1], CAR_WAYS[2], CAR_WAYS[0])
    for i, x in enumerate(ways):
        points.append(point("Way%d" % i, x, roof))
    fields["ListPosAiJump"] = ["Points/Hop0"]
    fields["ListPosAiMove"] = ["Points/Way%d" % i for i in range(len(ways))]
    fields["ListCar"] = ["Points/Car"]
    fields["BoxGroundJump"] = ["Points/Car", "Points/Body"]


def make(index):
    n = index + 1
    chapter = index // 16
    step = index % 16
    ai, extras = PLAN[index]
    hard = (chapter * 16 + step) / 63.0          # 0 .. 1 across the game
    pace = round(1.6 - 1.0 * hard, 2)            # seconds a leg or pause takes
    size = "m" if ai in ("GroundMove", "TopMove", "VerticalMove", "CarMove") else "s"
    w = ISLANDS[size]
    cx = ISLAND_X[size]
    inner, outer = cx - w / 2, cx + w / 2
    deck = CAR_DECK - TOP if ai == "CarMove" else (TOP_DECK - TOP if ai == "TopMove" else 0)

    points = []
    body = sprite("Body", "ground/island_" + size, cx, deck,
                  extra={"tag": "Ground", "layer": "Ground"})
    body["components"].append(box(w))
    night = decorate(body, cx, inner, outer, step, "f" in extras)
    parts = [body]

    # On a car or a hover plate everyone stands on the moving part, which covers these spots
    # wherever it stops, at the usual height.
    feet = CAR_DECK + CAR_ROOF * CAR_SCALE if ai == "CarMove" else TOP
    points.append(point("PlayerCenter", HERO_X, feet))
    points.append(point("JumpCenter", JUMP_CENTER, feet))
    points.append(point("JumpRight", SPOT_OUTER, feet))
    points.append(point("JumpLeft", SPOT_INNER, feet))
    fields = {
        "AiType": ai, "timeMOve": pace, "ParentPost": "Points",
        "PostPlayerCenter": "Points/PlayerCenter", "JumpCenter": "Points/JumpCenter",
        "JumpRight": "Points/JumpRight", "JumpLeft": "Points/JumpLeft",
        "BoxGroundJump": ["Points/Body"], "SpGroundTree": "Points/Body/Tree",
    }
    if len(night) > 1:
        fields["SpNight"] = night[1:]

    if index == TUTORIAL:
        tutorial_ground(parts, points, fields)
    elif ai == "GroundJump":
        hops = [SPOT_INNER, SPOT_OUTER]
        if chapter >= 1:
            hops.append(JUMP_CENTER)
        if chapter >= 2:
            hops.append(SPOT_INNER + 0.25)
        for i, x in enumerate(hops):
            points.append(point("Hop%d" % i, x, TOP))
        fields["ListPosAiJump"] = ["Points/Hop%d" % i for i in range(len(hops))]
    elif ai == "GroundMove":
        for i, x in enumerate([SPOT_INNER, SPOT_OUTER]):
            points.append(point("Way%d" % i, x, TOP))
        fields["ListPosAiMove"] = ["Points/Way0", "Points/Way1"]
    elif ai == "TopMove":
        # A thin hover plate over a sunk island carries the enemy to and fro at the usual height.
        px = JUMP_CENTER
        plat = sprite("Platform", "ground/platform_metal", px, TOP - TOP * PLATE_SCALE, 2,
                      extra={"tag": "Ground", "layer": "Ground", "scale": [PLATE_SCALE, PLATE_SCALE]})
        plat["components"].append({"type": "BoxCollider2D", "size": [3.0, 0.5], "offset": [0, -0.05]})
        parts.append(plat)
        points.append(point("Hop0", px, TOP))
        far = min(SPOT_OUTER - 0.05, px + 0.05 * chapter)
        ways = [(SPOT_INNER, TOP - TOP * PLATE_SCALE), (far, TOP - TOP * PLATE_SCALE)]
        for i, (x, y) in enumerate(ways):
            points.append(point("Way%d" % i, x, y))
        fields["ListPosAiJump"] = ["Points/Hop0"]
        fields["ListPosAiMove"] = ["Points/Way0", "Points/Way1"]
        fields["BoxGroundJump"] = ["Points/Platform", "Points/Body"]
    elif ai == "VerticalMove":
        # A lift in the gap rises and sinks under the lines of fire; the enemy stays on the
        # island (a riding enemy would leave the hero's sweep at the top of the lift).
        lift = sprite("Lift", "ground/platform_metal", LIFT_X, LIFT_LOW, 2,
                      extra={"tag": "Ground", "layer": "Ground", "scale": [0.6, 0.8]})
        lift["components"].append({"type": "BoxCollider2D", "size": [3.0, 0.5],
                                   "offset": [0, -0.05]})
        parts.append(lift)
        points.append(point("Hop0", SPOT_OUTER if step % 2 else JUMP_CENTER, TOP))
        fields["ListPosAiJump"] = ["Points/Hop0"]
        fields["BoxGroundJump"] = ["Points/Lift", "Points/Body"]
    elif ai == "CarMove":
        car(cx, fields, parts, points, chapter)

    if index != TUTORIAL:
        for kind in ("ts", "tv", "th", "t"):
            if kind in extras:
                turret(kind, fields, parts)
                break
        if "g" in extras:
            gear(inner, fields, parts)
        if "p" in extras:
            pickup(parts)

    return {
        "name": "Map%02d" % n,
        "active": False,
        "components": [{"type": "Ground", "fields": fields}],
        "children": [{"name": "Points", "position": [0, LIFT], "children": parts + points}],
    }


# The fairness the checks demand, in the same terms as tests/game/GroundFairnessTest.cpp: from
# the hero's gun (0.3 inwards and 0.62 up from his feet) the barrel sweeps 0 to 40 degrees.
SWEEP = 40.0
MARGIN = 1.5             # degrees kept clear at both ends of the sweep
CLEAR = 0.15             # room between a line to a head and furniture under it
HEAD, BOSS_HEAD = 1.55, 1.55 * 1.35
POS_BEGIN, POS_ENEMY, SINK = -3.91, -2.2, 4.0
HALF_VIEW = {1.0: 5.4, 0.9: 1080 / 2340 * 9.6}   # half the view's width: 16:9, 19.5:9


def spots(t):
    """The enemy's standing spots as (x, feet y) in Points, every pattern's path included."""
    f = t["components"][0]["fields"]
    pts = {p["name"]: p["position"] for p in t["children"][0]["children"] if "components" not in p
           and "template" not in p and "children" not in p}
    names = ["JumpCenter", "JumpRight", "JumpLeft"] + [r.split("/")[-1] for r in
                                                       f.get("ListPosAiJump", [])]
    out = [tuple(pts[n]) for n in names]
    for r in f.get("ListPosAiMove", []):
        x, y = pts[r.split("/")[-1]]
        out.append((x, y + TOP * PLATE_SCALE if f["AiType"] == "TopMove" else y))
    return out, pts


def world(x, y, pivot, scale):
    return x * scale, pivot + (LIFT + y) * scale


def validate(t):
    faults = []
    name = t["name"]
    ours, pts = spots(t)
    hero = pts["PlayerCenter"]
    hazards = [p for p in t["children"][0]["children"] if p["name"] in
               ("MapGun", "Piston", "Lift", "BulletPlus")]
    for scale, half in HALF_VIEW.items():
        for pivot in (POS_BEGIN, POS_ENEMY - SINK):
            hx, hy = world(hero[0], hero[1], pivot, scale)
            gx, gy = -(hx - 0.3 * scale), hy + 0.62 * scale   # the hero on the left
            for sx, sy in ours:
                ex, ey = world(sx, sy, POS_ENEMY, scale)
                if ex + 0.62 * scale > half - 0.05:
                    faults.append("%s: a boss at %.2f leaves the view (scale %.1f)" % (name, sx, scale))
                for head in (HEAD, BOSS_HEAD):
                    hy2 = ey + head * scale
                    deg = math.degrees(math.atan2(hy2 - gy, ex - gx))
                    if not MARGIN <= deg <= SWEEP - MARGIN:
                        faults.append("%s: head at %.2f,%.2f is at %.1f degrees (scale %.1f)"
                                      % (name, sx, sy, deg, scale))
                    for h in hazards:
                        px, py = h["position"]
                        # The top of each piece's collider, a turret's tilted box included;
                        # a lift and a piston at the top of their travel.
                        top = py + {"MapGun": 0.9 * TURRET_SCALE, "Piston": 0.25, "Lift": 0.2,
                                    "BulletPlus": 0.35}[h["name"]]
                        if h["name"] == "Piston":
                            top = PISTON_HIGH + 0.25
                        if h["name"] == "Lift":
                            top = LIFT_LOW + 2 + 0.2
                        wx, wy = world(px, top, POS_ENEMY, scale)
                        line = gy + (hy2 - gy) * (wx - gx) / (ex - gx)
                        if wy > line - CLEAR:
                            faults.append("%s: %s reaches a line to the head at %.2f" %
                                          (name, h["name"], sx))
    return sorted(set(faults))


def main():
    os.makedirs(ROOT, exist_ok=True)
    used = set()
    faults = []
    for i in range(64):
        t = make(i)
        faults += validate(t) if i != TUTORIAL else []
        used.add(t["components"][0]["fields"]["AiType"])
        with open(os.path.join(ROOT, "Map%02d.json" % (i + 1)), "w") as f:
            json.dump(t, f, indent=1)
            f.write("\n")
    missing = {"GroundJump", "GroundMove", "TopMove", "VerticalMove", "GroundRotate", "MoveOne",
               "CarMove"} - used
    if missing:
        sys.exit("patterns never used: %s" % sorted(missing))
    if faults:
        sys.exit("unfair grounds:\n  " + "\n  ".join(faults))


if __name__ == "__main__":
    main()
