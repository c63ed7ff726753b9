#!/usr/bin/env python3
"""Writes assets/templates/Sky/Sky.json: the battlefield's sky behind the clouds.

The sun or the moon (one of them, picked at each run) climbs along an arc over the fight, one
point every 0.1 s; a meteor streaks across now and then; a balloon bobs by the side. World
units, with the resting camera at (0, 1.8): the view spans y -7.8 .. 11.4.
"""
import json
import math
import os
import re

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "templates", "Sky",
                   "Sky.json")
CROSSING = 100.0  # seconds the sun or moon takes over the whole arc: about a run
LEG = 0.1         # seconds per leg, the controller's own pace
ARC = ((-5.6, 2.6), (0.0, 5.6), (5.6, 2.6))   # rise, top, set: under the HUD's top texts


def arc_point(t):
    """A parabola through the three arc points, t in 0..1."""
    (x0, y0), (_, ytop), (x1, _) = ARC
    x = x0 + (x1 - x0) * t
    return round(x, 3), round(ytop - (ytop - y0) * (2 * t - 1) ** 2, 3)


def sprite(name, sprite_name, pos, order, scale=1.0, color=None):
    comp = {"type": "SpriteRenderer", "sprite": sprite_name, "sortingLayer": "Cloud",
            "sortingOrder": order}
    if color:
        comp["color"] = color
    return {"name": name, "position": list(pos), "scale": scale, "components": [comp]}


def main():
    legs = int(CROSSING / LEG)
    path = [{"name": "P%03d" % i, "position": list(arc_point(i / legs))} for i in range(legs + 1)]
    start = arc_point(0)
    sky = {
        "name": "Sky",
        "components": [{"type": "SkyController", "fields": {
            "Sun": "Sun", "Moon": "Moon",
            "ListPosMove": ["Path/P%03d" % i for i in range(legs + 1)]}}],
        "children": [
            sprite("Sun", "scenery/sun", start, -3, 1.3),
            sprite("Moon", "scenery/moon", start, -3, 1.3),
            {"name": "Path", "children": path},
            # The meteor's turn takes the angle's size from its cosine, not its sign, which
            # would tilt a falling meteor's tail downwards: its frame is mirrored upside down
            # (and its art end to end), so the tail trails upwards behind it.
            {"name": "Meteor", "scale": [1, -1], "children": [
                {"name": "Bolide", "position": [-15.0, -17.0], "scale": [-0.8, 0.8],
                 "components": [
                     {"type": "SpriteRenderer", "sprite": "scenery/bolide",
                      "sortingLayer": "Cloud", "sortingOrder": -2},
                     {"type": "Bolide", "fields": {"PosMove": ["../End0", "../End1"]}}]},
                {"name": "End0", "position": [15.0, -3.0]},
                {"name": "End1", "position": [13.0, 1.0]}]},
            {"name": "Balloon", "position": [3.3, 4.6], "scale": 0.7,
             "components": [
                 {"type": "SpriteRenderer", "sprite": "scenery/balloon", "sortingLayer": "Cloud",
                  "sortingOrder": 2},
                 {"type": "AirBallonEffect", "fields": {"Distance": 0.5, "TimeMove": 3}}]},
        ],
    }
    text = json.dumps(sky, indent=1)
    # One path point a line: a thousand of them would otherwise fill eight thousand lines.
    text = re.sub(r'\{\s*"name": "(P\d+)",\s*"position": \[\s*([-\d.]+),\s*([-\d.]+)\s*\]\s*\}',
                  r'{"name": "\1", "position": [\2, \3]}', text)
    with open(OUT, "w") as f:
        f.write(text + "\n")


if __name__ == "__main__":
    main()
