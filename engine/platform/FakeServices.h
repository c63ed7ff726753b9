#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Haptics.h"
#include "engine/platform/ShareSheet.h"
#include "engine/platform/WebBrowser.h"

namespace eng {

// Fakes that record what the game asked of the device, for tests.

class RecordingBrowser : public WebBrowser {
  public:
    // The addresses accepted (the same check as the real browser), in order.
    std::vector<std::string> opened;
    bool Open(const std::string& url) override {
        if (!IsWebAddress(url)) return false;
        opened.push_back(url);
        return true;
    }
};

class RecordingShareSheet : public ShareSheet {
  public:
    struct Shared {
        std::string file, subject, text;
    };
    std::vector<Shared> shared;
    bool Share(const std::string& file, const std::string& subject,
               const std::string& text) override {
        shared.push_back({file, subject, text});
        return true;
    }
};

class RecordingHaptics : public Haptics {
  public:
    std::vector<std::string> pulses;
    void Pulse(std::string_view kind) override { pulses.emplace_back(kind); }
};

}  // namespace eng
