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
#include "engine/ui/TextTable.h"
#include "game/core/BulletController.h"
#include "game/core/Clowds.h"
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
#include "game/data/PlayerData.h"
#include "game/dev/FixtureScene.h"
#include "game/dev/SdkTestComponents.h"
#include "game/platform/AdsController.h"
#include "game/platform/FirebaseLog.h"
#include "game/platform/PlatformCommands.h"
#include "game/platform/PlatformComponents.h"
#include "game/screens/Register.h"
#include "game/screens/RunScreensLink.h"
#include "game/screens/ingame/UiHeartBar.h"
#include "game/screens/ingame/UiNotEnoughtBullet.h"
#include "game/screens/map/ChapterAnimation.h"
#include "game/screens/menu/NotificationEffect.h"
#include "game/screens/menu/TextTabToStart.h"
#include "game/screens/menu/UiButton.h"
#include "game/screens/menu/UiController.h"
#include "game/screens/menu/UiTipsController.h"
#include "game/screens/menu/UiTutorial.h"
#include "game/world/EffectController.h"
#include "game/world/Scenery.h"
#include "game/world/WorldRegistration.h"

namespace game {

namespace {

// The tap the driver (and the Space key) gives: the middle of the play field, clear of every
// button of the play screen and of the home screen's buttons.
constexpr eng::Vec2 kPlayFieldTap{540, 1000};

// The persistent objects, made once: the game manager and the record's keepers survive every
// scene load, so a second load of the game scene finds them in place.
void EnsurePersistentObjects(eng::Scene& scene) {
    if (GameManager::Instance && DataManager::Instance) return;
    PersistenceObjects made = CreatePersistenceObjects(scene);
    AttachAdsController(*made.gameManager);
    // A save that cannot reach storage is told to the player in the toast.
    made.dataManager->OnSaveFailed = [] {
        if (UiTipsController* tips = UiTipsController::Instance)
            tips->ShowTextTips(eng::TextTable::Get("Save.Failed"));
    };
    scene.DontDestroyOnLoad(&made.dataManager->gameObject());
}

// The conductor's scene fields reach into every floor, the screens included, so they are bound
// here rather than in core.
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

}  // namespace

void ConnectFloors() {
    static RunScreensLink screens;
    RunScreens::Connect(&screens);
}

void RegisterFightComponents() {
    RegisterConductor();
    RegisterRunControllers();
    RegisterNavigation();
}

void RegisterGame(eng::Application& app) {
    // The game scene's files and the data asset are parsed on threads of their own while
    // everything below registers and the loading scene plays (when a start is what follows):
    // the one read-ahead of a start.
    if (!app.options().help && app.options().scene.empty()) {
        eng::Resources::PrefetchScene("game");
        PlayerData::LoadAhead();
    }
    ConnectFloors();
    // Each floor's components, bottom to top.
    RegisterDataComponents();
    RegisterPlatformComponents();
    RegisterWorldEffects();
    RegisterCoreComponents();
    RegisterScreenComponents();
    RegisterSdkTestComponents();
    RegisterConductor();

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
