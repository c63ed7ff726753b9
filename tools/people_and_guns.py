#!/usr/bin/env python3
"""Writes the costume, boss-look, gun, interface gun, bullet and pickup templates under
assets/templates.

The templates are data and are committed; this script is how they were made. Run it from the
repository root after changing a look: python3 tools/people_and_guns.py
"""
import colorsys
import json
import os

import sprite_bounds

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "templates")

COSTUMES = ["STUDENT", "DOCTOR", "NURSE", "ELECTRICIAN", "MECHANIC", "COOK", "PHOTOGRAPHER",
            "POLICE", "TEACHER", "MUSICIAN", "PROFESSOR", "TEACHER_MUSIC", "ELICTRICAIN_MUSIC",
            "POLICE_MUSIC", "COOK_MUSIC", "COOK_NOEL", "ELICTRICAIN_NOEL", "TEACHER_NOEL",
            "POLICE_NOEL", "PROFESSOR_NOEL", "COOK_NOEL_S", "ELICTRICAIN_NOEL_S", "TEACHER_NOEL_S",
            "POLICE_NOEL_S", "PROFESSOR_NOEL_S", "NURE_NOEL_S", "MUSICAIN_NOEL_S", "MUSICAN_ROYEL",
            "COOK_ROYEL", "TEACHER_ROYEL", "POLICE_ROYEL", "COOK_ROYEL_PLUS"]

# One feature per costume, cycled so neighbours in the store never look alike.
FEATURES = ["hat_cap", "glasses", "hair_long", "hat_beanie", "moustache", "hat_top", "sunglasses",
            "headband", "beard", "hair_spiky", "hood"]
HEADS = ["head_light", "head_mid", "head_dark"]
HANDS = {"head_light": "hand_light", "head_mid": "hand_mid", "head_dark": "hand_dark"}
# Where the hand holds the gun on a person: in front of the body, at chest height.
GUN_LOCAL_POS = [-0.3, 0.62, 0]
HATS = {"hat_cap", "hat_beanie", "hat_top", "headband", "hood", "hair_spiky", "hair_long"}


def hexcolor(h, s, v):
    r, g, b = colorsys.hsv_to_rgb(h % 1.0, s, v)
    return "#%02X%02X%02X" % (round(r * 255), round(g * 255), round(b * 255))


def sprite(name, path, layer, order=0, position=None, color=None, scale=None, children=None):
    node = {"name": name}
    if position is not None:
        node["position"] = position
    if scale is not None:
        node["scale"] = scale
    renderer = {"type": "SpriteRenderer", "sprite": path, "sortingLayer": layer}
    if order:
        renderer["sortingOrder"] = order
    if color:
        renderer["color"] = color
    node["components"] = [renderer]
    if children:
        node["children"] = children
    return node


def feature_nodes(feature, layer):
    if feature == "hood":
        return [sprite("Hood", "people/hood", layer, 1),
                sprite("HoodRim", "people/hood_rim", layer, 4)]
    behind = feature == "hair_long"
    return [sprite("Feature", "people/" + feature, layer, 1 if behind else 4)]


def person(index, name, boss):
    # Golden-angle hues: 32 saturated colours, no two neighbours close.
    hue = (index * 0.381966) % 1.0
    value = 0.55 if boss else 0.92
    body = hexcolor(hue, 0.78, value)
    legs = hexcolor(hue + 0.5, 0.45, 0.28 if boss else 0.38)
    feature = FEATURES[index % len(FEATURES)]
    head = HEADS[index % 3]
    if feature in ("moustache", "beard") and head == "head_dark":
        head = "head_mid"  # brown hair on the darkest skin would not read
    layer = "Enemy" if boss else "Player"
    head_children = []
    if boss:
        if feature not in HATS:
            head_children += feature_nodes(feature, layer)
        crown = "crown" if index % 2 == 0 else "helmet"
        head_children.append(sprite("Crown", "people/" + crown, layer, 5,
                                    [0, 0.13] if crown == "helmet" else None))
    else:
        head_children += feature_nodes(feature, layer)
    children = [
        sprite("Shadow", "people/shadow", layer, -1, [0, 0.02]),
        sprite("Legs", "people/legs", layer, 0, [0, 0], legs),
        sprite("Body", "people/body", layer, 1, [0, 0.68], body),
        sprite("Head", "people/" + head, layer, 2, [0, 1.3], children=head_children),
        # The hand that holds the gun, in the costume's skin, drawn over the gun's grip.
        sprite("Hand", "people/" + HANDS[head], "GunEnemy" if boss else "Gun", 1, GUN_LOCAL_POS[:2]),
    ]
    root = {"name": name, "active": False}
    if boss:
        root["scale"] = 1.35
    root["components"] = [{"type": "PlayerSkin", "fields": {"Skin": "Body", "Type": name}}]
    root["children"] = children
    return root


