#pragma once
// The game scene driven to the stores as a tester drives them: a seeded record, the screens
// opened the way the home screen opens them, pages brought by swipes, buttons pressed by path, and
// what shows read back through `ui` and `record`.
#include <string>

#include "engine/prefs/Preferences.h"
#include "game/screens/menu/UiController.h"
#include "game/screens/shop/UIGunStore.h"
#include "game/screens/shop/UiCostume.h"
#include "game/screens/shop/UiStore.h"
#include "tests/game/FightFixture.h"

namespace shoptest {

using Json = nlohmann::ordered_json;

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

    // Opens a screen as its home button does and lets the fade, the reveal and the stage play.
    void Open(game::UiBase& screen) {
        screen.Onshow();
        Wait(1.2f);
    }
    void Wait(float seconds) { ASSERT_EQ(Run("wait " + std::to_string(seconds)), "ok"); }
    // A press on a button by its path, then the button's punch, after which it acts.
    std::string Click(const std::string& path) {
        std::string answer = Run("click " + path);
        Wait(0.5f);
        return answer;
    }
    // A swipe over the store's list to the next page, and the page's reveal.
    void NextPage(float y = 1290) {
        ASSERT_EQ(
            Run("swipe 900 " + std::to_string(int(y)) + " 150 " + std::to_string(int(y)) + " 0.25"),
            "ok");
        Wait(0.8f);
    }
    // The video the desk SDK plays for a rewarded request, and the code it reports.
    void Video(const std::string& code) {
        ASSERT_EQ(Run("sdk result " + code), "ok");
        Wait(0.3f);
    }

    // The shown screen of that name in `ui`, or an empty object.
    Json Screen(const std::string& name) {
        Json all = Json::parse(Run("ui"));
        for (Json& s : all["screens"])
            if (s["screen"] == name) return s;
        return Json::object();
    }
    // A text of a shown screen by name, or by the end of its path ("Offer1/1/TextPrice"), or
    // "(none)"; its drop shadow must say the same.
    std::string Text(const std::string& screen, const std::string& name) {
        Json s = Screen(screen);
        std::string found = "(none)";
        auto is = [&name](const Json& t, const std::string& suffix) {
            const std::string path = t["path"];
            return t["name"] == name + suffix || path.ends_with("/" + name + suffix);
        };
        for (const Json& t : s["texts"])
            if (is(t, "")) found = t["text"];
        for (const Json& t : s["texts"]) {
            if (is(t, "Shadow") && found != "(none)") {
                EXPECT_EQ(t["text"], found) << name;
            }
        }
        return found;
    }
    // A shown button's state: "on", "off", or "absent".
    std::string Button(const std::string& screen, const std::string& name) {
        Json s = Screen(screen);
        for (const Json& b : s["buttons"])
            if (b["name"] == name) return b["interactable"] ? "on" : "off";
        return "absent";
    }
    Json Record() { return Json::parse(Run("record")); }
    int Prefs(const std::string& key) { return eng::Preferences::Current().GetInt(key); }
};

}  // namespace shoptest
