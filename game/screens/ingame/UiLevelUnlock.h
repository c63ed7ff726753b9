#pragma once
#include <string>

#include "engine/object/Ref.h"
#include "game/data/Enums.h"
#include "game/screens/menu/UiBase.h"

namespace eng {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace eng

namespace game {

class UiButton;
struct GunDataDefault;
struct PlayerDataDefault;

// After a won level: the gun (else the costume) that the next level makes available, with its
// stats and one unlock button paid by coins, a rewarded video or nothing. Skipped when nothing
// of the next level is still locked. Shown by its canvas alone, off the screen stack.
class UiLevelUnlock : public UiBase {
  public:
    eng::Ref<UiButton> ButonClose, ButtonUnlock;
    eng::Ref<eng::Image> ImageButtonUnlock;
    std::string ButtonOn, ButtonOff;
    eng::Ref<eng::Image> ImageIteamUnlock;
    eng::Ref<eng::Transform> LightEffect;
    eng::Ref<eng::GameObject> CoinUnlock, AdsUnlock, LevelUnlock;
    eng::Ref<eng::Text> TextCoinUnlock, TextCoinUnlockShadow;
    eng::Ref<eng::GameObject> UnlockSucsset;
    eng::Ref<eng::GameObject> GunInfo;
    eng::Ref<eng::Text> TextNameGun, TextDamge, TextBullet;
    eng::Ref<eng::GameObject> SkinInfo;
    eng::Ref<eng::Text> TextNamSkin, TextHp;
    eng::Ref<eng::Text> Des;

    GunType GunUnlock{};
    game::PlayerType PlayerType{};
    game::UnlockType UnlockType{};
    bool UnlockGun = false;
    bool CanUnlockIteam = false;
    bool CanUnlock = false;
    int Coin = 0;
    // The lines for a gun and for a costume (the layout's data).
    std::string desgun, desSkin;
    bool setup = false;
    // The labels before the stats (the layout's data).
    std::string LabelName, LabelDamage, LabelBullet, LabelHp, UnitHp;
    // Where the costume's picture is drawn: the parts of the costume's look, as interface images.
    eng::Ref<eng::Transform> SkinPicture;

    void Awake() override;
    // The run's reset: down at once, nothing pending.
    void OnPooling();
    void Onshow() override;
    void GetData();
    void CheckUnlock(int price);
    void EventUnlock();
    void EventAdsUnlock();
    void Close() override;

  private:
    void ShowGun(const GunDataDefault& row);
    void ShowCostume(const PlayerDataDefault& row);
    // The costume's look ("Player/<sprite name>") drawn as interface images under SkinPicture.
    void DrawCostume(const std::string& look);
    // The record's tutorial ends with the first victory, whichever way the victory leaves.
    static void CompleteTutorial();
    // A video result is taken only while the offer is up, still locked and not closing.
    bool TakesResult() const;
    bool closing_ = false;
    bool granted_ = false;
};

}  // namespace game