# name, sprite, shoot type, tint, scale; guns are drawn barrel to the left, grip at the origin.
GUNS = [
    ("MD34", "pistol", "ShortGun", None, 1.0), ("MD35", "pistol", "ShortGun", "#FFD27A", 1.05),
    ("VIK01", "revolver", "ShortGun", None, 1.0), ("VIK02", "revolver", "ShortGun", "#9FD0FF", 1.05),
    ("FN01", "shotgun", "ShortGun", None, 0.85), ("FN02", "shotgun", "ShortGun", "#FF9F9F", 0.9),
    ("CM01", "shotgun", "ShortGun", "#A8F0A0", 0.95), ("CM02", "shotgun", "ShortGun", "#C9A6FF", 1.0),
    ("CM03", "shotgun", "ShortGun", "#FFD060", 1.0),
    ("M4A1", "smg", "MachineGun", None, 1.0), ("M4A2", "smg", "MachineGun", "#FFB080", 1.05),
    ("GX01", "smg", "MachineGun", "#80E0FF", 1.1), ("GX02", "machinegun", "MachineGun", None, 0.95),
    ("PR01", "machinegun", "MachineGun", "#FF8080", 0.95),
    ("PR02", "machinegun", "MachineGun", "#80FF9A", 1.0),
    ("CT01", "machinegun", "MachineGun", "#8FA8FF", 1.0),
    ("CT02", "machinegun", "MachineGun", "#FFE070", 1.0),
    ("GC01", "machinegun", "MachineGun", "#E080FF", 1.0),
    ("SN01", "rifle", "MachineGun", None, 0.9), ("SN02", "rifle", "MachineGun", "#D0E8FF", 0.92),
    ("KT01", "rifle", "MachineGun", "#FFC8C8", 0.94), ("KT02", "rifle", "MachineGun", "#C8FFC8", 0.96),
    ("AH01", "rifle", "MachineGun", "#FFE8B0", 0.96), ("AH02", "rifle", "MachineGun", "#E0D0FF", 0.98),
    ("CV01", "rifle", "MachineGun", "#B0FFF0", 1.0), ("CV02", "rifle", "MachineGun", "#FFC0E8", 1.0),
    ("sK01", "rifle", "MachineGun", "#FFD040", 1.0),
    ("MD36", "smg", "MachineGun", "#FF60A0", 1.15),
    ("M4A3", "machinegun", "MachineGun", "#40E0D0", 1.0),
    ("ST01", "machinegun", "MachineGun", "#FFD040", 1.0),
    ("PH01", "machinegun", "MachineGun", "#FF7040", 1.0),
    ("PH02", "machinegun", "MachineGun", "#B070FF", 1.0),
]


def muzzle_of(gun_sprite):
    path = os.path.join(ROOT, "..", "sprites", "gun", gun_sprite + ".json")
    with open(path) as f:
        return json.load(f)["anchors"]["muzzle"]


