#include "engine/app/DataDir.h"

#include <sys/stat.h>

#include <cerrno>
#include <climits>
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
    if (path.size() >= PATH_MAX)
        throw std::runtime_error("the folder path is longer than the system allows (" +
                                 std::to_string(path.size()) +
                                 " characters): " + path.substr(0, 80) + "...");
    // Walk up to the deepest folder that exists, then make the rest downwards: a loop, since a
    // folder may be tens of thousands of levels deep. Only the prefix lengths are kept.
    std::vector<size_t> missing;
    for (size_t end = path.size(); end > 0;) {
        std::string at = path.substr(0, end);
        bool exists = false;
        if (IsFolder(at, exists)) break;
        if (exists) throw std::runtime_error(at + " exists and is not a folder");
        missing.push_back(end);
        end = path.find_last_of('/', end - 1);
        while (end != std::string::npos && end > 0 && path[end - 1] == '/')
            --end;
        if (end == std::string::npos) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        std::string at = path.substr(0, *it);
        if (mkdir(at.c_str(), 0700) != 0 && errno != EEXIST)
            throw std::runtime_error("cannot create the folder " + at + ": " +
                                     std::strerror(errno));
    }
}

}  // namespace eng
