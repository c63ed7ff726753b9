#pragma once
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/data/RecordFields.h"

// JSON of the plain records through their field lists: keys in declared order, enumerations as
// integers (any integer survives a round trip), booleans, strings, lists as arrays, nested
// records as objects. Reading keeps the constructed value of a missing key and ignores unknown
// keys; a value of the wrong kind is an error that names its JSON path, and the target is then
// left half-read: read into a scratch value.

namespace game {

using OrderedJson = nlohmann::ordered_json;

template <class T>
void ToJson(OrderedJson& out, const T& value) {
    if constexpr (Record<T>) {
        out = OrderedJson::object();
        std::apply([&](const auto&... f) { ((ToJson(out[f.name], value.*(f.member))), ...); },
                   RecordFields<T>::fields);
    } else if constexpr (std::is_enum_v<T>) {
        out = int32_t(value);
    } else if constexpr (std::is_same_v<T, std::string> || std::is_arithmetic_v<T>) {
        out = value;
    } else {
        out = OrderedJson::array();
        for (const auto& item : value)
            ToJson(out.emplace_back(), item);
    }
}

template <class T>
std::string ToJsonText(const T& value) {
    OrderedJson json;
    ToJson(json, value);
    return json.dump();
}

// Where and why a read failed: "/Guns/3/GunStatus: expected an integer".
struct ReadError {
    std::string path;
    std::string what;
    std::string text() const { return (path.empty() ? "/" : path) + ": " + what; }
};

namespace detail {
bool Fail(ReadError& err, const char* what);
bool InPath(ReadError& err, std::string_view key, bool ok);
bool InPath(ReadError& err, size_t index, bool ok);
}  // namespace detail

template <class T>
bool FromJson(const nlohmann::json& in, T& out, ReadError& err) {
    if constexpr (Record<T>) {
        if (!in.is_object()) return detail::Fail(err, "expected an object");
        return std::apply(
            [&](const auto&... f) {
                auto one = [&](const auto& field) {
                    auto it = in.find(field.name);
                    return it == in.end() ||
                           detail::InPath(err, field.name, FromJson(*it, out.*(field.member), err));
                };
                return (one(f) && ...);
            },
            RecordFields<T>::fields);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!in.is_boolean()) return detail::Fail(err, "expected true or false");
        out = in.get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        using I = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>,
                                              std::type_identity<T>>::type;
        static_assert(sizeof(I) == 4, "records hold 32-bit integers");
        if (!in.is_number_integer()) return detail::Fail(err, "expected an integer");
        if (in.is_number_unsigned() ? in.get<uint64_t>() > uint64_t(std::numeric_limits<I>::max())
                                    : (in.get<int64_t>() < std::numeric_limits<I>::min() ||
                                       in.get<int64_t>() > std::numeric_limits<I>::max()))
            return detail::Fail(err, "integer out of range");
        out = T(I(in.get<int64_t>()));
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!in.is_number()) return detail::Fail(err, "expected a number");
        out = T(in.get<double>());
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!in.is_string()) return detail::Fail(err, "expected a string");
        out = in.get<std::string>();
        return true;
    } else {
        if (!in.is_array()) return detail::Fail(err, "expected an array");
        out.clear();
        out.reserve(in.size());
        for (size_t i = 0; i < in.size(); ++i)
            if (!detail::InPath(err, i, FromJson(in[i], out.emplace_back(), err))) return false;
        return true;
    }
}

// Parses text and reads it into out; false with the reason in err.
template <class T>
bool FromJsonText(std::string_view text, T& out, ReadError& err) {
    auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) return detail::Fail(err, "not valid JSON");
    return FromJson(json, out, err);
}

}  // namespace game
