/*
 * Turns JSON nodes into objects in a scene. BuildTree starts BuildNode on the top node, and
 * BuildNode calls itself for the children, with one LoadContext passed down to record the JSON
 * path and the current object for error messages and references. Within a node the order matters:
 * the object is created, copied or stood in for, a top object is switched off, and then come tag,
 * layer, active flag, transform, components and children. Descendants get their active flag at
 * once, while the top one's flag is handed back for the caller to apply.
 */
#include "engine/assets/TreeLoader.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "engine/assets/DeferredCopy.h"
#include "engine/assets/TemplateRef.h"
#include "engine/object/Scene.h"

namespace eng {

namespace {

// Made on first call, so a resolver can be installed during another file's static initialisation.
LayerResolver& Resolver() {
    static LayerResolver resolver;
    return resolver;
}

int ReadLayer(const Json& v, LoadContext& ctx) {
    if (v.is_string()) {
        const std::string& name = v.get_ref<const std::string&>();
        std::optional<int> layer;
        // With no resolver installed the number stays unset, so a layer name is then refused as
        // unknown. The dereference below relies on Fail not returning.
        if (Resolver()) layer = Resolver()(name);
        if (!layer) ctx.Fail("unknown layer \"" + name + "\"");
        return *layer;
    }
    if (!v.is_number_integer()) ctx.Fail("expected a layer name or number");
    return int(detail::ReadInteger(v, 0, 31, ctx));
}

Vec3 ReadScale(const Json& v, LoadContext& ctx) {
    if (v.is_number()) {
        float s = float(v.get<double>());
        // One number scales x and y only: 2 gives (2, 2, 1).
        return {s, s, 1};
    }
    Vec3 s{1, 1, 1};
    FieldCodec<Vec3>::Read(v, s, ctx);
    // With two numbers z is put back to 1, whatever the vector reader left there: [2, 3] gives (2,
    // 3, 1).
    if (v.size() == 2) s.z = 1;
    return s;
}

// An object's known keys, found in one pass over it (a lookup per key costs more on the few
// thousand nodes a start builds); an unknown key stops the load. Indexed like `names`.
template <size_t N>
std::array<const Json*, N> FindKeys(const Json& object, const std::string_view (&names)[N],
                                    LoadContext& ctx) {
    // Slots of absent keys stay null. The others point into the node's JSON, so they are good only
    // as long as it lives.
    std::array<const Json*, N> found{};
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string& key = it.key();
        auto known = std::find(std::begin(names), std::end(names), key);
        if (known == std::end(names)) {
            auto guard = ctx.Enter(key);
            ctx.Fail("unknown key \"" + key + "\"");
        }
        // The slot is the key's position in `names`, so a caller's enum must list its keys in the
        // same order as its name array.
        found[size_t(known - std::begin(names))] = &it.value();
    }
    return found;
}

// As LoadContext::Read, for a value already found.
template <class T>
bool ReadFound(const Json* v, std::string_view key, T& out, LoadContext& ctx) {
    // An absent key leaves `out` untouched, which is how defaults and a template copy's own values
    // survive.
    if (!v) return false;
    auto guard = ctx.Enter(key);
    FieldCodec<T>::Read(*v, out, ctx);
    return true;
}

void ReadRect(const Json& desc, RectTransform& rt, LoadContext& ctx) {
    if (!desc.is_object()) ctx.Fail("expected an object");
    enum { kAnchorMin, kAnchorMax, kPivot, kAnchoredPosition, kSizeDelta, kOffsetMin, kOffsetMax };
    static constexpr std::string_view kKeys[] = {"anchorMin",        "anchorMax", "pivot",
                                                 "anchoredPosition", "sizeDelta", "offsetMin",
                                                 "offsetMax"};
    const auto v = FindKeys(desc, kKeys, ctx);
    auto read = [&](int key, Vec2& out) { return ReadFound(v[key], kKeys[key], out, ctx); };
    read(kAnchorMin, rt.anchorMin);
    read(kAnchorMax, rt.anchorMax);
    read(kPivot, rt.pivot);
    bool placed = read(kAnchoredPosition, rt.anchoredPosition);
    // The read stands left of || so that it runs even when anchoredPosition was given; the other
    // way round sizeDelta would be skipped.
    placed = read(kSizeDelta, rt.sizeDelta) || placed;
    // Taken once the anchors, pivot and any size are in place, so a node that gives just one
    // offset keeps the other corner as the rect now has it.
    Vec2 min = rt.offsetMin(), max = rt.offsetMax();
    bool offsets = read(kOffsetMin, min);
    offsets = read(kOffsetMax, max) || offsets;
    if (offsets && placed)
        ctx.Fail("give anchoredPosition/sizeDelta or offsetMin/offsetMax, not both");
    if (offsets) rt.SetOffsets(min, max);
}

void ReadComponent(const Json& desc, GameObject& object, LoadContext& ctx) {
    if (!desc.is_object()) ctx.Fail("a component is an object with a \"type\"");
    auto type = desc.find("type");
    if (type == desc.end()) ctx.Fail("missing \"type\"");
    const ComponentReader* reader;
    {
        auto guard = ctx.Enter("type");
        if (!type->is_string()) ctx.Fail("expected a component type name");
        reader = ComponentRegistry::Instance().Find(type->get_ref<const std::string&>());
        if (!reader) ctx.Fail("unknown component type \"" + type->get<std::string>() + "\"");
    }
    Component* component;
    try {
        component = (*reader)(desc, object, ctx);
    } catch (const AssetError&) {
        // Passed on as it is, ahead of the general handler, so an error that already names its
        // place is not wrapped again.
        throw;
    } catch (const std::exception& e) {
        // Readers written by hand may let a JSON library error, or one of their own, through.
        ctx.Fail(detail::PlainJsonError(e.what()));
    }
    bool enabled = true;
    // The key is read before the null check, so a bad value is refused even when the reader
    // returned no component.
    if (ctx.Read(desc, "enabled", enabled) && component) component->SetEnabled(enabled);
}

// A deferred copy's stand-in: the node gives the template, a name and at most an active flag;
// anything else would have to wait for the copy, so it is refused here.
GameObject* BuildStandIn(const Json& node, const Json* name, const Json* tmpl, const Json* active,
                         Scene& scene, Transform* parent, LoadContext& ctx) {
    ctx.CheckKeys(node, {"name", "template", "deferred", "active"});
    auto pending = std::make_shared<DeferredCopy::Pending>();
    std::string standInName;
    if (!ReadFound(tmpl, "template", pending->path, ctx))
        ctx.Fail("\"deferred\" is for a copy of a template");
    if (!ReadFound(name, "name", standInName, ctx)) ctx.Fail("a deferred copy needs a \"name\"");
    {
        auto guard = ctx.Enter("template");
        // Checked now, so that a missing template stops this load and not the first use of the
        // copy.
        detail::CheckTemplatePath(pending->path, ctx);
    }
    if (bool flag = true; ReadFound(active, "active", flag, ctx)) pending->active = flag;
    GameObject* object = scene.CreateObject(standInName, parent, false);
    object->SetActive(false);
    pending->standIn = object;
    object->AddComponent<DeferredCopy>(pending);
    return object;
}

// Builds one node and what lies below it. `active` receives the authored flag, which is applied
// here for a child but left to the caller when `top` is set. `defaultName` serves a node with
// neither a name nor a template.
GameObject* BuildNode(const Json& node, Scene& scene, Transform* parent, LoadContext& ctx, bool top,
                      std::string_view defaultName, bool& active) {
    if (!node.is_object()) ctx.Fail("an object node is a JSON object");
    enum {
        kName,
        kTemplate,
        kTag,
        kLayer,
        kActive,
        kPosition,
        kRotation,
        kScale,
        kRect,
        kComponents,
        kChildren,
        kDeferred
    };
    static constexpr std::string_view kKeys[] = {"name",   "template",   "tag",      "layer",
                                                 "active", "position",   "rotation", "scale",
                                                 "rect",   "components", "children", "deferred"};
    const auto v = FindKeys(node, kKeys, ctx);
    auto read = [&](int key, auto& out) { return ReadFound(v[key], kKeys[key], out, ctx); };
    const Json* rect = v[kRect];
    GameObject* object;
    bool deferred = false;
    if (read(kDeferred, deferred) && deferred) {
        object = BuildStandIn(node, v[kName], v[kTemplate], v[kActive], scene, parent, ctx);
        active = false;
    } else if (const Json* tmpl = v[kTemplate]) {
        // A copy of a template, and then the rest of the node on top of it.
        BuiltTree copy;
        {
            auto guard = ctx.Enter("template");
            if (!tmpl->is_string()) ctx.Fail("expected a resource path");
            copy = BuildTemplateCopy(tmpl->get_ref<const std::string&>(), scene, parent, ctx);
        }
        object = copy.root;
        // The template's own flag is the starting value: a template authored inactive stays so
        // unless this node's "active" says otherwise.
        active = copy.active;
        read(kName, object->name);
        if (rect && !object->rectTransform()) {
            auto guard = ctx.Enter("rect");
            ctx.Fail("the template's root has no rect transform");
        }
    } else {
        std::string name(defaultName);
        // Fails only when the key is absent and there is no default, as for children, which are
        // given none.
        if (!read(kName, name) && name.empty()) ctx.Fail("missing \"name\"");
        object = scene.CreateObject(name, parent, rect != nullptr);
        active = true;
    }
    if (top) {
        // Inactive before anything is added, so nothing wakes until the caller says so.
        object->SetActive(false);
        ctx.AddTop(*object);
    }
    // Components and references read from here on belong to this object. Child nodes move the
    // setting to themselves, so it is restored after them.
    ctx.SetObject(object);

    if (deferred) return object;  // a stand-in takes nothing else
    read(kTag, object->tag);
    if (const Json* layer = v[kLayer]) {
        auto guard = ctx.Enter("layer");
        object->layer = ReadLayer(*layer, ctx);
    }
    read(kActive, active);
    // Safe before the components are added, since the inactive top object keeps the whole tree
    // asleep. A nested template copy arrives with its root inactive and is switched on here.
    if (!top) object->SetActive(active);

    Transform& t = object->transform();
    if (rect) {
        if (v[kPosition]) {
            auto guard = ctx.Enter("position");
            ctx.Fail("a \"rect\" node is placed by rect.anchoredPosition or its offsets");
        }
        auto guard = ctx.Enter("rect");
        ReadRect(*rect, *object->rectTransform(), ctx);
    }
    Vec3 position;
    // Set only when the key is given, so a template copy otherwise keeps its authored pose.
    if (read(kPosition, position)) t.SetLocalPosition(position);
    float rotation = 0;
    if (read(kRotation, rotation)) t.SetLocalRotation(rotation);
    if (const Json* scale = v[kScale]) {
        auto guard = ctx.Enter("scale");
        t.SetLocalScale(ReadScale(*scale, ctx));
    }

    if (const Json* components = v[kComponents]) {
        auto guard = ctx.Enter("components");
        if (!components->is_array()) ctx.Fail("expected an array of components");
        for (size_t i = 0; i < components->size(); ++i) {
            auto item = ctx.Enter(i);
            ReadComponent((*components)[i], *object, ctx);
            // A component reader may have moved the context to another object, so it is set back
            // before the next one.
            ctx.SetObject(object);
        }
    }
    if (const Json* children = v[kChildren]) {
        auto guard = ctx.Enter("children");
        if (!children->is_array()) ctx.Fail("expected an array of object nodes");
        for (size_t i = 0; i < children->size(); ++i) {
            auto item = ctx.Enter(i);
            bool childActive = true;
            // The child has applied its own flag by the time this returns, so `childActive` is not
            // needed afterwards.
            BuildNode((*children)[i], scene, &t, ctx, false, {}, childActive);
        }
        ctx.SetObject(object);
    }
    return object;
}

}  // namespace

BuiltTree BuildTree(const Json& node, Scene& scene, Transform* parent, LoadContext& ctx,
                    std::string_view defaultName) {
    BuiltTree built;
    built.root = BuildNode(node, scene, parent, ctx, true, defaultName, built.active);
    return built;
}

void SetLayerResolver(LayerResolver resolver) {
    // Replaces the previous resolver, and affects only layers read from now on.
    Resolver() = std::move(resolver);
}

}  // namespace eng
