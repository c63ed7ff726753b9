#pragma once
#include <cstdio>
#include <string>

namespace eng {

// Prints one message to standard error, prefixed with [warn].
inline void AudioWarn(const std::string& message) {
    std::fprintf(stderr, "[warn] %s\n", message.c_str());
}

}  // namespace eng
