#include "game/screens/menu/Caption.h"

namespace game {

std::string Caption(std::string_view format, long long value) {
    constexpr std::string_view kSlot = "{0}";
    const std::string number = std::to_string(value);
    std::string out;
    out.reserve(format.size() + number.size());
    size_t from = 0;
    for (size_t at; (at = format.find(kSlot, from)) != std::string_view::npos;
         from = at + kSlot.size())
        out.append(format.substr(from, at - from)).append(number);
    out.append(format.substr(from));
    return out;
}

}  // namespace game
