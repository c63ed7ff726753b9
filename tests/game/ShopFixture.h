#pragma once
// The game scene driven to the stores: a seeded record, the screens opened as the home screen's
// buttons open them, and what a tester reads off them.
#include <string>

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PageScroller.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"
#include "game/data/EnumNames.h"
#include "game/screens/menu/UiController.h"
#include "game/screens/shop/UIGunStore.h"
#include "game/screens/shop/UiCostume.h"
#include "game/screens/shop/UiStore.h"
#include "game/screens/shop/UiUnlockGun.h"
#include "tests/game/FightFixture.h"

namespace shoptest {

class Shop : public fighttest::Driven {
  protected:
    void SetUp() override {
        Driven::SetUp();
        // The stores ask for an interstitial on opening; the desk SDK's panel would cover them.
        ASSERT_EQ(Run("sdk inter off"), "ok");
    }
    game::UiController& ui() { return *game::UiController::Instance; }
    game::UIGunStore& guns() { return *dynamic_cast<game::UIGunStore*>(ui().UIGunStore.get()); }
    game::UiCostume& costumes() { return *dynamic_cast<game::UiCostume*>(ui().UiCostume.get()); }
    game::UiStore& store() { return *dynamic_cast<game::UiStore*>(ui().UiStore.get()); }
    game::UiUnlockGun& dialog() {
        return *dynamic_cast<game::UiUnlockGun*>(ui().UiUnlockGun.get());
    }

    // Opens a screen and lets its fade, its reveal and its stage play out.
    void Open(game::UiBase& screen, float settle = 1.5f) {
        screen.Onshow();
        Wait(settle);
    }
    void Wait(float seconds) { ASSERT_EQ(Run("wait " + std::to_string(seconds)), "ok"); }
    std::string Click(const std::string& name) {
        std::string answer = Run("click " + name);
        app.RunFrames(30);  // the button's punch, after which it acts
        return answer;
    }
    // Brings a store's page to the front as a swipe would.
    void Page(game::StoreScreen& screen, int page) {
        screen.Scroller->GoToPage(page, false);
        Wait(0.6f);
    }
    void Page(game::UiStore& screen, int page) {
        screen.Scroller->GoToPage(page, false);
        Wait(0.4f);
    }
    static std::string Shown(const eng::Ref<eng::Text>& text) { return text ? text->text : ""; }
    static bool Visible(const eng::GameObject* o) { return o && o->activeInHierarchy(); }
    void Shot(const std::string& name) { Run("screenshot /tmp/i13/" + name + ".png"); }
    int Prefs(const std::string& key) { return eng::Preferences::Current().GetInt(key); }
};

}  // namespace shoptest
