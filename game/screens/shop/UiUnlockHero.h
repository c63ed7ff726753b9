#pragma once
#include <string>

#include "engine/object/Ref.h"
#include "game/data/Enums.h"
#include "game/screens/menu/UiBase.h"

namespace eng {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace eng

namespace game {

class UiButton;

// The banner that follows a hero bought with diamonds.
class UiUnlockSucsses : public UiBase {
  public:
    eng::Ref<eng::Image> ImageMask;
    eng::Ref<eng::RectTransform> MainBackground;
    eng::Ref<eng::Text> TextTitle, TextTitleShaodow, TextDes, TextDesShadow;
    eng::Ref<eng::Image> LightEffect;
    std::string TitleText, DesText;  // layout data

    void OnStart();
    void Onshow() override;
    void Close() override;

  private:
    bool setup_ = false;
};

// A hero offered for diamonds. Nothing earns diamonds, so nothing in the game opens it; it is
// kept whole for the day something does.
class UiUnlockHero : public UiBase {
  public:
    eng::Ref<game::UiUnlockSucsses> UiUnlockSucsses;
    PlayerStatus Status{};
    eng::Ref<eng::Image> ImageMask;
    eng::Ref<eng::RectTransform> MainBackground;
    eng::Ref<eng::Text> TextName, TextHp, TextStatus, TextNameHero, TextNameHeroShadow;
    eng::Ref<eng::Transform> Imagehero, ImageHeroShadow;
    eng::Ref<UiButton> ButtonUnlock;
    eng::Ref<eng::Image> ImageButtonUnlock;
    eng::Ref<eng::Text> TextButtonUnlock, TextButtonUnlockShadow, TextDiamond, TextDiamondShadow;
    eng::Ref<eng::GameObject> DiamondObject;
    std::string ButtonOn, ButtonOff;
    int DiamondUnlock = 0;
    int Index = 0;
    std::string Name;
    std::string HeroImage;  // the hero's picture template
    int HP = 0;
    game::PlayerType PlayerType{};
    // Layout data: the status and button words, as text-table keys.
    std::string TextUnlocked, TextLock, TextUnlockButton;

    void OnStart(const std::string& name, int hp, PlayerStatus status, const std::string& heroImage,
                 int diamondUnlock, int index, game::PlayerType type);
    void Onshow() override;
    void Close() override;
    void EventButtonUnlock();
    void reload();

  private:
    bool setup_ = false;
    eng::Ref<eng::GameObject> hero_, heroShadow_;
};

}  // namespace game
