#pragma once
#include "engine/object/Component.h"

namespace game {

// Adds a finished game's counters to the active step of each long-running mission. Mission
// indexes: 0 bullets fired, 1 headshots, 2 enemies killed, 3 bosses killed, 4 levels won,
// 5 jumps onto the next ground, 6 games played. Each addition saves the whole record, also when
// it adds 0; a mission whose steps are all claimed collects nothing.
class MissionController : public eng::Component {
  public:
    static inline MissionController* Instance = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // Called once by the end screen with the game's counters, in this order.
    void SaveMission(int bullet, int headshot, int killenmy, int killboss, int ground,
                     int playgame);
    void BulletMission(int total);
    void HeadShootMission(int total);
    void KillEnemyMission(int total);
    void KillBossMission(int total);
    void GroundMission(int total);
    void PlayGameMission(int total);
    // The highest opened level was won.
    void LevelMission();

    // The active step of a mission: its first step that is Running (or WaitingReward, which
    // counts as running wherever steps are searched); -1 when there is none.
    static int ActiveStep(int indexMission);

  private:
    void AddProgress(int indexMission, int total);
};

}  // namespace game
