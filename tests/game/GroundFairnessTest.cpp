// Every ground is fair, in the geometry of a resting fight: from the hero's gun on any ground
// (the first fight's, or a stretch later when his ground has sunk 4), the sweep reaches the head
// of an enemy or a boss at every spot its pattern takes, with a margin at both ends; nothing on
// either ground stands in a line to a head; and at rest on a 16:9 and a 19.5:9 screen both
// people stand inside the view, clear of the HUD's item panel, its shot-timer row and the banner.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/physics/BoxCollider2D.h"
#include "game/core/Ground.h"
#include "game/core/MapGun.h"
#include "game/world/Hazards.h"
#include "tests/game/GroundFixture.h"

namespace {

using game::Ground;
using game::GroundAiType;

constexpr float kSweep = 40;         // the barrel turns from level to 40 degrees up
constexpr float kAngleMargin = 1.5;  // degrees kept clear at both ends of the sweep
constexpr float kClear = 0.15f;      // room between a line to a head and anything beside it
constexpr float kHead = 1.55f, kBoss = 1.35f;
constexpr float kLiftTravel = 2;                             // a VerticalMove lift rises this far
constexpr float kBegin = -3.91f, kEnemy = -2.2f, kSink = 4;  // ground pivots' heights

struct Box {
    float x0, y0, x1, y1;
    Box Grown(float d) const { return {x0 - d, y0 - d, x1 + d, y1 + d}; }
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// Whether the segment a-b passes through the box (slab test).
bool Crosses(eng::Vec2 a, eng::Vec2 b, const Box& box) {
    float t0 = 0, t1 = 1;
    float d[2] = {b.x - a.x, b.y - a.y}, p[2] = {a.x, a.y};
    float lo[2] = {box.x0, box.y0}, hi[2] = {box.x1, box.y1};
    for (int i = 0; i < 2; ++i) {
        if (std::fabs(d[i]) < 1e-6f) {
            if (p[i] < lo[i] || p[i] > hi[i]) return false;
            continue;
        }
        float u = (lo[i] - p[i]) / d[i], v = (hi[i] - p[i]) / d[i];
        t0 = std::max(t0, std::min(u, v));
        t1 = std::min(t1, std::max(u, v));
        if (t0 > t1) return false;
    }
    return true;
}

// A template laid out on a side of the battlefield at a screen scale.
struct Placed {
    const Ground* g;
    float pivotY;
    bool left;
    float s;
    eng::Vec2 At(eng::Vec2 local) const {
        return {(left ? -local.x : local.x) * s, pivotY + local.y * s};
    }
    eng::Vec2 At(const eng::Transform& t) const {
        return At(eng::Vec2{t.position().x, t.position().y});
    }
    // A box collider's outline (its corners, through every rotation and scale above it).
    Box Of(const eng::BoxCollider2D& c, float lift = 0) const {
        const eng::Transform& t = c.transform();
        eng::Vec2 h = c.size() * 0.5f;
        Box b{1e9f, 1e9f, -1e9f, -1e9f};
        for (eng::Vec2 corner : {eng::Vec2{-h.x, -h.y}, eng::Vec2{h.x, -h.y}, eng::Vec2{-h.x, h.y},
                                 eng::Vec2{h.x, h.y}}) {
            eng::Vec2 p = At(t.TransformPoint(c.offset() + corner));
            b = {std::min(b.x0, p.x), std::min(b.y0, p.y + lift * s), std::max(b.x1, p.x),
                 std::max(b.y1, p.y + lift * s)};
        }
        return b;
    }
};

// What stops a bullet on a ground: every box collider, a lift over its whole travel and a
// gear's piston over its slide.
std::vector<Box> Blockers(const Placed& p) {
    std::vector<Box> out;
    const eng::Collider2D* lift =
        p.g->AiType == GroundAiType::VerticalMove && !p.g->BoxGroundJump.empty()
            ? p.g->BoxGroundJump[0].get()
            : nullptr;
    const eng::Transform* piston = p.g->Gear ? p.g->Gear->GearMove.get() : nullptr;
    std::vector<eng::BoxCollider2D*> boxes;
    p.g->gameObject().GetComponentsInChildren(boxes, true);
    for (eng::BoxCollider2D* c : boxes) {
        Box b = p.Of(*c);
        if (c == lift) b.y1 = p.Of(*c, kLiftTravel).y1;
        if (piston && &c->transform() == piston) {
            float up = p.g->Gear->Move1->localPosition().y - piston->localPosition().y;
            b.y1 = std::max(b.y1, p.Of(*c, up).y1);
        }
        out.push_back(b);
    }
    return out;
}

// Where the enemy's feet come to rest: its landing and knock-back spots and every point of its
// pattern; a rider stands on the top of the car or plate at each waypoint.
std::vector<eng::Vec2> Spots(const Placed& p) {
    const Ground& g = *p.g;
    std::vector<eng::Vec2> out;
    for (const eng::Transform* t : {g.JumpCenter.get(), g.JumpRight.get(), g.JumpLeft.get()})
        out.push_back(p.At(*t));
    for (auto& t : g.ListPosAiJump)
        out.push_back(p.At(*t));
    float riderTop = 0;  // a TopMove plate's top above its pivot
    if (g.AiType == GroundAiType::TopMove) {
        auto* plate = dynamic_cast<eng::BoxCollider2D*>(g.BoxGroundJump[0].get());
        riderTop = plate->transform()
                       .TransformPoint(plate->offset() + eng::Vec2{0, plate->size().y / 2})
                       .y -
                   plate->transform().position().y;
    }
    for (auto& t : g.ListPosAiMove) {
        eng::Vec2 w = p.At(*t);
        w.y += riderTop * p.s;
        out.push_back(w);
    }
    return out;
}

// The item panel, the shot-timer row and the banner, in world units, for a camera at rest.
std::vector<Box> HudPanels(float width, float height, eng::Vec2 cam) {
    auto read = [](const char* file) {
        std::ifstream in(eng::Resources::Root() / "templates" / "Ui" / file);
        return nlohmann::json::parse(in);
    };
    float ppu = height / 19.2f;  // the camera shows 19.2 units of height
    auto world = [&](float px, float pyUp) {
        return eng::Vec2{cam.x + (px - width / 2) / ppu, cam.y + (pyUp - height / 2) / ppu};
    };
    std::vector<Box> out;
    auto add = [&](const nlohmann::json& rect) {
        auto v = [&](const char* k, int i, float d) {
            return rect.contains(k) ? rect[k][i].get<float>() : d;
        };
        float ax0 = v("anchorMin", 0, 0.5f), ay0 = v("anchorMin", 1, 0.5f);
        float ax1 = v("anchorMax", 0, 0.5f), ay1 = v("anchorMax", 1, 0.5f);
        float px = v("pivot", 0, 0.5f), py = v("pivot", 1, 0.5f);
        float w = (ax1 - ax0) * width + v("sizeDelta", 0, 0);
        float h = (ay1 - ay0) * height + v("sizeDelta", 1, 0);
        // The pivot sits at its share of the anchors' box, moved by the anchored position.
        float x0 = (ax0 + (ax1 - ax0) * px) * width + v("anchoredPosition", 0, 0) - px * w;
        float y0 = (ay0 + (ay1 - ay0) * py) * height + v("anchoredPosition", 1, 0) - py * h;
        eng::Vec2 lo = world(x0, y0), hi = world(x0 + w, y0 + h);
        out.push_back({lo.x, lo.y, hi.x, hi.y});
    };
    const nlohmann::json hudLayout = read("HUD.json"), ads = read("AdPlaceholders.json");
    for (const auto& c : hudLayout["children"])
        if (c["name"] == "MultiplierPanel" || c["name"] == "ShotTimer") add(c["rect"]);
    for (const auto& c : ads["children"])
        if (c["name"] == "Banner") add(c["rect"]);
    return out;
}

class GroundFairness : public ::testing::Test {
  protected:
    void SetUp() override {
        game::RegisterGroundComponents();
        eng::Resources::SetScene(&app.scene());
        for (int n = 1; n <= 64; ++n)
            maps.push_back(groundtest::MapTemplate(n)->GetComponent<Ground>());
    }
    void TearDown() override {
        eng::Resources::Clear();
        eng::Resources::SetScene(nullptr);
    }
    eng::Application app{fighttest::Headless()};
    std::vector<const Ground*> maps;

