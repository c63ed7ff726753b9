#pragma once
#include <string>

namespace eng {

// The platform's share sheet: a file, a subject and a text handed to another app.
class ShareSheet {
  public:
    virtual ~ShareSheet() = default;
    // False (and logged) when the file cannot be shared.
    virtual bool Share(const std::string& file, const std::string& subject,
                       const std::string& text) = 0;
};

// The desktop has no share sheet: the file is copied to `<folder>/<its name>` and the subject and
// text are logged, so a player (or a test) finds what would have been shared.
class DesktopShareSheet : public ShareSheet {
  public:
    explicit DesktopShareSheet(std::string folder) : folder_(std::move(folder)) {}
    bool Share(const std::string& file, const std::string& subject,
               const std::string& text) override;
    const std::string& folder() const { return folder_; }

  private:
    std::string folder_;
};

}  // namespace eng
