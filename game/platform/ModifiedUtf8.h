#pragma once
#include <string>
#include <string_view>

namespace game {

// Java's JNI speaks "modified UTF-8": NUL is the two bytes C0 80 and a character beyond the
// Basic Multilingual Plane is its UTF-16 surrogate pair, each half written as three bytes. The
// game's strings are standard UTF-8; these convert at the JNI boundary. Bytes that are not
// valid UTF-8 pass through unchanged.
std::string ToModifiedUtf8(std::string_view utf8);
std::string FromModifiedUtf8(std::string_view modified);

}  // namespace game
