/*
 * Shares a file on the desktop by copying it into a folder and logging the rest; a later share of
 * the same name replaces the earlier copy.
 */
#include "engine/platform/ShareSheet.h"

#include <filesystem>
#include <system_error>

#include "engine/platform/Log.h"

namespace eng {

bool DesktopShareSheet::Share(const std::string& file, const std::string& subject,
                              const std::string& text) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path source(file);
    if (!fs::is_regular_file(source, ec)) {
        Log::Warn("share sheet: no file to share at " + file);
        return false;
    }
    fs::path target = fs::path(folder_) / source.filename();
    fs::create_directories(folder_, ec);
    // A file already in the folder is not copied onto itself. When the copy does run it resets ec,
    // so an earlier failure to make the folder shows up as a failed copy.
    if (!fs::equivalent(source, target, ec))
        fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        Log::Warn("share sheet: cannot copy " + file + " to " + target.string() + ": " +
                  ec.message());
        return false;
    }
    Log::Info("share sheet: file " + target.string() + ", subject \"" + subject + "\", text \"" +
              text + "\"");
    return true;
}

}  // namespace eng
