/*
 * Reads physics components from JSON and checks what they become: bodies, colliders and layers for
 * a good template, and an error with file and JSON path for a bad value. The good case goes
 * through the tree loader from a fixture file, while the bad cases call a single component's
 * reader directly. Both depend on the readers being registered and the layer table being loaded
 * first, which SetUp does. The world must also be synchronised before colliders are asked about
 * their body or shape.
 */
#include <fstream>

#include <box2d/b2_body.h>

#include "PhysicsFixture.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TreeLoader.h"
#include "engine/physics/PhysicsComponents.h"

namespace physics_test {
namespace {

class PhysicsReaderTest : public PhysicsTest {
  protected:
    void SetUp() override {
        RegisterPhysicsComponents();
        world.SetLayers(Layers::LoadFile(SKYSHOT_ASSETS_DIR "/data/layers.json"));
    }
    // Looks up the reader by the "type" member and runs it alone. The description is the document
    // root here, so error paths start at the component's own members, as in "/mass".
    Component* Read(const char* json, GameObject& o) {
        Json desc = Json::parse(json);
        const ComponentReader* reader = ComponentRegistry::Instance().Find(desc["type"]);
        // This is not an AssetError, so a missing registration escapes the catch in the bad-value
        // test and fails it.
        if (!reader) throw std::runtime_error("no reader");
        LoadContext ctx("thing.json", o);
        return (*reader)(desc, o, ctx);
    }
};

TEST_F(PhysicsReaderTest, TemplateBuildsBodyCollidersAndLayers) {
    std::ifstream in(SKYSHOT_FIXTURES_DIR "/physics/enemy.json");
    Json doc = Json::parse(in);
    LoadContext ctx("enemy.json");
    BuiltTree tree = BuildTree(doc, scene, nullptr, ctx);
    // Work put off during building runs once the whole tree exists, and before the root takes the
    // active state given by the file.
    ctx.RunLater();
    tree.root->SetActive(tree.active);
    GameObject* enemy = tree.root;
    const Layers& layers = world.layers();
    EXPECT_EQ(enemy->layer, layers.IndexOf("Enemy"));
    EXPECT_EQ(enemy->Find("Head")->layer, layers.IndexOf("EnemyHead"));

    auto* rb = enemy->GetComponent<Rigidbody2D>();
    ASSERT_TRUE(rb);
    EXPECT_EQ(rb->bodyType(), BodyType::Kinematic);
    EXPECT_EQ(rb->gravityScale(), 0);
    EXPECT_EQ(rb->mass(), 3);
    EXPECT_TRUE(rb->freezeRotation());
    EXPECT_TRUE(rb->isBullet());
    // The Box2D body is checked too, since the component's own value would not show whether the
    // setting had reached the simulation.
    EXPECT_EQ(rb->body()->GetType(), b2_kinematicBody);
    auto* box = enemy->GetComponent<BoxCollider2D>();
    EXPECT_EQ(box->size(), (Vec2{0.8f, 1.4f}));
    EXPECT_EQ(box->offset(), (Vec2{0, 0.7f}));
    auto* head = enemy->Find("Head")->GetComponent<CircleCollider2D>();
    EXPECT_EQ(head->radius(), 0.35f);
    EXPECT_TRUE(head->isTrigger());
    auto* gun = enemy->Find("Gun")->GetComponent<PolygonCollider2D>();
    EXPECT_EQ(gun->points().size(), 4u);
    EXPECT_FALSE(gun->enabled());
    EXPECT_EQ(enemy->Find("Feet")->GetComponent<EdgeCollider2D>()->points().size(), 2u);

    // Body attachment, fixtures and overlap answers are read after this, so they reflect the
    // tree's placement. The disabled gun collider gets no fixture at all.
    world.SyncTransforms();
    EXPECT_EQ(head->attachedRigidbody(), rb);
    EXPECT_TRUE(gun->fixtures().empty());
    // Mirrored by the root's scale: the head sits at x = -0.1.
    EXPECT_TRUE(head->OverlapPoint({-0.3f, 1.7f}));
    // With radius 0.35 around -0.1 the head reaches from -0.45 to 0.25, so -0.3 is inside and 0.38
    // outside. Unmirrored it would reach from -0.25 to 0.45, and -0.3 would be missed.
    EXPECT_FALSE(head->OverlapPoint({0.38f, 1.7f}));
}

TEST_F(PhysicsReaderTest, BadValuesNameTheirPath) {
    struct Bad {
        const char* json;
        const char* path;
    };
    // The path goes as deep as the fault: too few points blame "/points", a malformed third point
    // blames "/points/2", and a missing member has only the component itself to blame, hence the
    // empty path. Unknown members such as "gravity" are refused too.
    const Bad cases[] = {
        {R"({"type": "Rigidbody2D", "bodyType": "Floaty"})", "/bodyType"},
        {R"({"type": "Rigidbody2D", "mass": 0})", "/mass"},
        {R"({"type": "Rigidbody2D", "drag": -1})", "/drag"},
        {R"({"type": "Rigidbody2D", "bullet": 1})", "/bullet"},
        {R"({"type": "Rigidbody2D", "gravity": 0})", "/gravity"},
        {R"({"type": "BoxCollider2D", "size": [1, 0]})", "/size"},
        {R"({"type": "BoxCollider2D", "size": [1]})", "/size"},
        {R"({"type": "BoxCollider2D", "offset": "up"})", "/offset"},
        {R"({"type": "BoxCollider2D", "radius": 1})", "/radius"},
        {R"({"type": "CircleCollider2D", "radius": -0.5})", "/radius"},
        {R"({"type": "CircleCollider2D", "isTrigger": "yes"})", "/isTrigger"},
        {R"({"type": "PolygonCollider2D"})", ""},
        {R"({"type": "PolygonCollider2D", "points": [[0, 0], [1, 0]]})", "/points"},
        {R"({"type": "PolygonCollider2D", "points": [[0, 0], [1, 0], [1]]})", "/points/2"},
        {R"({"type": "EdgeCollider2D", "points": [[0, 0]]})", "/points"},
    };
    for (const Bad& bad : cases) {
        GameObject* o = scene.CreateObject("Thing");
        try {
            Read(bad.json, *o);
            ADD_FAILURE() << "accepted " << bad.json;
        } catch (const AssetError& e) {
            EXPECT_EQ(e.jsonPath(), bad.path) << bad.json << ": " << e.what();
            EXPECT_EQ(e.file(), "thing.json");
        }
        // A reader that throws must leave nothing attached, or a broken description would still
        // change the object.
        EXPECT_TRUE(o->components().empty()) << "half-read component left on " << bad.json;
        scene.DestroyImmediate(o);
    }
}

}  // namespace
}  // namespace physics_test
