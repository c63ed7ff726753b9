#include "engine/app/EngineComponents.h"

#include "engine/render/RenderComponents.h"

// Modules whose readers are still being written join as their headers appear.
#if __has_include("engine/audio/AudioSource.h")
#include "engine/audio/AudioSource.h"
#define SKYSHOT_HAS_AUDIO_COMPONENTS 1
#endif
#if __has_include("engine/physics/PhysicsComponents.h")
#include "engine/physics/PhysicsComponents.h"
#define SKYSHOT_HAS_PHYSICS_COMPONENTS 1
#endif
#if __has_include("engine/ui/UiComponents.h")
#include "engine/ui/UiComponents.h"
#define SKYSHOT_HAS_UI_COMPONENTS 1
#endif

namespace eng {

void RegisterEngineComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterRenderComponents();
#ifdef SKYSHOT_HAS_AUDIO_COMPONENTS
    RegisterAudioComponents();
#endif
#ifdef SKYSHOT_HAS_PHYSICS_COMPONENTS
    RegisterPhysicsComponents();
#endif
#ifdef SKYSHOT_HAS_UI_COMPONENTS
    RegisterUiComponents();
#endif
}

}  // namespace eng
