/*
 * Keeps a key-value store as one JSON object in a file, held in memory between Load and Flush. The
 * constructor locks the folder if it exists and then loads; otherwise the first Flush creates and
 * locks it. Flush writes a complete temporary file and renames it over the old one, so a stop
 * midway leaves the previous file. A file that cannot be read ends in StoreUnavailable, while one
 * with unusable content is moved aside and the store starts empty. lockFd_ holds the lock until
 * the object is destroyed.
 */
#include "engine/prefs/FilePreferences.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/platform/Log.h"
#include "engine/prefs/JsonShape.h"

namespace eng {

namespace {
namespace fs = std::filesystem;

void Warn(const std::string& message) {
    Log::Warn("prefs: " + message);
}

// Call it straight after the failing call, before another one can change errno.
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
    // write may take only part of the data, so the loop goes on from where it stopped; an
    // interrupting signal is no failure.
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= size_t(n);
    }
    return true;
}

// Syncs the folder entry itself: fsync on a file does not make its new name or a rename durable.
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
    // create_directories answers true only when it made something, so the mode of an existing
    // folder is left alone.
    if (fs::create_directories(dir, ec)) fs::permissions(dir, fs::perms::owner_all, ec);
    return fs::is_directory(dir, ec);
}

// A new file of mode 0600 holding `data`, synced to disk. `unique` adds a random suffix to the
// name; otherwise the name must not exist yet.
bool WriteSynced(std::string& path, const std::string& data, bool unique) {
    int fd;
    if (unique) {
        path += ".tmp.XXXXXX";
        // mkstemp fills in the X's in path itself, and as path is a reference the caller learns
        // the real name.
        fd = ::mkstemp(path.data());
    } else {
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    }
    if (fd < 0) return false;
    bool ok = ::fchmod(fd, 0600) == 0 && WriteAll(fd, data) && ::fsync(fd) == 0;
    // close comes first in the expression so that it runs even after a failure; its own error
    // counts too.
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

// Faults that go away by themselves: out of file handles or memory, a signal.
bool Passing(int error) {
    return error == EMFILE || error == ENFILE || error == EAGAIN || error == EINTR ||
           error == ENOMEM || error == EBUSY;
}

constexpr int kReadTries = 5;

[[noreturn]] void Unavailable(const std::string& path, const std::string& why) {
    throw StoreUnavailable("cannot read the saved progress " + path + " (" + why +
                           "); it is kept as it is. Make it readable and start again.");
}

enum class ReadResult { Missing, Read, TooLarge };

// Reads the whole file unless it is larger than `cap`; a file that exists but cannot be read
// throws, after a few tries when the fault may pass.
ReadResult ReadCapped(const std::string& path, size_t cap, std::string& text) {
    for (int attempt = 1;; ++attempt) {
        auto retry = [&](int error) {
            // Waits 20, 40, 60 and 80 ms after the first four passing faults; the fifth throws,
            // and a lasting fault throws at once.
            if (!Passing(error) || attempt >= kReadTries) Unavailable(path, std::strerror(error));
            ::usleep(useconds_t(20'000 * attempt));
        };
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            // Only a file that is not there counts as a first start; another failure must not look
            // like an empty store, which a later Flush would save over the file.
            if (errno == ENOENT || errno == ENOTDIR) return ReadResult::Missing;
            retry(errno);
            continue;
        }
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            Unavailable(path, "not a regular file");
        }
        if (size_t(st.st_size) > cap) {
            ::close(fd);
            return ReadResult::TooLarge;
        }
        text.clear();
        text.reserve(size_t(st.st_size));
        int error = 0;
        char chunk[1 << 16];
        // Reading on past the size stat gave catches a file that grew meanwhile.
        while (text.size() <= cap) {
            ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) error = errno;
            if (n <= 0) break;
            text.append(chunk, size_t(n));
        }
        ::close(fd);
        if (error) {
            retry(error);
            continue;
        }
        // The loop can end above cap, at most one chunk over, which is how a file that grew is
        // noticed.
        return text.size() > cap ? ReadResult::TooLarge : ReadResult::Read;
    }
}

// The copies of `<dir>/<key>.bad-*` already kept: a copy identical to one of them is not made.
bool AlreadyKept(const std::string& dir, const std::string& key, const std::string& text) {
    std::error_code ec;
    const std::string prefix = key + ".bad-";
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (entry.path().filename().string().rfind(prefix, 0) != 0) continue;
        if (!entry.is_regular_file(ec) || entry.file_size(ec) != text.size()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string kept((std::istreambuf_iterator<char>(in)), {});
        if (kept == text) return true;
    }
    return false;
}
}  // namespace

FilePreferences::FilePreferences(std::string dataDir) : dir_(std::move(dataDir)) {
    std::error_code ec;
    // A missing folder cannot be locked yet and has nothing to load; Flush locks it after creating
    // it.
    if (std::string why; fs::is_directory(dir_, ec) && !Lock(why)) throw StoreUnavailable(why);
    Load();
}

