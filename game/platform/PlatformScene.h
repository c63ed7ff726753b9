#pragma once

namespace eng {
class Scene;
}

namespace game {

// The scene that holds the SDK's persistent objects (the facade, the receiver).
eng::Scene& PlatformScene();
void SetPlatformScene(eng::Scene* scene);

}  // namespace game