def gun(name, gun_sprite, shoot_type, tint, scale):
    renderer = {"type": "SpriteRenderer", "sprite": "gun/" + gun_sprite, "sortingLayer": "Gun"}
    if tint:
        renderer["color"] = tint
    component = "GunPistol" if gun_sprite == "pistol" else "GunController"
    return {
        "name": name,
        "active": False,
        "position": GUN_LOCAL_POS,
        "scale": scale,
        "components": [
            renderer,
            {"type": component, "fields": {
                "GunName": name, "ShootType": shoot_type, "sp": ".", "tf": ".",
                "LocalPos": GUN_LOCAL_POS, "PositionShootBullet": "Muzzle", "Lr": "AimLine"}},
        ],
        "children": [
            {"name": "Muzzle", "position": muzzle_of(gun_sprite)},
            {"name": "AimLine", "components": [{
                "type": "LineRenderer", "enabled": False, "sortingLayer": "Gun", "sortingOrder": -1,
                "startWidth": 0.05, "startColor": "#FFFFFFD0", "endColor": "#FFFFFF30",
                "roundCaps": True, "useWorldSpace": True}]},
        ],
    }


def ui_gun(name, gun_sprite, shoot_type, tint, scale):
    """The gun's picture for the screens: its first child's image is what they show. The grip
    sits at the root's origin, as a hand holds it, and the picture's first child is the muzzle."""
    image = {"type": "Image", "sprite": "gun/" + gun_sprite, "nativeSize": True,
             "raycastTarget": False}
    if tint:
        image["color"] = tint
    pivot = sprite_bounds.pivot("gun/" + gun_sprite)
    muzzle = [round(v * 100, 1) for v in muzzle_of(gun_sprite)]
    return {"name": name, "active": False, "scale": scale, "rect": {"sizeDelta": [140, 60]},
            "children": [{"name": "Picture", "rect": {"pivot": pivot}, "components": [image],
                          "children": [{"name": "Muzzle", "rect": {
                              "anchorMin": pivot, "anchorMax": pivot, "anchoredPosition": muzzle,
                              "sizeDelta": [0, 0]}}]}]}


def bullet(name, component, layer, look, trail):
    return {
        "name": name,
        "active": False,
        "layer": layer,
        "scale": [0.5, 0.5],
        "components": [
            {"type": "Rigidbody2D", "gravityScale": 0, "bullet": True, "freezeRotation": True},
            {"type": "CircleCollider2D", "radius": 0.16},
            {"type": "TrailRenderer", "time": 0.05, "startWidth": 0.12, "endWidth": 0.0,
             "startColor": trail, "sortingLayer": "Bullet"},
            {"type": component, "fields": {"Rb": ".", "Trai": "."}},
        ],
        "children": [sprite("Picture", look, "Bullet", 1, scale=2.4)],
    }


PICKUP = {
    "name": "BulletPlus",
    "tag": "BulletPlus",
    "layer": "Pickup",
    "scale": 0.9,
    "components": [
        {"type": "SpriteRenderer", "sprite": "item/clock", "sortingLayer": "Effect", "sortingOrder": 1},
        {"type": "BoxCollider2D", "size": [0.7, 0.7]},
        {"type": "BulletPlus", "fields": {"Light": "Light"}},
    ],
    "children": [sprite("Light", "effect/hit_burst", "Effect", 0, scale=1.7, color="#FFE27A90")],
}

HERO = {
    "name": "Hero",
    "tag": "Player",
    "layer": "Player",
    "active": False,
    "components": [
        {"type": "PlayerController"},
        {"type": "BoxCollider2D", "size": [0.8, 1.55], "offset": [0, 0.78]},
    ],
}


def write(path, node):
    full = os.path.join(ROOT, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(node, f, indent=1, ensure_ascii=False)
        f.write("\n")


def main():
    write("Player/Hero", HERO)
    for i, name in enumerate(COSTUMES):
        write("Player/" + name, person(i, name, False))
        write("Boss/" + name, person(i, name, True))
    for desc in GUNS:
        write("Gun/" + desc[0], gun(*desc))
        write("UiGun/" + desc[0], ui_gun(*desc))
    write("Bullets/Player/Bullet_Ashe",
          bullet("Bullet_Ashe", "BulletController", "PlayerBullet", "bullet/hero", "#FFF4B0"))
    write("Bullets/Enemy/Bullet", bullet("Bullet", "Bullet", "EnemyBullet", "bullet/enemy", "#FF6A3D"))
    write("Item/BulletPlus", PICKUP)


if __name__ == "__main__":
    main()
