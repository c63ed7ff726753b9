/*
 * Turns JSON values into the basic field types and reports bad ones through the context. The typed
 * codecs check the JSON kind first, then the range or length, and ctx.Fail does not return, so
 * code after a check can rely on it. Numbers, enumerations and template references go through
 * shared helpers in detail, which the header's codec templates also call.
 */
#include "engine/assets/FieldCodec.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/assets/Resources.h"

namespace eng {

namespace detail {

bool ReadBool(const Json& v, LoadContext& ctx) {
    if (!v.is_boolean()) ctx.Fail("expected true or false");
    return v.get<bool>();
}

int64_t ReadInteger(const Json& v, int64_t min, uint64_t max, LoadContext& ctx) {
    // The parser stores non-negative integers as unsigned and negative ones as signed, so each
    // branch tests one bound: for an int8_t field 200 fails against max 127 and -200 against min
    // -128. A uint64_t above the signed range wraps negative here, and the caller's cast back to
    // its own type restores it.
    if (v.is_number_unsigned()) {
        uint64_t u = v.get<uint64_t>();
        if (u > max) ctx.Fail("integer " + std::to_string(u) + " out of range");
        return int64_t(u);
    }
    if (!v.is_number_integer()) ctx.Fail("expected an integer");
    int64_t i = v.get<int64_t>();
    if (i < min) ctx.Fail("integer " + std::to_string(i) + " out of range");
    return i;
}

double ReadNumber(const Json& v, LoadContext& ctx) {
    if (!v.is_number()) ctx.Fail("expected a number");
    return v.get<double>();
}

int64_t ReadEnumValue(const Json& v, std::span<const std::pair<const char*, int64_t>> names,
                      int64_t min, uint64_t max, LoadContext& ctx) {
    if (!v.is_string()) {
        // An integer is checked only against the range of the enumeration's underlying type, so a
        // value with no listed name is accepted.
        if (!v.is_number_integer()) ctx.Fail("expected an enumeration member name or integer");
        return ReadInteger(v, min, max, ctx);
    }
    const std::string& s = v.get_ref<const std::string&>();
    for (auto& [name, value] : names)
        if (s == name) return value;
    if (names.empty()) ctx.Fail("\"" + s + "\": no member names are known here; write the integer");
    std::string known;
    for (auto& [name, value] : names)
        known += (known.empty() ? "" : ", ") + std::string(name);
    ctx.Fail("\"" + s + "\" is not one of: " + known);
}

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter; when it
    // fails, the raw type name is returned.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : type.name();
}

GameObject& ReadTemplate(const Json& v, LoadContext& ctx) {
    auto it = v.find("template");
    // Exactly one key is allowed, so a misspelt or extra key beside "template" stops the load
    // instead of being ignored.
    if (it == v.end() || v.size() != 1) ctx.Fail("a template reference is {\"template\": path}");
    auto guard = ctx.Enter("template");
    if (!it->is_string()) ctx.Fail("expected a resource path");
    const std::string& path = it->get_ref<const std::string&>();
    if (std::string problem = Resources::PathProblem(path); !problem.empty())
        ctx.Fail("template \"" + path + "\": " + problem);
    GameObject* t = Resources::TryLoad(path);
    if (!t)
        ctx.Fail("no template \"" + path + "\" (" + Resources::TemplateFile(path).string() + ")");
    return *t;
}

void FailNotA(const GameObject& object, const std::type_info& type, LoadContext& ctx) {
    std::string where;
    if (std::string path = Resources::PathOf(object); !path.empty()) {
        where = "template \"" + path + "\"";
    } else {
        // The object's path inside the file, not the scene's: that is what the author wrote.
        const auto& tops = ctx.tops();
        for (const Transform* t = &object.transform(); t; t = t->parent()) {
            where = t->gameObject().name + (where.empty() ? "" : "/") + where;
            // Tested after the name is added, so the file's own top object is part of the path: a
            // Button under Main under the top Root gives "Root/Main/Button", without the scene
            // parents above.
            if (std::find(tops.begin(), tops.end(), &t->gameObject()) != tops.end()) break;
        }
        where = "\"" + where + "\"";
    }
    ctx.Fail(where + " has no " + TypeName(type));
}

std::string PlainJsonError(std::string what) {
    if (size_t end = what.find("] "); what.starts_with("[json.") && end != std::string::npos)
        what.erase(0, end + 2);
    return what;
}

}  // namespace detail

void FieldCodec<std::string>::Read(const Json& v, std::string& out, LoadContext& ctx) {
    if (!v.is_string()) ctx.Fail("expected a string");
    out = v.get<std::string>();
}

namespace {
// Fills `n` floats from an array of `min`..`n` numbers; the rest keep their values.
void ReadFloats(const Json& v, float* out, size_t min, size_t n, LoadContext& ctx) {
    std::string shape =
        min == n ? std::to_string(n) : std::to_string(min) + " to " + std::to_string(n);
    if (!v.is_array() || v.size() < min || v.size() > n)
        ctx.Fail("expected an array of " + shape + " numbers");
    for (size_t i = 0; i < v.size(); ++i) {
        // Puts the element's index on the JSON path, so a bad number is reported at its own place
        // in the array.
        auto guard = ctx.Enter(i);
        out[i] = float(detail::ReadNumber(v[i], ctx));
    }
}
}  // namespace

void FieldCodec<Vec2>::Read(const Json& v, Vec2& out, LoadContext& ctx) {
    // Read into a local first: if the second number is bad, the target keeps its old value whole.
    float f[2] = {0, 0};
    ReadFloats(v, f, 2, 2, ctx);
    out = {f[0], f[1]};
}

void FieldCodec<Vec3>::Read(const Json& v, Vec3& out, LoadContext& ctx) {
    // Two numbers are enough: [3, 4] leaves the third slot at its initial 0 and gives (3, 4, 0).
    float f[3] = {0, 0, 0};
    ReadFloats(v, f, 2, 3, ctx);
    out = {f[0], f[1], f[2]};
}

void FieldCodec<Color>::Read(const Json& v, Color& out, LoadContext& ctx) {
    if (v.is_string()) {
        if (!Color::FromHex(v.get_ref<const std::string&>(), out))
            ctx.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        return;
    }
    // Alpha starts at 1, so a three-number colour such as [1, 0.5, 0] comes out opaque.
    float f[4] = {1, 1, 1, 1};
    ReadFloats(v, f, 3, 4, ctx);
    out = {f[0], f[1], f[2], f[3]};
}

}  // namespace eng
