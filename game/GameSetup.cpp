#include "game/GameSetup.h"

#include "engine/app/Application.h"
#include "engine/assets/FieldBinding.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClipField.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Scene.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/Text.h"
#include "game/core/BulletController.h"
#include "game/core/Coin.h"
#include "game/core/GamePlayController.h"
#include "game/core/Ground.h"
#include "game/core/GunController.h"
#include "game/core/InputFilter.h"
#include "game/core/SoundController.h"
#include "game/data/DataCommands.h"
#include "game/data/DataComponents.h"
#include "game/data/DataManager.h"
#include "game/data/GameManager.h"
#include "game/data/MissionController.h"
#include "game/dev/FixtureScene.h"
#include "game/platform/AdsController.h"
#include "game/platform/FirebaseLog.h"
#include "game/platform/PlatformCommands.h"
#include "game/platform/PlatformComponents.h"
#include "game/screens/ingame/UiHeartBar.h"
#include "game/screens/ingame/UiNotEnoughtBullet.h"
#include "game/screens/menu/TextTabToStart.h"
#include "game/screens/menu/UiButton.h"
#include "game/screens/menu/UiController.h"
#include "game/screens/menu/UiTutorial.h"
#include "game/world/EffectController.h"
#include "game/world/Scenery.h"
#include "game/world/WorldRegistration.h"

