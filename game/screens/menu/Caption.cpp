/*
 * Expands a caption format in one left-to-right pass, so the digits it puts in are not scanned for
 * slots again.
 */
#include "game/screens/menu/Caption.h"

namespace game {

std::string Caption(std::string_view format, long long value, long long second) {
    std::string out;
    out.reserve(format.size() + 8);
    for (size_t i = 0; i < format.size(); ++i) {
        // An unclosed "{0" at the end, or a group such as "{2}", is no slot and is copied as it
        // stands.
        const bool slot = format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}' &&
                          (format[i + 1] == '0' || format[i + 1] == '1');
        if (!slot) {
            out += format[i];
            continue;
        }
        out += std::to_string(format[i + 1] == '0' ? value : second);
        i += 2;
    }
    return out;
}

}  // namespace game
