#pragma once
#include <functional>
#include <string>

namespace eng {

// The whole screen as it is now, written as a PNG file.
class ScreenCapture {
  public:
    virtual ~ScreenCapture() = default;
    // False with a reason when there is nothing to capture or the file cannot be written.
    virtual bool CapturePng(const std::string& path, std::string& error) = 0;
};

// A capture made by a function (the application renders a frame and saves it).
class FunctionCapture : public ScreenCapture {
  public:
    using Fn = std::function<bool(const std::string&, std::string&)>;
    explicit FunctionCapture(Fn fn) : fn_(std::move(fn)) {}
    bool CapturePng(const std::string& path, std::string& error) override {
        if (!fn_) {
            error = "no screen to capture";
            return false;
        }
        return fn_(path, error);
    }

  private:
    Fn fn_;
};

}  // namespace eng
