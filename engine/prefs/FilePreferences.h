#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/prefs/MemoryPreferences.h"

namespace eng {

// The store as the file `<data-dir>/prefs.json`. Flush replaces the file atomically (temporary
// file in the same folder, fsync, rename, fsync of the folder; mode 0600), so a crash leaves the
// old store or the new one, never half of one. A file that cannot be parsed is moved aside to
// `prefs.json.bad-<time>` and the store starts empty.
class FilePreferences : public MemoryPreferences {
  public:
    explicit FilePreferences(std::string dataDir);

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
    std::string dir_;
};

// The default data folder: $XDG_DATA_HOME/skyshot, else ~/.local/share/skyshot.
std::string DefaultDataDir();

// The application's store in that folder (created on the first flush if missing).
std::unique_ptr<Preferences> OpenFilePreferences(const std::string& dataDir);

}  // namespace eng
