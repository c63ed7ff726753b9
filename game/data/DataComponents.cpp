/*
 * Makes the data components known to the scene loader and builds the objects that carry them.
 * Registration serves components named in scene files, while CreatePersistenceObjects adds them
 * directly and starts the record itself.
 */
#include "game/data/DataComponents.h"

#include "engine/assets/FieldBinding.h"
#include "engine/object/Scene.h"
#include "game/data/DataManager.h"
#include "game/data/Enums.h"
#include "game/data/GameManager.h"
#include "game/data/MissionController.h"

namespace game {

void RegisterDataComponents() {
    RegisterEnumNames();
    eng::RegisterComponent<GameManager>("GameManager");
    eng::RegisterComponent<DataManager>("DataManager");
    eng::RegisterComponent<MissionController>("MissionController");
}

PersistenceObjects CreatePersistenceObjects(eng::Scene& scene) {
    PersistenceObjects made;
    eng::GameObject* manager = scene.CreateObject("GameManager");
    made.gameManager = manager->AddComponent<GameManager>();
    eng::GameObject* data = scene.CreateObject("DataManager");
    made.dataManager = data->AddComponent<DataManager>();
    made.missionController = data->AddComponent<MissionController>();
    // Runs once the components exist; a manager that Awake marked as a duplicate skips the load.
    made.dataManager->CheckDataDefault();
    return made;
}

}  // namespace game
