#pragma once
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/AssetError.h"

namespace eng {

class GameObject;
class Transform;
template <class T>
struct FieldCodec;

// What a component reader gets while a tree is built from JSON: the file, the JSON path of the
// value being read (for errors), the object being built, the top objects of the file (for
// reference paths) and the steps to run once the whole tree exists.
//
// Reference paths, as written in a file:
//   "Points/Center"   below the top of the file: in a template, below its root object; in a scene
//                     (a list of roots), the first name is one of the file's root objects
//   "./Muzzle", "."   below the object that holds the field, or that object itself
//   "../Gun", ".."    from the holder's parent (each "../" climbs one level, never above the top)
class LoadContext {
  public:
    explicit LoadContext(std::string file) : file_(std::move(file)) {}
    LoadContext(std::string file, GameObject& root) : file_(std::move(file)) { AddTop(root); }
    LoadContext(const LoadContext&) = delete;
    LoadContext& operator=(const LoadContext&) = delete;

    const std::string& file() const { return file_; }
    // The first top object: the root of a template or a copy, the first root of a scene.
    GameObject& root() const { return *tops_.front(); }
    void AddTop(GameObject& top) { tops_.push_back(&top); }
    const std::vector<GameObject*>& tops() const { return tops_; }
    // A scene file: its paths start with the name of one of its roots, however many it has.
    void SetRootsNamed(bool named) { rootsNamed_ = named; }

    // The object whose node or component is being read.
    GameObject* object() const { return object_; }
    void SetObject(GameObject* object) { object_ = object; }

    // The JSON path of the value being read, for errors.
    const std::string& jsonPath() const { return path_; }
    void SetJsonPath(std::string p) { path_ = std::move(p); }
    [[noreturn]] void Fail(const std::string& what) const { throw AssetError(file_, path_, what); }

    // Appends one step to the JSON path until the guard goes out of scope.
    class PathGuard {
      public:
        PathGuard(LoadContext& ctx, size_t keep) : ctx_(ctx), keep_(keep) {}
        PathGuard(const PathGuard&) = delete;
        PathGuard& operator=(const PathGuard&) = delete;
        ~PathGuard() { ctx_.path_.resize(keep_); }

      private:
        LoadContext& ctx_;
        size_t keep_;
    };
    [[nodiscard]] PathGuard Enter(std::string_view key);
    [[nodiscard]] PathGuard Enter(size_t index);

    // Runs after the whole tree exists (and before it wakes), to bind relative references. The
    // step sees the JSON path and the object current when it was queued, so it can Fail properly.
    void Later(std::function<void()> step) { later_.push_back({path_, object_, std::move(step)}); }
    void RunLater();

    // The object a reference path names, seen from `from`; fails (naming the path) when none.
    GameObject& FindObject(std::string_view path, GameObject& from) const;

    // Fails on any key of `desc` other than "type", "enabled" and the ones listed: a misspelt key
    // would otherwise be silently ignored.
    void CheckKeys(const Json& desc, std::initializer_list<std::string_view> allowed);

    // Reads desc[key] into `out` when present (false when absent), with the same rules and
    // errors as component fields; T is any type FieldCodec knows.
    template <class T>
    bool Read(const Json& desc, std::string_view key, T& out) {
        auto it = desc.find(key);
        if (it == desc.end()) return false;
        auto guard = Enter(key);
        FieldCodec<T>::Read(*it, out, *this);
        return true;
    }
    // As Read, but a missing key is an error.
    template <class T>
    void Require(const Json& desc, std::string_view key, T& out) {
        if (!Read(desc, key, out)) Fail("missing \"" + std::string(key) + "\"");
    }

  private:
    [[noreturn]] void FailReference(std::string_view path, const std::string& why) const;
    // GameObject::Find, faster on long lists of children while the references bind.
    GameObject* Descend(GameObject& base, std::string_view path) const;
    struct Step {
        std::string path;
        GameObject* object;
        std::function<void()> run;
    };
    std::string file_;
    std::vector<GameObject*> tops_;
    bool rootsNamed_ = false;
    GameObject* object_ = nullptr;
    std::string path_;
    std::vector<Step> later_;
    // While RunLater binds (which renames and moves nothing), the children of an object with
    // many are indexed by name, first of a name first, the first time a path passes through it.
    bool binding_ = false;
    mutable std::unordered_map<const Transform*, std::unordered_map<std::string_view, Transform*>>
        childIndex_;
};

}  // namespace eng
