#pragma once
#include <string>
#include <string_view>

namespace game {

// Preferences keys and collision tags shared across the game.
class Constants {
  public:
    static constexpr std::string_view DataPlayer = "DataPlayer";
    static constexpr std::string_view DataDefault = "DataDefault";
    static constexpr std::string_view Tag_Ground = "Ground";
    static constexpr std::string_view Tag_Player = "Player";
    static constexpr std::string_view Tag_Enemy = "Enemy";
    static constexpr std::string_view Tag_Enemy_Head = "EnemyHead";
    static constexpr std::string_view Tag_Wall = "Wall";
    static constexpr std::string_view Tag_BulletPlus = "BulletPlus";
    static constexpr std::string_view Tag_Gun = "Gun";
    static constexpr std::string_view TimeQuit = "TimeQuit";
    static constexpr std::string_view ResetDailyMission = "ResetDailyMission";
    static constexpr std::string_view TimeGift1 = "Gift1";
    static constexpr std::string_view TimeGift2 = "Gift2";
    static constexpr std::string_view TimeGift3 = "Gift3";
    static constexpr std::string_view TimeGift4 = "Gift4";
    static constexpr int LevelsPerChapter = 16;

    // The store page of the game (shared with the end screen's share text, opened by the rate
    // buttons). A setting: $SKYSHOT_STORE_URL, else the published address.
    static std::string UrlAndroidStore();
};

}  // namespace game
