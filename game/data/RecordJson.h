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
// keys; a value of the wrong kind is named by its JSON path.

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

// Reads JSON into a record through its field lists and lists every value it could not take, by
// its JSON path. A value of the wrong kind or out of its type's range leaves its target with the
// fallback's value when there is a fallback (the same field of a record of defaults), else as
// constructed; everything else is read. Recursion follows the record's types, never the data.
class RecordReader {
  public:
    std::vector<ReadError> issues;

    template <class T>
    void Read(const nlohmann::json& in, T& out, const T* fallback);

  private:
    // The failing value's target takes the fallback; the issue is listed.
    template <class T>
    void Reject(T& out, const T* fallback, const char* what) {
        issues.push_back({path_, what});
        if (fallback) out = *fallback;
    }
    template <class T>
    static const char* ReadScalar(const nlohmann::json& in, T& out);
    std::string path_;
};

template <class T>
const char* RecordReader::ReadScalar(const nlohmann::json& in, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!in.is_boolean()) return "expected true or false";
        out = in.get<bool>();
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        using I = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>,
                                              std::type_identity<T>>::type;
        static_assert(sizeof(I) == 4, "records hold 32-bit integers");
        if (!in.is_number_integer()) return "expected an integer";
        if (in.is_number_unsigned() ? in.get<uint64_t>() > uint64_t(std::numeric_limits<I>::max())
                                    : (in.get<int64_t>() < std::numeric_limits<I>::min() ||
                                       in.get<int64_t>() > std::numeric_limits<I>::max()))
            return "integer out of range";
        out = T(I(in.get<int64_t>()));
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!in.is_number()) return "expected a number";
        out = T(in.get<double>());
    } else {
        static_assert(std::is_same_v<T, std::string>);
        if (!in.is_string()) return "expected a string";
        out = in.get<std::string>();
    }
    return nullptr;
}

template <class T>
void RecordReader::Read(const nlohmann::json& in, T& out, const T* fallback) {
    const size_t depth = path_.size();
    if constexpr (Record<T>) {
        if (!in.is_object()) return Reject(out, fallback, "expected an object");
        auto one = [&](const auto& field) {
            auto it = in.find(field.name);
            if (it == in.end()) return;
            path_.append("/").append(field.name);
            Read(*it, out.*(field.member), fallback ? &(fallback->*(field.member)) : nullptr);
            path_.resize(depth);
        };
        std::apply([&](const auto&... f) { (one(f), ...); }, RecordFields<T>::fields);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> ||
                         std::is_same_v<T, std::string>) {
        if (const char* what = ReadScalar(in, out)) Reject(out, fallback, what);
    } else {
        if (!in.is_array()) return Reject(out, fallback, "expected an array");
        out.clear();
        out.reserve(in.size());
        for (size_t i = 0; i < in.size(); ++i) {
            path_.append("/").append(std::to_string(i));
            Read(in[i], out.emplace_back(),
                 fallback && i < fallback->size() ? &(*fallback)[i] : nullptr);
            path_.resize(depth);
        }
    }
}

// Strict reading: false with the first value that could not be read (the target is then left
// half-read: read into a scratch value).
template <class T>
bool FromJson(const nlohmann::json& in, T& out, ReadError& err) {
    RecordReader reader;
    reader.Read(in, out, static_cast<const T*>(nullptr));
    if (reader.issues.empty()) return true;
    err = std::move(reader.issues.front());
    return false;
}

// Parses text and reads it into out; false with the reason in err.
template <class T>
bool FromJsonText(std::string_view text, T& out, ReadError& err) {
    auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) {
        err = {"", "not valid JSON"};
        return false;
    }
    return FromJson(json, out, err);
}

}  // namespace game
