#include "game/dev/FixtureScene.h"

#include <string>

#include "engine/app/Application.h"
#include "engine/assets/FieldBinding.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"

namespace game {

namespace {

int gClicks = 0;
int gProbes = 0;  // probes alive: the state member exists only in the fixture scene

// Counts and logs the clicks of the button it sits on.
class FixtureProbe : public eng::Component {
  public:
    void Awake() override {
        ++gProbes;
        if (auto* button = gameObject().GetComponent<eng::Button>()) {
            button->AddListener([this] {
                ++gClicks;
                eng::Log::Info("fixture: " + gameObject().name + " clicked (" +
                               std::to_string(gClicks) + ")");
            });
        }
    }
    void OnDestroy() override { --gProbes; }
};

}  // namespace

void RegisterFixtureScene(eng::Application& app) {
    eng::RegisterComponent<FixtureProbe>("FixtureProbe");
    app.RegisterScene("fixture", [](eng::Application& a) {
        gClicks = 0;
        eng::Resources::LoadScene("fixture", a.scene());
    });
    app.driver().AddStateProvider([](auto& state) {
        if (gProbes > 0) state["fixtureClicks"] = gClicks;
    });
}

}  // namespace game
