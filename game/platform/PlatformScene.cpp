#include "game/platform/PlatformScene.h"

#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/assets/Resources.h"

namespace game {

namespace {
eng::Scene* current = nullptr;
}

eng::Scene& PlatformScene() {
    if (current) return *current;
    // Without an explicit one, the scene the running program (or a test's loader) builds into.
    if (eng::Application* app = eng::Application::Current()) return app->scene();
    if (eng::Scene* scene = eng::Resources::scene()) return *scene;
    throw std::logic_error("no scene for the SDK's objects (game::SetPlatformScene)");
}

void SetPlatformScene(eng::Scene* scene) {
    current = scene;
}

}  // namespace game
