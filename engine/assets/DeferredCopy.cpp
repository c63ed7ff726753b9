#include "engine/assets/DeferredCopy.h"

#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/assets/Resources.h"
#include "engine/object/Scene.h"
#include "engine/object/Transform.h"

namespace eng {

GameObject& DeferredCopy::Pending::Build() {
    if (GameObject* copy = built.get()) return *copy;
    GameObject* stand = standIn.get();
    if (!stand) throw AssetError(path, "", "the deferred copy's place in the scene is gone");
    Transform* parent = stand->transform().parent();
    const int index = stand->transform().GetSiblingIndex();
    bool authored = true;
    GameObject* copy = Resources::InstantiateInactive(path, parent, authored);
    copy->name = stand->name;
    stand->scene().DestroyImmediate(stand);
    copy->transform().SetSiblingIndex(index);
    built = copy;
    copy->SetActive(active.value_or(authored));
    return *copy;
}

namespace {
// A node named `name` in this node or below it, following the templates it copies.
bool NamesNode(const Json& node, std::string_view name, int depth) {
    // Depth counts template hops, not child levels, so templates that name each other in a circle
    // still end the search.
    if (!node.is_object() || depth > 8) return false;
    if (auto n = node.find("name"); n != node.end() && n->is_string() && *n == name) return true;
    if (auto t = node.find("template"); t != node.end() && t->is_string()) {
        const std::string& path = t->get_ref<const std::string&>();
        try {
            // A template that cannot be read counts as not holding the name; the error surfaces
            // when the copy is built.
            if (Resources::PathProblem(path).empty() &&
                NamesNode(*Resources::ReadJson(Resources::TemplateFile(path)), name, depth + 1))
                return true;
        } catch (const AssetError&) {
        }
    }
    if (auto children = node.find("children"); children != node.end() && children->is_array())
        for (const Json& child : *children)
            if (NamesNode(child, name, depth)) return true;
    return false;
}

void StandIns(const Transform& t, std::vector<const DeferredCopy*>& out) {
    if (const DeferredCopy* d = t.gameObject().GetComponent<DeferredCopy>()) out.push_back(d);
    for (const Transform* child : t.children())
        StandIns(*child, out);
}
}  // namespace

bool DeferredCopy::MayHold(const Scene& scene, std::string_view path) {
    std::vector<const DeferredCopy*> stands;
    for (GameObject* root : scene.roots())
        StandIns(root->transform(), stands);
    if (stands.empty()) return false;
    for (size_t start = 0;;) {
        size_t slash = path.find('/', start);
        std::string_view step = path.substr(start, slash - start);
        for (const DeferredCopy* d : stands)
            if (d->gameObject().name == step) return true;
        if (slash == std::string_view::npos) {
            if (start > 0) return false;  // a path's ancestors name no stand-in
            for (const DeferredCopy* d : stands)
                if (NamesNode(Json{{"template", d->pending_->path}}, step, 0)) return true;
            return false;
        }
        start = slash + 1;
    }
}

namespace detail {
std::shared_ptr<DeferredCopy::Pending> PendingOf(const GameObject& object) {
    const DeferredCopy* stand = object.GetComponent<DeferredCopy>();
    return stand ? stand->pending() : nullptr;
}
}  // namespace detail

}  // namespace eng
