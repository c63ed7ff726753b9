#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/assets/AssetError.h"
#include "engine/assets/FieldCodec.h"
#include "engine/assets/LoadContext.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace eng {

// Builds a component of one type from its JSON description and adds it to the object. The loader
// has already checked that the description is an object with a string "type"; it reads "type" and
// "enabled" itself, so a reader only looks at its own keys (ctx.CheckKeys, ctx.Read).
using ComponentReader =
    std::function<Component*(const Json& desc, GameObject& object, LoadContext& ctx)>;

// Every component type an asset may name, engine and game alike.
class ComponentRegistry {
  public:
    static ComponentRegistry& Instance();
    void Register(const std::string& type, ComponentReader reader) {
        readers_[type] = std::move(reader);
    }
    const ComponentReader* Find(const std::string& type) const {
        auto it = readers_.find(type);
        return it == readers_.end() ? nullptr : &it->second;
    }

  private:
    std::unordered_map<std::string, ComponentReader> readers_;  // looked up once a component
};

}  // namespace eng
