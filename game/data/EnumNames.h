#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace game {

// The member list of each game enumeration, as written in its declaration.
template <class E>
struct EnumInfo;

namespace detail {
// Splits "A, B, C" once into null-terminated names (the asset loader wants const char*).
std::vector<std::string> SplitMemberList(std::string_view list);
}  // namespace detail

// Declares a game enumeration: a 32-bit signed enum class whose members take the values 0, 1, 2...
// in the order written, and records the member names for the driver, the screens and the assets.
#define SKYSHOT_ENUM(Name, ...)                                    \
    enum class Name : int32_t { __VA_ARGS__ };                     \
    template <>                                                    \
    struct EnumInfo<Name> {                                        \
        static constexpr std::string_view kName = #Name;           \
        static constexpr std::string_view kMembers = #__VA_ARGS__; \
    }

// Every member of E as (name, value), in value order.
template <class E>
std::span<const std::pair<const char*, E>> EnumMembers() {
    static const std::vector<std::string> names = detail::SplitMemberList(EnumInfo<E>::kMembers);
    static const std::vector<std::pair<const char*, E>> members = [] {
        std::vector<std::pair<const char*, E>> out;
        for (size_t i = 0; i < names.size(); ++i)
            out.emplace_back(names[i].c_str(), E(int32_t(i)));
        return out;
    }();
    return members;
}

template <class E>
int32_t EnumCount() {
    return int32_t(EnumMembers<E>().size());
}

// The member's name; a value outside the member list (a save may hold one) reads as its number.
template <class E>
std::string EnumName(E value) {
    auto members = EnumMembers<E>();
    auto i = int32_t(value);
    if (i >= 0 && i < int32_t(members.size())) return members[size_t(i)].first;
    return std::to_string(i);
}

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
    for (auto& [n, v] : EnumMembers<E>())
        if (name == n) return v;
    return std::nullopt;
}

}  // namespace game
