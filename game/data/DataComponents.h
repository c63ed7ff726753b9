#pragma once

namespace eng {
class Scene;
}

namespace game {

class DataManager;
class GameManager;
class MissionController;

// Registers the data components ("GameManager", "DataManager", "MissionController") for scene
// files and the member names of every game enumeration for the asset loader. Call once, before
// any scene is loaded.
void RegisterDataComponents();

struct PersistenceObjects {
    GameManager* gameManager = nullptr;
    DataManager* dataManager = nullptr;
    MissionController* missionController = nullptr;
};

// Creates the persistent "GameManager" object and the "DataManager" object (with the mission
// controller) in the scene, and loads or creates the progress record from the current
// preferences store (set the store first). The pause and quit saves then follow the scene's
// BroadcastApplicationPause/Quit. Until the gameplay controller exists, this is the start-up
// step that runs DataManager::CheckDataDefault.
PersistenceObjects CreatePersistenceObjects(eng::Scene& scene);

}  // namespace game
