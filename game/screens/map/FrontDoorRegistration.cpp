// The home screen's badges and chapter pages, the chapter map, the end-of-game screen and the
// exit and rate dialogs in the component registry, with the fields their layouts
// (assets/templates/Ui/UiHome.json, UiMap.json, UiEndGame.json, UiExit.json, UiRate.json) set.
#include "engine/assets/FieldBinding.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/Text.h"
#include "game/screens/Register.h"
#include "game/screens/ScreenKit.h"
#include "game/screens/ingame/UiEndGame.h"
#include "game/screens/map/ChapterAnimation.h"
#include "game/screens/map/UiMap.h"
#include "game/screens/menu/NotificationEffect.h"
#include "game/screens/menu/UiButton.h"
#include "game/screens/menu/UiExit.h"

namespace game {

namespace {

// The quoted keys are what the layouts refer to, so renaming one here means changing the layout
// with it; renaming only the C++ member does not.
void RegisterHome() {
    eng::RegisterComponent<NotificationEffect>("NotificationEffect");
    using C = ChapterAnimation;
    // The hero, the gun and the ground copy are left out because OnStart supplies them at run
    // time. MapPlaces is a list whose entries bind their own Ratio and Position through
    // MapPlace::BindFields.
    eng::RegisterComponent<C>("ChapterAnimation")
        .Field("left", &C::left)
        .Field("right", &C::right)
        .Field("Effect", &C::Effect)
        .Field("ImageMap", &C::ImageMap)
        .Field("ImageTree", &C::ImageTree)
        .Field("MapAnchor", &C::MapAnchor)
        .Field("MapPosition", &C::MapPosition)
        .Field("MapPlaces", &C::MapPlaces)
        .Field("MapScale169", &C::MapScale169)
        .Field("MapScale", &C::MapScale);
    // Without its ImageSideBar a mark ignores EndDrag and keeps its size.
    eng::RegisterComponent<ParentChapter>("ParentChapter")
        .Field("ImageSideBar", &ParentChapter::ImageSideBar);
}

void RegisterMap() {
    eng::RegisterComponent<NavMap>("NavMap").Field("ImageSideBar", &NavMap::ImageSideBar);
    // Index and NameMap are separate numbers: Index is the zero-based place in the saved level
    // list, NameMap the level number shown and started. The links to map and page are not bound,
    // since ButtonMap::OnStart sets them.
    eng::RegisterComponent<ButtonMap>("ButtonMap")
        .Field("ButtonSelectMap", &ButtonMap::ButtonSelectMap)
        .Field("Index", &ButtonMap::Index)
        .Field("NameMap", &ButtonMap::NameMap)
        .Field("IndexChapter", &ButtonMap::IndexChapter)
        .Field("IndexParentMap", &ButtonMap::IndexParentMap)
        .Field("StarParent", &ButtonMap::StarParent)
        .Field("ListStarOn", &ButtonMap::ListStarOn)
        .Field("ImageButton", &ButtonMap::ImageButton)
        .Field("TextLevel", &ButtonMap::TextLevel)
        .Field("LevelFormat", &ButtonMap::LevelFormat);
    // The length of ListButtonMap also fixes the total in the progress text: 16 buttons make 48
    // stars. The page's own star count is not bound because it is summed afresh on each showing.
    eng::RegisterComponent<ParentMap>("ParentMap")
        .Field("ListButtonMap", &ParentMap::ListButtonMap)
        .Field("TextProcess", &ParentMap::TextProcess)
        .Field("SpriteNormal", &ParentMap::SpriteNormal)
        .Field("SpriteSelected", &ParentMap::SpriteSelected)
        .Field("ColorTextNormal", &ParentMap::ColorTextNormal)
        .Field("ColoerTextSelected", &ParentMap::ColoerTextSelected)
        .Field("ProcessFormat", &ParentMap::ProcessFormat);
    // ListNavMap and PageTitles are read by the scroller's zero-based page number, so their order
    // has to follow the pages: the first title belongs to page 0. The chosen level and chapter are
    // not bound, as the level buttons write them.
    RegisterScreen<UiMap>("UiMap")
        .Field("UiMapPopUp", &UiMap::UiMapPopUp)
        .Field("ListParentMap", &UiMap::ListParentMap)
        .Field("ButtonSelectMap", &UiMap::ButtonSelectMap)
        .Field("ButtonHome", &UiMap::ButtonHome)
        .Field("Scroller", &UiMap::Scroller)
        .Field("TextChapter", &UiMap::TextChapter)
        .Field("ListNavMap", &UiMap::ListNavMap)
        .Field("PageTitles", &UiMap::PageTitles);
    // The UiMap field leads back to the map screen, whose play button the pop-up hides while it is
    // up. ButtonStart takes the press and the breathing, while ButtonStartObject is what gets
    // switched on and off, so a layout needs both. The level, chapter and stars come from the
    // pressed ButtonMap.
    RegisterScreen<UiMapPopUp>("UiMapPopUp")
        .Field("ButtonStart", &UiMapPopUp::ButtonStart)
        .Field("ButtonBack", &UiMapPopUp::ButtonBack)
        .Field("MainPanel", &UiMapPopUp::MainPanel)
        .Field("TextChapterShadow", &UiMapPopUp::TextChapterShadow)
        .Field("TextChapter", &UiMapPopUp::TextChapter)
        .Field("TextProcessShadow", &UiMapPopUp::TextProcessShadow)
        .Field("TextProcess", &UiMapPopUp::TextProcess)
        .Field("ListStar", &UiMapPopUp::ListStar)
        .Field("ImageMask", &UiMapPopUp::ImageMask)
        .Field("ButtonStartObject", &UiMapPopUp::ButtonStartObject)
        .Field("UiMap", &UiMapPopUp::UiMap)
        .Field("ChapterFormat", &UiMapPopUp::ChapterFormat)
        .Field("ProcessFormat", &UiMapPopUp::ProcessFormat);
}

void RegisterEndGame() {
    using E = UiEndGame;
    // Several buttons come twice, the second with a name ending in Rec. The twins differ in letter
    // case too, as in ButtonHome and ButtonhomeRec, so copy a key exactly instead of deriving it
    // from its partner.
    RegisterScreen<E>("UiEndGame")
        .Field("ButtonHome", &E::ButtonHome)
        .Field("ButtonNext", &E::ButtonNext)
        .Field("ButtonX2Reward", &E::ButtonX2Reward)
        .Field("ButtonShare", &E::ButtonShare)
        .Field("ButtonhomeRec", &E::ButtonhomeRec)
        .Field("ButtonNextRec", &E::ButtonNextRec)
        .Field("Buttonx2RewardRec", &E::Buttonx2RewardRec)
        .Field("ButtonShareRec", &E::ButtonShareRec)
        .Field("TextButtonNext", &E::TextButtonNext)
        .Field("Mask", &E::Mask)
        .Field("UIMask", &E::UIMask)
        .Field("TextTitle", &E::TextTitle)
        .Field("TextTitleShadow", &E::TextTitleShadow)
        .Field("TextTitleShadow_1", &E::TextTitleShadow_1)
        .Field("TextBestScore", &E::TextBestScore)
        .Field("TextCoin", &E::TextCoin)
        .Field("TextScore", &E::TextScore)
        .Field("TextLevel", &E::TextLevel)
        .Field("TextChapter", &E::TextChapter)
        .Field("TextChapterProcess", &E::TextChapterProcess)
        .Field("Info", &E::Info)
        .Field("Light", &E::Light)
        .Field("ListStar", &E::ListStar)
        .Field("StarParent", &E::StarParent)
        .Field("MainPanel", &E::MainPanel)
        .Field("MainRec", &E::MainRec)
        .Field("victory", &E::victory)
        .Field("fail", &E::fail)
        .Field("BattelEnd", &E::BattelEnd)
        .Field("NextCaption", &E::NextCaption)
        .Field("RetryCaption", &E::RetryCaption)
        .Field("CoinFormat", &E::CoinFormat)
        .Field("ChapterFormat", &E::ChapterFormat)
        .Field("ProcessFormat", &E::ProcessFormat)
        .Field("LevelFormat", &E::LevelFormat)
        .Field("SlideInX", &E::SlideInX)
        .Field("SlideOutX", &E::SlideOutX);
}

void RegisterDialogs() {
    RegisterScreen<UiExit>("UiExit")
        .Field("ButtonExit", &UiExit::ButtonExit)
        .Field("ButtonNo", &UiExit::ButtonNo)
        .Field("Des", &UiExit::Des)
        .Field("MainPanel", &UiExit::MainPanel)
        .Field("BackgroundButton", &UiExit::BackgroundButton)
        .Field("ExitDescription", &UiExit::ExitDescription)
        .Field("ReturnToMenu", &UiExit::ReturnToMenu);
    // A component of its own beside the UiRate screen, so each rate button carries its own Index,
    // StarOn and BtnRate.
    eng::RegisterComponent<ButtonRate>("ButtonRate")
        .Field("Index", &ButtonRate::Index)
        .Field("StarOn", &ButtonRate::StarOn)
        .Field("BtnRate", &ButtonRate::BtnRate);
    RegisterScreen<UiRate>("UiRate")
        .Field("ImageMask", &UiRate::ImageMask)
        .Field("MainBackground", &UiRate::MainBackground)
        .Field("BtnClose", &UiRate::BtnClose)
        .Field("ListButtonrate", &UiRate::ListButtonrate);
}

}  // namespace

// The only function here visible outside, and the one place the four helpers are called: a new
// helper has no effect until it is added. It has to run before a layout using these components is
// loaded, since it ties their names to the types.
void RegisterFrontDoorComponents() {
    RegisterDialogs();
    RegisterHome();
    RegisterMap();
    RegisterEndGame();
}

}  // namespace game
