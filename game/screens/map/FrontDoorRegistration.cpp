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
#include "game/screens/map/ChapterAnimation.h"
#include "game/screens/map/UiMap.h"
#include "game/screens/menu/NotificationEffect.h"
#include "game/screens/menu/UiButton.h"

namespace game {

namespace {

void RegisterHome() {
    eng::RegisterComponent<NotificationEffect>("NotificationEffect");
    using C = ChapterAnimation;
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
    eng::RegisterComponent<ParentChapter>("ParentChapter")
        .Field("ImageSideBar", &ParentChapter::ImageSideBar);
}

template <class T>
eng::FieldList<T>& Screen(const char* type) {
    return eng::RegisterComponent<T>(type)
        .Field("ButtonClose", &T::ButtonClose)
        .Field("UiCanvans", &T::UiCanvans);
}

void RegisterMap() {
    eng::RegisterComponent<NavMap>("NavMap").Field("ImageSideBar", &NavMap::ImageSideBar);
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
    eng::RegisterComponent<ParentMap>("ParentMap")
        .Field("ListButtonMap", &ParentMap::ListButtonMap)
        .Field("TextProcess", &ParentMap::TextProcess)
        .Field("SpriteNormal", &ParentMap::SpriteNormal)
        .Field("SpriteSelected", &ParentMap::SpriteSelected)
        .Field("ColorTextNormal", &ParentMap::ColorTextNormal)
        .Field("ColoerTextSelected", &ParentMap::ColoerTextSelected)
        .Field("ProcessFormat", &ParentMap::ProcessFormat);
    Screen<UiMap>("UiMap")
        .Field("UiMapPopUp", &UiMap::UiMapPopUp)
        .Field("ListParentMap", &UiMap::ListParentMap)
        .Field("ButtonSelectMap", &UiMap::ButtonSelectMap)
        .Field("ButtonHome", &UiMap::ButtonHome)
        .Field("Scroller", &UiMap::Scroller)
        .Field("TextChapter", &UiMap::TextChapter)
        .Field("ListNavMap", &UiMap::ListNavMap)
        .Field("PageTitles", &UiMap::PageTitles);
    Screen<UiMapPopUp>("UiMapPopUp")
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

}  // namespace

void RegisterFrontDoorComponents() {
    RegisterHome();
    RegisterMap();
}

}  // namespace game
