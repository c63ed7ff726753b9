#pragma once
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "game/data/Enums.h"
#include "game/screens/menu/UiBase.h"

namespace eng {
class RectTransform;
}

namespace game {

class ButtonItem;
class UiButton;

// After each endless-mode boss: three different power-ups of the nine kinds, one to take; a
// rewarded video buys a new draw. Shown by its canvas alone, off the screen stack; the shot
// timer waits while it is up.
class UiEnless : public UiBase {
  public:
    eng::Ref<UiButton> ButtonRefesh;
    std::vector<eng::Ref<ButtonItem>> ListbuttonItems;
    eng::Ref<eng::RectTransform> RecButtonItem1, RecButtonItem2, RecButtonItem3;
    std::string SpriteAddBullet, SpriteDoubleBullet, SpriteShortGun, SpriteMachineGun,
        SpriteAddDamage, SpriteAddCoin, SpriteProtect, SpriteAddSpine, SpriteGunSpeed;
    IteamEndlessType ItemType1{}, ItemType2{}, ItemType3{};
    std::vector<int> randomItem;
    bool Setup = false;
    // The offers' titles and descriptions, by kind (the layout's data).
    std::vector<std::string> Titles, Descriptions;

    void Awake() override;
    // The run's reset: down at once, nothing pending.
    void OnPooling();
    void Onshow() override;
    void RandomItem();
    void AnimationItem();
    void EventButtonIteam(IteamEndlessType type);
    void Close() override;

    // The title, description and sprite of a kind.
    std::string TitleOf(IteamEndlessType type) const;
    std::string DescriptionOf(IteamEndlessType type) const;
    const std::string& SpriteOf(IteamEndlessType type) const;

  private:
    // A new draw for a watched video, from either ad route; only while the picker is up.
    void NewDraw();
    void ApplyEffect(IteamEndlessType type);
    bool closing_ = false;
};

}  // namespace game
