#pragma once
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "game/screens/menu/UiBase.h"

namespace eng {
class Canvas;
class Image;
class Text;
class Transform;
}  // namespace eng

namespace game {

class ListSpine;
class UiButton;
class UiSpinReward;

// The lucky spin: a three-reel slot machine with a free spin and a video spin a day. The reels
// start 0.75 s apart, race and stop left to right, all on the same symbol, whose prize the prize
// screen then shows and credits.
class UiSpine : public UiBase {
  public:
    eng::Ref<game::UiSpinReward> UiSpinReward;
    eng::Ref<eng::Image> ImageMask;
    eng::Ref<eng::Transform> MainBackground;
    eng::Ref<UiButton> ButtonFreeSpine;
    eng::Ref<UiButton> ButtonAdsSpine;
    std::vector<eng::Ref<ListSpine>> listSpines;
    bool StartSpine = false;
    bool Spinning = false;
    int COuntSetUpSpine = 0;
    int IntItem = 0;
    int COuntStartSpine = 0;
    bool NewSpine = false;
    eng::Ref<eng::Image> ImageSpineFree, ImageSpineAds;
    std::string SpineFreeOn, SpineFreeOff, SpineAdsOn, SpineAdsOff;
    eng::Ref<eng::Image> LightEffect;
    eng::Ref<eng::Canvas> UiMask;
    eng::Ref<eng::Text> TextTimeCountDown;
    // Layout data: the availability line's shadow and the text keys of its two lines.
    eng::Ref<eng::Text> TextTimeCountDownShadow;
    std::string TextComeBack, TextAvailable;

  private:
    bool FreeSpine = false;
    bool AdsSpine = false;

  public:
    void Awake() override;
    void Onshow() override;
    void Close() override;
    void EventButtonSpine();
    void EventButtonAdsSpine();
    void EventNewSpine();
    void EventSpine();
    void OnPolling();
    void Onstart();

    // Quitting while the reels turn pays the symbol drawn so far: the spin is already used up.
    void OnApplicationQuit() override;
    // The paying reel has come to rest: the prize screen takes over.
    void ReelStopped(int symbol);
    // A winning symbol, each of the seven equally likely.
    static int DrawItem();

  private:
    void SetUpSpine();
    void EventStartSpine();
    void SetLine(const std::string& text);
    void SetPicture(eng::Image* image, const std::string& sprite);
    int PrizeOf(int symbol) const;
    bool setup_ = false;
};

}  // namespace game
