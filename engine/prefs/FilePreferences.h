#pragma once
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/prefs/MemoryPreferences.h"

namespace eng {

// A store file that exists but cannot be read, or a data folder another copy of the game holds:
// the game must stop rather than start over on an empty store and replace the player's file.
class StoreUnavailable : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The store as the file `<data-dir>/prefs.json`, compact JSON. Flush replaces the file atomically
// (temporary file in the same folder, fsync, rename, fsync of the folder; mode 0600), so a crash
// leaves the old store or the new one, never half of one. Content that cannot be a store (not a
// JSON object, larger than kMaxFileBytes, nested deeper than kMaxDepth) is moved aside to
// `prefs.json.bad-<time>` and the store starts empty. The data folder is locked (an advisory
// lock) while the store exists, so two copies of the game never write the same store.
class FilePreferences : public MemoryPreferences {
  public:
    // No real store comes near these: the progress record is a few kilobytes and nests five deep.
    static constexpr size_t kMaxFileBytes = size_t(4) << 20;
    static constexpr int kMaxDepth = 32;

    // Throws StoreUnavailable when prefs.json exists but cannot be read (after a few tries for a
    // passing fault such as running out of file handles) or another process holds the folder.
    explicit FilePreferences(std::string dataDir);
    ~FilePreferences() override;
    FilePreferences(const FilePreferences&) = delete;
    FilePreferences& operator=(const FilePreferences&) = delete;

    bool Flush() override;
    // Writes `<data-dir>/<key>.bad-<time>` (mode 0600, synced).
    bool KeepAside(const std::string& key) override;

    const std::string& dataDir() const { return dir_; }
    std::string path() const { return dir_ + "/prefs.json"; }

    // Test seam: runs once the temporary file is written and synced; returning false stops the
    // flush there, as a crash before the rename would (the temporary file is left behind).
    std::function<bool()> beforeRename;

  private:
    void Load();
    void MoveAside(const std::string& why);
    // Takes the folder's lock (once); false with the reason when another process holds it.
    bool Lock(std::string& why);
    std::string dir_;
    int lockFd_ = -1;
    // Top-level values that are not strings, as the file wrote them, for KeepAside.
    std::map<std::string, std::pair<nlohmann::json, std::string>> raw_;
};

// The default data folder: $XDG_DATA_HOME/skyshot, else ~/.local/share/skyshot.
std::string DefaultDataDir();

// The application's store in that folder (created on the first flush if missing).
std::unique_ptr<Preferences> OpenFilePreferences(const std::string& dataDir);

}  // namespace eng
