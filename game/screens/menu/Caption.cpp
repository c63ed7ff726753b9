#include "game/screens/menu/Caption.h"

#include "engine/ui/TextTable.h"

namespace game {

std::string Words(std::string_view keyOrText) {
    return eng::TextTable::Has(keyOrText) ? eng::TextTable::Get(keyOrText) : std::string(keyOrText);
}

std::string Caption(std::string_view key, long long value, long long second) {
    const std::string format = Words(key);
    std::string out;
    out.reserve(format.size() + 8);
    for (size_t i = 0; i < format.size(); ++i) {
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
