#pragma once
// Test components for the asset loader tests: one with a field of every kind, a marker to point
// at, and a hand-written reader of the kind engine modules register.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/FieldBinding.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TemplateRef.h"
#include "engine/object/Scene.h"

namespace assettest {

using namespace eng;

enum class Kind { None = 0, Jump = 1, Move = 2 };
inline constexpr std::pair<const char*, Kind> kKindNames[] = {
    {"None", Kind::None}, {"Jump", Kind::Jump}, {"Move", Kind::Move}};
inline constexpr std::pair<const char*, Kind> kModeNames[] = {{"still", Kind::None},
                                                              {"hop", Kind::Jump}};

struct Marker : Component {
    int id = 0;
};

// A plain struct inside a component's fields.
struct Leg {
    Vec2 to;
    float time = 1;
    Ref<Transform> at;
    static void BindFields(FieldList<Leg>& f) {
        f.Field("to", &Leg::to).Field("time", &Leg::time).Field("at", &Leg::at);
    }
};

struct Probe : Component {
    bool flag = false;
    int count = 7;
    float speed = 0;
    std::string label = "default";
    Kind kind = Kind::None;
    Kind kindNumber = Kind::None;
    Kind mode = Kind::None;
    Vec2 size;
    Vec3 offset;
    Color tint;
    Color shade;
    Ref<Transform> point;
    Ref<GameObject> self;
    Ref<GameObject> target;
    Ref<Marker> marker;
    std::vector<Ref<Transform>> hops;
    std::vector<Ref<Marker>> markers;
    std::vector<float> weights;
    std::vector<Kind> kinds;
    std::vector<Color> palette;
    Ref<GameObject> bullet;
    Ref<Probe> bulletProbe;
    std::vector<Leg> legs;
    std::vector<TemplateRef> later;

    // What Awake saw: references must already be bound when a copy wakes.
    static inline int awakes = 0;
    bool awoke = false;
    bool sawPoint = false, sawTarget = false, sawHops = false;
    void Awake() override {
        ++awakes;
        awoke = true;
        sawPoint = bool(point);
        sawTarget = bool(target);
        sawHops = !hops.empty() && hops[0] && hops[1];
    }
};

inline void RegisterTestComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    SetEnumNames<Kind>(kKindNames);
    RegisterComponent<Marker>("Marker").Field("id", &Marker::id);
    RegisterComponent<Probe>("Probe")
        .Field("flag", &Probe::flag)
        .Field("count", &Probe::count)
        .Field("speed", &Probe::speed)
        .Field("label", &Probe::label)
        .Field("kind", &Probe::kind)
        .Field("kindNumber", &Probe::kindNumber)
        .Field("mode", &Probe::mode, std::span<const std::pair<const char*, Kind>>(kModeNames))
        .Field("size", &Probe::size)
        .Field("offset", &Probe::offset)
        .Field("tint", &Probe::tint)
        .Field("shade", &Probe::shade)
        .Field("point", &Probe::point)
        .Field("self", &Probe::self)
        .Field("target", &Probe::target)
        .Field("marker", &Probe::marker)
        .Field("hops", &Probe::hops)
        .Field("markers", &Probe::markers)
        .Field("weights", &Probe::weights)
        .Field("kinds", &Probe::kinds)
        .Field("palette", &Probe::palette)
        .Field("bullet", &Probe::bullet)
        .Field("bulletProbe", &Probe::bulletProbe)
        .Field("legs", &Probe::legs)
        .Field("later", &Probe::later);
    // Written the way a hand-made engine reader might be: careless about a missing key.
    ComponentRegistry::Instance().Register(
        "Strict", [](const Json& desc, GameObject& object, LoadContext&) -> Component* {
            auto* m = object.AddComponent<Marker>();
            m->id = desc.at("size").get<int>();
            return m;
        });
}

// Resources rooted at the fixtures, copies going to a scene of the test's own.
class AssetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterTestComponents();
        Resources::SetRoot(std::string(SKYSHOT_FIXTURES_DIR) + "/assets");
        Resources::SetScene(&scene);
        Probe::awakes = 0;
    }
    void TearDown() override {
        Resources::Clear();
        Resources::SetScene(nullptr);
    }
    Scene scene;
};

}  // namespace assettest
