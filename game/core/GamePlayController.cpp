/*
 * Runs a fight from scene setup to the return home and holds the counters that the screens, hero,
 * enemy and grounds share. Awake spawns the hero, StartGame puts the run into Running, and
 * EventColltectedAllCoin moves it on: the enemy's ground becomes the hero's, then the next ground
 * or the boss effect follows. BackHome tears the run down through OnPooling(true) and may start it
 * again for a retry. GameState gates the steps, with EndGame stopping further spawns and ground
 * moves, while CountEnemy above 2 marks the boss phase.
 */
#include "game/core/GamePlayController.h"

#include <algorithm>

#include "engine/object/Random.h"
#include "engine/object/Scene.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "game/core/Clowds.h"
#include "game/core/Coin.h"
#include "game/core/EnemyController.h"
#include "game/core/Ground.h"
#include "game/core/GunController.h"
#include "game/core/InputFilter.h"
#include "game/core/PlayerController.h"
#include "game/core/RunScreens.h"
#include "game/core/SoundController.h"
#include "game/data/DataManager.h"
#include "game/data/GameManager.h"
#include "game/data/MissionController.h"
#include "game/data/SceneSingleton.h"
#include "game/platform/MineSDKManager.h"
#include "game/world/EffectController.h"
#include "game/world/SmartPool.h"
#include "game/world/UiBulletEffect.h"

