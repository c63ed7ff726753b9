#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace eng {

// What a JSON text looks like before it is parsed, found in one pass with no recursion: how deep
// its brackets nest (outside strings) and, for an object, the exact text of each top-level
// member's value. A text that is not JSON still gets an answer; the parser judges it afterwards.
struct JsonShape {
    // The deepest nesting of brackets: 0 for a scalar, 1 for a flat object or array.
    int depth = 0;
    // Top-level members of an object by key, each with its value's text as written, byte for
    // byte. Keys written with escapes are left out.
    std::map<std::string, std::string> members;
};

// Scans `text`; stops counting past `maxDepth` (depth is then maxDepth + 1 and members is empty).
JsonShape ScanJson(std::string_view text, int maxDepth);

}  // namespace eng
