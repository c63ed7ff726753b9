#!/usr/bin/env python3
"""Writes the store screens' layouts (assets/templates/Ui/GunStore, Costume, Store, UnlockGun,
UnlockHero). The costume pictures they show are the interface figures of make_ui_skins.py.

The layouts are data and are committed; this script is how they were made, from the tuning
tables (names, which guns and costumes exist). Run it from the repository root after changing
them: python3 tools/make_shop_screens.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import people_and_guns  # noqa: E402
import sprite_bounds  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
TABLES = json.load(open(os.path.join(ROOT, "data", "PlayerData.json"), encoding="utf-8"))
GUNS = TABLES["DataDefault"]["Guns"]
COSTUMES = TABLES["DataDefault"]["DataPlayer"]
GUN_NAMES = [g[0] for g in people_and_guns.GUNS]
COSTUME_NAMES = people_and_guns.COSTUMES

BROWN = "#4A2F1B"
WHITE = "#FFFFFF"
SHADOW = "#00000080"
GOLD = "#FFC83D"

# ---------------------------------------------------------------------------------------------
# Building blocks


def rect(pos=(0, 0), size=(0, 0), anchor=(0.5, 0.5), pivot=None):
    r = {"anchorMin": list(anchor), "anchorMax": list(anchor), "anchoredPosition": list(pos),
         "sizeDelta": list(size)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


def stretch():
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [0, 0], "offsetMax": [0, 0]}


def node(name, r, components=None, children=None, active=True, scale=None, rotation=None):
    n = {"name": name, "rect": r}
    if not active:
        n["active"] = False
    if scale is not None:
        n["scale"] = scale
    if rotation is not None:
        n["rotation"] = rotation
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def image(sprite=None, color=None, raycast=False, fill=None, aspect=False):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    if not raycast:
        c["raycastTarget"] = False
    if fill:
        c["fill"] = fill
    if aspect:
        c["preserveAspect"] = True
    return c


def text(s, size, color, align="MiddleCenter"):
    """A literal text, or a text-table key written as ("Store.Coins", [2000])."""
    t = {"type": "Text", "fontSize": size, "color": color, "alignment": align}
    if isinstance(s, tuple):
        t["textKey"] = s[0]
        if s[1]:
            t["textArgs"] = [str(a) for a in s[1]]
    else:
        t["text"] = s
    return t


def tk(name, *args):
    return (name, list(args))


def pair(name, s, size, pos, box, color=WHITE, shadow=SHADOW, align="MiddleCenter"):
    """A text and its drop shadow: the shadow node carries the text as its child."""
    return node(name + "Shadow", rect((pos[0] + 3, pos[1] - 3), box),
                [text(s, size, shadow, align)],
                [node(name, rect((-3, 3), box), [text(s, size, color, align)])])


def pair_paths(base, name):
    prefix = base + "/" if base else ""
    return prefix + name + "Shadow/" + name, prefix + name + "Shadow"


def button(name, pos, size, sprite="ui/button_primary", color=None, children=None, active=True):
    return node(name, rect(pos, size),
                [image(sprite, color, raycast=True), {"type": "Button", "pressedColor": "#DDDDDD"},
                 {"type": "UiButton", "fields": {"Button": ".", "ImageButton": "."}}],
                children, active)


def icon(name, sprite, pos, size, color=None):
    return node(name, rect(pos, size), [image(sprite, color, aspect=True)])


def canvas(name, order, component, children):
    return {"name": name, "rect": stretch(),
            "components": [{"type": "Canvas", "sortOrder": order, "scaleMode": "Expand",
                            "enabled": False}, component],
            "children": children}


def back_button(pos=(-440, 850)):
    return button("ButtonBack", pos, (150, 150), "ui/button_round", "#FF8A3D",
                  [icon("Icon", "icon/back", (0, 0), (80, 80), WHITE)])


def coin_bar(pos=(350, 850)):
    return node("CoinBar", rect(pos, (320, 110)), [image("ui/panel", "#00000060")], [
        icon("ImageCoin", "item/coin", (-110, 0), (80, 80)),
        pair("TextCoin", "0", 60, (40, 0), (200, 100), GOLD),
    ])


def at_top(n):
    """The node held to the screen's top edge where the centre put it on a 16:9 screen, so a
    taller screen's extra height opens below the bar, not above it."""
    r = n["rect"]
    r["anchorMin"][1] = r["anchorMax"][1] = 1
    r["anchoredPosition"][1] -= 960
    return n