FilePreferences::~FilePreferences() {
    if (lockFd_ >= 0) ::close(lockFd_);  // closing the folder releases its lock
}

bool FilePreferences::Lock(std::string& why) {
    if (lockFd_ >= 0) return true;
    int fd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        why = "cannot open the folder " + dir_ + ": " + ErrnoText();
        return false;
    }
    // LOCK_NB answers at once instead of waiting for the other copy to end. The lock belongs to
    // this open descriptor, so lockFd_ must stay open.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        bool busy = errno == EWOULDBLOCK;
        why = busy ? "the data folder " + dir_ +
                         " is in use by another running copy of the game; close it first"
                   : "cannot lock the folder " + dir_ + ": " + ErrnoText();
        ::close(fd);
        return false;
    }
    lockFd_ = fd;
    return true;
}

void FilePreferences::Load() {
    // With the lock held, a temporary found here cannot belong to another copy's running flush.
    RemoveStaleTemporaries(dir_);
    std::string text;
    switch (ReadCapped(path(), kMaxFileBytes, text)) {
        case ReadResult::Missing:
            return;  // first start
        case ReadResult::TooLarge:
            return MoveAside("it is larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB");
        case ReadResult::Read:
            break;
    }
    // The parser and the writer recurse into nested values: measure the nesting first.
    JsonShape shape = ScanJson(text, kMaxDepth);
    if (shape.depth > kMaxDepth)
        return MoveAside("it nests deeper than " + std::to_string(kMaxDepth) + " levels");
    auto parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) return MoveAside("it is not valid JSON");
    if (!parsed.is_object()) return MoveAside("it is not a JSON object");
    values_ = std::move(parsed);
    for (auto& [key, raw] : shape.members) {
        auto it = values_.find(key);
        // For a value that is not a string, both the parsed value and its text are kept, so
        // KeepAside can write that text and tell whether the value has changed since.
        if (it != values_.end() && !it->is_string()) raw_[key] = {*it, std::move(raw)};
    }
}

void FilePreferences::MoveAside(const std::string& why) {
    std::error_code ec;
    std::string aside = AsidePath(path());
    // If the rename fails the store must not start empty, as the next Flush would replace the
    // file.
    fs::rename(path(), aside, ec);
    if (ec)
        throw StoreUnavailable("cannot use " + path() + " (" + why +
                               ") and cannot move it aside: " + ec.message());
    Warn("cannot use " + path() + " (" + why + "); moved to " + aside +
         ", starting with an empty store");
}

bool FilePreferences::Flush() {
    auto fail = [this](const std::string& why) {
        Warn("not saved: " + why);
        return FlushEnded(why);
    };
    if (!EnsureDir(dir_)) return fail("cannot create the folder " + dir_ + ": " + ErrnoText());
    if (std::string why; !Lock(why)) return fail(why);
    // The replace handler turns invalid UTF-8 into U+FFFD; the default would throw and nothing
    // would be saved.
    std::string text = values_.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::string tmp = path();
    if (!WriteSynced(tmp, text, /*unique=*/true))
        return fail("cannot write " + tmp + ": " + ErrnoText());
    // Stopping here leaves the temporary on disk and the old file untouched; the next Load removes
    // the temporary.
    if (beforeRename && !beforeRename()) return fail("stopped before the rename");
    if (::rename(tmp.c_str(), path().c_str()) != 0) {
        std::string why = "cannot replace " + path() + ": " + ErrnoText();
        ::unlink(tmp.c_str());
        return fail(why);
    }
    // The new file is already in place, so this is only a warning.
    if (!SyncDir(dir_)) Warn("cannot sync the folder " + dir_ + ": " + ErrnoText());
    return FlushEnded("");
}

bool FilePreferences::KeepAside(const std::string& key) {
    auto it = values_.find(key);
    if (it == values_.end()) return false;
    // The key becomes part of a file name in dir_, so a slash or a leading dot is refused.
    if (key.empty() || key.find('/') != std::string::npos || key[0] == '.') return false;
    std::string text;
    if (it->is_string()) {
        text = it->get<std::string>();
    } else {
        auto raw = raw_.find(key);
        // The loaded text is used only while the value still equals the loaded one; after a change
        // the current value is dumped.
        text = raw != raw_.end() && raw->second.first == *it ? raw->second.second : it->dump();
    }
    if (!EnsureDir(dir_)) {
        Warn("cannot create the folder " + dir_);
        return false;
    }
    // An identical copy already there counts as success, so repeated calls do not pile up files.
    if (AlreadyKept(dir_, key, text)) return true;
    std::string aside = AsidePath(dir_ + "/" + key);
    if (!WriteSynced(aside, text, /*unique=*/false)) {
        Warn("cannot write " + aside + ": " + ErrnoText());
        return false;
    }
    SyncDir(dir_);
    Warn("kept the unreadable \"" + key + "\" in " + aside);
    return true;
}

// An empty variable counts as unset. Without either one the path is relative to the current
// folder.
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
