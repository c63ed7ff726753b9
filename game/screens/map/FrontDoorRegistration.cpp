// The home screen's badges and chapter pages, the chapter map, the end-of-game screen and the
// exit and rate dialogs in the component registry, with the fields their layouts
// (assets/templates/Ui/UiHome.json, UiMap.json, UiEndGame.json, UiExit.json, UiRate.json) set.
#include "engine/assets/FieldBinding.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/GameSetup.h"
#include "game/screens/map/ChapterAnimation.h"
#include "game/screens/menu/NotificationEffect.h"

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

}  // namespace

void RegisterFrontDoorComponents() {
    RegisterHome();
}

}  // namespace game
