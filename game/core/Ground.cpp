/*
 * Places pooled copies of ground templates for the hero and the enemy, and readies each copy for
 * its side of the screen. GroundController picks the template and the spot, tags the copy with its
 * role and side, publishes it on the GamePlayController and then calls Ground::OnStart. That reads
 * the tags to mirror the art and, for an enemy ground, asks for the enemy. Copies are reused, so
 * OnStart puts a moved collider back and Despaw clears the tags before the copy returns to the
 * pool.
 */
#include "game/core/Ground.h"

#include <cstdio>
#include <set>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/Car.h"
#include "game/core/GamePlayController.h"
#include "game/core/GroundCheck.h"
#include "game/core/InputFilter.h"
#include "game/core/MapGun.h"
#include "game/core/PlayerController.h"
#include "game/world/Hazards.h"
#include "game/world/SmartPool.h"

namespace game {

namespace {

// A faulty template is reported once, when it is first placed; the run goes on with it, its
// pattern finding nothing to do where a list is empty.
void ReportOnce(const eng::GameObject& map) {
    // Lives as long as the program and is keyed by template name, so a second placement returns
    // before the check runs, whether or not the first one found faults.
    static std::set<std::string> reported;
    std::string name = "Map/" + map.name;
    if (!reported.insert(name).second) return;
    for (const std::string& fault : CheckGroundTemplate(map, name))
        std::fprintf(stderr, "ground template fault: %s\n", fault.c_str());
}

}  // namespace

// Records the first collider's authored position once per copy. SetUpBegin keeps a reused copy
// from recording the place where its last movement left the collider.
void Ground::SetUp() {
    if (!SetUpBegin && !BoxGroundJump.empty() && BoxGroundJump[0])
        Leftdefault = BoxGroundJump[0]->transform().localPosition();
    SetUpBegin = true;
}

void Ground::OnStart() {
    GamePlayController* play = Gp();
    // SetUp goes before OnPolling, which on a fresh copy would otherwise move the collider to a
    // position not yet recorded.
    SetUp();
    OnPolling();
    if (play) play->ListGround.push_back(this);
    if (play && !play->Screen169) ScreenLocaleScale = {0.9f, 0.9f, ScreenLocaleScale.z};
    transform().SetLocalScale({ScreenLocaleScale.x, ScreenLocaleScale.y, 1});
    DeactiveBoxColider(false);
    if (Type == GroundType::Enemy) {
        if (Gear) Gear->OnStart();
        for (auto& gun : ListMapGun)
            if (gun) gun->SetUp();
    }
    bool night = play && play->Rcolor >= 7;
    eng::Color tint = night ? play->ColorGroundTreeNight : eng::Color{1, 1, 1, 1};
    if (SpGroundTree) SpGroundTree->color = tint;
    for (auto& plant : SpNight)
        if (plant) plant->color = tint;
    // Points, art and platforms under ParentPost are authored for the right-hand side; a ground
    // on the left is their mirror image. For an enemy ground this is the side opposite the hero's
    // ground; the hero's first ground is placed on the left and mirrored the same way.
    if (ParentPost) {
        bool left = Direction == GroundDirection::Left;
        // With the hero's ground on the right, left becomes true and the x scale is -1.
        if (Type == GroundType::Enemy && play && play->GroundPlayer)
            left = play->GroundPlayer->Direction == GroundDirection::Right;
        ParentPost->SetLocalScale({left ? -1.0f : 1.0f, 1, 1});
    }
    // Comes last, so the enemy is requested once the points are mirrored; Spaw has already set
    // GroundEnemy.
    if (Type == GroundType::Enemy && play) play->SpawEnemy(false);
}

// The argument is the enabled state, despite the name: false turns the colliders off. Either value
// also pauses their tweens and polls the map guns.
void Ground::DeactiveBoxColider(bool active) {
    for (auto& box : BoxGroundJump) {
        if (!box) continue;
        box->SetEnabled(active);
        eng::tween::Pause(&box->transform());
    }
    for (auto& gun : ListMapGun)
        if (gun) gun->Polling();
}

void Ground::StopAllTween() {
    for (auto& box : BoxGroundJump)
        if (box) eng::tween::Pause(&box->transform());
    for (auto& car : ListCar)
        if (car) car->StopAllTween();
}

void Ground::OnPolling() {
    if (AiType != GroundAiType::CarMove && AiType != GroundAiType::TopMove) return;
    if (!BoxGroundJump.empty() && BoxGroundJump[0])
        BoxGroundJump[0]->transform().SetLocalPosition(Leftdefault);
}

void Ground::Despaw() {
    Type = GroundType::None;
    Direction = GroundDirection::None;
    DeactiveBoxColider(false);
    ReturnToPool(gameObject());
}

// Spaw places nothing unless the game state is Running, so that must be set beforehand.
void GroundController::Onstart() {
    Spaw(GroundDirection::Left, GroundType::Player, Posbegin ? Posbegin->position() : eng::Vec3{});
    GamePlayController* play = Gp();
    if (play && play->PlayerController) {
        play->PlayerController->LoadSkillAndGun();
        play->PlayerController->OnStart(false);
    }
}

void GroundController::SpawGround() {
    GamePlayController* play = Gp();
    // A missing hero ground counts as not right, which puts the enemy on the right.
    bool heroRight =
        play && play->GroundPlayer && play->GroundPlayer->Direction == GroundDirection::Right;
    if (heroRight)
        Spaw(GroundDirection::Left, GroundType::Enemy, PosLeft ? PosLeft->position() : eng::Vec3{});
    else
        Spaw(GroundDirection::Right, GroundType::Enemy,
             PosRight ? PosRight->position() : eng::Vec3{});
}

void GroundController::Spaw(GroundDirection direction, GroundType type, eng::Vec3 pos) {
    GamePlayController* play = Gp();
    if (!play || play->GameState != GameState::Running) return;
    // Called before Map is read, so a change it makes to Map counts for this ground.
    play->LoadMapEndLess();
    eng::GameObject* map = play->Map.get();
    if (play->InputFilter && play->InputFilter->isTips && play->ListMap.size() > 4)
        map = play->ListMap[4].get();
    SmartPool* pool = SmartPool::Instance();
    if (!map || !pool) return;
    ReportOnce(*map);
    GroundPrefab = pool->Spawn(map, {}, 0);
    if (!GroundPrefab) return;
    GroundPrefab->transform().SetParent(&transform(), true);
    GroundPrefab->transform().SetPosition(pos);
    ground = GroundPrefab->GetComponent<Ground>();
    if (ground) {
        // OnStart reads these tags and, for an enemy, the hero's ground, so they are set before it
        // is called.
        ground->Type = type;
        ground->Direction = direction;
        if (type == GroundType::Player) play->GroundPlayer = ground;
        if (type == GroundType::Enemy) play->GroundEnemy = ground;
        ground->OnStart();
    }
    Polling();
}

void GroundController::Polling() {
    ground = nullptr;
    GroundPrefab = nullptr;
}

}  // namespace game
