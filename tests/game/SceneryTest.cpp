// The sky of the game scene: clouds hidden until the tutorial is done, then drifting while a
// game runs; the HUD's cloud bands cycling back to where they started.
#include <gtest/gtest.h>

#include "engine/object/RectTransform.h"
#include "game/core/Clowds.h"
#include "game/screens/menu/UiController.h"
#include "game/world/Scenery.h"
#include "tests/game/FightFixture.h"

namespace {

class FreshSky : public fighttest::Driven {
  public:
    FreshSky() { pastTutorial = false; }
};

TEST_F(FreshSky, CloudsStayHiddenUntilTheTutorialIsDone) {
    ASSERT_EQ(Run("start level 1"), "ok");
    ASSERT_TRUE(WaitFor([](const Json& s) { return s["GameState"] == "Running"; }));
    Run("wait 2");
    ASSERT_FALSE(play().ListClowd.empty());
    for (auto& cloud : play().ListClowd)
        EXPECT_FALSE(cloud->gameObject().activeSelf()) << cloud->gameObject().name;
}

class Sky : public fighttest::Driven {};

TEST_F(Sky, CloudsDriftWhileAGameRunsAndAStillCloudStaysPut) {
    ASSERT_TRUE(Begin());
    std::vector<float> before, home;
    for (auto& cloud : play().ListClowd) {
        home.push_back(cloud->PosLocal.x);
        EXPECT_TRUE(cloud->gameObject().activeSelf()) << cloud->gameObject().name;
        before.push_back(cloud->transform().localPosition().x);
    }
    Run("wait 1");
    for (size_t i = 0; i < play().ListClowd.size(); ++i) {
        game::Clowds& cloud = *play().ListClowd[i];
        float moved = cloud.transform().localPosition().x - before[i];
        if (cloud.Vertical) {
            EXPECT_EQ(moved, 0) << cloud.gameObject().name;
            EXPECT_EQ(cloud.transform().localScale().x, 1) << cloud.gameObject().name;
        } else {
            EXPECT_NEAR(moved, cloud.Distance / cloud.TimeMove, 0.05f) << cloud.gameObject().name;
            float s = cloud.transform().localScale().x;
            EXPECT_TRUE(s == 0.3f || s == 0.2f || s == 0.1f) << cloud.gameObject().name << " " << s;
        }
    }
    // Home again: every cloud is put back, hidden.
    play().BackHome(false);
    for (size_t i = 0; i < play().ListClowd.size(); ++i) {
        EXPECT_FALSE(play().ListClowd[i]->gameObject().activeSelf());
        EXPECT_EQ(play().ListClowd[i]->transform().localPosition().x, home[i]);
    }
}

TEST_F(Sky, TheSunOrTheMoonClimbsOnceAGameIsOn) {
    ASSERT_TRUE(Begin());
    eng::GameObject* sky = app.scene().Find("Clouds/ClowdsSky/Sky");
    ASSERT_NE(sky, nullptr);
    auto* controller = sky->GetComponent<game::SkyController>();
    ASSERT_NE(controller, nullptr);
    eng::Transform* sun = controller->Sun.get();
    eng::Transform* moon = controller->Moon.get();
    ASSERT_NE(sun->gameObject().activeSelf(), moon->gameObject().activeSelf()) << "one of them";
    eng::Transform* body = sun->gameObject().activeSelf() ? sun : moon;
    float y = body->position().y;
    Run("wait 2");
    EXPECT_GT(body->position().y, y) << "it rises";
}

TEST_F(Sky, TheHudsCloudBandIsBackWhereItStartedAfterThreeCycles) {
    ASSERT_TRUE(Begin());
    game::CloudLoop& band = *game::UiController::Instance->CloudLoop2;
    band.TimeMove = 0.5f;  // a quick band: the cycles are what is looked at
    band.OnStart();
    auto xs = [&] {
        return std::vector<float>{band.Tf1->anchoredPosition.x, band.Tf2->anchoredPosition.x,
                                  band.Tf3->anchoredPosition.x};
    };
    EXPECT_EQ(xs(), (std::vector<float>{0, 1088, 2176}));
    app.RunFrames(31);  // one cycle: the first panel has gone round to the end
    std::vector<float> one = xs();
    EXPECT_NEAR(one[0], 2176 - 1088 * 2.0f / 60, 1);  // and has started its next cycle
    EXPECT_NEAR(one[1], 0 - 1088 * 2.0f / 60, 1);
    app.RunFrames(59);  // three cycles in all
    std::vector<float> three = xs();
    EXPECT_NEAR(three[0], 0, 1);
    EXPECT_NEAR(three[1], 1088, 1);
    EXPECT_NEAR(three[2], 2176, 1);
}

}  // namespace
