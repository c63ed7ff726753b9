/*
 * Routes a finished game's counters into mission steps held by the data manager. Each method named
 * after a single mission fixes that mission's index and goes through AddProgress, which asks
 * ActiveStep for the step and passes index, step and amount to DataManager::SaveMission.
 */
#include "game/data/MissionController.h"

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "game/data/DataManager.h"
#include "game/data/SceneSingleton.h"

namespace game {

void MissionController::Awake() {
    if (!ClaimInstance(*this)) return;
}

void MissionController::OnDestroy() {
    ReleaseInstance(*this);
}

void MissionController::SaveMission(int bullet, int headshot, int killenmy, int killboss,
                                    int ground, int playgame) {
    BulletMission(bullet);
    HeadShootMission(headshot);
    KillEnemyMission(killenmy);
    KillBossMission(killboss);
    GroundMission(ground);
    PlayGameMission(playgame);
}

void MissionController::BulletMission(int total) {
    AddProgress(0, total);
}
void MissionController::HeadShootMission(int total) {
    AddProgress(1, total);
}
void MissionController::KillEnemyMission(int total) {
    AddProgress(2, total);
}
void MissionController::KillBossMission(int total) {
    AddProgress(3, total);
}
// Not part of SaveMission's batch, so a won level counts only if this is called separately; it
// adds exactly 1.
void MissionController::LevelMission() {
    AddProgress(4, 1);
}
void MissionController::GroundMission(int total) {
    AddProgress(5, total);
}
void MissionController::PlayGameMission(int total) {
    AddProgress(6, total);
}

int MissionController::ActiveStep(int indexMission) {
    DataManager* data = DataManager::Instance;
    if (!data) return -1;
    auto& missions = data->Data().Mission;
    if (indexMission < 0 || size_t(indexMission) >= missions.size()) return -1;
    const auto& steps = missions[size_t(indexMission)].MissonProgess;
    // With states Complete, Running, None the result is 1; the first match wins, so step order
    // matters.
    for (size_t k = 0; k < steps.size(); ++k)
        if (steps[k].State == MisiionState::Running ||
            steps[k].State == MisiionState::WaitingReward)
            return int(k);
    return -1;
}

void MissionController::AddProgress(int indexMission, int total) {
    int step = ActiveStep(indexMission);
    if (step < 0) return;
    // Instance needs no null check here: ActiveStep has already returned -1 if it was null.
    DataManager::Instance->SaveMission(indexMission, step, total);
}

}  // namespace game
