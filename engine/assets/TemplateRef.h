#pragma once
#include <string>

#include "engine/assets/FieldCodec.h"
#include "engine/object/Ref.h"

namespace eng {

class GameObject;

// A template a field names ({"template": "Map/Map07"}) that is built on first use rather than
// with the scene that names it: a long list of templates a session mostly never opens (the
// level maps) then costs nothing at start. It can also hold an object given directly.
class TemplateRef {
  public:
    TemplateRef() = default;
    TemplateRef(GameObject* object);  // NOLINT: stands in for the object, as a Ref does
    static TemplateRef Named(std::string path);

    // The template, built now if it was not yet (an AssetError when its file is broken); null
    // for none.
    GameObject* get() const;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
    mutable Ref<GameObject> object_;
};

namespace detail {
// Fails through `ctx` unless `path` is a usable resource path naming a template file.
void CheckTemplatePath(const std::string& path, LoadContext& ctx);
}  // namespace detail

// null, or {"template": path}: the path and the file are checked now, the template is built
// by its first get().
template <>
struct FieldCodec<TemplateRef> {
    static void Read(const Json& v, TemplateRef& out, LoadContext& ctx);
};

}  // namespace eng
