/*
 * Tracks where in a JSON file a reader stands, and turns written reference paths into objects once
 * the tree exists. Enter lengthens the JSON path and its guard cuts it back, so a failure names
 * the value at hand. Steps queued with Later wait for RunLater, which restores the path and object
 * of each before running it. Such a step, a LazyRef's for one, calls FindObject, which picks a
 * starting object and lets Descend walk down the names. The top objects must be added by then,
 * since they limit climbing and anchor plain paths.
 */
#include "engine/assets/LoadContext.h"

#include <algorithm>

#include "engine/object/GameObject.h"

namespace eng {

LoadContext::PathGuard LoadContext::Enter(std::string_view key) {
    size_t keep = path_.size();
    path_ += '/';
    // JSON pointer escaping, so a path can be followed back into the file.
    for (char ch : key) {
        // The key "a/b~c" is appended as "a~1b~0c", so a slash inside a key cannot pass for a
        // step.
        if (ch == '~')
            path_ += "~0";
        else if (ch == '/')
            path_ += "~1";
        else
            path_ += ch;
    }
    // The guard cuts back to the length before the slash, so guards must end in the reverse order
    // of their making.
    return PathGuard(*this, keep);
}

LoadContext::PathGuard LoadContext::Enter(size_t index) {
    size_t keep = path_.size();
    path_ += '/';
    path_ += std::to_string(index);
    return PathGuard(*this, keep);
}

void LoadContext::RunLater() {
    struct Binding {
        LoadContext& ctx;
        // Being a destructor's work, the reset also happens when a step throws, so no index
        // outlives the binding.
        explicit Binding(LoadContext& c) : ctx(c) { ctx.binding_ = true; }
        ~Binding() {
            ctx.binding_ = false;
            ctx.childIndex_.clear();
        }
    } binding(*this);
    // Index the live list: a step may queue another.
    for (size_t i = 0; i < later_.size(); ++i) {
        path_ = later_[i].path;
        object_ = later_[i].object;
        // Moved out before the call: a step that queues another may make later_ reallocate, which
        // would move the function while it runs.
        auto run = std::move(later_[i].run);
        run();
    }
    later_.clear();
}

GameObject* LoadContext::Descend(GameObject& base, std::string_view path) const {
    // A thousand points of a path, each named by a reference, would otherwise be a million
    // name comparisons.
    constexpr size_t kIndexedChildren = 32;
    if (!binding_) return base.Find(path);
    const Transform* at = &base.transform();
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (head.empty()) continue;  // as Transform::Find
        const Transform* next;
        if (at->childCount() < kIndexedChildren) {
            next = at->Find(head);
        } else {
            auto& index = childIndex_[at];
            // Empty means not filled yet, as an object that gets here has at least 32 children.
            if (index.empty())
                for (Transform* c : at->children())
                    index.try_emplace(c->gameObject().name, c);
            auto it = index.find(head);
            next = it == index.end() ? nullptr : it->second;
        }
        if (!next) return nullptr;
        at = next;
    }
    return &at->gameObject();
}

GameObject& LoadContext::FindObject(std::string_view path, GameObject& from) const {
    auto notFound = [&](const std::string& why) { FailReference(path, why); };
    if (path.empty()) notFound("empty path (write null for no reference)");
    auto isTop = [&](const GameObject* o) {
        return std::find(tops_.begin(), tops_.end(), o) != tops_.end();
    };
    std::string_view rest = path;
    GameObject* base = nullptr;
    if (rest == "." || rest.starts_with("./")) {
        base = &from;
        rest.remove_prefix(rest == "." ? 1 : 2);
    } else if (rest == ".." || rest.starts_with("../")) {
        base = &from;
        while (rest == ".." || rest.starts_with("../")) {
            Transform* up = base->transform().parent();
            // Tested before climbing, because a copy's top may have a parent that belongs to
            // another file. From Body/Arm, "../Gun" moves to Body and leaves "Gun" to look up.
            if (isTop(base) || !up) notFound("climbs above the top of the file");
            base = &up->gameObject();
            rest.remove_prefix(rest == ".." ? 2 : 3);
        }
    }
    if (base) {
        GameObject* found = rest.empty() ? base : Descend(*base, rest);
        if (!found) notFound("no such object");
        return *found;
    }
    if (!rootsNamed_ && !tops_.empty()) {
        if (GameObject* found = Descend(*tops_.front(), rest)) return *found;
        FailReference(path, "no such object below \"" + tops_.front()->name + "\"");
    }
    // A scene: the first name picks one of its roots (the first that has the rest of the path).
    size_t slash = rest.find('/');
    std::string_view head = rest.substr(0, slash);
    std::string_view tail =
        slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    for (GameObject* top : tops_) {
        if (top->name != head) continue;
        if (GameObject* found = tail.empty() ? top : Descend(*top, tail)) return *found;
    }
    FailReference(path, "no such object in this file");
}

void LoadContext::FailReference(std::string_view path, const std::string& why) const {
    Fail("reference \"" + std::string(path) + "\": " + why);
}

void LoadContext::CheckKeys(const Json& desc, std::initializer_list<std::string_view> allowed) {
    if (!desc.is_object()) Fail("expected an object");
    for (auto it = desc.begin(); it != desc.end(); ++it) {
        const std::string& key = it.key();
        if (key == "type" || key == "enabled") continue;
        if (std::find(allowed.begin(), allowed.end(), key) != allowed.end()) continue;
        // Entered so that the error's JSON path ends in the offending key.
        auto guard = Enter(key);
        Fail("unknown key \"" + key + "\"");
    }
}

}  // namespace eng
