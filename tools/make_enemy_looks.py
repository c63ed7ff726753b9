#!/usr/bin/env python3
"""Writes the enemy templates assets/templates/Enemy/Enemy1..3.json and Boss.json.

People face left with their feet at y 0 (the sprite conventions). Each enemy has a body collider
tagged "Enemy" and a head collider tagged "EnemyHead", a little smaller than the drawn head. The
boss carries only its colliders: its look is a hero costume loaded at set-up, 1.35 big.
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "templates", "Enemy")


def part(name, sprite, y, order, color=None, x=0.0):
    comp = {"type": "SpriteRenderer", "sprite": sprite, "sortingLayer": "Enemy", "sortingOrder": order}
    if color:
        comp["color"] = color
    return {"name": name, "position": [x, y], "components": [comp]}


def colliders(scale):
    return [
        {"name": "BodyBox", "tag": "Enemy", "layer": "Enemy",
         "components": [{"type": "BoxCollider2D", "size": [round(0.75 * scale, 3), round(1.0 * scale, 3)],
                         "offset": [0, round(0.51 * scale, 3)]}]},
        {"name": "HeadBox", "tag": "EnemyHead", "layer": "EnemyHead", "position": [0, round(1.3 * scale, 3)],
         "components": [{"type": "BoxCollider2D", "size": [round(0.5 * scale, 3), round(0.6 * scale, 3)],
                         "offset": [0, round(0.05 * scale, 3)]}]},
    ]


LOOKS = [
    # name, skin, shirt, trousers, features
    ("Enemy1", "mid", "#3E7D3A", "#2E2E38", [("Cap", "people/hat_cap", "#C9482B")]),
    ("Enemy2", "dark", "#6A3D8F", "#3A3020", [("Hair", "people/hair_spiky", "#1E1A18"),
                                             ("Glasses", "people/sunglasses", None)]),
    ("Enemy3", "light", "#B8862F", "#27354A", [("Beanie", "people/hat_beanie", "#2F5E8C"),
                                              ("Beard", "people/beard", "#5A3A22")]),
]


def enemy(name, skin, shirt, trousers, features):
    children = [part("Shadow", "people/shadow", 0.02, -1), part("Legs", "people/legs", 0, 0, trousers),
                part("Body", "people/body", 0.68, 1, shirt), part("Head", "people/head_" + skin, 1.3, 2)]
    for i, (fname, sprite, color) in enumerate(features):
        children.append(part(fname, sprite, 1.3, 3 + i, color))
    children += colliders(1)
    return {"name": name, "active": False,
            "components": [{"type": "Enemy", "fields": {"Type": "Normal", "box": "BodyBox"}}],
            "children": children}


def boss():
    children = colliders(1.35)  # the costume brings its own shadow
    return {"name": "Boss", "active": False,
            "components": [{"type": "Boss", "fields": {"Type": "Boss", "box": "BodyBox"}}],
            "children": children}


def main():
    os.makedirs(ROOT, exist_ok=True)
    for look in LOOKS:
        with open(os.path.join(ROOT, look[0] + ".json"), "w") as f:
            json.dump(enemy(*look), f, indent=1)
            f.write("\n")
    with open(os.path.join(ROOT, "Boss.json"), "w") as f:
        json.dump(boss(), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
