/*
 * Checks that the shapes Box2D holds for a collider lie where its object is drawn, through
 * scaling, mirroring, rotation and parenting, and that an edge stops balls coming from either
 * side. Most tests set a transform, let the world take it over with SyncTransforms or a few
 * frames, and then probe with OverlapPoint at points whose answer is known in the object's local
 * space. Each probe goes through TransformPoint or hand-computed numbers, so drawing and collider
 * are compared independently.
 */
#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

// An L: the notch at the top right is outside it.
const std::vector<Vec2> kL = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
// The L is the union of a 2 by 1 foot and a 1 by 2 upright. {1.2, 1.2} fails both halves, too high
// for the foot and too far right for the upright, so it lies in the notch.
bool InsideL(Vec2 p) {
    return p.x > 0 && p.y > 0 && ((p.x < 2 && p.y < 1) || (p.x < 1 && p.y < 2));
}
// Every sample keeps at least 0.1 from the outline, so rounding in the transforms cannot flip an
// answer.
const Vec2 kSamples[] = {{0.5f, 0.5f}, {1.5f, 0.5f}, {0.5f, 1.5f},  {1.5f, 1.5f}, {1.8f, 0.9f},
                         {0.9f, 1.8f}, {2.3f, 0.5f}, {-0.3f, 0.5f}, {0.5f, 2.3f}, {1.2f, 1.2f}};

// Adds up the cross products of neighbouring vertices, which is twice the signed area and positive
// only for counter-clockwise order. A mirror reverses the order of the points, so this shows that
// the pieces were wound the right way again. The cast requires that every fixture is a polygon.
void ExpectCounterClockwise(const Collider2D& c) {
    for (b2Fixture* f : c.fixtures()) {
        auto* p = static_cast<b2PolygonShape*>(f->GetShape());
        float area = 0;
        for (int i = 0; i < p->m_count; ++i)
            area += b2Cross(p->m_vertices[i], p->m_vertices[(i + 1) % p->m_count]);
        EXPECT_GT(area, 0);
    }
}

struct Pose {
    const char* name;
    Vec3 parentScale;
    float parentRotation;
    Vec3 scale;
    float rotation;
};

// Wherever the L is drawn (its points through the object's full matrix), the collider is there.
TEST_F(PhysicsTest, PolygonFollowsScaleMirrorAndRotation) {
    // One negative scale flips the winding, while two cancel: in the last pose -1.5 times -1
    // leaves the L unmirrored but still stretched.
    const Pose poses[] = {
        {"plain", {1, 1, 1}, 0, {1, 1, 1}, 0},
        {"mirrored", {1, 1, 1}, 0, {-1, 1, 1}, 0},
        {"mirrored in y", {1, 1, 1}, 0, {1, -1, 1}, 0},
        {"mirrored and stretched", {1, 1, 1}, 0, {-2, 0.5f, 1}, 0},
        {"under a mirrored turned parent", {-1, 1, 1}, 30, {1, 1, 1}, -20},
        {"mirrored under a mirrored parent", {-1.5f, 1, 1}, 0, {-1, 1, 1}, 45},
    };
    for (const Pose& pose : poses) {
        SCOPED_TRACE(pose.name);
        GameObject* parent = Object("Parent", {3, -1});
        parent->transform().SetLocalScale(pose.parentScale);
        parent->transform().SetLocalRotation(pose.parentRotation);
        GameObject* o = Object("L", {0.5f, 0.25f}, "Ground", &parent->transform());
        o->transform().SetLocalScale(pose.scale);
        o->transform().SetLocalRotation(pose.rotation);
        auto* poly = o->AddComponent<PolygonCollider2D>();
        poly->SetPoints(kL);
        world.SyncTransforms();
        ExpectCounterClockwise(*poly);
        for (Vec2 local : kSamples) {
            // In the "mirrored and stretched" pose, local {1.5, 0.5} scales to {-3, 0.25}; adding
            // the L's {0.5, 0.25} and the parent's {3, -1} gives {0.5, -0.5}, which must be
            // inside.
            Vec2 at = o->transform().TransformPoint(local);
            EXPECT_EQ(poly->OverlapPoint(at), InsideL(local)) << local.x << "," << local.y;
            EXPECT_EQ(world.OverlapPoint(at) == poly, InsideL(local));
        }
        // The next pose also queries the whole world, so this pose's L must be gone by then.
        scene.DestroyImmediate(parent);
    }
}

