/*
 * Holds a template by path and builds it on the first get(); reading a field only checks the path
 * and that the file is there, so a misspelt path stops the load while broken contents show up at
 * first use.
 */
#include "engine/assets/TemplateRef.h"

#include <filesystem>

#include "engine/assets/LoadContext.h"
#include "engine/assets/Resources.h"

namespace eng {

namespace detail {
void CheckTemplatePath(const std::string& path, LoadContext& ctx) {
    if (std::string problem = Resources::PathProblem(path); !problem.empty())
        ctx.Fail("template \"" + path + "\": " + problem);
    std::error_code ec;
    // The error_code overload keeps a file system error from throwing, so it is reported through
    // ctx like a missing file.
    if (!std::filesystem::is_regular_file(Resources::TemplateFile(path), ec))
        ctx.Fail("no template \"" + path + "\" (" + Resources::TemplateFile(path).string() + ")");
}
}  // namespace detail

TemplateRef::TemplateRef(GameObject* object) : object_(object) {}

TemplateRef TemplateRef::Named(std::string path) {
    TemplateRef t;
    t.path_ = std::move(path);
    return t;
}

GameObject* TemplateRef::get() const {
    // A reference made from an object has no path, so it is returned without a load.
    if (!object_ && !path_.empty()) object_ = Resources::Load(path_);
    return object_.get();
}

void FieldCodec<TemplateRef>::Read(const Json& v, TemplateRef& out, LoadContext& ctx) {
    if (v.is_null()) {
        out = TemplateRef();
        return;
    }
    auto it = v.is_object() ? v.find("template") : v.end();
    if (!v.is_object() || it == v.end() || v.size() != 1)
        ctx.Fail("a template reference is {\"template\": path} or null");
    auto guard = ctx.Enter("template");
    if (!it->is_string()) ctx.Fail("expected a resource path");
    const std::string& path = it->get_ref<const std::string&>();
    detail::CheckTemplatePath(path, ctx);
    out = TemplateRef::Named(path);
}

}  // namespace eng
