/*
 * Tells the engine which component types the screens use and which of their members the scenes
 * fill in. Each RegisterComponent call opens a chain that pairs a scene name with a member
 * pointer. RegisterScreenComponents is the entry point: it runs the navigation part defined here,
 * then the parts defined elsewhere. Nothing is created at this point; the calls only describe
 * types, so they belong before the loading of a scene that uses them.
 */
#include "game/screens/Register.h"

#include "engine/assets/FieldBinding.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/Text.h"
#include "game/screens/ingame/UiHeartBar.h"
#include "game/screens/ingame/UiNotEnoughtBullet.h"
#include "game/screens/map/ChapterAnimation.h"
#include "game/screens/menu/NotificationEffect.h"
#include "game/screens/menu/TextTabToStart.h"
#include "game/screens/menu/UiBase.h"
#include "game/screens/menu/UiButton.h"
#include "game/screens/menu/UiController.h"
#include "game/screens/menu/UiTutorial.h"
#include "game/world/Scenery.h"

namespace game {

// The strings and the member pointers are tied together only by these lines. The compiler checks
// that a member exists, but not that the string matches the scene, so renaming a member is
// harmless while its string stays, and changing a string cuts the link to scenes that use it.
// Spellings such as "TextBestScroeShadow" and "UiNotEnoughtBullet" are therefore part of the key.
void RegisterNavigation() {
    using U = UiController;
    // Several members share their name with a component class. Behind U:: the name means the
    // member, so &U::UiTutorial is the controller's field and not the class UiTutorial. A new
    // scene field needs both the member in the class and a line in this chain.
    eng::RegisterComponent<U>("UiController")
        .Field("ButtonCostume", &U::ButtonCostume)
        .Field("ButtonGunStore", &U::ButtonGunStore)
        .Field("ButtonStore", &U::ButtonStore)
        .Field("ButtonSlot", &U::ButtonSlot)
        .Field("ButtonEndless", &U::ButtonEndless)
        .Field("ButtonDaily", &U::ButtonDaily)
        .Field("ButtonPackDaily", &U::ButtonPackDaily)
        .Field("ButtonVipUser", &U::ButtonVipUser)
        .Field("ButtonRate", &U::ButtonRate)
        .Field("ButtonMission", &U::ButtonMission)
        .Field("ButtonAddCoin", &U::ButtonAddCoin)
        .Field("TextDailyShadow", &U::TextDailyShadow)
        .Field("TextDaily", &U::TextDaily)
        .Field("ButtonStart", &U::ButtonStart)
        .Field("ButtonSetting", &U::ButtonSetting)
        .Field("TextLevel", &U::TextLevel)
        .Field("TextLevelShadow", &U::TextLevelShadow)
        .Field("TextNumberLevel", &U::TextNumberLevel)
        .Field("TextNumberLevelShadow", &U::TextNumberLevelShadow)
        .Field("TextBestScore", &U::TextBestScore)
        .Field("TextBestScroeShadow", &U::TextBestScroeShadow)
        .Field("TextCoin", &U::TextCoin)
        .Field("TextCoinShadow", &U::TextCoinShadow)
        .Field("ImageCoin", &U::ImageCoin)
        .Field("TextChapterShadow", &U::TextChapterShadow)
        .Field("TextChapter", &U::TextChapter)
        .Field("TextChapterProcessShadow", &U::TextChapterProcessShadow)
        .Field("TextChapterProcess", &U::TextChapterProcess)
        .Field("ImageChapterProcess", &U::ImageChapterProcess)
        .Field("UIGunStore", &U::UIGunStore)
        .Field("UiHeartBar", &U::UiHeartBar)
        .Field("UiExit", &U::UiExit)
        .Field("UiSetting", &U::UiSetting)
        .Field("UiEndGame", &U::UiEndGame)
        .Field("UiCostume", &U::UiCostume)
        .Field("UiStore", &U::UiStore)
        .Field("UiSpine", &U::UiSpine)
        .Field("UIDailyReward", &U::UIDailyReward)
        .Field("UiRevival", &U::UiRevival)
        .Field("UiEnless", &U::UiEnless)
        .Field("UiNotification", &U::UiNotification)
        .Field("UiLevelUnlock", &U::UiLevelUnlock)
        .Field("UiUnlockGun", &U::UiUnlockGun)
        .Field("UiMap", &U::UiMap)
        .Field("UiTutorial", &U::UiTutorial)
        .Field("UiPackDaily", &U::UiPackDaily)
        .Field("UiNotEnoughtBullet", &U::UiNotEnoughtBullet)
        .Field("UiRate", &U::UiRate)
        .Field("UiMission", &U::UiMission)
        .Field("CanvasUiHome", &U::CanvasUiHome)
        .Field("CanvasUiEffectload", &U::CanvasUiEffectload)
        .Field("CanvasFading", &U::CanvasFading)
        .Field("ImageFading", &U::ImageFading)
        .Field("ChapterPager", &U::ChapterPager)
        .Field("ImageMaskLock", &U::ImageMaskLock)
        .Field("IconLock", &U::IconLock)
        .Field("notificationEffectButonSpine", &U::notificationEffectButonSpine)
        .Field("notificationEffectButonSetting", &U::notificationEffectButonSetting)
        .Field("NotificationButtonPackDaily", &U::NotificationButtonPackDaily)
        .Field("NotificationButtonVipUser", &U::NotificationButtonVipUser)
        .Field("NotiButtonGun", &U::NotiButtonGun)
        .Field("NotiButtonOutFits", &U::NotiButtonOutFits)
        .Field("NotiButtonShop", &U::NotiButtonShop)
        .Field("NotiButtonAddCoin", &U::NotiButtonAddCoin)
        .Field("NotificationMission", &U::NotificationMission)
        .Field("ListChapterAnimation", &U::ListChapterAnimation)
        .Field("CloudLoop1", &U::CloudLoop1)
        .Field("CloudLoop2", &U::CloudLoop2)
        .Field("CloudLoop3", &U::CloudLoop3)
        .Field("Uibackground", &U::Uibackground)
        .Field("parentSkin", &U::parentSkin)
        .Field("Captions", &U::Captions)
        .Field("ListParentChapter", &U::ListParentChapter);
    // UiCanvans is the canvas that RunScreensLink::UiEnlessOpen tests. If it stays unbound, the
    // picker reads as closed even while its screen is up.
    eng::RegisterComponent<UiBase>("UiBase")
        .Field("ButtonClose", &UiBase::ButtonClose)
        .Field("UiCanvans", &UiBase::UiCanvans);
    // As in the other chains here, each key is exactly the member's own name, so "On" fills On and
    // "Off" fills Off; the order of the lines does not decide which value goes where.
    eng::RegisterComponent<UiButton>("UiButton")
        .Field("Button", &UiButton::Button)
        .Field("ListEffect", &UiButton::ListEffect)
        .Field("Delay", &UiButton::Delay)
        .Field("ImageButton", &UiButton::ImageButton)
        .Field("On", &UiButton::On)
        .Field("Off", &UiButton::Off);
    // The second key has a lower-case t in the middle, unlike the component's name and the
    // shadow's key, and has to keep it.
    eng::RegisterComponent<TextTabToStart>("TextTabToStart")
        .Field("TextTabToStartShadow", &TextTabToStart::TextTabToStartShadow)
        .Field("TexttabToStart", &TextTabToStart::TexttabToStart);
    // The tutorial is registered as part of navigation, which is why it is absent from the list in
    // RegisterScreenComponents.
    RegisterTutorial();
}

// Makes eight calls, and the tutorial comes in as a ninth part through RegisterNavigation.
// RegisterStartup and RegisterSettings are not included: they need the Application, which this
// function does not have, so they must be called separately.
void RegisterScreenComponents() {
    RegisterNavigation();
    RegisterHudComponents();
    RegisterRewardsComponents();
    RegisterAfterFightComponents();
    RegisterAdsScreen();
    RegisterFrontDoorComponents();
    RegisterShopComponents();
    RegisterTips();
}

}  // namespace game