TEST_F(PhysicsTest, ScaleChangesReshapeTheCollider) {
    GameObject* o = Object("Pickup", {0, 0});
    auto* box = o->AddComponent<BoxCollider2D>();
    box->SetSize({1, 1});
    box->SetOffset({0.5f, 0});
    world.SyncTransforms();
    // Size 1 with offset 0.5 spans x from 0 to 1.
    EXPECT_TRUE(box->OverlapPoint({0.9f, 0}));
    EXPECT_FALSE(box->OverlapPoint({1.5f, 0}));
    // A scale tween's frames: each new scale is what the next step meets.
    o->transform().SetLocalScale({-2, 2, 1});
    world.SyncTransforms();
    // The offset is scaled and mirrored with the size: the box now spans x from -2 to 0 and y from
    // -1 to 1.
    EXPECT_TRUE(box->OverlapPoint({-1.9f, 0.9f}));
    EXPECT_FALSE(box->OverlapPoint({0.5f, 0}));
    // Scaled to nothing it has no shape at all, and comes back when it grows again.
    o->transform().SetLocalScale({0, 0, 1});
    world.SyncTransforms();
    EXPECT_TRUE(box->fixtures().empty());
    o->transform().SetLocalScale({1, 1, 1});
    world.SyncTransforms();
    EXPECT_TRUE(box->OverlapPoint({0.9f, 0}));
    auto* circle = Object("Coin", {5, 0})->AddComponent<CircleCollider2D>();
    circle->SetRadius(0.5f);
    circle->transform().SetLocalScale({1, -3, 1});
    world.SyncTransforms();
    // The height of 1.4 lies within 0.5 * 3 = 1.5, so the larger axis counts and its negative sign
    // does not shrink the radius.
    EXPECT_TRUE(circle->OverlapPoint({5, 1.4f}));
}

// A body spinning under a mirrored parent writes back a rotation that keeps the drawn box on
// the body's shape.
TEST_F(PhysicsTest, SpinningBodyUnderAMirrorStaysOnItsDrawing) {
    world.SetGravity({0, 0});
    GameObject* parent = Object("Flip", {0, 0});
    parent->transform().SetLocalScale({-1, 1, 1});
    GameObject* o = Object("Spinner", {1, 1}, "Untagged", &parent->transform());
    auto* rb = o->AddComponent<Rigidbody2D>();
    auto* box = o->AddComponent<BoxCollider2D>();
    box->SetSize({2, 0.5f});
    box->SetOffset({0.5f, 0});  // lopsided, so no turn or mirror maps it onto itself
    rb->SetAngularVelocity(90);
    rb->SetVelocity({1, 0});
    Frames(20);
    // At 90 degrees a second, 20 frames turn it about 30 degrees. Without a real turn the probes
    // below would prove little.
    EXPECT_GT(std::fabs(o->transform().localRotation()), 10);
    for (Vec2 local : {Vec2{1.4f, 0.2f}, Vec2{-0.4f, -0.2f}})
        EXPECT_TRUE(box->OverlapPoint(o->transform().TransformPoint(local)));
    // The box spans local x from -0.5 to 1.5. Mirrored by mistake it would span -1.5 to 0.5 and
    // cover {-0.8, 0.1}.
    for (Vec2 local : {Vec2{-0.8f, 0.1f}, Vec2{0.2f, 0.4f}, Vec2{1.6f, 0}})
        EXPECT_FALSE(box->OverlapPoint(o->transform().TransformPoint(local)));
    EXPECT_NEAR(o->transform().position().x, rb->position().x, 1e-4f);
}

TEST_F(PhysicsTest, EdgeIsMetFromBothSides) {
    auto* edge = Object("Edge", {0, 0}, "Wall")->AddComponent<EdgeCollider2D>();
    edge->SetPoints({{0, -5}, {0, 5}});
    Rigidbody2D* left = Ball("Left", {-2, 0});
    Rigidbody2D* right = Ball("Right", {2, 0});
    for (Rigidbody2D* rb : {left, right})
        rb->SetGravityScale(0);
    left->SetVelocity({20, 0});
    right->SetVelocity({-20, 0});
    // Each ball covers a third of a unit per step and reaches the edge in about six; unstopped,
    // the left one would end near x = 4.7.
    Frames(20);
    EXPECT_EQ(Heard(left).tags, std::vector<std::string>{"Wall"});
    EXPECT_EQ(Heard(right).tags, std::vector<std::string>{"Wall"});
    EXPECT_LT(left->position().x, 0);
    EXPECT_GT(right->position().x, 0);
}

}  // namespace
}  // namespace physics_test
