#include "game/dev/sdktest/SdkTestLog.h"

#include "engine/platform/Log.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
SdkTestLog* shown = nullptr;
}

void SdkTestLine(const std::string& line) {
    eng::Log::Info(line);
    if (shown) shown->Add(line);
}

void SdkTestLog::Awake() {
    shown = this;
}

void SdkTestLog::OnDestroy() {
    if (shown == this) shown = nullptr;
}

void SdkTestLog::Add(const std::string& line) {
    lines_.push_back(line);
    while (lines_.size() > kShownLines)
        lines_.pop_front();
    if (!Lines) return;
    // Newest first: when long lines wrap past the bottom, the oldest are the ones cut off.
    std::string text;
    for (auto l = lines_.rbegin(); l != lines_.rend(); ++l)
        text += (text.empty() ? "" : "\n") + *l;
    Lines->text = text;
}

}  // namespace game
