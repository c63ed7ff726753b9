#pragma once
#include <string>

namespace eng {

// Makes the folder and any missing parent, each new one with mode 0700 (a data folder is the
// player's own). Throws std::runtime_error saying which folder could not be made.
void EnsurePrivateDir(const std::string& path);

}  // namespace eng