    struct Screen {
        const char* name;
        float width, height, scale;
    };
    static constexpr Screen kScreens[] = {{"16:9", 1080, 1920, 1}, {"19.5:9", 1080, 2340, 0.9f}};
};

TEST_F(GroundFairness, EveryHeadIsInTheSweepAndNothingStandsInItsLine) {
    for (const Screen& screen : kScreens) {
        float s = screen.scale;
        for (const Ground* enemyMap : maps) {
            Placed enemy{enemyMap, kEnemy, false, s};
            std::vector<Box> enemyBlockers = Blockers(enemy);
            std::vector<eng::Vec2> spots = Spots(enemy);
            int faults = 0;
            for (const Ground* heroMap : maps)
                for (float pivot : {kBegin, kEnemy - kSink}) {
                    Placed hero{heroMap, pivot, true, s};
                    eng::Vec2 feet = hero.At(*heroMap->PostPlayerCenter);
                    eng::Vec2 gun{feet.x + 0.3f * s, feet.y + 0.62f * s};
                    std::vector<Box> blockers = Blockers(hero);
                    blockers.insert(blockers.end(), enemyBlockers.begin(), enemyBlockers.end());
                    for (eng::Vec2 spot : spots)
                        for (float head : {kHead, kHead * kBoss}) {
                            eng::Vec2 at{spot.x, spot.y + head * s};
                            float deg = std::atan2(at.y - gun.y, at.x - gun.x) * eng::kRad2Deg;
                            bool inSweep = deg >= kAngleMargin && deg <= kSweep - kAngleMargin;
                            bool open = true;
                            for (const Box& b : blockers)
                                if (Crosses(gun, at, b.Grown(kClear))) open = false;
                            if ((!inSweep || !open) && faults++ < 3)
                                ADD_FAILURE()
                                    << enemyMap->gameObject().name << " (" << screen.name
                                    << ") from " << heroMap->gameObject().name << " at " << pivot
                                    << ": head at " << at.x << "," << at.y
                                    << (inSweep ? " is blocked" : " is out of the sweep: ") << deg;
                        }
                }
        }
    }
}

TEST_F(GroundFairness, BothPeopleStandInTheViewClearOfTheHudAtRest) {
    for (const Screen& screen : kScreens) {
        float s = screen.scale, half = 9.6f * screen.width / screen.height;
        eng::Vec2 cam{0, kEnemy + 4};
        std::vector<Box> hud = HudPanels(screen.width, screen.height, cam);
        ASSERT_EQ(hud.size(), 3u);
        auto check = [&](const char* who, const std::string& map, eng::Vec2 feet, float halfWidth,
                         float height) {
            Box body{feet.x - halfWidth * s, feet.y, feet.x + halfWidth * s, feet.y + height * s};
            EXPECT_TRUE(body.x0 >= -half && body.x1 <= half)
                << who << " on " << map << " (" << screen.name << ") leaves the view at " << feet.x;
            for (const Box& panel : hud)
                EXPECT_FALSE(body.Overlaps(panel))
                    << who << " on " << map << " (" << screen.name << ") under a HUD panel at "
                    << feet.x << "," << feet.y;
        };
        for (const Ground* map : maps) {
            const std::string& name = map->gameObject().name;
            for (float pivot : {kBegin, kEnemy - kSink})
                check("the hero", name, Placed{map, pivot, true, s}.At(*map->PostPlayerCenter),
                      0.45f, 2.0f);
            for (eng::Vec2 spot : Spots(Placed{map, kEnemy, false, s})) {
                check("an enemy", name, spot, 0.45f, 2.0f);
                check("a boss", name, spot, 0.62f, 2.45f);
            }
        }
    }
}

}  // namespace
