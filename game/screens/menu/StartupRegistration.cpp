/*
 * Makes the loading scene loadable by registering its component types under the names scene data
 * uses, together with the function that fills the scene from resources.
 */
#include "engine/app/Application.h"
#include "engine/assets/FieldBinding.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/Register.h"
#include "game/screens/menu/FirstIn.h"
#include "game/screens/menu/LoadingSene.h"

namespace game {

void RegisterStartup(eng::Application& app) {
    using L = LoadingSene;
    // LoadingSene checks each of these three references before use, so a scene may leave one unset
    // and the load still goes ahead.
    eng::RegisterComponent<L>("LoadingSene")
        .Field("ImageLoadingBarFill", &L::ImageLoadingBarFill)
        .Field("Fading", &L::Fading)
        .Field("TextLoading", &L::TextLoading);
    eng::RegisterComponent<FirstIn>("FirstIn");
    eng::RegisterComponent<LoadScene>("LoadScene");
    eng::RegisterComponent<LanguageControlller>("LanguageControlller");

    app.RegisterScene(kLoadingScene, [](eng::Application& a) {
        eng::Resources::LoadScene(kLoadingScene, a.scene());
    });
    // The driver's commands start once the loading scene has handed over.
    app.SetCommandsReadyWhen([&app] { return app.sceneName() != kLoadingScene; });
}

}  // namespace game
