#include "game/platform/PlatformScene.h"

#include <stdexcept>

namespace game {

namespace {
eng::Scene* current = nullptr;
}

eng::Scene& PlatformScene() {
    if (!current) throw std::logic_error("the platform scene is not set");
    return *current;
}

void SetPlatformScene(eng::Scene* scene) {
    current = scene;
}

}  // namespace game
