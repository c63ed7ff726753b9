#include "engine/app/DataDir.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace eng {

void EnsurePrivateDir(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) == 0) {
        if (!S_ISDIR(st.st_mode)) throw std::runtime_error(path + " exists and is not a folder");
        return;
    }
    size_t slash = path.find_last_of('/');
    if (slash != std::string::npos && slash > 0) EnsurePrivateDir(path.substr(0, slash));
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        throw std::runtime_error("cannot create the folder " + path + ": " + std::strerror(errno));
}

}  // namespace eng
