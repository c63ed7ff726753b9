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
// BroadcastApplicationPause/Quit. The record is loaded here at once (DataManager::loaded()
// tells the gameplay controller that its own start-up call is already done).
PersistenceObjects CreatePersistenceObjects(eng::Scene& scene);

}  // namespace game
