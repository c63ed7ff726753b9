#include "game/data/DataComponents.h"

#include "engine/assets/FieldBinding.h"
#include "engine/object/Scene.h"
#include "game/core/GameManager.h"
#include "game/data/DataManager.h"
#include "game/data/Enums.h"
#include "game/data/MissionController.h"
#include "game/platform/AdsController.h"

namespace game {

void RegisterDataComponents() {
    RegisterEnumNames();
    eng::RegisterComponent<GameManager>("GameManager")
        .Field("AdsController", &GameManager::AdsController);
    eng::RegisterComponent<AdsController>("AdsController");
    eng::RegisterComponent<DataManager>("DataManager");
    eng::RegisterComponent<MissionController>("MissionController");
}

PersistenceObjects CreatePersistenceObjects(eng::Scene& scene) {
    PersistenceObjects made;
    eng::GameObject* manager = scene.CreateObject("GameManager");
    made.gameManager = manager->AddComponent<GameManager>();
    made.gameManager->AdsController = manager->AddComponent<AdsController>();
    eng::GameObject* data = scene.CreateObject("DataManager");
    made.dataManager = data->AddComponent<DataManager>();
    made.missionController = data->AddComponent<MissionController>();
    made.dataManager->CheckDataDefault();
    return made;
}

}  // namespace game
