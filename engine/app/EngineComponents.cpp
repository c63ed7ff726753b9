#include "engine/app/EngineComponents.h"

#include "engine/assets/JsonPrefetch.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/VectorSprite.h"
#include "engine/ui/UiComponents.h"

namespace eng {

void RegisterEngineComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterRenderComponents();
    RegisterAudioComponents();
    RegisterPhysicsComponents();
    RegisterUiComponents();
    // The sprites a template names are tessellated while its file is still on a worker.
    JsonPrefetch::SetParsedHook([](const Json& file) { SpriteLibrary::Prefetch(file); });
}

}  // namespace eng
