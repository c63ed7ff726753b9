#pragma once

namespace eng {
class Scene;
}

namespace game {

// The scene that holds the SDK's persistent objects (the facade, the receiver): the one set,
// else the running application's, else the one the resource loader builds into.
eng::Scene& PlatformScene();
void SetPlatformScene(eng::Scene* scene);

}  // namespace game
