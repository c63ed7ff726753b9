/*
 * Tests how the world treats colliders that are moved, switched off, put on layers or given a body
 * late, and what its rays, circle casts and overlap queries return. Most tests build a small scene
 * through the fixture, run frames until a falling ball has either landed or dropped past, and read
 * its Recorder and position. Others check the layer table on its own, with both the game's real
 * file and broken JSON. The last test builds its own world and scene to control which is destroyed
 * first.
 */
#include <box2d/b2_world.h>

#include "PhysicsFixture.h"
#include "engine/assets/AssetError.h"

namespace physics_test {
namespace {

TEST_F(PhysicsTest, StaticColliderIsMetWhereItsTransformNowIs) {
    // Moved by hand (as a tween would) on its own, or riding a moved parent.
    for (bool viaParent : {false, true}) {
        SCOPED_TRACE(viaParent ? "parent moved" : "moved");
        GameObject* holder = Object("Holder", {0, 0});
        GameObject* ground = Object("Ground", {0, 0}, "Ground", &holder->transform());
        ground->AddComponent<BoxCollider2D>()->SetSize({2, 0.5f});
        // A frame at the old place lets the world settle the collider there, so the move that
        // follows has to be noticed rather than read at first creation.
        Frame();
        (viaParent ? holder : ground)->transform().SetPosition({10, 0});
        Rigidbody2D* above = Ball("Above", {10, 1});
        // This ball proves that nothing was left behind: it falls through the spot where the
        // ground used to be.
        Rigidbody2D* old = Ball("WhereItWas", {0, 1});
        Frames(60);
        // Half the ground's height plus the ball's radius, 0.25 + 0.25, is where the ball comes to
        // rest.
        EXPECT_NEAR(above->position().y, 0.5f, 0.05f);
        EXPECT_EQ(Heard(above).tags, std::vector<std::string>{"Ground"});
        EXPECT_LT(old->position().y, -1);
        EXPECT_TRUE(Heard(old).tags.empty());
        // Both balls and the holder go before the second round, which builds again at the same
        // places.
        for (Component* c : {static_cast<Component*>(above), static_cast<Component*>(old)})
            scene.DestroyImmediate(&c->gameObject());
        scene.DestroyImmediate(holder);
    }
}

TEST_F(PhysicsTest, DisabledColliderIsNeverMet) {
    enum Off { ByComponent, ByObject, ByParent };
    for (Off off : {ByComponent, ByObject, ByParent}) {
        SCOPED_TRACE(int(off));
        GameObject* holder = Object("Holder", {0, 0});
        GameObject* ground = Object("Ground", {0, 0}, "Ground", &holder->transform());
        auto* box = ground->AddComponent<BoxCollider2D>();
        box->SetSize({4, 0.5f});
        // Turns the ground on or off by exactly one route per round; with ByParent the ground's
        // own flags stay untouched.
        auto set = [&](bool on) {
            if (off == ByComponent) box->SetEnabled(on);
            if (off == ByObject) ground->SetActive(on);
            if (off == ByParent) holder->SetActive(on);
        };
        set(false);
        // The ray runs from y = 5 down to y = -5 and would cross the ground if it were on. No step
        // has run since the switch, so the query itself must honour it.
        EXPECT_FALSE(world.Raycast({0, 5}, {0, -1}, 10));
        EXPECT_EQ(world.OverlapPoint({0, 0}), nullptr);
        Rigidbody2D* ball = Ball("Ball", {0, 1});
        Frames(30);
        EXPECT_TRUE(Heard(ball).tags.empty());
        // A ball held by the ground would rest at y = 0.5, so being below zero means it passed
        // through.
        EXPECT_LT(ball->position().y, 0);
        // Switched on again, it is there for the next ball and the next ray.
        set(true);
        ASSERT_TRUE(world.Raycast({0, 5}, {0, -1}, 10));
        Rigidbody2D* next = Ball("Next", {0, 1});
        Frames(30);
        EXPECT_EQ(Heard(next).tags, std::vector<std::string>{"Ground"});
        scene.DestroyImmediate(&ball->gameObject());
        scene.DestroyImmediate(&next->gameObject());
        scene.DestroyImmediate(holder);
    }
}

TEST_F(PhysicsTest, LayersThatDoNotMeetPassThrough) {
    Layers layers;
    // Starts with no pair meeting, so the one pair set below is the only one that can produce a
    // contact.
    layers.SetMeetsAll(false);
    int bullet = layers.Add("Bullet"), enemy = layers.Add("Enemy"), coin = layers.Add("Coin");
    layers.SetMeets(bullet, enemy, true);
    world.SetLayers(layers);
    GameObject* target = Box("Target", {0, 0}, {4, 0.5f}, "Enemy");
    target->layer = enemy;
    Rigidbody2D* b = Ball("Bullet", {-1, 1});
    // The layer is assigned after Ball has added the collider but before the first step, so the
    // filter must follow the object's current layer.
    b->gameObject().layer = bullet;
    Rigidbody2D* c = Ball("Coin", {1, 1});
    c->gameObject().layer = coin;
    Frames(30);
    EXPECT_EQ(Heard(b).tags, std::vector<std::string>{"Enemy"});
    EXPECT_TRUE(Heard(c).tags.empty());
    EXPECT_LT(c->position().y, 0);
    // Moving the target to another layer at run time lets the bullet fall through.
    target->layer = coin;
    Frames(30);
    EXPECT_LT(b->position().y, 0);
    // Queries pick layers by mask.
    target->layer = enemy;
    EXPECT_TRUE(world.Raycast({0, 5}, {0, -1}, 10, layers.GetMask({"Enemy"})));
    // Both balls are on the masked layers, but they sit at x = -1 and 1 while the ray runs down x
    // = 0, so only the mask decides.
    EXPECT_FALSE(world.Raycast({0, 5}, {0, -1}, 10, layers.GetMask({"Coin", "Bullet"})));
}

TEST_F(PhysicsTest, GameLayerTableMeetsWhatTheFightNeeds) {
    Layers game = Layers::LoadFile(SKYSHOT_ASSETS_DIR "/data/layers.json");
    auto meets = [&](const char* a, const char* b) {
        return game.Meets(game.IndexOf(a), game.IndexOf(b));
    };
    for (const char* hit : {"Enemy", "EnemyHead", "Ground", "Wall", "Pickup", "MapGun"})
        EXPECT_TRUE(meets("PlayerBullet", hit)) << hit;
    for (const char* miss : {"PlayerBullet", "EnemyBullet", "Player", "Coin", "UI", "Default"})
        EXPECT_FALSE(meets("PlayerBullet", miss)) << miss;
    // Walks the whole table, so a layer added to the file later is covered too: EnemyBullet may
    // meet Player alone, and Coin nothing, itself included.
    for (int other = 0; other < game.count(); ++other) {
        EXPECT_EQ(game.Meets(game.IndexOf("EnemyBullet"), other), game.NameOf(other) == "Player")
            << game.NameOf(other);
        EXPECT_FALSE(game.Meets(game.IndexOf("Coin"), other)) << game.NameOf(other);
    }
}

TEST_F(PhysicsTest, LayerTableErrorsNameThePlace) {
    struct Bad {
        const char* json;
        const char* path;
    };
    // Paths are JSON pointers with indices from zero. For a repeated name the second entry is
    // blamed, hence "/layers/1", while an unknown key such as "colides" is an error in its own
    // right. The last case has seventeen names, and there the list as a whole is blamed.
    const Bad cases[] = {
        {R"([])", "/"},
        {R"({"layers": []})", "/layers"},
        {R"({"layers": ["A", 3]})", "/layers/1"},
        {R"({"layers": ["A", "A"]})", "/layers/1"},
        {R"({"layers": ["A"], "meets": {"B": ["A"]}})", "/meets/B"},
        {R"({"layers": ["A"], "meets": {"A": ["A", "Z"]}})", "/meets/A/1"},
        {R"({"layers": ["A"], "meets": {"A": "A"}})", "/meets/A"},
        {R"({"layers": ["A"], "colides": {}})", "/colides"},
        {R"({"layers": ["0","1","2","3","4","5","6","7","8","9","10","11","12","13","14","15","16"]})",
         "/layers"},
    };
    for (const Bad& bad : cases) {
        try {
            Layers::Parse(nlohmann::json::parse(bad.json), "layers.json");
            // Reached only if the parse did not throw, which would otherwise pass unnoticed.
            ADD_FAILURE() << bad.json;
        } catch (const AssetError& e) {
            // The pointer to the document's root is the empty string, shown as "/" to match the
            // table.
            EXPECT_EQ(e.jsonPath().empty() ? "/" : e.jsonPath(), bad.path) << bad.json;
            EXPECT_EQ(e.file(), "layers.json");
        }
    }
}

TEST_F(PhysicsTest, BodyTakesForcesImpulsesAndGravityScale) {
    world.SetGravity({0, -10});
    Rigidbody2D* pushed = Ball("Pushed", {0, 0});
    Rigidbody2D* kicked = Ball("Kicked", {5, 0});
    Rigidbody2D* floating = Ball("Floating", {10, 0});
    Rigidbody2D* heavy = Ball("Heavy", {15, 0});
    for (Rigidbody2D* rb : {pushed, kicked, floating})
        rb->SetGravityScale(0);
    pushed->SetMass(2);
    kicked->SetMass(2);
    heavy->SetGravityScale(2);
    pushed->AddForce({120, 0});
    kicked->AddForce({4, 0}, ForceMode::Impulse);
    EXPECT_NEAR(kicked->velocity().x, 2, 1e-4f);  // at once: impulse / mass
    Frame();
    // 120 / 2 gives an acceleration of 60, and a sixtieth of a second of it adds 1.
    EXPECT_NEAR(pushed->velocity().x, 120 / 2.f * kStep, 1e-3f);  // over one step
    Frame();
    // Had the force stayed on, a second step would have brought the speed to 2.
    EXPECT_NEAR(pushed->velocity().x, 1, 1e-3f);  // a force lasts one step
    EXPECT_EQ(floating->position().y, 0);
    // Two frames have run by now: 2 * 10 * 2 / 60 is about 0.67 downwards.
    EXPECT_NEAR(heavy->velocity().y, -2 * 10 * 2 * kStep, 1e-3f);
    // Frozen rotation ignores spin; the transform follows the body.
    heavy->SetFreezeRotation(true);
    heavy->SetAngularVelocity(90);
    Frame();
    EXPECT_EQ(heavy->transform().localRotation(), 0);
    EXPECT_FLOAT_EQ(heavy->transform().position().y, heavy->position().y);
}

TEST_F(PhysicsTest, RaycastFindsTheNearestCollider) {
    GameObject* near = Box("Head", {3, 0}, {0.5f, 0.5f}, "EnemyHead");
    Box("Body", {5, 0}, {0.5f, 2}, "Enemy");
    Box("Wall", {9, 0}, {0.1f, 20}, "Wall");
    // The direction has length 2 on purpose. The distance of 2.75, the head's near face at 3 -
    // 0.25, shows that it is measured in world units and not in multiples of the direction.
    auto hit = world.Raycast({0, 0}, {2, 0}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->gameObject(), near);
    EXPECT_NEAR(hit->point.x, 2.75f, 1e-3f);
    EXPECT_NEAR(hit->distance, 2.75f, 1e-3f);
    EXPECT_NEAR(hit->normal.x, -1, 1e-4f);
    // Over the head it meets the body; too short it meets nothing.
    hit = world.Raycast({0, 0.5f}, {1, 0}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().tag, "Enemy");
    EXPECT_FALSE(world.Raycast({0, 0}, {1, 0}, 2));
    // A line just over the head misses it; a bullet-sized circle along it does not.
    EXPECT_EQ(world.Raycast({0, 0.3f}, {1, 0}, 20)->collider->gameObject().tag, "Enemy");
    // At height 0.3 the circle reaches down to 0.22, below the head's top at 0.25, so it clips the
    // corner.
    auto bullet = world.CircleCast({0, 0.3f}, 0.08f, {1, 0}, 20);
    ASSERT_TRUE(bullet);
    EXPECT_EQ(&bullet->collider->gameObject(), near);
    EXPECT_NEAR(bullet->point.x, 2.75f, 0.02f);
    // The circle reaches left to x = 3.2, just past the head's right side at 3.25, and stays clear
    // of the body, which starts at 4.75.
    EXPECT_EQ(world.OverlapCircle({3.6f, 0}, 0.4f)->gameObject().tag, "EnemyHead");
    EXPECT_EQ(world.OverlapCircle({7, 0}, 0.4f), nullptr);
}

TEST_F(PhysicsTest, RigidbodyAddedAfterItsColliderTakesItOver) {
    GameObject* o = Object("Late", {0, 2});
    auto* circle = o->AddComponent<CircleCollider2D>();
    // Lets the collider settle as a static one first, so the body added next must take over an
    // existing shape.
    world.SyncTransforms();
    EXPECT_EQ(circle->attachedRigidbody(), nullptr);
    auto* rb = o->AddComponent<Rigidbody2D>();
    Frames(10);
    EXPECT_EQ(circle->attachedRigidbody(), rb);
    EXPECT_LT(o->transform().position().y, 2);
    // Without its body it is static again, where it was left.
    scene.Destroy(rb);
    scene.FlushDestroyed();
    // Read after the flush, once the body is gone; the exact comparison below then shows that ten
    // more frames do not move it at all.
    float y = o->transform().position().y;
    Frames(10);
    EXPECT_EQ(circle->attachedRigidbody(), nullptr);
    EXPECT_EQ(o->transform().position().y, y);
    EXPECT_TRUE(circle->OverlapPoint({0, y}));
}

// Uses plain TEST because the fixture would hold a second world for the whole test and fixes the
// opposite order of destruction.
TEST(PhysicsWorldLifetime, WorldMayGoBeforeTheScene) {
    auto scene = std::make_unique<Scene>();
    {
        PhysicsWorld world;
        EXPECT_EQ(PhysicsWorld::Current(), &world);
        GameObject* o = scene->CreateObject("Ball");
        o->AddComponent<Rigidbody2D>();
        o->AddComponent<CircleCollider2D>();
        world.Step(kStep);
    }
    EXPECT_EQ(PhysicsWorld::Current(), nullptr);
    scene.reset();  // components forget their bodies without touching the freed world
}

}  // namespace
}  // namespace physics_test
