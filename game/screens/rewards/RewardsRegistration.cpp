// The daily screens in the component registry, with the fields their layouts
// (assets/templates/Ui/DailyReward.json, PackDaily.json, Spine.json, Mission.json) set.
#include "engine/assets/FieldBinding.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/Register.h"
#include "game/screens/ScreenKit.h"
#include "game/screens/menu/UiButton.h"
#include "game/screens/rewards/ListSpine.h"
#include "game/screens/rewards/MissionProcess.h"
#include "game/screens/rewards/UIDailyReward.h"
#include "game/screens/rewards/UiMission.h"
#include "game/screens/rewards/UiPackDaily.h"
#include "game/screens/rewards/UiSpinReward.h"
#include "game/screens/rewards/UiSpine.h"

namespace game {

namespace {

// ListReward, ImageDaily and ListTextReward are indexed by day, so their layout entries must stand
// in day order: entry 0 is day 1, entry 6 is day 7. Index, Daily and TotalReward are left out
// because LoadData works them out from the player data.
void RegisterDailyReward() {
    using D = UIDailyReward;
    // The string is the name the layout uses, the member pointer the place its value goes. The
    // compiler checks the pointer but not the string, so a renamed member is caught while a
    // mistyped string is not.
    RegisterScreen<D>("UIDailyReward")
        .Field("ImageMask", &D::ImageMask)
        .Field("MainBackground", &D::MainBackground)
        .Field("ButtonReward", &D::ButtonReward)
        .Field("TextButtonReward", &D::TextButtonReward)
        .Field("NormalDayOn", &D::NormalDayOn)
        .Field("NormalDayOff", &D::NormalDayOff)
        .Field("Day7On", &D::Day7On)
        .Field("Day7Off", &D::Day7Off)
        .Field("UiMask", &D::UiMask)
        .Field("ListReward", &D::ListReward)
        .Field("ImageDaily", &D::ImageDaily)
        .Field("day1", &D::day1)
        .Field("day2", &D::day2)
        .Field("day3", &D::day3)
        .Field("day4", &D::day4)
        .Field("day5", &D::day5)
        .Field("day6", &D::day6)
        .Field("day7", &D::day7)
        .Field("TextButtonRewardShadow", &D::TextButtonRewardShadow)
        .Field("TextCollect", &D::TextCollect)
        .Field("TextClose", &D::TextClose)
        .Field("ListTextReward", &D::ListTextReward);
}

// Three packs share the same five parts: button, ads icon, tick icon, image and rect. ButtonCloses
// and ColorButtonDisable stand outside that pattern. The packs match the three pack flags that
// ResetDaily clears.
void RegisterPackDaily() {
    using P = UiPackDaily;
    // The spelling is uneven, as in "IconTickCOin", or "imageButtonCoin" next to
    // "ImageButtonSpine"; tidying a string here without the layout would break the match between
    // the two.
    RegisterScreen<P>("UiPackDaily")
        .Field("ButtonCoin", &P::ButtonCoin)
        .Field("ButtonSpine", &P::ButtonSpine)
        .Field("ButtonX2Coin", &P::ButtonX2Coin)
        .Field("ButtonCloses", &P::ButtonCloses)
        .Field("IconAdsCoin", &P::IconAdsCoin)
        .Field("IconAdsSpine", &P::IconAdsSpine)
        .Field("IconAdsX2Coin", &P::IconAdsX2Coin)
        .Field("IconTickCOin", &P::IconTickCOin)
        .Field("IconTickSpine", &P::IconTickSpine)
        .Field("IconTickX2Coin", &P::IconTickX2Coin)
        .Field("imageButtonCoin", &P::imageButtonCoin)
        .Field("ImageButtonSpine", &P::ImageButtonSpine)
        .Field("ImageButtonX2Coin", &P::ImageButtonX2Coin)
        .Field("ColorButtonDisable", &P::ColorButtonDisable)
        .Field("RecButtonCoin", &P::RecButtonCoin)
        .Field("RecButtonSpine", &P::RecButtonSpine)
        .Field("RecButtonX2Coin", &P::RecButtonX2Coin);
}

// Registers the slot machine, its reels and the reward screen together. UiSpine has a field for
// UiSpinReward and UiSpinReward one for UiSpine, so the layouts have to link them in both
// directions.
void RegisterSpin() {
    using S = UiSpine;
    RegisterScreen<S>("UiSpine")
        .Field("UiSpinReward", &S::UiSpinReward)
        .Field("ImageMask", &S::ImageMask)
        .Field("MainBackground", &S::MainBackground)
        .Field("ButtonFreeSpine", &S::ButtonFreeSpine)
        .Field("ButtonAdsSpine", &S::ButtonAdsSpine)
        .Field("listSpines", &S::listSpines)
        .Field("ImageSpineFree", &S::ImageSpineFree)
        .Field("ImageSpineAds", &S::ImageSpineAds)
        .Field("SpineFreeOn", &S::SpineFreeOn)
        .Field("SpineFreeOff", &S::SpineFreeOff)
        .Field("SpineAdsOn", &S::SpineAdsOn)
        .Field("SpineAdsOff", &S::SpineAdsOff)
        .Field("LightEffect", &S::LightEffect)
        .Field("UiMask", &S::UiMask)
        .Field("TextTimeCountDown", &S::TextTimeCountDown)
        .Field("TextTimeCountDownShadow", &S::TextTimeCountDownShadow)
        .Field("TextComeBack", &S::TextComeBack)
        .Field("TextAvailable", &S::TextAvailable);
    using L = ListSpine;
    // Counters such as CountLoop are left out, being run state that OnPolling resets.
    // ListTimeSpine is read by round, entry 0 for the first, and entries after the tenth are not
    // used. Stt 3 marks the reel that reports the stop to the machine.
    eng::RegisterComponent<L>("ListSpine")
        .Field("PosBegin", &L::PosBegin)
        .Field("PosEnd", &L::PosEnd)
        .Field("PosStatic", &L::PosStatic)
        .Field("ListItem", &L::ListItem)
        .Field("Stt", &L::Stt)
        .Field("ListTimeSpine", &L::ListTimeSpine);
    using R = UiSpinReward;
    RegisterScreen<R>("UiSpinReward")
        .Field("ImageMask", &R::ImageMask)
        .Field("ButtonReward", &R::ButtonReward)
        .Field("ButtonX2Reward", &R::ButtonX2Reward)
        .Field("ButtonRewardAds", &R::ButtonRewardAds)
        .Field("TextCoinReward", &R::TextCoinReward)
        .Field("TextButtonReward", &R::TextButtonReward)
        .Field("LightEffect", &R::LightEffect)
        .Field("Coin1", &R::Coin1)
        .Field("Coin2", &R::Coin2)
        .Field("Coin3", &R::Coin3)
        .Field("Coin4", &R::Coin4)
        .Field("Coin5", &R::Coin5)
        .Field("Coin6", &R::Coin6)
        .Field("Coin7", &R::Coin7)
        .Field("ImageCOinIcon", &R::ImageCOinIcon)
        .Field("TextCoinRewardShadow", &R::TextCoinRewardShadow)
        .Field("UiSpine", &R::UiSpine);
}

// Index ties a row to its mission: rows with 0 and 1 show the first and second mission of the
// record. TotalComplete, TotalCoinReward and CanGetReward are left out since OnStart sets them.
void RegisterMission() {
    using M = MissionProcess;
    eng::RegisterComponent<M>("MissionProcess")
        .Field("TextTitle", &M::TextTitle)
        .Field("TextDes", &M::TextDes)
        .Field("ButtonGet", &M::ButtonGet)
        .Field("ImageButtonGet", &M::ImageButtonGet)
        .Field("TextButtonGet", &M::TextButtonGet)
        .Field("ImageFill", &M::ImageFill)
        .Field("Index", &M::Index)
        .Field("TextButtonGetShadow", &M::TextButtonGetShadow);
    using U = UiMission;
    // Button sprites and text keys sit on the screen and not on the row: MissionProcess reads
    // ButtonGetOn, TextGet or TipCoin through its screen, so the rows share one set.
    RegisterScreen<U>("UiMission")
        .Field("ListMissionProcess", &U::ListMissionProcess)
        .Field("ButtonBack", &U::ButtonBack)
        .Field("ButtonGetOn", &U::ButtonGetOn)
        .Field("ButtonGetOff", &U::ButtonGetOff)
        .Field("ListRecContent", &U::ListRecContent)
        .Field("TextGet", &U::TextGet)
        .Field("TextNotDone", &U::TextNotDone)
        .Field("TextDone", &U::TextDone)
        .Field("TipDone", &U::TipDone)
        .Field("TipNotDone", &U::TipNotDone)
        .Field("TipCoin", &U::TipCoin)
        .Field("DesAllDone", &U::DesAllDone);
}

}  // namespace

// The single entry point, since the four functions above have internal linkage. Nothing here
// registers itself at start-up, so this has to be called before a layout naming one of these
// components is loaded.
void RegisterRewardsComponents() {
    RegisterDailyReward();
    RegisterPackDaily();
    RegisterSpin();
    RegisterMission();
}

}  // namespace game
