#pragma once
#include <functional>
#include <optional>
#include <string_view>

#include "engine/assets/ComponentRegistry.h"

namespace eng {

class Scene;
class Transform;

// Object trees from JSON. Scenes (assets/scenes/<name>.json), templates
// (assets/templates/<path>.json) and screen layouts share one schema:
//
//   scene file     [ node, node, ... ]                      the scene's root objects, in order
//   template file  node                                     one root; "name" defaults to the file
//   name node {
//     "name": "Body",                                       required, unless "template" is given
//     "template": "Effect/Ring",                            start from a copy of that template:
//                                                           the keys below then change the copy's
//                                                           root, components and children add to
//                                                           it (its own references stay its own)
//     "deferred": true,                                     with "template" and "name" (and at
//                                                           most "active"): built only when a
//                                                           LazyRef first asks for it; until then
//                                                           an inactive stand-in of that name
//                                                           (DeferredCopy.h)
//     "tag": "Ground",                                      default "Untagged"
//     "layer": "Ground" | 8,                                a layer name or number; default 0
//     "active": false,                                      default true
//     "position": [x, y] | [x, y, z],                       local; default (0, 0, 0)
//     "rotation": 30,                                       local z rotation in degrees
//     "scale": 2 | [x, y] | [x, y, z],                      a number scales x and y; z defaults to
//     1 "rect": {                                             makes the object a UI RectTransform
//       "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
//       "anchoredPosition": [x, y], "sizeDelta": [w, h]     or instead of these two:
//       "offsetMin": [l, b], "offsetMax": [r, t]            corner distances from the anchors
//     },                                                    ("position" is not used with "rect")
//     "components": [ { "type": "SpriteRenderer", "enabled": true, ...its own keys... },
//                     { "type": "Ground", "fields": { "timeMOve": 1.2, ... } } ],
//     "children": [ node, ... ]
//   }
//
// Engine components read their own keys (see their readers); game components declared with
// RegisterComponent read "fields" (FieldBinding.h). Values in fields: numbers, true/false,
// strings, enumeration names or integers, [x, y(, z)] vectors, colours "#RRGGBB(AA)" or
// [r, g, b(, a)] in 0..1, references as paths inside the same file ("Points/Center", "./Muzzle",
// "../Gun"; see LoadContext.h) or {"template": "Effect/Blood"}, null for no reference, objects
// for structs that declare BindFields, and arrays of any of these. Every key is checked: an unknown
// key, a value of the wrong shape, an unknown component type or a reference that names nothing
// stops the load with an AssetError naming the file and the JSON path
// ("/children/2/components/0/type").
//
// The top object is built inactive, so nothing wakes while the tree is half made; the caller runs
// ctx.RunLater() to bind the references and then applies the authored flag (Resources does all
// of this: Instantiate, Load, LoadScene).
struct BuiltTree {
    GameObject* root = nullptr;
    bool active = true;  // the root's authored flag, still to be applied
};
BuiltTree BuildTree(const Json& node, Scene& scene, Transform* parent, LoadContext& ctx,
                    std::string_view defaultName = {});

// A copy of the template at `path` under `parent`, references bound, root still inactive, for a
// node that names a template. Fails through `ctx` when there is no such template, or when it is
// being built right now (a template containing a copy of itself).
BuiltTree BuildTemplateCopy(std::string_view path, Scene& scene, Transform* parent,
                            LoadContext& ctx);

// Turns a layer name into its number; the physics module installs its table here. Without one,
// only numbers are accepted.
using LayerResolver = std::function<std::optional<int>(std::string_view name)>;
void SetLayerResolver(LayerResolver resolver);

}  // namespace eng