namespace game {

namespace {

using namespace eng::tween;

// The camera size at rest. The reset and the end of CameraToGround both return to it, so the view
// is the same by either route.
constexpr float kRestZoom = 9.6f;
// StartCommand keeps its own constant with the same value; raise both together when maps are
// added.
constexpr int kLastMap = 64;
// The first index into CamColor that RanomColor treats as night.
constexpr int kNightFrom = 7;
constexpr const eng::Vec3 kCameraHome{0, 0, -10};

// Where the camera rests over a ground: a little above it, so both grounds are in view.
eng::Vec3 CameraOver(const Ground& ground) {
    // The depth stays at -10 like kCameraHome's, so travelling between grounds never changes it: a
    // ground at (3, 2) gives (3, 6, -10).
    eng::Vec3 p = ground.transform().position();
    return {p.x, p.y + 4, -10};
}

}  // namespace

void GamePlayController::Awake() {
    // A second instance stops here, before it can spawn another hero or reset the screens.
    if (!ClaimInstance(*this)) return;
    // The record's keepers live with the persistent objects, not in the game scene's file.
    if (!DataManager) DataManager = DataManager::Instance;
    if (!MissionController && DataManager)
        MissionController = DataManager->gameObject().GetComponent<game::MissionController>();

    PlaceEdgeWalls();
    if (PlayerPrefab && SmartPool::Instance()) {
        eng::Vec3 at = PosSpawPlayer ? PosSpawPlayer->position() : eng::Vec3{};
        eng::GameObject* hero = SmartPool::Instance()->Spawn(PlayerPrefab.get(), at, 0);
        if (hero) PlayerController = hero->GetComponent<game::PlayerController>();
    }
    if (DataManager && !DataManager->loaded()) DataManager->CheckDataDefault();
    RunScreens::Get().SetupButton();
    // With false the teardown is skipped, as no run has been played yet. Input is still switched
    // off, and the start text and effect appear unless a retry or next level is pending.
    OnPooling(false);
}

void GamePlayController::Start() {
    RunScreens::Get().CheckChapterStart();
    MineSDKManager::Instance().ShowBanner("0");
}

void GamePlayController::OnDestroy() {
    ReleaseInstance(*this);
}

// Places both pairs of walls at equal distances from their parents' centres. A screen 1920 high
// and 1080 wide gives 1.7777778 and a distance of 5.85; 2400 by 1080 gives about 2.22 and 5.1.
void GamePlayController::PlaceEdgeWalls() {
    // Exactly 16:9 (the float quotient of the pixel sizes) gets the wider walls.
    Screen169 = float(eng::Screen::height) / float(eng::Screen::width) == 1.7777778f;
    float d = Screen169 ? 5.85f : 5.1f;
    for (auto* wall : {&BoxCheckOutLeft, &BoxCheckOutMapLeft})
        if (*wall) (*wall)->transform().SetLocalPosition({-d, 0, 0});
    for (auto* wall : {&BoxCheckOutRight, &BoxCheckOutMapRight})
        if (*wall) (*wall)->transform().SetLocalPosition({d, 0, 0});
}

// Returns the scene to its waiting state. The teardown and the reset of the run's fields happen
// only when `polling` is true; switching input off and the closing choice between home, retry and
// next level happen on both paths.
void GamePlayController::OnPooling(bool polling) {
    if (InputFilter) InputFilter->gameObject().SetActive(false);
    GameManager* manager = GameManager::Instance;
    if (manager) manager->OnPooling();

    if (polling) {
        // Comes first so that no delay or tween completion left from the old run can fire on
        // objects that are being reset.
        KillAll();
        for (auto& coin : ListCoin)
            if (coin) coin->OnPolling();

        // The enemy and its Gunold go back to the pool, the hero's skin and gun are destroyed, and
        // the hero object itself is kept and put back in place further down.
        if (game::PlayerController* hero = PlayerController.get()) {
            if (hero->Skin) gameObject().scene().Destroy(hero->Skin.get());
            if (EnemyController* enemy = hero->Enemy.get()) {
                if (enemy->Gunold) ReturnToPool(enemy->Gunold->gameObject());
                ReturnToPool(enemy->gameObject());
            }
            if (hero->Gun) gameObject().scene().Destroy(&hero->Gun->gameObject());
            hero->CountPeotect = 0;
        }

        // BackHome has just painted the background black, and it stays so on the way to the next
        // level.
        if (Cam && !(manager && manager->NextLevel)) Cam->backgroundColor = ColorCamHome;
        if (CameraTf) {
            CameraTf->SetPosition(kCameraHome);
            CameraTf->SetLocalRotation(0);
        }
        ZoomCamera(kRestZoom);
        RunScreens::Get().SetStart(false);

        if (game::PlayerController* hero = PlayerController.get()) {
            eng::Transform& tf = hero->transform();
            hero->gameObject().SetActive(true);
            // Detached before the scale and rotation are set, since those are local values and
            // would otherwise be relative to whatever ground the hero stood on.
            tf.SetParent(nullptr, true);
            if (PosSpawPlayer) tf.SetPosition(PosSpawPlayer->position());
            tf.SetLocalScale({1, 1, 1});
            tf.SetLocalRotation(0);
        }
        // Drops the references only; despawning the grounds is done by BackHome before this call.
        ListGround.clear();

        // The multipliers rest at 1, their neutral value, while the counters below rest at 0.
        X2Damge = 1;
        RefeshPlayer = true;
        XCoin = 1;
        CountBulletMap = -1;
        TotalBullet = 0;
        MaxBullet = 7;
        GameState = GameState::Idle;
        EnemyFace = Bosslife = OnStart = TripleHeadShooted = HeadShoot = CanUnBliable = false;
        CountEnemy = TotalHeadShoot = HeadShootAddHp = 0;
        CurrentCoin = CurrentScore = CurrentDiamond = CurrentBulletMiss = 0;
        TotalBulletShootedInfo = TotalDamgAttatedInfo = TotalJumpOngroundInfo = TotalHeadShootInfo =
            TotalUnblivabalShootInfo = TotalBulletAttackedInfo = TotalBulletMissInfo = 0;
        GroundPlayer = nullptr;
        GroundEnemy = nullptr;
        CounChapterEndless = 1;
        CountIndexMapEnless = 0;
        BulletMission = HeadShootMission = KillEnemyMission = KillBossMission = LevelMission =
            GroundMission = PlayGameMission = 0;

        RunScreens::Get().HudOnPooling();
        RunScreens::Get().ResetRunScreens();
        MineSDKManager::Instance().HidenBanner();
        if (InputFilter) InputFilter->OnPooling();
        if (EffectController) EffectController->OnPolling();
    }

    // BackHome clears these flags only after this method returns, so they still tell where the
    // player is heading. A retry alone needs nothing more, neither flag means the home screen, and
    // a next level reloads the audio settings.
    bool retry = manager && manager->ReTry;
    bool next = manager && manager->NextLevel;
    if (retry && !next) return;
    if (!retry && !next) {
        RunScreens::Get().TextTabToStartOnStart();
        RunScreens::Get().EffectStartGame();
    } else if (next && SoundController) {
        SoundController->LoadAudioSetting();
    }
}

// Ends a run in a fixed order: the hero leaves and is detached, the grounds go, OnPooling(true)
// resets the fields, and only then does the retry, the map screen or the home screen follow. With
// UIMap true the grounds are not despawned here and the home screen is not opened.
void GamePlayController::BackHome(bool UIMap) {
    for (auto& cloud : ListClowd)
        if (cloud) cloud->Pooling();
    if (SoundController) SoundController->BackHome();
    if (Cam) Cam->backgroundColor = eng::Color{0, 0, 0, 1};
    RunScreens::Get().HudHideCanvas();
    GameState = GameState::Idle;
    if (EffectController) EffectController->gameObject().SetActive(false);
    if (PlayerController) {
        PlayerController->LeaveRun();
        PlayerController->transform().SetParent(nullptr, true);
    }

    if (!UIMap) {
        // The first call takes the hero's ground out of ListGround and the second despawns it, so
        // the loop does not meet it again. Without an enemy ground the first call does nothing,
        // and the loop despawns the hero's ground with the others.
        RefestGroundPlayer();
        DestroyGroundPlayerOld();
        for (auto& ground : ListGround)
            if (ground) ground->Despaw();
    }
    OnPooling(true);

    GameManager* manager = GameManager::Instance;
    if (manager && manager->ReTry) {
        // Goes back to the level the run began with, undoing any advance of the counters. An
        // endless retry is set to map 1 by StartGame in any case.
        CountMapEndless = CurrentMap = IndexMap;
        Map = MapAt(IndexMap);
        if (SoundController) {
            SoundController->PlayAudioGame();
            SoundController->SoundHomeVolum(0, 0.5f);
        }
        RunScreens::Get().HudOnshow();
        StartGame();
        MineSDKManager::Instance().ShowBanner("0");
        // Cleared last, because OnPooling above reads it to leave out the start text and effect.
        manager->ReTry = false;
    } else if (manager && manager->NextLevel) {
        RunScreens::Get().ShowUiMap();
        manager->NextLevel = false;
    } else if (!UIMap && RunScreens::Get().Loaded()) {
        RunScreens::Get().BackUiHome();
    }
}

// Map numbers count from 1, so 1 gives ListMap[0]. Zero, negative numbers and those past the end
// give null.
eng::GameObject* GamePlayController::MapAt(int number) const {
    if (number < 1 || number > int(ListMap.size())) return nullptr;
    return ListMap[size_t(number - 1)].get();
}

// Tries the slot whose index equals the enum value first and accepts it only if its GunName
// agrees. Otherwise it searches the whole list, so the list need not follow the enum's order; null
// means no such gun.
GunController* GamePlayController::GunModel(GunType type) const {
    const size_t at = size_t(type);
    if (at < ListGun.size())
        if (GunController* gun = ListGun[at].get(); gun && gun->GunName == type) return gun;
    for (const auto& gun : ListGun)
        if (gun && gun->GunName == type) return gun.get();
    return nullptr;
}

// In Endless mode the argument is ignored and the map follows CountMapEndless.
void GamePlayController::LoadMap(int indexmap, int /*indexChapter*/) {
    if (GameMode == GameMode::Level) IndexMap = CurrentMap = CountMapEndless = indexmap;
    Map = MapAt(CountMapEndless);
}

// EventColltectedAllCoin stores the old number in CurrentMap before it raises CountMapEndless, so
// the two differ just when a new map is due. At the cap they are equal and the last map stays.
void GamePlayController::LoadMapEndLess() {
    if (CountMapEndless > kLastMap) CountMapEndless = kLastMap;
    if (CurrentMap < CountMapEndless) Map = MapAt(CountMapEndless);
}

// Expects LoadMap to have chosen the map in Level mode; in Endless mode it picks the map itself.
// The counters and GameState are set before the hero loads and the grounds start, so both see a
// running game.
void GamePlayController::StartGame() {
    if (SoundController) SoundController->MuteState(false);
    RunScreens::Get().EnableBackground();
    PlayGameMission += 1;

    if (GameManager* manager = GameManager::Instance) {
        // Beginning at 0, successive runs leave the counter at 1, 2, 1, 2.
        if (manager->CountAds == 2) manager->CountAds = 0;
        manager->CountAds += 1;
    }

    if (GameMode == GameMode::Endless) {
        XCoin = 1;
        CountBossEndLess = CountMapEndless = IndexMap = CurrentMap = 1;
        Map = MapAt(1);
    } else {
        bool doubleCoins = DataManager && DataManager->Data().GameSetting.PackX2coinDaily;
        XCoin = doubleCoins ? 2 : 1;
    }

    RunScreens::Get().ClearCurrentUi();
    for (auto& cloud : ListClowd)
        if (cloud) cloud->OnStart();
    if (SoundController) SoundController->CanLoadSetting = false;

    GameState = GameState::Running;
    if (InputFilter) InputFilter->gameObject().SetActive(true);
    if (EffectController) EffectController->gameObject().SetActive(true);

    if (PlayerController) PlayerController->LoadData();
    if (GroundController) GroundController->Onstart();
}

// Brings in an ordinary enemy or the boss the first time each is due, and otherwise readies the
// enemy already there for its next ground.
void GamePlayController::SpawEnemy(bool /*startBoss*/) {
    if (GameState == GameState::EndGame) return;

    eng::Vec3 cam = CameraTf ? CameraTf->position() : eng::Vec3{};
    // Entry sides alternate: after a reset EnemyFace is false, so with the camera at x 3 the first
    // position is 28 and the next -22. The flag flips even when no new enemy is made.
    PosInitEnemy = {cam.x + (EnemyFace ? -25.0f : 25.0f), cam.y, 0};
    EnemyFace = !EnemyFace;

    bool bringNew;
    eng::GameObject* prefab = nullptr;
    // Above 2 the boss is due, and Bosslife lets it in once. Up to 2 an ordinary enemy is drawn at
    // random, and OnStart keeps later calls from drawing another.
    if (CountEnemy > 2) {
        bringNew = !Bosslife;
        if (bringNew) {
            Bosslife = true;
            prefab = BossPrefab.get();
        }
    } else {
        bringNew = !OnStart;
        if (bringNew && !ListEnemy.empty())
            prefab = ListEnemy[size_t(eng::Random::Range(0, int(ListEnemy.size())))].get();
    }

    if (bringNew) {
        if (!prefab || !SmartPool::Instance()) return;
        eng::GameObject* made = SmartPool::Instance()->Spawn(prefab, PosInitEnemy, 0);
        if (!made) return;
        // Keeps the world position, so the enemy still comes in from PosInitEnemy while it belongs
        // to the ground.
        if (GroundEnemy) made->transform().SetParent(&GroundEnemy->transform(), true);
        EnemySpawGameobject = made;
        EnemySpaw = made->GetComponent<EnemyController>();
        if (EnemySpaw) {
            // Set ahead of LoadData and OnLife so that both run with the right facing.
            EnemySpaw->FaceDirection = EnemyFacing();
            EnemySpaw->LoadData();
            EnemySpaw->OnLife();
        }
        if (CountEnemy <= 2) OnStart = true;
        return;
    }

    CarryEnemyOver();
    if (CountEnemy > 2) DestroyGroundPlayerOld();
    EnemyController* enemy = PlayerController ? PlayerController->Enemy.get() : nullptr;
    if (enemy) enemy->OnLife();
    // EventColltectedAllCoin clears RefeshPlayer when it has already started the hero, which keeps
    // this from starting it a second time.
    if (RefeshPlayer && PlayerController) PlayerController->OnStart(false);
}

// The side is read from the hero's ground and not the enemy's; with no ground it is Right.
FaceDirection GamePlayController::EnemyFacing() const {
    bool left = GroundPlayer && GroundPlayer->Direction == GroundDirection::Left;
    return left ? FaceDirection::Left : FaceDirection::Right;
}

// Refits the same enemy for the new ground by turning it and putting its gun back at PosLocalGun.
// Its Hp is not touched here.
void GamePlayController::CarryEnemyOver() {
    if (!PlayerController) return;
    if (EnemyController* enemy = PlayerController->Enemy.get()) {
        enemy->FaceDirection = EnemyFacing();
        if (enemy->Gun) enemy->Gun->Poolling(enemy->PosLocalGun, &enemy->transform());
    }
    if (PlayerController->Gun) PlayerController->Gun->transform().SetLocalRotation(0);
}

// Shifts the grounds by one role: the enemy's becomes the hero's, and the hero's becomes the old
// one awaiting DestroyGroundPlayerOld. Both must exist; GroundEnemy is null afterwards, so a
// second call does nothing until a new one is set.
void GamePlayController::RefestGroundPlayer() {
    if (!GroundPlayer || !GroundEnemy) return;
    if (PlayerController) PlayerController->transform().SetParent(nullptr, true);
    // Must run before GroundPlayer is reassigned, as the test compares with that member and would
    // otherwise remove the new ground.
    std::erase_if(ListGround, [this](const eng::Ref<Ground>& g) { return g == GroundPlayer; });
    GroundPlayerold = GroundPlayer;
    GroundPlayer = GroundEnemy;
    GroundPlayer->DeactiveBoxColider(false);
    GroundEnemy = nullptr;
}

void GamePlayController::DestroyGroundPlayerOld() {
    if (!GroundPlayerold) return;
    GroundPlayerold->Despaw();
    GroundPlayerold = nullptr;
}

// Lowers the hero's ground by 4 units in half a second, from y 1 to -3 for instance, before the
// next ground comes. Without a hero ground it goes straight on.
void GamePlayController::MoveListGround() {
    if (GameState == GameState::EndGame) return;
    if (!GroundPlayer) {
        CheckEffectBosst();
        return;
    }
    eng::Transform& tf = GroundPlayer->transform();
    MoveY(tf, tf.position().y - 4, 0.5f).SetEase(Ease::Linear).OnComplete([this] {
        CheckEffectBosst();
    });
}

void GamePlayController::CheckEffectBosst() {
    RunScreens& hud = RunScreens::Get();
    // In Level mode this holds from the third count onward, in Endless mode only at exactly 3. A
    // boss already shown on the HUD makes it fall through to a plain ground.
    bool bossNext = CountEnemy > 2 && (GameMode == GameMode::Level || CountEnemy == 3);
    if (bossNext && hud.HasHud() && !hud.BossLife())
        hud.BossEffect();
    else
        SpawGround();
}

void GamePlayController::SpawGround() {
    // Read before the ground is spawned and carried into the callback, so the tutorial decision
    // belongs to this spawn.
    bool tips = InputFilter && InputFilter->isTips;
    if (GroundController) GroundController->SpawGround();
    if (!GroundEnemy) return;
    CameraToGround(*GroundEnemy, 40, 0.3f, 0.45f, 0.5f, [this, tips] {
        if (!tips) return;
        if (PlayerController && PlayerController->Gun) PlayerController->Gun->GunTutorial1();
        if (InputFilter) InputFilter->isTips = false;
    });
}

// Zooms out, then travels and zooms in together. SpawGround's values take 0.3 s out, then 0.45 s
// of travel beside 0.5 s of zooming in, so `done` runs after 0.8 s. Without a camera it never
// runs.
void GamePlayController::CameraToGround(Ground& ground, float zoomOut, float zoomOutTime,
                                        float travelTime, float zoomInTime,
                                        std::function<void()> done) {
    if (!Cam || !CameraTf) return;
    eng::Camera& cam = *Cam;
    eng::Transform& tf = *CameraTf;
    // Worked out once at the call, so the camera does not follow a ground that moves afterwards.
    eng::Vec3 to = CameraOver(ground);
    OrthoSize(cam, zoomOut, zoomOutTime)
        .SetEase(Ease::Linear)
        .OnComplete([&cam, &tf, to, travelTime, zoomInTime, done = std::move(done)] {
            Move(tf, to, travelTime).SetEase(Ease::Linear);
            OrthoSize(cam, kRestZoom, zoomInTime).SetEase(Ease::Linear).OnComplete(done);
        });
}

void GamePlayController::ZoomCamera(float f) {
    if (Cam) Cam->orthographicSize = f;
}

// During a run the first call sets CantSpawCoin, and more calls are dropped while it stays set. In
// Idle the latch is neither read nor set.
void GamePlayController::SpawCoin(eng::Vec3 pos, float timedelay) {
    if (GameState != GameState::Idle) {
        if (CantSpawCoin) return;
        CantSpawCoin = true;
    }
    EventSpawCoin(pos, timedelay);
}

// Reuses the coins in ListCoin, at most ten, and creates none. The tenth is marked Final only if
// the list holds that many and the entry is not null.
void GamePlayController::EventSpawCoin(eng::Vec3 pos, float timedelay) {
    CoinCollected = 0;
    size_t count = std::min<size_t>(ListCoin.size(), 10);
    for (size_t i = 0; i < count; ++i) {
        Coin* coin = ListCoin[i].get();
        if (!coin) continue;
        coin->transform().SetPosition(pos);
        coin->OnStart(timedelay);
    }
    if (count == 10 && ListCoin[9]) ListCoin[9]->Final = true;
}

void GamePlayController::EventColltectedAllCoin() {
    if (GameState == GameState::EndGame) return;
    CurrentMap = CountMapEndless;
    // Two rounds share a map: from map 1 the first call leaves CountMapEndless at 1, and the
    // second raises it to 2 while CurrentMap is still 1.
    if (++CountIndexMapEnless == 2) {
        CountIndexMapEnless = 0;
        CountMapEndless += 1;
    }
    CollectedAllCoin = false;

    RefestGroundPlayer();
    EnemyController* enemy = PlayerController ? PlayerController->Enemy.get() : nullptr;
    // With the enemy gone the hero is started afresh; one with Hp left stays in the fight, and
    // only the grounds move on.
    if (!enemy || enemy->Hp <= 0) {
        RefeshPlayer = false;
        if (PlayerController) PlayerController->OnStart(true);
    } else {
        MoveListGround();
    }
    if (GameMode == GameMode::Level) CheckTripleHeadShoot();
}

// Grants or withdraws the triple headshot bonus. A grant takes the coin multiplier from 1 to 2,
// and the withdrawal takes it back to 1; TripleHeadShooted remembers that there is something to
// withdraw.
void GamePlayController::CheckTripleHeadShoot() {
    RunScreens& hud = RunScreens::Get();
    game::PlayerController* hero = PlayerController.get();
    if (hud.TripleHeadShoot()) {
        XCoin += 1;
        if (hero) hero->CountPeotect += 1;
        X2Damge += 1;
        hud.InfoLevel();
        TripleHeadShooted = true;
    } else if (TripleHeadShooted) {
        // The floor of 1 matters because these are multipliers: at 0 they would wipe out coins and
        // damage.
        XCoin = std::max(1, XCoin - 1);
        X2Damge = std::max(1, X2Damge - 1);
        if (hero && hero->CountPeotect > 0) hero->CountPeotect -= 1;
        TotalHeadShoot = 0;
        hud.InfoLevel();
        hud.SetTripleHeadShoot(false);
        TripleHeadShooted = false;
        hud.EndEffectX2DamgeAnim();
    }
}

void GamePlayController::ResetHeadShoot(eng::Vec3 pos) {
    // Keeps the previous effect object when the screen returns none.
    if (eng::GameObject* flash = RunScreens::Get().HeadShootEffect(pos)) HeadShootEffect = flash;
}

void GamePlayController::ResetHeadShootState() {
    TotalHeadShoot = TotalPerfect = HeadShootAddHp = 0;
    HeadShoot = false;
    RunScreens::Get().FillHeartHp(0);
}

void GamePlayController::EnemyShakeCamera() {
    if (!CameraTf) return;
    eng::Transform& tf = *CameraTf;
    // The closing reset to 0 keeps the camera from staying tilted by whatever angle the shake
    // ended on.
    ShakeRotation(tf, 0.3f, 0.125f, 5, 90, true).SetEase(Ease::Linear).OnComplete([&tf] {
        tf.SetLocalRotation(0);
    });
}

// The same shake as EnemyShakeCamera at sixteen times the strength, 2 against 0.125.
void GamePlayController::BulletShakeCamera() {
    if (!CameraTf) return;
    eng::Transform& tf = *CameraTf;
    ShakeRotation(tf, 0.3f, 2, 5, 90, true).SetEase(Ease::Linear).OnComplete([&tf] {
        tf.SetLocalRotation(0);
    });
}

// Applies the colour at Rcolor and then advances it, wrapping at the end of CamColor. With ten
// colours, indexes 7, 8 and 9 are night, with dimmed and tinted clouds, and the next call returns
// to day at 0.
void GamePlayController::RanomColor() {
    bool night = Rcolor >= kNightFrom;
    float alpha = night ? 0.3f : 1.0f;
    eng::Color tint = night ? ColorGroundTreeNight : eng::Color{1, 1, 1, 1};
    RunScreens::Get().CloudsChangerAlpha(alpha);
    for (auto& cloud : ListClowd)
        if (cloud) cloud->ChangerColor(tint);

    // The range test also covers an empty CamColor, where the background simply keeps its colour.
    if (Cam && Rcolor >= 0 && Rcolor < int(CamColor.size()))
        BackgroundColor(*Cam, CamColor[size_t(Rcolor)], 3);
    RunScreens::Get().RanomColor(Rcolor);
    Rcolor += 1;
    if (Rcolor >= int(CamColor.size())) Rcolor = 0;
}

// Arms itself again for one second later and then notifies the screens, so the first notice comes
// at once and the others follow each second. The sequence is bound to this object, and mySequence
// holds the latest one.
void GamePlayController::CountTime() {
    mySequence =
        NewSequence(&gameObject()).AppendInterval(1).AppendCallback([this] { CountTime(); });
    RunScreens::Get().EventUiShoot();
}

}  // namespace game
