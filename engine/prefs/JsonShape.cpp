/*
 * Walks a JSON text once, byte by byte, tracking bracket depth and whether it is inside a string,
 * and cuts out the raw text of top-level members. The state moves from key to colon to value to
 * comma or closing brace; brackets further in change only the depth. Nothing is validated, so
 * malformed text still yields a result.
 */
#include "engine/prefs/JsonShape.h"

namespace eng {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Trims JSON whitespace from both ends.
std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && IsSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

}  // namespace

JsonShape ScanJson(std::string_view text, int maxDepth) {
    JsonShape shape;
    int depth = 0;
    bool inString = false, escaped = false;
    // Members of the top-level object: the key being read and where its value starts.
    size_t keyStart = 0, valueStart = std::string_view::npos;
    std::string key;
    bool keyUsable = false;
    // Ends the open member just before `end`; a repeated key keeps its last value. In
    // {"a":[1,2],"b":3} the comma inside the array is at depth 2 and closes nothing, so a gets
    // [1,2] and b gets 3.
    auto closeMember = [&](size_t end) {
        if (valueStart != std::string_view::npos && keyUsable)
            shape.members[key] = std::string(Trimmed(text.substr(valueStart, end - valueStart)));
        valueStart = std::string_view::npos;
        keyUsable = false;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"') {
                inString = false;
                // While a value is open, a string at this depth is that value, not a key.
                if (depth == 1 && valueStart == std::string_view::npos) {
                    std::string_view raw = text.substr(keyStart, i - keyStart);
                    // Escapes are not decoded here, so raw bytes equal the key only when there is
                    // no backslash.
                    keyUsable = raw.find('\\') == std::string_view::npos;
                    key = std::string(raw);
                }
            }
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                if (depth == 1 && valueStart == std::string_view::npos) keyStart = i + 1;
                break;
            case '{':
            case '[':
                if (++depth > shape.depth) shape.depth = depth;
                if (shape.depth > maxDepth) {
                    shape.members.clear();
                    return shape;
                }
                break;
            case '}':
            case ']':
                // Runs before the depth drops, since the last member has no comma to end it.
                if (depth == 1 && c == '}') closeMember(i);
                if (depth > 0) --depth;
                break;
            case ':':
                if (depth == 1 && valueStart == std::string_view::npos) valueStart = i + 1;
                break;
            case ',':
                if (depth == 1) closeMember(i);
                break;
        }
    }
    std::string_view whole = Trimmed(text);
    if (whole.empty() || whole.front() != '{') shape.members.clear();
    return shape;
}

}  // namespace eng
