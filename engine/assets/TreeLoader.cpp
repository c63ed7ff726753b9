#include "engine/assets/TreeLoader.h"

#include <algorithm>
#include <iterator>

#include "engine/object/Scene.h"

namespace eng {

namespace {

LayerResolver& Resolver() {
    static LayerResolver resolver;
    return resolver;
}

int ReadLayer(const Json& v, LoadContext& ctx) {
    if (v.is_string()) {
        const std::string& name = v.get_ref<const std::string&>();
        std::optional<int> layer;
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
        return {s, s, 1};
    }
    Vec3 s{1, 1, 1};
    FieldCodec<Vec3>::Read(v, s, ctx);
    if (v.size() == 2) s.z = 1;
    return s;
}

void ReadRect(const Json& desc, RectTransform& rt, LoadContext& ctx) {
    if (!desc.is_object()) ctx.Fail("expected an object");
    for (auto it = desc.begin(); it != desc.end(); ++it) {
        static constexpr std::string_view kKeys[] = {"anchorMin",        "anchorMax", "pivot",
                                                     "anchoredPosition", "sizeDelta", "offsetMin",
                                                     "offsetMax"};
        if (std::find(std::begin(kKeys), std::end(kKeys), it.key()) != std::end(kKeys)) continue;
        auto guard = ctx.Enter(it.key());
        ctx.Fail("unknown key \"" + it.key() + "\"");
    }
    ctx.Read(desc, "anchorMin", rt.anchorMin);
    ctx.Read(desc, "anchorMax", rt.anchorMax);
    ctx.Read(desc, "pivot", rt.pivot);
    bool placed = ctx.Read(desc, "anchoredPosition", rt.anchoredPosition);
    placed = ctx.Read(desc, "sizeDelta", rt.sizeDelta) || placed;
    Vec2 min = rt.offsetMin(), max = rt.offsetMax();
    bool offsets = ctx.Read(desc, "offsetMin", min);
    offsets = ctx.Read(desc, "offsetMax", max) || offsets;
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
        reader = ComponentRegistry::Instance().Find(type->get<std::string>());
        if (!reader) ctx.Fail("unknown component type \"" + type->get<std::string>() + "\"");
    }
    Component* component;
    try {
        component = (*reader)(desc, object, ctx);
    } catch (const AssetError&) {
        throw;
    } catch (const std::exception& e) {
        // Readers written by hand may let a JSON library error, or one of their own, through.
        ctx.Fail(detail::PlainJsonError(e.what()));
    }
    bool enabled = true;
    if (ctx.Read(desc, "enabled", enabled) && component) component->SetEnabled(enabled);
}

GameObject* BuildNode(const Json& node, Scene& scene, Transform* parent, LoadContext& ctx, bool top,
                      std::string_view defaultName, bool& active) {
    if (!node.is_object()) ctx.Fail("an object node is a JSON object");
    for (auto it = node.begin(); it != node.end(); ++it) {
        static constexpr std::string_view kKeys[] = {"name",   "template",   "tag",      "layer",
                                                     "active", "position",   "rotation", "scale",
                                                     "rect",   "components", "children"};
        if (std::find(std::begin(kKeys), std::end(kKeys), it.key()) != std::end(kKeys)) continue;
        auto guard = ctx.Enter(it.key());
        ctx.Fail("unknown key \"" + it.key() + "\"");
    }
    auto rect = node.find("rect");
    GameObject* object;
    if (auto tmpl = node.find("template"); tmpl != node.end()) {
        // A copy of a template, and then the rest of the node on top of it.
        BuiltTree copy;
        {
            auto guard = ctx.Enter("template");
            if (!tmpl->is_string()) ctx.Fail("expected a resource path");
            copy = BuildTemplateCopy(tmpl->get_ref<const std::string&>(), scene, parent, ctx);
        }
        object = copy.root;
        active = copy.active;
        ctx.Read(node, "name", object->name);
        if (rect != node.end() && !object->rectTransform()) {
            auto guard = ctx.Enter("rect");
            ctx.Fail("the template's root has no rect transform");
        }
    } else {
        std::string name(defaultName);
        if (!ctx.Read(node, "name", name) && name.empty()) ctx.Fail("missing \"name\"");
        object = scene.CreateObject(name, parent, rect != node.end());
        active = true;
    }
    if (top) {
        // Inactive before anything is added, so nothing wakes until the caller says so.
        object->SetActive(false);
        ctx.AddTop(*object);
    }
    ctx.SetObject(object);

    ctx.Read(node, "tag", object->tag);
    if (auto it = node.find("layer"); it != node.end()) {
        auto guard = ctx.Enter("layer");
        object->layer = ReadLayer(*it, ctx);
    }
    ctx.Read(node, "active", active);
    if (!top) object->SetActive(active);

    Transform& t = object->transform();
    if (rect != node.end()) {
        if (node.contains("position")) {
            auto guard = ctx.Enter("position");
            ctx.Fail("a \"rect\" node is placed by rect.anchoredPosition or its offsets");
        }
        auto guard = ctx.Enter("rect");
        ReadRect(*rect, *object->rectTransform(), ctx);
    }
    Vec3 position;
    if (ctx.Read(node, "position", position)) t.SetLocalPosition(position);
    float rotation = 0;
    if (ctx.Read(node, "rotation", rotation)) t.SetLocalRotation(rotation);
    if (auto it = node.find("scale"); it != node.end()) {
        auto guard = ctx.Enter("scale");
        t.SetLocalScale(ReadScale(*it, ctx));
    }

    if (auto it = node.find("components"); it != node.end()) {
        auto guard = ctx.Enter("components");
        if (!it->is_array()) ctx.Fail("expected an array of components");
        for (size_t i = 0; i < it->size(); ++i) {
            auto item = ctx.Enter(i);
            ReadComponent((*it)[i], *object, ctx);
            ctx.SetObject(object);
        }
    }
    if (auto it = node.find("children"); it != node.end()) {
        auto guard = ctx.Enter("children");
        if (!it->is_array()) ctx.Fail("expected an array of object nodes");
        for (size_t i = 0; i < it->size(); ++i) {
            auto item = ctx.Enter(i);
            bool childActive = true;
            BuildNode((*it)[i], scene, &t, ctx, false, {}, childActive);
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
    Resolver() = std::move(resolver);
}

}  // namespace eng
