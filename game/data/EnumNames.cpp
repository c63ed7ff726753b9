/*
 * Splits a comma-separated member list into names without surrounding spaces, keeping their order
 * because EnumMembers takes each position as the value.
 */
#include "game/data/EnumNames.h"

namespace game::detail {

std::vector<std::string> SplitMemberList(std::string_view list) {
    std::vector<std::string> out;
    while (!list.empty()) {
        size_t comma = list.find(',');
        std::string_view item = list.substr(0, comma);
        while (!item.empty() && item.front() == ' ')
            item.remove_prefix(1);
        while (!item.empty() && item.back() == ' ')
            item.remove_suffix(1);
        out.emplace_back(item);
        // The last name has no comma after it; npos + 1 wraps to 0, so without this break the loop
        // would never end.
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return out;
}

}  // namespace game::detail
