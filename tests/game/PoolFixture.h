#pragma once
#include <string>

#include "SceneFixture.h"
#include "engine/ui/UiComponents.h"
#include "game/core/Register.h"

namespace pooltest {

inline std::string PoolFixtures() {
    return std::string(SKYSHOT_FIXTURES_DIR) + "/pool";
}

// A scene with its pool and the effects, damage texts and flashes the pool hands out.
class WorldTest : public scenetest::SceneTest {
  protected:
    WorldTest() : SceneTest(11) {}

    void SetUp() override {
        SceneTest::SetUp();
        eng::RegisterUiComponents();
        game::RegisterEffectComponents();
        game::RegisterDamageText();
        game::RegisterFlash();
    }

    bool Pooled(const eng::GameObject* o) const {
        return !o->activeSelf() && o->transform().parent() == &poolObject->transform();
    }
};

}  // namespace pooltest