namespace game {

namespace {

// The tap the driver (and the Space key) gives: the middle of the play field, clear of every
// button of the play screen and of the home screen's buttons.
constexpr eng::Vec2 kPlayFieldTap{540, 1000};

void RegisterConductor() {
    using G = GamePlayController;
    eng::RegisterComponent<G>("GamePlayController")
        .Field("SoundController", &G::SoundController)
        .Field("DataManager", &G::DataManager)
        .Field("MissionController", &G::MissionController)
        .Field("EffectController", &G::EffectController)
        .Field("FirebaseLog", &G::FirebaseLog)
        .Field("CameraTf", &G::CameraTf)
        .Field("Cam", &G::Cam)
        .Field("UiController", &G::UiController)
        .Field("GroundController", &G::GroundController)
        .Field("PlayerPrefab", &G::PlayerPrefab)
        .Field("BossPrefab", &G::BossPrefab)
        .Field("CoinPrefab", &G::CoinPrefab)
        .Field("ListGun", &G::ListGun)
        .Field("ListEnemy", &G::ListEnemy)
        .Field("InputFilter", &G::InputFilter)
        .Field("PosSpawPlayer", &G::PosSpawPlayer)
        .Field("JumpEffect", &G::JumpEffect)
        .Field("BlootEffect", &G::BlootEffect)
        .Field("GroundEffect", &G::GroundEffect)
        .Field("BoxCheckOutLeft", &G::BoxCheckOutLeft)
        .Field("BoxCheckOutRight", &G::BoxCheckOutRight)
        .Field("BoxCheckOutMapLeft", &G::BoxCheckOutMapLeft)
        .Field("BoxCheckOutMapRight", &G::BoxCheckOutMapRight)
        .Field("NameSpriteHero", &G::NameSpriteHero)
        .Field("BulletPrefab", &G::BulletPrefab)
        .Field("EnemyBulletPrefabs", &G::EnemyBulletPrefabs)
        .Field("ListBulletPlayer", &G::ListBulletPlayer)
        .Field("ListBulletEnemy", &G::ListBulletEnemy)
        .Field("CamColor", &G::CamColor)
        .Field("ColorCamHome", &G::ColorCamHome)
        .Field("ListClowd", &G::ListClowd)
        .Field("TextTabToStart", &G::TextTabToStart)
        .Field("ListCoin", &G::ListCoin)
        .Field("BulletGunMap", &G::BulletGunMap)
        .Field("ListMap", &G::ListMap)
        .Field("ColorGroundTreeNight", &G::ColorGroundTreeNight);
}

void RegisterInput() {
    eng::RegisterComponent<InputFilter>("InputFilter");
    eng::RegisterComponent<TouchArea>("TouchArea");
    eng::RegisterComponent<CameraController>("CameraController")
        .Field("Follow", &CameraController::Follow)
        .Field("target", &CameraController::target);
}

void RegisterScreens() {
    using U = UiController;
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
        .Field("CloudLoop1", &U::CloudLoop1)
        .Field("CloudLoop2", &U::CloudLoop2)
        .Field("CloudLoop3", &U::CloudLoop3)
        .Field("Uibackground", &U::Uibackground)
        .Field("parentSkin", &U::parentSkin);
    eng::RegisterComponent<UiBase>("UiBase")
        .Field("ButtonClose", &UiBase::ButtonClose)
        .Field("UiCanvans", &UiBase::UiCanvans);
    eng::RegisterComponent<UiButton>("UiButton")
        .Field("Button", &UiButton::Button)
        .Field("ListEffect", &UiButton::ListEffect)
        .Field("Delay", &UiButton::Delay)
        .Field("ImageButton", &UiButton::ImageButton)
        .Field("On", &UiButton::On)
        .Field("Off", &UiButton::Off);
    eng::RegisterComponent<TextTabToStart>("TextTabToStart")
        .Field("TextTabToStartShadow", &TextTabToStart::TextTabToStartShadow)
        .Field("TexttabToStart", &TextTabToStart::TexttabToStart);
    RegisterTutorial();
}

void RegisterSound() {
    using S = SoundController;
    eng::RegisterComponent<S>("SoundController")
        .Field("GameSound", &S::GameSound)
        .Field("GameMusic", &S::GameMusic)
        .Field("Effect", &S::Effect)
        .Field("CoinEffect", &S::CoinEffect)
        .Field("GroundEffect", &S::GroundEffect)
        .Field("Enemy", &S::Enemy)
        .Field("GunPlayer", &S::GunPlayer)
        .Field("HeadShotEnemy", &S::HeadShotEnemy)
        .Field("BossAudio", &S::BossAudio)
        .Field("AudioDie", &S::AudioDie)
        .Field("AudioBullet", &S::AudioBullet)
        .Field("AudioWin", &S::AudioWin)
        .Field("AudioLamp", &S::AudioLamp)
        .Field("AudioSpine", &S::AudioSpine)
        .Field("AudioGunUi", &S::AudioGunUi)
        .Field("MusicBackground", &S::MusicBackground)
        .Field("UiClick", &S::UiClick)
        .Field("GunShoot", &S::GunShoot)
        .Field("Grounding", &S::Grounding)
        .Field("CoinDrop", &S::CoinDrop)
        .Field("GunReload", &S::GunReload)
        .Field("Headshot", &S::Headshot)
        .Field("BossFight", &S::BossFight)
        .Field("EnemyDie", &S::EnemyDie)
        .Field("GroundEffectshot", &S::GroundEffectshot)
        .Field("Hit", &S::Hit)
        .Field("Lamp", &S::Lamp)
        .Field("UpgradeSucsset", &S::UpgradeSucsset)
        .Field("Ding", &S::Ding)
        .Field("Win", &S::Win)
        .Field("MusicGame", &S::MusicGame)
        .Field("CarSource", &S::CarSource)
        .Field("CarEngineSource", &S::CarEngineSource)
        .Field("CarClip", &S::CarClip)
        .Field("CarEngine", &S::CarEngine);
}

// The persistent objects, made once: the game manager and the record's keepers survive every
// scene load, so a second load of the game scene finds them in place.
void EnsurePersistentObjects(eng::Scene& scene) {
    if (GameManager::Instance && DataManager::Instance) return;
    PersistenceObjects made = CreatePersistenceObjects(scene);
    AttachAdsController(*made.gameManager);
    scene.DontDestroyOnLoad(&made.dataManager->gameObject());
}

}  // namespace

void RegisterFightComponents() {
    RegisterConductor();
    RegisterInput();
    RegisterScreens();
    RegisterSound();
    // The cloud layers have no scene data of their own yet; their owner's registration (called
    // later) replaces these.
    eng::RegisterComponent<Clowds>("Clowds");
    eng::RegisterComponent<CloudLoop>("CloudLoop");
}

void RegisterGame(eng::Application& app) {
    RegisterDataComponents();
    RegisterPlatformComponents();
    RegisterTips();
    RegisterWorldEffects();
    RegisterCoin();
    RegisterDamageText();
    RegisterFightComponents();
    RegisterCoreComponents();
    RegisterWorldComponents();
    RegisterHudComponents();

    eng::Resources::SetScene(&app.scene());
    RegisterStartup(app);
    RegisterSettings(app);
    app.RegisterScene("game", [](eng::Application& a) {
        EnsurePersistentObjects(a.scene());
        eng::Resources::LoadScene("game", a.scene());
    });
    app.SetDefaultTapPoint(kPlayFieldTap);
    RegisterFightCommands(app);
    RegisterDataCommands(app.driver());
    // Registers "sdk-test" after "game": the loading scene stays the default, the game the second.
    InstallPlatform(app);
    RegisterFixtureScene(app);
}

}  // namespace game