def top_bar():
    """The stores' bar: its band, the back button, the title and the coins."""
    return [at_top(n) for n in (
        node("TopBar", rect((0, 860), (1080, 220)), [image(None, "#00000040")]),
        back_button(), pair("TextTitle", "", 72, (-90, 850), (540, 130)), coin_bar())]


def write(path, tree):
    full = os.path.join(ROOT, "templates", path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(tree, f, indent=1, ensure_ascii=False)
        f.write("\n")


# ---------------------------------------------------------------------------------------------
# The stage both stores share: a dark wall and a floor, the lamp that drops, its three lights,
# the model's place and the curtains, under a mask so the open curtains hide off its sides.


def stage(model_scale, texts):
    lights = [
        # Drawn at their sprites' own size, so each is one plain copy.
        node("ImageLightLampLeft", rect((-40, 250), pivot=sprite_bounds.pivot("shop/light_cone_left")),
             [dict(image("shop/light_cone_left"), nativeSize=True)], active=False),
        node("ImageLightLamp", rect((0, 250), pivot=sprite_bounds.pivot("shop/light_cone")),
             [dict(image("shop/light_cone"), nativeSize=True)], active=False),
        node("ImageLightLampRight", rect((40, 250), pivot=sprite_bounds.pivot("shop/light_cone_right")),
             [dict(image("shop/light_cone_right"), nativeSize=True)], active=False),
    ]
    lamp_top = node("LampRoot", rect((0, 360), (0, 0)), children=[
        node("Lamp", rect((0, 26), (8, 300), pivot=(0.5, 0)), [image("shop/lamp_cord")]),
        node("LampBody", rect((0, 93), (150, 100), pivot=(0.5, 1)), [image("shop/lamp_shade")]),
    ])
    curtains = [
        node("RecCurtainsLeft", rect((-269, -157.9693), (560, 1040)), [image("shop/curtain")]),
        node("RecCurtainsRight", rect((269, -157.9693), (560, 1040)), [image("shop/curtain")]),
    ]
    return node("Stage", rect((0, 380), (1080, 720)), [image(None, "#3A1F3D"), {"type": "RectMask"}],
                [node("Wall", rect((0, 60), (1080, 600)), [image(None, "#4E2A4F")]),
                 node("Floor", rect((0, -300), (1080, 120)), [image(None, "#7A4A1E")]),
                 node("FloorEdge", rect((0, -243), (1080, 10)), [image(None, "#A0652D")])]
                + lights
                + [node("ParentGun", rect((-120, -250), (0, 0)), scale=model_scale),
                   node("EffectShoot", rect((0, 0), (70, 70)), [image("effect/flash", "#FFE27A")],
                        active=False)]
                + [lamp_top] + curtains
                + [node("Valance", rect((0, 325), (1080, 80)), [image("shop/valance")]),
                   node("StatsBar", rect((-270, -318), (540, 84)), [image(None, "#00000070")])]
                + texts)


# The info panel: the picture on turning light, the name, the way to unlock, and the button.
def info_panel(picture_pos, picture_scale):
    rows = [
        ("CoinUnlock", "item/coin", "TextUnlockCoin", "0", GOLD),
        ("AdsUnlock", "icon/video", "TextAdsDes", "", WHITE),
        ("LevelUnlock", "icon/lock", "TextLevelDes", "", WHITE),
    ]
    row_nodes = [node(r, rect((0, -95), (460, 90)), [image("ui/panel", "#00000040")], [
        icon("Icon", s, (-170, 0), (70, 70), "#FFFFFF" if r != "CoinUnlock" else None),
        pair(t, v, 46, (40, 0), (340, 80), c)], active=False) for r, s, t, v, c in rows]
    return node("ImageInfo", rect((265, 375), (520, 680)),
                [image("ui/panel", None, raycast=True,
                       fill={"method": "Horizontal", "origin": 0, "amount": 1})],
                [node("lightInfo", rect((0, 170), (420, 420)), [image("shop/rays", "#FFE58AA0")]),
                 node("ImageSkinShadow", rect((picture_pos[0] + 10, picture_pos[1] - 10), (0, 0)),
                      [image(None, "#00000000")], scale=picture_scale),
                 node("ImageSkinInfo", rect(picture_pos, (0, 0)), [image(None, "#00000000")],
                      scale=picture_scale),
                 pair("Name", "", 50, (0, 10), (480, 80), BROWN, "#E0A54A60")]
                + row_nodes
                + [button("ButtonUnlock", (0, -225), (380, 130), "ui/button_primary", None,
                          [pair("TextButtonUnlock", "", 60, (0, 4), (360, 110))]),
                   button("ButtonCancleInfo", (215, 290), (96, 96), "ui/button_round", None,
                          [icon("Icon", "icon/close", (0, 0), (50, 50), WHITE)])],
                active=False)


def page_bar(pages):
    return node("navbarRec", rect((0, -790), (600, 60)), children=[
        node("Dot%d" % i, rect(((i - (pages - 1) / 2) * 110, 0), (44, 44)),
             [image("ui/round", WHITE)], scale=0.5) for i in range(pages)])


def grid_pos(i):
    return ((i % 3 - 1) * 345, 245 - (i // 3) * 250)


def pages_node(pages):
    return node("ListRec", rect((0, -330), (1080, 760)), children=[
        node("Pages", rect((0, 0), (1080, 760)),
             [image(None, "#00000000", raycast=True), {"type": "PageScroller"},
              {"type": "RectMask"}], pages)])


def soon_page(index, component):
    return node("Page%d" % index, rect((0, 0), (1080, 760)), [component], [
        pair("TextSoon", tk("Shop.ComingSoon"), 90, (0, 40), (900, 160))])


# Guns and costumes sit on pages by their index: 0-8, 9-17, 18-26, 27-31, then "coming soon".
PAGE_OF = [range(0, 9), range(9, 18), range(18, 27), range(27, 32)]


def unlock_kind(coin, level, index):
    # The tables' coin code (1 free at a level, 0 a video, else a price); the special offers'
    # guns and costumes have no level and come only from the ad-reward store.
    if 27 <= index <= 30:
        return "Purchase"
    return {1: "Level", 0: "Ads"}.get(coin, "Coin")


def store_fields():
    f = {"UiCanvans": ".", "ButtonBack": "ButtonBack", "ButtonOn": "ui/slot_on",
         "ButtonOff": "ui/slot_off", "ImageInfo": "ImageInfo",
         "ImageSkinInfo": "ImageInfo/ImageSkinInfo", "ImageSkinShadow": "ImageInfo/ImageSkinShadow",
         "ButtonUnlock": "ImageInfo/ButtonUnlock", "ButtonCancleInfo": "ImageInfo/ButtonCancleInfo",
         "imageButtonUnlock": "ImageInfo/ButtonUnlock", "SpriteUnlock": "ui/button_primary",
         "SpriteUnlockDisable": "ui/button_disabled", "Scroller": "ListRec/Pages",
         "CoinUnlock": "ImageInfo/CoinUnlock", "AdsUnlock": "ImageInfo/AdsUnlock",
         "LevelUnlock": "ImageInfo/LevelUnlock", "Lamp": "Stage/LampRoot/Lamp",
         "LampBody": "Stage/LampRoot/LampBody", "ImageLightLamp": "Stage/ImageLightLamp",
         "ImageLightLampLeft": "Stage/ImageLightLampLeft",
         "ImageLightLampRight": "Stage/ImageLightLampRight",
         "RecCurtainsLeft": "Stage/RecCurtainsLeft", "RecCurtainsRight": "Stage/RecCurtainsRight",
         "ListRec": "ListRec", "navbarRec": "navbarRec", "lightInfo": "ImageInfo/lightInfo",
         "EffectShoot": "Stage/EffectShoot", "ParentGun": "Stage/ParentGun",
         "ListRecOther": [0, -360], "NavbarOtherY": -830,
         "TextEquip": "Shop.Equip", "TextUnlock": "Shop.Unlock", "FormatLevelGate": "Shop.LevelGate",
         "TextWatchAd": "Shop.WatchAd", "TextFree": "Shop.Free"}
    for field, base in [("TextCoin", "CoinBar"), ("TextTitle", ""), ("Name", "ImageInfo"),
                        ("TextButtonUnlock", "ImageInfo/ButtonUnlock"),
                        ("TextUnlockCoin", "ImageInfo/CoinUnlock"),
                        ("TextAdsDes", "ImageInfo/AdsUnlock"),
                        ("TextLevelDes", "ImageInfo/LevelUnlock")]:
        f[field], f[field + "Shadow"] = pair_paths(base, field)
    return f


def item_card(name, children, fields, kind_component):
    return node(name, rect((0, 0), (320, 232)),
                [image("ui/slot_off", None, raycast=True),
                 {"type": "Button", "pressedColor": "#E8E8E8"},
                 {"type": kind_component, "fields": fields}],
                children + [node("Noti", rect((128, 88), (56, 56)), [image("ui/badge")],
                                 active=False)], active=False)


# ---------------------------------------------------------------------------------------------
# The gun store


def gun_card(index):
    name = GUN_NAMES[index]
    g = GUNS[index]
    sprite = next(d[1] for d in people_and_guns.GUNS if d[0] == name)
    tint = next(d[3] for d in people_and_guns.GUNS if d[0] == name)
    piv = [0.5, 0.5]
    pic = lambda n, color: node(n, rect((0, 25), pivot=piv),  # noqa: E731
                                [dict(image("gun/" + sprite, color), nativeSize=True)], scale=1.7)
    label = name  # the gun's code; its description is a text-table key
    card = item_card(name, [pic("ImageGunShadow", "#00000030"), pic("ImageGun", tint),
                            node("Label", rect((0, -78), (300, 60)), [text(label, 40, BROWN)])],
                     {"Type": name, "UnlockType": unlock_kind(g["CoinUnlock"], g["LevelUnlock"], index),
                      "STT": index, "ImageButton": ".", "ImageGun": "./ImageGun",
                      "ImageGunShadow": "./ImageGunShadow", "GunButton": ".", "Noti": "./Noti"},
                     "ButtonGun")
    card["rect"]["anchoredPosition"] = list(grid_pos(index - PAGE_OF[index // 9 if index < 27 else 3][0]))
    return card


def gun_store():
    pages = []
    for p, indexes in enumerate(PAGE_OF):
        cards = [gun_card(i) for i in indexes]
        pages.append(node("Page%d" % p, rect((0, 0), (1080, 760)),
                          [{"type": "ParentGun", "fields": {
                              "ImageSideBar": "navbarRec/Dot%d" % p,
                              "ListButtonGun": ["./" + c["name"] for c in cards]}}], cards))
    pages.append(soon_page(4, {"type": "ParentGun", "fields": {"ImageSideBar": "navbarRec/Dot4"}}))
    fields = store_fields()
    fields.update({"PageTitles": ["Shop.Pistols", "Shop.MachineGuns", "Shop.Snipers", "Shop.RareGuns",
                                  "Shop.ComingSoon"],
                   "ParentGuns": ["ListRec/Pages/Page%d" % i for i in range(5)],
                   "FormatBullet": "Shop.Bullet", "FormatDamage": "Shop.Damage"})
    for field in ("TextBullet", "TextDamge"):
        fields[field], fields[field + "Shadow"] = pair_paths("Stage", field)
    texts = [pair("TextDamge", "", 42, (-400, -318), (260, 70)),
             pair("TextBullet", "", 42, (-140, -318), (260, 70))]
    return canvas("UIGunStore", 10, {"type": "UIGunStore", "fields": fields}, [
        node("Background", stretch(), [image(None, "#2B2145", raycast=True)]),
        stage(2.4, texts),
        pages_node(pages), page_bar(5),
        info_panel((0, 175), 2.6),
        *top_bar(),
    ])


# ---------------------------------------------------------------------------------------------
# The costume store


def costume_card(index):
    name = COSTUME_NAMES[index]
    c = COSTUMES[index]
    # The icon is a copy of the costume's picture template, tinted to a silhouette while locked.
    inner = node("ImageSkin", rect((0, -52)), [image(None, "#00000000")],
                 [{"template": "UiSkin/" + name, "name": "Picture", "active": True}])
    player = node("ImagePlayer", rect((0, 6)), [image(None, "#00000000")], [inner], scale=0.8)
    label = (c["Description"], None)  # a text-table key
    card = item_card(name, [player, node("Name Shadow", rect((0, -82), (300, 56)),
                                         [text(label, 38, BROWN)])],
                     {"UnlockType": unlock_kind(c["CoinUnlock"], c["LevelUnlock"], index),
                      "STT": index, "ImageButton": ".", "ImagePlayer": "./ImagePlayer",
                      "ImageSkin": "./ImagePlayer/ImageSkin", "SkinButton": ".", "Noti": "./Noti"},
                     "ButtonCostume")
    page = index // 9 if index < 27 else 3
    card["rect"]["anchoredPosition"] = list(grid_pos(index - PAGE_OF[page][0]))
    return card


def costume_store():
    pages = []
    for p, indexes in enumerate(PAGE_OF):
        cards = [costume_card(i) for i in indexes]
        pages.append(node("Page%d" % p, rect((0, 0), (1080, 760)),
                          [{"type": "ParentCostume", "fields": {
                              "ImageSideBar": "navbarRec/Dot%d" % p,
                              "buttonCostumes": ["./" + c["name"] for c in cards]}}], cards))
    pages.append(soon_page(4, {"type": "ParentCostume",
                               "fields": {"ImageSideBar": "navbarRec/Dot4"}}))
    fields = store_fields()
    del fields["ParentGun"]
    fields.update({"PageTitles": ["Shop.FreeOutfits", "Shop.CoinOutfits", "Shop.CoinOutfits",
                                  "Shop.StoreOutfits", "Shop.ComingSoon"],
                   "ListParentCostumes": ["ListRec/Pages/Page%d" % i for i in range(5)],
                   "Skintf": "Stage/Skintf", "ParentGun": "Stage/Skintf",
                   "ListRecOther": [0, -352], "FormatHp": "Shop.Hp"})
    fields["TextHp"], fields["TextHpShadow"] = pair_paths("Stage", "TextHp")
    texts = [pair("TextHp", "", 44, (-270, -318), (520, 70))]
    tree = canvas("UiCostume", 10, {"type": "UiCostume", "fields": fields}, [
        node("Background", stretch(), [image(None, "#1F3A4A", raycast=True)]),
        stage(2.4, texts),
        pages_node(pages), page_bar(5),
        info_panel((0, 75), 1.35),
        *top_bar(),
    ])
    # The costume's place on the stage is the gun store's model place under its own name.
    for child in tree["children"]:
        if child["name"] == "Stage":
            for n in child["children"]:
                if n["name"] == "ParentGun":
                    n["name"] = "Skintf"
    return tree


# ---------------------------------------------------------------------------------------------
# The dialogs


def mask():
    return node("ImageMask", stretch(), [image(None, "#000000A0", raycast=True)])


def unlock_gun():
    return canvas("UiUnlockGun", 12, {"type": "UiUnlockGun", "fields": {
        "UiCanvans": ".", "ButonClose": "Main/ButonClose", "ImageIteamUnlock": "Main/ImageIteamUnlock",
        "TextNameIteamUnlock": "Main/TextNameIteamUnlock", "TextDes": "Main/TextDes",
        "LightEffect": "Main/LightEffect", "desgun": "Shop.PraiseGun",
        "desSkin": "Shop.PraiseSkin", "FormatName": "Shop.Name", "PictureScale": 2.0}}, [
        mask(),
        node("Main", rect((0, 60), (900, 1000)), [image("ui/panel")], [
            node("Title", rect((0, 400), (820, 120)), [text(tk("Shop.Unlocked"), 80, "#FF8A3D")]),
            node("LightEffect", rect((0, 110), (640, 640)), [image("shop/rays", "#FFD27AC0")]),
            node("ImageIteamUnlock", rect((0, 50), (0, 0)), [image(None, "#00000000")]),
            node("TextNameIteamUnlock", rect((0, -190), (820, 90)), [text("", 56, BROWN)]),
            node("TextDes", rect((0, -280), (820, 80)), [text("", 46, "#8E5A35")]),
            button("ButonClose", (0, -400), (420, 140), "ui/button_primary", None,
                   [pair("Label", tk("Shop.Ok"), 64, (0, 4), (400, 120))]),
        ]),
    ])


def unlock_hero():
    hero_fields = {
        "UiCanvans": ".", "ButtonClose": "MainBackground/ButtonClose",
        "UiUnlockSucsses": "UiUnlockSucsses", "ImageMask": "ImageMask",
        "MainBackground": "MainBackground", "TextName": "MainBackground/TextName",
        "TextHp": "MainBackground/TextHp", "TextStatus": "MainBackground/TextStatus",
        "Imagehero": "MainBackground/Imagehero", "ImageHeroShadow": "MainBackground/ImageHeroShadow",
        "ButtonUnlock": "MainBackground/ButtonUnlock",
        "ImageButtonUnlock": "MainBackground/ButtonUnlock",
        "DiamondObject": "MainBackground/DiamondObject", "ButtonOn": "ui/button_primary",
        "ButtonOff": "ui/button_disabled", "TextUnlocked": "Hero.Unlocked", "TextLock": "Hero.Lock",
        "TextUnlockButton": "Hero.Unlock"}
    for field, base in [("TextNameHero", "MainBackground"),
                        ("TextButtonUnlock", "MainBackground/ButtonUnlock"),
                        ("TextDiamond", "MainBackground/DiamondObject")]:
        hero_fields[field], hero_fields[field + "Shadow"] = pair_paths(base, field)
    success_fields = {"UiCanvans": ".", "ButtonClose": "MainBackground/ButtonClose",
                      "ImageMask": "ImageMask", "MainBackground": "MainBackground",
                      "LightEffect": "MainBackground/LightEffect",
                      "TitleText": "Hero.Success", "DesText": "Hero.Congratulations"}
    success_fields["TextTitle"], success_fields["TextTitleShaodow"] = pair_paths(
        "MainBackground", "TextTitle")
    success_fields["TextDes"], success_fields["TextDesShadow"] = pair_paths("MainBackground",
                                                                            "TextDes")
    # References are paths below the file's root: the banner's start with its own name.
    for key, value in list(success_fields.items()):
        if key not in ("UiCanvans", "TitleText", "DesText"):
            success_fields[key] = "UiUnlockSucsses/" + value
    success = canvas("UiUnlockSucsses", 14, {"type": "UiUnlockSucsses", "fields": success_fields}, [
        mask(),
        node("MainBackground", rect((0, 0), (940, 760)), [image("ui/panel")], [
            node("LightEffect", rect((0, 90), (560, 560)), [image("shop/rays", "#FFD27A00")]),
            pair("TextTitle", "", 64, (0, 250), (880, 100), "#FF8A3D", "#E0A54A60"),
            pair("TextDes", "", 40, (0, 40), (880, 200), BROWN, "#E0A54A60"),
            button("ButtonClose", (0, -260), (380, 130), "ui/button_primary", None,
                   [pair("Label", tk("Hero.Ok"), 60, (0, 4), (360, 110))]),
        ], active=False)])
    return canvas("UiUnlockHero", 13, {"type": "UiUnlockHero", "fields": hero_fields}, [
        mask(),
        node("MainBackground", rect((0, 40), (900, 1100)), [image("ui/panel")], [
            pair("TextNameHero", "", 72, (0, 450), (820, 110), "#FF8A3D", "#E0A54A60"),
            node("ImageHeroShadow", rect((12, -12), (0, 0)), [image(None, "#00000000")], scale=2.4),
            node("Imagehero", rect((0, 0), (0, 0)), [image(None, "#00000000")], scale=2.4),
            node("TextName", rect((0, -100), (820, 70)), [text("", 48, BROWN)]),
            node("TextHp", rect((-200, -180), (300, 70)), [text("", 48, "#F0533D")]),
            node("TextStatus", rect((200, -180), (300, 70)), [text("", 48, BROWN)]),
            node("DiamondObject", rect((0, -280), (400, 90)), children=[
                icon("Icon", "shop/diamond", (-120, 0), (80, 80)),
                pair("TextDiamond", "0", 56, (40, 0), (240, 80), "#3DB8F0", "#00000040")]),
            button("ButtonUnlock", (0, -410), (420, 140), "ui/button_primary", None,
                   [pair("TextButtonUnlock", "", 60, (0, 4), (400, 120))]),
            button("ButtonClose", (380, 480), (100, 100), "ui/button_round", "#2EC4B6",
                   [icon("Icon", "icon/close", (0, 0), (54, 54), WHITE)]),
        ], active=False),
        success,
    ])


# ---------------------------------------------------------------------------------------------
# The ad-reward store: coin packs on page 0, special offers on pages 1 and 2 (page 2 holds the
# biggest two and is where the special-offers button opens).

OFFERS = [
    # ProductID, page, videos per pack, packs a day
    (0, 0, 1, 2), (1, 0, 3, 2),
    (2, 1, 2, 1), (3, 1, 3, 1),
    (4, 2, 4, 1), (5, 2, 5, 1),
]
PACK_COINS = [2000, 5000, 1500, 3000, 6000, 9000]
PACK_ITEMS = [-1, -1, 27, 28, 29, 30]


def offer(product, slot, ads, daily):
    coins = PACK_COINS[product]
    item = PACK_ITEMS[product]
    y = 330 - slot * 400
    pictures = []
    if item < 0:
        pictures.append(icon("Picture", "shop/coin_pile", (-300, 20), (220, 220)))
    else:
        pictures += [
            node("Skin", rect((-340, -90), (0, 0)), children=[
                {"template": "UiSkin/" + COSTUME_NAMES[item], "name": "Picture", "active": True}],
                scale=1.3),
            node("Gun", rect((-200, -20), (0, 0)), children=[
                {"template": "UiGun/" + GUN_NAMES[item], "name": "Picture", "active": True}],
                scale=1.4)]
    # An offer's name (its gun and its costume) is one text of the tables, so a change of
    # language renames it at once.
    title = tk("Store.Coins", coins) if item < 0 else tk("Store.Offer." + COSTUME_NAMES[item])
    price_box = (300, 90)
    children = [node("Card", rect((0, 0), (960, 340)), [image("ui/panel")])] + pictures + [
        node("TextName", rect((100, 100), (560, 80)), [text(title, 52, BROWN)]),
        node("TextCoins", rect((100, 30), (560, 70)),
             [text(tk("Store.PlusCoins", coins) if item >= 0 else "", 42, "#E0962A")]),
        node("TextEverydayNum", rect((100, -28), (560, 60)), [text("", 36, "#8E5A35")]),
        # The offer's button is named after its ProductID, so a tester can press it by that.
        node(str(product), rect((210, -110), (340, 110)),
             [image("ui/button_secondary", None, raycast=True),
              {"type": "Button", "pressedColor": "#DDDDDD"}], [
                 icon("Icon", "icon/video", (-120, 2), (70, 70), WHITE),
                 pair("TextPrice", tk("Store.Claim"), 48, (30, 4), price_box)]),
    ]
    fields = {"ProductID": product, "IAPButton": "./%d" % product, "AdsNum": ads,
              "EverydayNum": daily, "TextEverydayNum": "./TextEverydayNum"}
    fields["TextPriteSahdow"] = "./%d/TextPriceShadow" % product
    fields["TextPrice"] = "./%d/TextPriceShadow/TextPrice" % product
    return node("Offer%d" % product, rect((0, y), (960, 340)), [{"type": "ButtonIAP", "fields": fields}],
                children, active=False)


def reward_store():
    pages = []
    for p in range(3):
        mine = [o for o in OFFERS if o[1] == p]
        items = [offer(o[0], i, o[2], o[3]) for i, o in enumerate(mine)]
        pages.append(node("Page%d" % p, rect((0, 0), (1080, 1200)),
                          [{"type": "ParentButtonIap", "fields": {
                              "ImageSideBar": "navbarRec/Dot%d" % p,
                              "ListObject": ["./" + i["name"] for i in items]}}], items))
    fields = {"UiCanvans": ".", "ButtonBack": "ButtonBack", "Scroller": "ListRec/Pages",
              "ListParentButtonIap": ["ListRec/Pages/Page%d" % i for i in range(3)],
              "ListRec": "ListRec", "navbarRec": "navbarRec",
              "PageTitles": ["Store.CoinPacks", "Store.Offers", "Store.Offers"], "ListRecOther": [0, -40],
              "NavbarOtherY": -800, "FormatProgress": "Store.Progress",
              "FormatDaily": "Store.Daily", "TextCapped": "Store.Capped",
              "PackCoins": PACK_COINS, "PackItems": PACK_ITEMS, "VipPage": 2}
    for field, base in [("TextCoin", "CoinBar"), ("TextTitle", "")]:
        fields[field], fields[field + "Shadow"] = pair_paths(base, field)
    bar = page_bar(3)
    bar["rect"]["anchoredPosition"] = [0, -760]
    return canvas("UiStore", 10, {"type": "UiStore", "fields": fields}, [
        node("Background", stretch(), [image(None, "#24435C", raycast=True)]),
        node("ListRec", rect((0, 20), (1080, 1300)), children=[
            node("Pages", rect((0, 0), (1080, 1300)),
                 [image(None, "#00000000", raycast=True), {"type": "PageScroller"},
                  {"type": "RectMask"}], pages)]),
        bar,
        *top_bar(),
    ])


def main():
    write("Ui/GunStore", gun_store())
    write("Ui/Costume", costume_store())
    write("Ui/UnlockGun", unlock_gun())
    write("Ui/UnlockHero", unlock_hero())
    write("Ui/Store", reward_store())


if __name__ == "__main__":
    main()
