// The 64 ground templates: the load-time check on each, the patterns across the chapters, and
// every enemy standing spot within reach of the hero's gun sweep from the other side and inside
// the resting view.
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/render/SpriteRenderer.h"
#include "game/core/GroundCheck.h"
#include "tests/game/GroundFixture.h"

namespace {

using game::Ground;
using game::GroundAiType;

class GroundTemplates : public ::testing::Test {
  protected:
    void SetUp() override {
        game::RegisterGroundComponents();
        eng::Resources::SetScene(&app.scene());
    }
    void TearDown() override {
        eng::Resources::Clear();
        eng::Resources::SetScene(nullptr);
    }
    const Ground& Map(int n) { return *groundtest::MapTemplate(n)->GetComponent<Ground>(); }
    eng::Application app{fighttest::Headless()};
};

TEST_F(GroundTemplates, EveryMapPassesTheLoadCheck) {
    for (int n = 1; n <= 64; ++n) {
        eng::GameObject* map = groundtest::MapTemplate(n);
        ASSERT_NE(map, nullptr) << n;
        for (const std::string& fault : game::CheckGroundTemplate(*map, map->name))
            ADD_FAILURE() << fault;
    }
}

TEST_F(GroundTemplates, ChaptersUseEveryPatternAndQuicken) {
    std::set<GroundAiType> used;
    float pace[4] = {};
    for (int n = 1; n <= 64; ++n) {
        used.insert(Map(n).AiType);
        pace[(n - 1) / 16] += Map(n).timeMOve / 16;
    }
    EXPECT_EQ(used, (std::set<GroundAiType>{GroundAiType::GroundJump, GroundAiType::GroundMove,
                                            GroundAiType::TopMove, GroundAiType::VerticalMove,
                                            GroundAiType::GroundRotate, GroundAiType::MoveOne,
                                            GroundAiType::CarMove}));
    for (int c = 1; c < 4; ++c)
        EXPECT_LT(pace[c], pace[c - 1]) << "chapter " << c + 1;
    // The tutorial's ground holds still.
    EXPECT_EQ(Map(5).AiType, GroundAiType::GroundRotate);
}

// A template built in code with one fault at a time: the check names the template and field.
TEST_F(GroundTemplates, TheCheckNamesTheTemplateAndTheFieldAtFault) {
    struct Case {
        GroundAiType ai;
        bool hops, ways, boxes;
        std::string expected;
    } cases[] = {
        {GroundAiType::GroundJump, false, true, true, "Map/Bad: ListPosAiJump: empty"},
        {GroundAiType::GroundMove, true, false, true, "Map/Bad: ListPosAiMove: empty"},
        {GroundAiType::TopMove, true, true, false, "Map/Bad: BoxGroundJump: empty"},
        {GroundAiType::VerticalMove, false, true, true, "Map/Bad: ListPosAiJump: empty"},
    };
    const Ground& good = Map(21);  // a TopMove map has every list
    for (const Case& c : cases) {
        eng::GameObject* o = app.scene().CreateObject("Bad");
        Ground* g = o->AddComponent<Ground>();
        g->AiType = c.ai;
        g->PostPlayerCenter = good.PostPlayerCenter;
        g->ParentPost = good.ParentPost;
        g->JumpCenter = good.JumpCenter;
        g->JumpRight = good.JumpRight;
        g->SpGroundTree = good.SpGroundTree;
        if (c.hops) g->ListPosAiJump = good.ListPosAiJump;
        if (c.ways) g->ListPosAiMove = good.ListPosAiMove;
        if (c.boxes) g->BoxGroundJump = good.BoxGroundJump;
        auto faults = game::CheckGroundTemplate(*o, "Map/Bad");
        ASSERT_FALSE(faults.empty()) << c.expected;
        EXPECT_EQ(faults[0].rfind(c.expected, 0), 0u) << faults[0];
    }
    eng::GameObject* bare = app.scene().CreateObject("Bare");
    EXPECT_EQ(game::CheckGroundTemplate(*bare, "Map/Bare").at(0),
              "Map/Bare: components: no Ground component");
}

// The scene's spawner points, read from the game scene's file.
std::map<std::string, eng::Vec3> SpawnerPoints() {
    std::ifstream in(eng::Resources::Root() / "scenes" / "game.json");
    nlohmann::json scene = nlohmann::json::parse(in);
    std::map<std::string, eng::Vec3> points;
    for (const auto& obj : scene)
        if (obj.value("name", "") == "GroundController")
            for (const auto& c : obj["children"]) {
                auto p = c["position"];
                points[c["name"]] = {p[0].get<float>(), p[1].get<float>(), 0};
            }
    return points;
}

// Where a point of a template lands for a ground at `pos` on a side, at a screen scale.
eng::Vec3 Place(const eng::Transform& point, eng::Vec3 pos, bool left, float scale) {
    eng::Vec3 local = point.position();  // templates sit at the origin, unscaled
    return {pos.x + (left ? -local.x : local.x) * scale, pos.y + local.y * scale, 0};
}

// The hero's sweep: from the gun (0.62 above his feet, 0.3 towards the enemy), the barrel turns
// from level to 40 degrees up, its aim line 18 long. The head's middle must lie on it somewhere.
bool InSweep(eng::Vec3 feet, eng::Vec3 spot, float headHeight, float scale) {
    float toward = spot.x > feet.x ? 1.0f : -1.0f;
    float gx = feet.x + 0.3f * toward * scale, gy = feet.y + 0.62f * scale;
    float dx = std::fabs(spot.x - gx), dy = spot.y + headHeight * scale - gy;
    float degrees = std::atan2(dy, dx) * 57.29578f;
    return degrees >= 0 && degrees <= 40 && std::hypot(dx, dy) <= 18;
}

TEST_F(GroundTemplates, EveryStandingSpotIsInTheHerosSweepFromTheOtherSide) {
    auto points = SpawnerPoints();
    ASSERT_EQ(points.size(), 3u);
    eng::Vec3 begin = points["Posbegin"], left = points["PosLeft"], right = points["PosRight"];
    // Hero's ground (position, on the left?) against the enemy ground's: the first fight, then
    // a hero's ground lowered by 4 on either side against a new one opposite.
    struct Fight {
        eng::Vec3 hero;
        bool heroLeft;
        eng::Vec3 enemy;
    } fights[] = {{begin, true, right},
                  {{right.x, right.y - 4, 0}, false, left},
                  {{left.x, left.y - 4, 0}, true, right}};
    for (int n = 1; n <= 64; ++n) {
        const Ground& g = Map(n);
        std::vector<const eng::Transform*> spots{g.JumpCenter.get(), g.JumpRight.get()};
        if (g.AiType == GroundAiType::MoveOne) spots.push_back(g.JumpLeft.get());
        for (auto& p : g.ListPosAiJump)
            spots.push_back(p.get());
        if (g.AiType == GroundAiType::GroundMove)
            for (auto& p : g.ListPosAiMove)
                spots.push_back(p.get());
        for (float scale : {1.0f, 0.9f})
            for (const Fight& f : fights)
                for (const eng::Transform* spot : spots) {
                    // Each fight's hero ground is one of any map; its landing point is this map's.
                    eng::Vec3 feet = Place(*g.PostPlayerCenter, f.hero, f.heroLeft, scale);
                    eng::Vec3 at = Place(*spot, f.enemy, !f.heroLeft, scale);
                    EXPECT_TRUE(InSweep(feet, at, 1.55f, scale))
                        << g.gameObject().name << " " << spot->gameObject().name << " scale "
                        << scale << " hero at " << feet.x << "," << feet.y << " enemy at " << at.x
                        << "," << at.y;
                    EXPECT_TRUE(InSweep(feet, at, 1.55f * 1.35f, scale))
                        << g.gameObject().name << " boss at " << spot->gameObject().name;
                }
    }
}

TEST_F(GroundTemplates, TopMoveWaypointsKeepTheRiderInTheSweep) {
    auto points = SpawnerPoints();
    eng::Vec3 right = points["PosRight"], left = points["PosLeft"];
    for (int n = 1; n <= 64; ++n) {
        const Ground& g = Map(n);
        if (g.AiType != GroundAiType::TopMove) continue;
        eng::Vec3 feet = Place(*g.PostPlayerCenter, {left.x, left.y - 4, 0}, true, 1);
        for (auto& way : g.ListPosAiMove) {
            // The platform's pivot travels to the waypoint; its rider stands on its top.
            eng::Vec3 at = Place(*way, right, false, 1);
            at.y += 0.2f;
            EXPECT_TRUE(InSweep(feet, at, 1.55f, 1))
                << g.gameObject().name << " " << way->gameObject().name;
        }
    }
}

// At rest the camera looks at the enemy ground's pivot from 4 above; the hero's ground lies 4
// below it. Everyone must stand inside the view, clear of the HUD's top bars (above 3.6) and its
// timer row (below -6.2), on a 16:9 screen and on an 18:9 one with its 0.9 scale.
TEST_F(GroundTemplates, BothPeopleStandInsideTheRestingView) {
    struct Screen {
        float halfWidth, scale;
    };
    const float bossHalf = 0.45f * 1.35f, bossHeight = 2.2f;
    for (Screen screen : {Screen{5.4f, 1}, Screen{4.8f, 0.9f}})
        for (int n = 1; n <= 64; ++n) {
            const Ground& g = Map(n);
            float s = screen.scale;
            eng::Vec3 hero = g.PostPlayerCenter->position() * s;
            EXPECT_LE(std::fabs(hero.x) + 0.45f * s, screen.halfWidth) << n;
            EXPECT_GE(hero.y - 8, -6.2f) << n;
            std::vector<const eng::Transform*> spots{g.JumpCenter.get(), g.JumpRight.get(),
                                                     g.JumpLeft.get()};
            for (auto& p : g.ListPosAiJump)
                spots.push_back(p.get());
            for (auto& p : g.ListPosAiMove)
                spots.push_back(p.get());
            for (const eng::Transform* spot : spots) {
                eng::Vec3 at = spot->position() * s;
                EXPECT_LE(std::fabs(at.x) + bossHalf * s, screen.halfWidth)
                    << g.gameObject().name << " " << spot->gameObject().name;
                EXPECT_LE(at.y + bossHeight * s - 4, 3.6f)
                    << g.gameObject().name << " " << spot->gameObject().name;
            }
        }
}

}  // namespace
