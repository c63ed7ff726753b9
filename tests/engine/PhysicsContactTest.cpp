#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <map>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

// The pool's way of firing: a parked bullet is moved, woken and given its speed.
struct Launch {
    const char* shape;
    Vec2 size;  // circle: radius in x
};

TEST_F(PhysicsTest, BulletAtFiftyNeverPassesAThinWall) {
    GameObject* wall = Box("Wall", {6, 0}, {0.1f, 40}, "Wall");
    for (Launch launch : {Launch{"circle", {0.08f, 0}}, Launch{"box", {0.16f, 0.06f}}}) {
        GameObject* bullet = Object(std::string("Bullet-") + launch.shape, {0, 0});
        bullet->SetActive(false);
        auto* rb = bullet->AddComponent<Rigidbody2D>();
        rb->SetGravityScale(0);
        rb->SetBullet(true);
        if (launch.shape == std::string("circle"))
            bullet->AddComponent<CircleCollider2D>()->SetRadius(launch.size.x);
        else
            bullet->AddComponent<BoxCollider2D>()->SetSize(launch.size);
        auto* heard = bullet->AddComponent<Recorder>();
        bullet->SetActive(true);
        b2Body* body = rb->body();
        int bodies = world.box2d().GetBodyCount();
        // Start offsets across a whole step's travel (50/60 = 0.83), heights and angles.
        for (float dx = 0; dx < 0.84f; dx += 0.07f)
            for (float y : {-2.f, -0.37f, 0.f, 1.13f})
                for (float degrees : {-60.f, -35.f, -10.f, 0.f, 7.f, 30.f, 55.f}) {
                    bullet->SetActive(false);
                    bullet->transform().SetPosition({dx, y});
                    bullet->SetActive(true);
                    float r = degrees * kDeg2Rad;
                    rb->SetVelocity(Vec2{std::cos(r), std::sin(r)} * 50);
                    heard->tags.clear();
                    for (int i = 0; i < 30 && heard->tags.empty(); ++i)
                        Frame();
                    SCOPED_TRACE(std::string(launch.shape) + " dx " + std::to_string(dx) + " y " +
                                 std::to_string(y) + " angle " + std::to_string(degrees));
                    ASSERT_EQ(heard->tags, std::vector<std::string>{"Wall"});
                    EXPECT_LT(bullet->transform().position().x, 6.05f);
                }
        // Launched a thousand times on one body, never a new one.
        EXPECT_EQ(rb->body(), body);
        EXPECT_EQ(world.box2d().GetBodyCount(), bodies);
        bullet->SetActive(false);
    }
    EXPECT_FALSE(Heard(wall).tags.empty());
}

TEST_F(PhysicsTest, ContactsWaitForDispatchAndNameTheOtherObject) {
    GameObject* ground = Box("Ground", {0, 0}, {10, 1}, "Ground");
    Rigidbody2D* ball = Ball("Ball", {0, 1.5f});
    int steps = 0;
    while (world.pendingContacts() == 0 && steps < 120) {
        world.Step(kStep);
        ++steps;
    }
    ASSERT_GT(world.pendingContacts(), 0u);
    EXPECT_TRUE(Heard(ball).tags.empty()) << "delivered inside the step";
    EXPECT_TRUE(Heard(ground).tags.empty());
    world.DispatchContacts();
    EXPECT_EQ(world.pendingContacts(), 0u);
    ASSERT_EQ(Heard(ball).tags, std::vector<std::string>{"Ground"});
    ASSERT_EQ(Heard(ground).tags, std::vector<std::string>{"Ball"});
    const Collision2D& hit = Heard(ball).hits[0];
    EXPECT_NEAR(hit.point.y, 0.5f, 0.05f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-3f);  // from the ground towards the ball
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(Heard(ground).hits[0].rigidbody, ball);
    // Resting on the ground begins nothing new.
    Frames(30);
    EXPECT_EQ(Heard(ball).tags.size(), 1u);
}

TEST_F(PhysicsTest, ChildColliderTellsItsOwnObjectAndTheBodys) {
    GameObject* wall = Box("Wall", {3, 0}, {0.5f, 4}, "Wall");
    GameObject* enemy = Object("Enemy", {0, 0}, "Enemy");
    auto* rb = enemy->AddComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    enemy->AddComponent<Recorder>();
    GameObject* head = Object("Head", {0, 1}, "EnemyHead", &enemy->transform());
    head->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
    head->AddComponent<Recorder>();
    rb->SetVelocity({10, 0});
    Frames(30);
    EXPECT_EQ(Heard(head).tags, std::vector<std::string>{"Wall"});
    EXPECT_EQ(Heard(enemy).tags, std::vector<std::string>{"Wall"});
    ASSERT_EQ(Heard(wall).tags, std::vector<std::string>{"EnemyHead"});
    EXPECT_EQ(Heard(wall).hits[0].rigidbody, rb);
    // The head hit at its own height: it rides the body one unit up.
    EXPECT_NEAR(Heard(wall).hits[0].point.y, 1, 0.1f);
}

