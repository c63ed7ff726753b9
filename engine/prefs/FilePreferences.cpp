#include "engine/prefs/FilePreferences.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/Log.h"

namespace eng {

namespace {
namespace fs = std::filesystem;

void Warn(const std::string& message) {
    Log::Warn("prefs: " + message);
}

std::string ErrnoText() {
    return std::strerror(errno);
}

// Wall-clock local time, safe in a file name: "20261223-083000".
std::string FileStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
    return buf;
}

// `<base>.bad-<time>`, with a counter when that name is taken, so no earlier copy is replaced.
std::string AsidePath(const std::string& base) {
    std::string stem = base + ".bad-" + FileStamp();
    std::string candidate = stem;
    for (int n = 1; fs::exists(candidate); ++n)
        candidate = stem + "-" + std::to_string(n);
    return candidate;
}

bool WriteAll(int fd, const std::string& data) {
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= size_t(n);
    }
    return true;
}

bool SyncDir(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// The player's own folder: one we create is readable by the player alone.
bool EnsureDir(const std::string& dir) {
    std::error_code ec;
    if (fs::is_directory(dir, ec)) return true;
    if (fs::create_directories(dir, ec)) fs::permissions(dir, fs::perms::owner_all, ec);
    return fs::is_directory(dir, ec);
}

// A new file of mode 0600 holding `data`, synced to disk. `unique` adds a random suffix to the
// name; otherwise the name must not exist yet.
bool WriteSynced(std::string& path, const std::string& data, bool unique) {
    int fd;
    if (unique) {
        path += ".tmp.XXXXXX";
        fd = ::mkstemp(path.data());
    } else {
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    }
    if (fd < 0) return false;
    bool ok = ::fchmod(fd, 0600) == 0 && WriteAll(fd, data) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok) ::unlink(path.c_str());
    return ok;
}

// Temporary files of flushes that never reached their rename.
void RemoveStaleTemporaries(const std::string& dir) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (entry.path().filename().string().rfind("prefs.json.tmp.", 0) == 0)
            fs::remove(entry.path(), ec);
    }
}
}  // namespace

FilePreferences::FilePreferences(std::string dataDir) : dir_(std::move(dataDir)) {
    Load();
}

void FilePreferences::Load() {
    RemoveStaleTemporaries(dir_);
    std::error_code ec;
    if (!fs::exists(path(), ec)) return;  // first start
    std::ifstream in(path(), std::ios::binary);
    std::stringstream text;
    if (in) text << in.rdbuf();
    // A file we cannot open is as unreadable as one we cannot parse, and a flush would replace it.
    auto parsed = in ? nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false)
                     : nlohmann::json();
    if (parsed.is_object()) {
        values_ = std::move(parsed);
        return;
    }
    in.close();
    std::string aside = AsidePath(path());
    fs::rename(path(), aside, ec);
    if (ec)
        Warn("cannot read " + path() + " and cannot move it aside: " + ec.message());
    else
        Warn("cannot read " + path() + "; moved to " + aside + ", starting with an empty store");
}

bool FilePreferences::Flush() {
    if (!EnsureDir(dir_)) {
        Warn("cannot create the folder " + dir_);
        return false;
    }
    std::string text = values_.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    text += '\n';
    std::string tmp = path();
    if (!WriteSynced(tmp, text, /*unique=*/true)) {
        Warn("cannot write " + tmp + ": " + ErrnoText());
        return false;
    }
    if (beforeRename && !beforeRename()) return false;
    if (::rename(tmp.c_str(), path().c_str()) != 0) {
        Warn("cannot replace " + path() + ": " + ErrnoText());
        ::unlink(tmp.c_str());
        return false;
    }
    if (!SyncDir(dir_)) Warn("cannot sync the folder " + dir_ + ": " + ErrnoText());
    return true;
}

bool FilePreferences::KeepAside(const std::string& key) {
    auto it = values_.find(key);
    if (it == values_.end() || !it->is_string()) return false;
    if (key.empty() || key.find('/') != std::string::npos || key[0] == '.') return false;
    if (!EnsureDir(dir_)) {
        Warn("cannot create the folder " + dir_);
        return false;
    }
    std::string aside = AsidePath(dir_ + "/" + key);
    if (!WriteSynced(aside, it->get<std::string>(), /*unique=*/false)) {
        Warn("cannot write " + aside + ": " + ErrnoText());
        return false;
    }
    SyncDir(dir_);
    Warn("kept the unreadable \"" + key + "\" in " + aside);
    return true;
}

std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/skyshot";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/skyshot";
}

std::unique_ptr<Preferences> OpenFilePreferences(const std::string& dataDir) {
    return std::make_unique<FilePreferences>(dataDir);
}

}  // namespace eng
