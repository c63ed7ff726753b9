#include "engine/app/EngineComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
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
}

}  // namespace eng