TEST_F(PhysicsTest, TriggerIsHeardButPushesNothing) {
    GameObject* pickup = Box("Pickup", {0, 0}, {2, 0.5f}, "BulletPlus");
    pickup->GetComponent<BoxCollider2D>()->SetTrigger(true);
    Rigidbody2D* ball = Ball("Ball", {0, 1});
    Frames(40);
    ASSERT_EQ(Heard(ball).tags, std::vector<std::string>{"BulletPlus"});
    EXPECT_TRUE(Heard(ball).hits[0].trigger);
    EXPECT_NEAR(Heard(ball).hits[0].point.x, 0, 0.3f);
    EXPECT_EQ(Heard(pickup).tags, std::vector<std::string>{"Ball"});
    EXPECT_LT(ball->position().y, -1);  // fell straight through
}

// A ground outline too long for one Box2D polygon is cut into pieces; a ball resting where
// pieces meet touches several of them but the ground only once.
TEST_F(PhysicsTest, PiecesOfOneColliderTouchOnce) {
    GameObject* ground = Object("Ground", {0, 0}, "Ground");
    std::vector<Vec2> outline;
    for (int x = -4; x <= 4; ++x)
        outline.push_back({float(x), 0.1f * float(x * x) / 16});
    outline.push_back({4, -1});
    outline.push_back({-4, -1});
    auto* poly = ground->AddComponent<PolygonCollider2D>();
    poly->SetPoints(outline);
    ground->AddComponent<Recorder>();
    world.SyncTransforms();
    EXPECT_GT(poly->fixtures().size(), 1u);
    Rigidbody2D* ball = Ball("Ball", {0, 0.6f});
    Frames(90);
    int touching = 0;
    for (b2ContactEdge* e = ball->body()->GetContactList(); e; e = e->next)
        touching += e->contact->IsTouching();
    EXPECT_GE(touching, 2) << "the ball does not sit on a seam";
    EXPECT_NEAR(ball->position().y, 0.25f, 0.02f);
    EXPECT_EQ(Heard(ball).tags, std::vector<std::string>{"Ground"});
    EXPECT_EQ(Heard(ground).tags.size(), 1u);
}

enum class Act { Destroy, DestroyImmediate, Deactivate };

struct Removals {
    std::vector<const GameObject*> removed;
    std::map<std::string, int> heard;
    int heardAfterRemoval = 0;
};
Removals* gRemovals = nullptr;

// Counts what it hears under its name, and whether its object had already been removed.
struct Ear : Component {
    std::string name;
    explicit Ear(std::string n) : name(std::move(n)) {}
    void OnCollisionEnter2D(const Collision2D&) override {
        auto& r = gRemovals->removed;
        if (std::find(r.begin(), r.end(), &gameObject()) != r.end()) ++gRemovals->heardAfterRemoval;
        ++gRemovals->heard[name];
    }
};

// Removes an object (its own, or a target) the moment it hears a contact.
struct Remover : Component {
    Act act;
    bool self = true;
    Ref<GameObject> target;
    explicit Remover(Act a) : act(a) {}
    void OnCollisionEnter2D(const Collision2D&) override {
        GameObject* o = self ? &gameObject() : target.get();
        if (!o || o->destroyed() || !o->activeInHierarchy()) return;
        gRemovals->removed.push_back(o);
        switch (act) {
            case Act::Destroy:
                o->scene().Destroy(o);
                break;
            case Act::DestroyImmediate:
                o->scene().DestroyImmediate(o);  // may be this very component's object
                break;
            case Act::Deactivate:
                o->SetActive(false);
                break;
        }
    }
};

TEST_F(PhysicsTest, WhatACallbackRemovesHearsNothingMore) {
    for (Act act : {Act::Destroy, Act::DestroyImmediate, Act::Deactivate}) {
        SCOPED_TRACE(int(act));
        Removals removals;
        gRemovals = &removals;
        // Two balls land on one ground in the same step. A removes itself with its first
        // component, so its second one hears nothing; the ground removes B, which hears the
        // ground only if it was told first.
        GameObject* ground = Object("Ground", {0, 0}, "Ground");
        ground->AddComponent<BoxCollider2D>()->SetSize({10, 1});
        ground->AddComponent<Ear>("ground");
        GameObject* a = Object("A", {-2, 1.2f}, "Ball");
        a->AddComponent<Rigidbody2D>();
        a->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
        a->AddComponent<Ear>("a.before");
        a->AddComponent<Remover>(act);
        a->AddComponent<Ear>("a.after");
        GameObject* b = Object("B", {2, 1.2f}, "Ball");
        b->AddComponent<Rigidbody2D>();
        b->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
        b->AddComponent<Ear>("b");
        auto* remover = ground->AddComponent<Remover>(act);
        remover->self = false;
        remover->target = b;
        Ref<GameObject> ra = a, rb = b;
        for (int i = 0; i < 120 && removals.heard["ground"] < 2; ++i)
            Frame();
        EXPECT_EQ(removals.heard["ground"], 2);
        EXPECT_EQ(removals.heard["a.before"], 1);
        EXPECT_EQ(removals.heard["a.after"], 0);
        EXPECT_LE(removals.heard["b"], 1);
        EXPECT_EQ(removals.heardAfterRemoval, 0);
        Frames(5);  // nothing queued may still point at what is gone
        scene.FlushDestroyed();
        for (GameObject* o : {ra.get(), rb.get(), ground})
            if (o) scene.DestroyImmediate(o);
        gRemovals = nullptr;
    }
}

}  // namespace
}  // namespace physics_test
