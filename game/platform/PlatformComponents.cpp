/*
 * Registers the SDK layer's components by name, so that scene data can refer to them. It has to
 * run before InstallPlatform, which instantiates the overlays.
 */
#include "game/platform/PlatformComponents.h"

#include "engine/assets/FieldBinding.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/platform/ADManager.h"
#include "game/platform/AdsController.h"
#include "game/platform/FirebaseLog.h"
#include "game/platform/IosNativeCallBack.h"

namespace game {

void RegisterPlatformComponents() {
    using eng::RegisterComponent;
    // The strings are the names that data uses, separate from the C++ identifiers; renaming a
    // member does not rename its key.
    RegisterComponent<ADManager>("ADManager")
        .Field("banner", &ADManager::banner)
        .Field("inter", &ADManager::inter)
        .Field("video", &ADManager::video)
        .Field("bigNative", &ADManager::bigNative);
    RegisterComponent<FirebaseLog>("FirebaseLog");
    RegisterComponent<AdsController>("AdsController");
    RegisterComponent<IosNativeCallBack>("IosNativeCallBack");
}

}  // namespace game
