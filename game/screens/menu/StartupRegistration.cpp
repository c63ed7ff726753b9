#include "engine/app/Application.h"
#include "engine/assets/FieldBinding.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/PlayerData.h"
#include "game/screens/Register.h"
#include "game/screens/menu/FirstIn.h"
#include "game/screens/menu/LoadingSene.h"

namespace game {

void RegisterStartup(eng::Application& app) {
    using L = LoadingSene;
    eng::RegisterComponent<L>("LoadingSene")
        .Field("ImageLoadingBarFill", &L::ImageLoadingBarFill)
        .Field("Fading", &L::Fading)
        .Field("TextLoading", &L::TextLoading);
    eng::RegisterComponent<FirstIn>("FirstIn");
    eng::RegisterComponent<LoadScene>("LoadScene");
    eng::RegisterComponent<LanguageControlller>("LanguageControlller");

    app.RegisterScene(kLoadingScene, [](eng::Application& a) {
        // The workers parse the next scene's files and the data asset while this one types
        // and fills its bar.
        PlayerData::LoadAhead();
        if (size_t(LoadingSene::kGameSceneIndex) < a.scenes().size())
            eng::Resources::PrefetchScene(a.scenes()[size_t(LoadingSene::kGameSceneIndex)].first);
        eng::Resources::LoadScene(kLoadingScene, a.scene());
    });
    // The driver's commands start once the loading scene has handed over.
    app.SetCommandsReadyWhen([&app] { return app.sceneName() != kLoadingScene; });
}

}  // namespace game
