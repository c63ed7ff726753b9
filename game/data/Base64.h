#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace game {

// Standard Base64 (RFC 4648: "+" and "/", "=" padding, no line breaks).
std::string Base64Encode(std::string_view bytes);
// nullopt unless the text is canonical Base64: a multiple of four characters of the alphabet,
// padding only at the end.
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace game
