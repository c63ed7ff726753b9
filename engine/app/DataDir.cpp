#include "engine/app/DataDir.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace eng {

namespace {
bool IsFolder(const std::string& path, bool& exists) {
    struct stat st {};
    exists = stat(path.c_str(), &st) == 0;
    return exists && S_ISDIR(st.st_mode);
}
}  // namespace

void EnsurePrivateDir(const std::string& path) {
    // Walk up to the deepest folder that exists, then make the rest downwards: a loop, since a
    // folder may be tens of thousands of levels deep.
    std::vector<std::string> missing;
    std::string at = path;
    for (;;) {
        bool exists = false;
        if (IsFolder(at, exists)) break;
        if (exists) throw std::runtime_error(at + " exists and is not a folder");
        missing.push_back(at);
        size_t slash = at.find_last_of('/');
        while (slash != std::string::npos && slash > 0 && at[slash - 1] == '/')
            --slash;
        if (slash == std::string::npos || slash == 0) break;
        at.resize(slash);
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it)
        if (mkdir(it->c_str(), 0700) != 0 && errno != EEXIST)
            throw std::runtime_error("cannot create the folder " + *it + ": " +
                                     std::strerror(errno));
}

}  // namespace eng
