#pragma once
#include <functional>
#include <string>

#include "game/platform/HapticKind.h"

namespace game {

// The game-facing ad and haptics facade. A plain object made on first use.
class MineSDKManager {
  public:
    static MineSDKManager& Instance();

    void Shock(HapticKind kind);
    void ShowReward(std::function<void()> action);
    void ShowInters();
    void ShowBanner(const std::string& id);
    void HidenBanner();
    void ShowBigNative();
    void ShowHiddenVideo(std::function<void()> action);
    void ShowSplash();
};

}  // namespace game
