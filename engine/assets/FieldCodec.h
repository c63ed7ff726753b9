#pragma once
#include <concepts>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/assets/LoadContext.h"
#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"

namespace eng {

// How one C++ type is read from a JSON value of an asset. The value's JSON path is already on the
// context, so a codec only calls ctx.Fail with what is wrong. Specialise FieldCodec<T> (with a
// static Read(const Json&, T&, LoadContext&)) to teach the loader a new field type.
template <class T>
struct FieldCodec;

namespace detail {
bool ReadBool(const Json& v, LoadContext& ctx);
int64_t ReadInteger(const Json& v, int64_t min, uint64_t max, LoadContext& ctx);
double ReadNumber(const Json& v, LoadContext& ctx);
// A name of `names` (the enumeration's members) or any integer that fits min..max.
int64_t ReadEnumValue(const Json& v, std::span<const std::pair<const char*, int64_t>> names,
                      int64_t min, uint64_t max, LoadContext& ctx);
std::string TypeName(const std::type_info& type);
// A JSON library message without its "[json.exception.type_error.302] " prefix.
std::string PlainJsonError(std::string what);
// The template root a {"template": "Effect/Blood"} value names, loaded through Resources.
GameObject& ReadTemplate(const Json& v, LoadContext& ctx);
[[noreturn]] void FailNotA(const GameObject& object, const std::type_info& type, LoadContext& ctx);

// What a reference to T picks on the object found: the object, its transform, or a component.
template <class T>
T* Pick(GameObject& object, LoadContext& ctx) {
    T* found;
    if constexpr (std::is_same_v<T, GameObject>)
        found = &object;
    else if constexpr (std::is_base_of_v<Transform, T>)
        found = dynamic_cast<T*>(&object.transform());
    else
        found = object.GetComponent<T>();
    if (!found) FailNotA(object, typeid(T), ctx);
    return found;
}
}  // namespace detail

template <>
struct FieldCodec<bool> {
    static void Read(const Json& v, bool& out, LoadContext& ctx) { out = detail::ReadBool(v, ctx); }
};

template <std::integral T>
requires(!std::is_same_v<T, bool>) struct FieldCodec<T> {
    static void Read(const Json& v, T& out, LoadContext& ctx) {
        out = T(detail::ReadInteger(v, int64_t(std::numeric_limits<T>::min()),
                                    uint64_t(std::numeric_limits<T>::max()), ctx));
    }
};

template <std::floating_point T>
struct FieldCodec<T> {
    static void Read(const Json& v, T& out, LoadContext& ctx) {
        out = T(detail::ReadNumber(v, ctx));
    }
};

template <>
struct FieldCodec<std::string> {
    static void Read(const Json& v, std::string& out, LoadContext& ctx);
};
// [x, y]
template <>
struct FieldCodec<Vec2> {
    static void Read(const Json& v, Vec2& out, LoadContext& ctx);
};
// [x, y] or [x, y, z]; a missing z is 0
template <>
struct FieldCodec<Vec3> {
    static void Read(const Json& v, Vec3& out, LoadContext& ctx);
};
// "#RRGGBB", "#RRGGBBAA", [r, g, b] or [r, g, b, a] with channels 0..1
template <>
struct FieldCodec<Color> {
    static void Read(const Json& v, Color& out, LoadContext& ctx);
};

// The member names of an enumeration, for the assets that write them as names rather than
// integers. Set once per enumeration by its owner: eng::SetEnumNames<GroundAiType>(kNames).
template <class E>
struct EnumNames {
    static inline std::span<const std::pair<const char*, E>> table;
};
template <class E>
void SetEnumNames(std::span<const std::pair<const char*, E>> names) {
    EnumNames<E>::table = names;
}
template <class E, size_t N>
void SetEnumNames(const std::pair<const char*, E> (&names)[N]) {
    EnumNames<E>::table = std::span<const std::pair<const char*, E>>(names, N);
}

namespace detail {
template <class E>
void ReadEnum(const Json& v, E& out, std::span<const std::pair<const char*, E>> names,
              LoadContext& ctx) {
    using U = std::underlying_type_t<E>;
    std::vector<std::pair<const char*, int64_t>> wide;
    if (v.is_string()) {
        wide.reserve(names.size());
        for (auto& [name, value] : names)
            wide.emplace_back(name, int64_t(value));
    }
    out = E(U(ReadEnumValue(v, wide, int64_t(std::numeric_limits<U>::min()),
                            uint64_t(std::numeric_limits<U>::max()), ctx)));
}
}  // namespace detail

// An integer, or a member name when the enumeration's names are set.
template <class E>
requires std::is_enum_v<E>
struct FieldCodec<E> {
    static void Read(const Json& v, E& out, LoadContext& ctx) {
        detail::ReadEnum(v, out, EnumNames<E>::table, ctx);
    }
};

// A reference: a path inside the same file (bound once the whole tree exists), a template
// {"template": "Effect/Blood"} (its root, or the component of type T on it), or null for none.
template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(const Json& v, Ref<T>& out, LoadContext& ctx) {
        if (v.is_null()) {
            out = nullptr;
        } else if (v.is_object()) {
            out = detail::Pick<T>(detail::ReadTemplate(v, ctx), ctx);
        } else if (v.is_string()) {
            GameObject* from = ctx.object();
            ctx.Later([&out, &ctx, from, path = v.get<std::string>()] {
                out = detail::Pick<T>(ctx.FindObject(path, *from), ctx);
            });
        } else {
            ctx.Fail("expected a reference: a path, {\"template\": path} or null");
        }
    }
};

// An array; the whole list replaces the constructed one. Elements stay where they are until the
// load ends, so references inside the list bind in place.
template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(const Json& v, std::vector<T>& out, LoadContext& ctx) {
        if (!v.is_array()) ctx.Fail("expected an array");
        out.clear();
        out.resize(v.size());
        for (size_t i = 0; i < v.size(); ++i) {
            auto guard = ctx.Enter(i);
            if constexpr (std::is_same_v<T, bool>) {
                bool b = false;
                FieldCodec<bool>::Read(v[i], b, ctx);
                out[i] = b;
            } else {
                FieldCodec<T>::Read(v[i], out[i], ctx);
            }
        }
    }
};

}  // namespace eng
