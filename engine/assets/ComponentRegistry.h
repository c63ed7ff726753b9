#pragma once
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace eng {

using Json = nlohmann::json;

// A malformed asset: names the file and the JSON path inside it ("/children/2/components/0").
class AssetError : public std::runtime_error {
public:
    AssetError(const std::string& file, const std::string& jsonPath, const std::string& what)
        : std::runtime_error(file + ": " + (jsonPath.empty() ? "/" : jsonPath) + ": " + what),
          file_(file),
          path_(jsonPath) {}
    const std::string& file() const { return file_; }
    const std::string& jsonPath() const { return path_; }

private:
    std::string file_, path_;
};

// What a component reader gets while a tree is built from JSON.
class LoadContext {
public:
    LoadContext(std::string file, GameObject& root) : file_(std::move(file)), root_(&root) {}

    const std::string& file() const { return file_; }
    GameObject& root() const { return *root_; }
    // The JSON path of the value being read, for errors.
    const std::string& jsonPath() const { return path_; }
    void SetJsonPath(std::string p) { path_ = std::move(p); }
    [[noreturn]] void Fail(const std::string& what) const { throw AssetError(file_, path_, what); }

    // Runs after the whole tree exists (and before it wakes), to bind relative references.
    void Later(std::function<void()> step) { later_.push_back(std::move(step)); }
    void RunLater() {
        for (auto& f : later_) f();
        later_.clear();
    }

private:
    std::string file_;
    GameObject* root_;
    std::string path_;
    std::vector<std::function<void()>> later_;
};

// Builds a component of one type from its JSON description and adds it to the object.
using ComponentReader = std::function<Component*(const Json& spec, GameObject& object, LoadContext& ctx)>;

// Every component type an asset may name, engine and game alike.
class ComponentRegistry {
public:
    static ComponentRegistry& Instance();
    void Register(const std::string& type, ComponentReader reader) { readers_[type] = std::move(reader); }
    const ComponentReader* Find(const std::string& type) const {
        auto it = readers_.find(type);
        return it == readers_.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, ComponentReader> readers_;
};

}  // namespace eng
