/*
 * Checks the scene's object model: component callbacks, deferred destruction, transform parenting
 * and the order of updates, with the random generator's ranges and replay at the end. Test
 * components append a line to a shared log from their callbacks, and the tests compare that log
 * with the exact sequence they expect. The fixture points the global log at a fresh vector for
 * each test, so it has to be set up before any such component is created.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/object/Random.h"
#include "engine/object/Scene.h"

using namespace eng;

namespace {

// Points at the running test's log and is null between tests. The scenes are locals of the test
// bodies, so they are gone before TearDown clears it, and callbacks made while a scene is torn
// down still have a log.
std::vector<std::string>* gLog = nullptr;

// Writes one "id:callback" entry per lifecycle call, so order and repetition can both be read from
// the log.
struct Probe : Component {
    std::string id;
    explicit Probe(std::string i) : id(std::move(i)) {}
    void Log(const char* what) { gLog->push_back(id + ":" + what); }
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void Update(float) override { Log("Update"); }
    void LateUpdate(float) override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }
};

class ObjectTest : public ::testing::Test {
  protected:
    void SetUp() override { gLog = &log; }
    void TearDown() override { gLog = nullptr; }
    std::vector<std::string> log;
};

TEST_F(ObjectTest, LifecycleRunsInOrder) {
    Scene scene;
    GameObject* o = scene.CreateObject("A");
    o->AddComponent<Probe>("a");
    scene.Update(0.016f);
    scene.LateUpdate(0.016f);
    // Switching off and on again adds OnDisable and OnEnable, but Awake and Start do not run a
    // second time.
    o->SetActive(false);
    o->SetActive(true);
    scene.Destroy(o);
    // Destroy marks the object at once, but the object stays readable until FlushDestroyed, which
    // is why it can still be asked here.
    EXPECT_TRUE(o->destroyed());
    scene.FlushDestroyed();
    EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start", "a:Update",
                                             "a:LateUpdate", "a:OnDisable", "a:OnEnable",
                                             "a:OnDisable", "a:OnDestroy"}));
}

TEST_F(ObjectTest, InactiveObjectWakesOnFirstActivationAndOnlyThen) {
    Scene scene;
    GameObject* root = scene.CreateObject("Root");
    // The child is never switched off itself; an inactive ancestor is enough to hold back its
    // Awake, and activating that ancestor wakes it immediately, without waiting for an update.
    root->SetActive(false);
    GameObject* child = scene.CreateObject("Child", &root->transform());
    child->AddComponent<Probe>("c");
    scene.Update(0.016f);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    root->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
    // A destroyed object that never woke gets no OnDestroy.
    GameObject* sleeper = scene.CreateObject("Sleeper");
    sleeper->SetActive(false);
    sleeper->AddComponent<Probe>("s");
    scene.DestroyImmediate(sleeper);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(ObjectTest, DestroyIsDeferredTakesChildrenAndNullsRefs) {
    Scene scene;
    GameObject* parent = scene.CreateObject("P");
    GameObject* child = scene.CreateObject("C", &parent->transform());
    Probe* probe = child->AddComponent<Probe>("c");
    // One reference each to an object, a component and a transform, since all three must turn null
    // together when the object goes.
    Ref<GameObject> refChild(child);
    Ref<Probe> refProbe(probe);
    Ref<Transform> refTransform(&child->transform());
    scene.Destroy(parent);
    // Destroy on the parent leaves the child's references valid until the flush.
    EXPECT_TRUE(refChild);
    scene.FlushDestroyed();
    EXPECT_FALSE(refChild);
    EXPECT_FALSE(refProbe);
    EXPECT_EQ(refTransform.get(), nullptr);
    EXPECT_EQ(scene.objectCount(), 0u);
    EXPECT_EQ(log.back(), "c:OnDestroy");
}

TEST_F(ObjectTest, TransformMirroringAndParenting) {
    Scene scene;
    GameObject* body = scene.CreateObject("Body");
    body->transform().SetLocalPosition({2, 1});
    body->transform().SetLocalScale({-1, 1, 1});
    GameObject* gun = scene.CreateObject("Gun", &body->transform());
    gun->transform().SetLocalPosition({0.5f, 0});
    // The mirrored parent turns the child's offset around: 2 + (-1 × 0.5) = 1.5.
    EXPECT_NEAR(gun->transform().position().x, 1.5f, 1e-5f);
    gun->transform().SetLocalRotation(30);
    body->transform().SetLocalRotation(10);
    // The reported rotation is the plain sum 10 + 30 and ignores the mirroring, so it differs from
    // the angle seen on screen, which is measured below.
    EXPECT_NEAR(gun->transform().rotation(), 40, 1e-4f);
    EXPECT_NEAR(gun->transform().lossyScale().x, -1, 1e-5f);
    // A mirrored parent reverses the visual sense of the child's rotation.
    Vec2 tip = gun->transform().TransformPoint({1, 0});
    Vec2 from = gun->transform().position().xy();
    float drawnAngle = std::atan2(tip.y - from.y, tip.x - from.x) * kRad2Deg;
    // The mirrored axis points to 180 degrees, the body's turn adds 10 and the child's own 30
    // counts backwards, giving 160.
    EXPECT_NEAR(drawnAngle, 180 + 10 - 30, 1e-3f);

    GameObject* other = scene.CreateObject("Other");
    other->transform().SetLocalPosition({-3, 0});
    Vec3 before = gun->transform().position();
    // Passing true keeps the world position, so the local position has to be recomputed for the
    // new parent.
    gun->transform().SetParent(&other->transform(), true);
    EXPECT_NEAR(gun->transform().position().x, before.x, 1e-4f);
    EXPECT_NEAR(gun->transform().position().y, before.y, 1e-4f);
    EXPECT_EQ(scene.Find("Other/Gun"), gun);
    EXPECT_EQ(scene.FindByName("Gun"), gun);
}

// Logs its Start and Update; `act` runs in its Update at the frame it names.
struct Actor : Component {
    std::string id;
    // Shared with the test, which moves it on by hand before each update; the default actAt of -1
    // matches no frame, so an actor without an action never calls the empty function.
    int* frame;
    int actAt = -1;
    std::function<void()> act;
    Actor(std::string i, int* f) : id(std::move(i)), frame(f) {}
    void Start() override { gLog->push_back(id + ":Start"); }
    void Update(float) override {
        gLog->push_back(id + ":Update");
        if (*frame == actAt) act();
    }
};

// The frame's loops walk the enabled components only: what an update enables, disables or makes
// is reached exactly as a walk over every component in creation order would reach it.
TEST_F(ObjectTest, UpdatesReachWhatChangesDuringThemInCreationOrder) {
    Scene scene;
    int frame = 0;
    auto make = [&](const char* id) {
        return scene.CreateObject(id)->AddComponent<Actor>(id, &frame);
    };
    Actor *a = make("a"), *b = make("b"), *c = make("c"), *d = make("d"), *e = make("e");
    GameObject* sleeper = scene.CreateObject("f");
    sleeper->SetActive(false);
    sleeper->AddComponent<Actor>("f", &frame);
    // This first frame uses up the Start calls of a to e, so later Start entries can only come
    // from f and g.
    scene.Update(0);
    b->SetEnabled(false);
    c->SetEnabled(false);
    log.clear();

    frame = 1;
    a->actAt = d->actAt = 1;
    a->act = [&] {
        c->SetEnabled(true);               // ahead: updated this frame
        e->gameObject().SetActive(false);  // ahead: not updated
        make("g");                         // made now: starts next frame
        sleeper->SetActive(true);          // woken now, made before: starts next frame
    };
    d->act = [&] {
        b->SetEnabled(true);              // behind: next frame
        e->gameObject().SetActive(true);  // ahead again: updated this frame
    };
    scene.Update(0);
    EXPECT_EQ(log, (std::vector<std::string>{"a:Update", "c:Update", "d:Update", "e:Update"}));
    log.clear();
    // In the next frame every Start comes before any Update. f starts before g although g was made
    // before f was woken, because the order follows creation, not activation.
    frame = 2;
    scene.Update(0);
    EXPECT_EQ(log,
              (std::vector<std::string>{"f:Start", "g:Start", "a:Update", "b:Update", "c:Update",
                                        "d:Update", "e:Update", "f:Update", "g:Update"}));
}

TEST(RandomTest, RangesAndSeedReplay) {
    Random::Seed(42);
    std::vector<int> first;
    bool sawLow = false;
    for (int i = 0; i < 2000; ++i) {
        // The integer range leaves out its upper bound, so 3 never appears, while the float range
        // may reach both ends.
        int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        sawLow |= v == 0;
        float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
        if (i < 10) first.push_back(v);
    }
    EXPECT_TRUE(sawLow);
    // An empty range returns its bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
    Random::Seed(42);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(Random::Range(0, 3), first[i]);
        // The result is dropped, but the draw is needed: the first pass took an integer and then a
        // float each time, and skipping the float would shift the later integers.
        Random::Range(-1.0f, 1.0f);
    }
}

}  // namespace
