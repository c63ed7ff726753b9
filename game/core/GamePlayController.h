#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/LazyRef.h"
#include "engine/assets/TemplateRef.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "game/data/Enums.h"

namespace eng {
class Camera;
}

namespace game {

class SoundController;
class DataManager;
class MissionController;
class EffectController;
class FirebaseLog;
class UiController;
class PlayerController;
class GroundController;
class Ground;
class GunController;
class InputFilter;
class BulletController;
class Clowds;
class TextTabToStart;
class Coin;
class EnemyController;
class UiHeartBar;

// The conductor of a run and the one place through which the scene's components reach each
// other: it owns the state of the current run and sequences start, grounds, enemies, the boss,
// the win and loss hand-offs and the return home.
class GamePlayController : public eng::Component {
  public:
    static inline GamePlayController* Instance = nullptr;

    eng::Ref<game::SoundController> SoundController;
    eng::Ref<game::DataManager> DataManager;
    eng::Ref<game::MissionController> MissionController;
    eng::Ref<game::EffectController> EffectController;
    eng::Ref<game::FirebaseLog> FirebaseLog;
    game::GameState GameState = game::GameState::Idle;
    game::GameMode GameMode = game::GameMode::Level;
    eng::Ref<eng::Transform> CameraTf;
    eng::Ref<eng::Camera> Cam;
    eng::Ref<game::UiController> UiController;
    eng::Ref<game::PlayerController> PlayerController;
    eng::Ref<game::GroundController> GroundController;
    eng::Ref<eng::GameObject> PlayerPrefab, BossPrefab, CoinPrefab;
    eng::Ref<Ground> GroundPlayer;
    eng::Ref<Ground> GroundEnemy;
    int TotalHeadShoot = 0;
    int TotalPerfect = 0;
    // Each gun's template is built when first asked for: a home visit needs only the hero's.
    std::vector<eng::LazyRef<GunController>> ListGun;
    std::vector<eng::Ref<eng::GameObject>> ListEnemy;
    std::vector<eng::Ref<Ground>> ListGround;
    eng::Ref<game::InputFilter> InputFilter;
    eng::Ref<eng::Transform> PosSpawPlayer;
    int CountEnemy = 0;
    bool Bosslife = false;
    bool OnStart = false;
    bool EnemyFace = false;
    int X2Damge = 1;
    int CurrentCoin = 0, CurrentScore = 0, CurrentDiamond = 0, CurrentBulletMiss = 0;
    int HeadShootAddHp = 0;
    bool HeadShoot = false;
    bool CanUnBliable = false;
    int TotalBulletShootedInfo = 0, TotalDamgAttatedInfo = 0, TotalJumpOngroundInfo = 0,
        TotalHeadShootInfo = 0, TotalUnblivabalShootInfo = 0, TotalBulletAttackedInfo = 0,
        TotalBulletMissInfo = 0;
    int CoinCollected = 0;
    eng::Ref<eng::GameObject> JumpEffect, BlootEffect, GroundEffect;
    bool CantSpawCoin = false;
    bool RefeshPlayer = true;
    bool CollectedAllCoin = false;
    eng::Ref<eng::GameObject> BoxCheckOutLeft, BoxCheckOutRight;
    eng::Ref<eng::GameObject> BoxCheckOutMapLeft, BoxCheckOutMapRight;

  private:
    eng::Ref<eng::GameObject> EnemySpawGameobject;

  public:
    eng::Ref<eng::GameObject> Map;
    int XCoin = 1;
    std::vector<std::string> NameSpriteHero;
    int CountBossEndLess = 1;
    int CountMapEndless = 1;
    int CounChapterEndless = 1;
    int CountIndexMapEnless = 0;
    eng::Ref<eng::GameObject> BulletPrefab, EnemyBulletPrefabs;
    std::vector<eng::Ref<BulletController>> ListBulletPlayer;
    std::vector<eng::Ref<BulletController>> ListBulletEnemy;
    eng::Ref<Ground> GroundPlayerold;
    std::vector<eng::Color> CamColor;
    eng::Color ColorCamHome;
    int Rcolor = 0;
    std::vector<eng::Ref<Clowds>> ListClowd;
    eng::Ref<game::TextTabToStart> TextTabToStart;
    std::vector<eng::Ref<Coin>> ListCoin;
    int IndexMap = 1;
    int CurrentMap = 1;
    int MaxBullet = 7;
    bool Screen169 = false;
    std::vector<eng::Ref<BulletController>> BulletGunMap;
    int CountBulletMap = -1;
    int TotalBullet = 0;
    std::vector<eng::TemplateRef> ListMap;  // built when a level first needs its map
    int BulletMission = 0, HeadShootMission = 0, KillEnemyMission = 0, KillBossMission = 0,
        LevelMission = 0, GroundMission = 0, PlayGameMission = 0;
    bool ShowUiGunOnStart = false;
    eng::Vec3 PosInitEnemy;
    eng::Ref<EnemyController> EnemySpaw;
    bool TripleHeadShooted = false;
    eng::Ref<eng::GameObject> HeadShootEffect;
    eng::Color ColorGroundTreeNight;
    eng::tween::Sequence mySequence;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnPooling(bool polling);
    void BackHome(bool UIMap);
    void LoadMap(int indexmap, int indexChapter);
    void LoadMapEndLess();
    void StartGame();
    void SpawEnemy(bool startBoss);
    void RefestGroundPlayer();
    void DestroyGroundPlayerOld();
    void MoveListGround();
    void CheckEffectBosst();
    void SpawGround();
    void ZoomCamera(float f);
    void SpawCoin(eng::Vec3 pos, float timedelay);
    void EventSpawCoin(eng::Vec3 pos, float timedelay);
    void EventColltectedAllCoin();
    void CheckTripleHeadShoot();
    void ResetHeadShoot(eng::Vec3 pos);
    void ResetHeadShootState();
    void EnemyShakeCamera();
    void BulletShakeCamera();
    void RanomColor();
    void CountTime();
    // The model of a gun in ListGun, null when the list has none. The scene lists the guns in
    // GunType order, so only that gun's template is built; a list in another order is searched.
    GunController* GunModel(GunType type) const;

  private:
    void PlaceEdgeWalls();
    void CarryEnemyOver();
    // The ground template of a map number (1-based); null outside ListMap.
    eng::GameObject* MapAt(int number) const;
    // An enemy faces the hero: left when the hero's ground is the left one.
    game::FaceDirection EnemyFacing() const;
    // The camera's move to a ground: zoom out, then travel there while zooming back in.
    void CameraToGround(Ground& ground, float zoomOut, float zoomOutTime, float travelTime,
                        float zoomInTime, std::function<void()> done);
};

// The hub's one lookup: the conductor of the game scene, null outside one.
inline GamePlayController* Gp() {
    return GamePlayController::Instance;
}

}  // namespace game
