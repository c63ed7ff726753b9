/*
 * Connects JSON component descriptions to the physics components. RegisterPhysicsComponents binds
 * each type name to a reader, installs the lookup from layer name to index, and loads the
 * project's layer table. A reader checks the keys, reads values over local defaults, and only then
 * adds the component and passes the values to its setters. Colliders share AddCollider for the
 * offset and trigger flag, while each reader handles its own shape values.
 */
#include "engine/physics/PhysicsComponents.h"

#include <filesystem>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TreeLoader.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

namespace {

// Reads an optional number that must satisfy `ok`, which `rule` describes.
template <class Ok>
bool ReadChecked(const Json& desc, const char* key, float& out, Ok ok, const char* rule,
                 LoadContext& ctx) {
    // Reading into a local keeps the caller's default in `out` when the key is absent; the result
    // is then false.
    float v = 0;
    if (!ctx.Read(desc, key, v)) return false;
    if (!ok(v)) {
        // The guard lasts for this block only, so the key is entered just for the failure report.
        auto guard = ctx.Enter(key);
        ctx.Fail(std::string("\"") + key + "\" must be " + rule);
    }
    out = v;
    return true;
}
bool Positive(float v) {
    // A NaN compares false here and is rejected, as it is in NotNegative.
    return v > 0;
}
bool NotNegative(float v) {
    return v >= 0;
}

std::vector<Vec2> ReadPoints(const Json& desc, size_t least, LoadContext& ctx) {
    std::vector<Vec2> points;
    ctx.Require(desc, "points", points);
    // `least` is the smallest count that makes a shape: 3 for a polygon, 2 for an edge.
    if (points.size() < least) {
        auto guard = ctx.Enter("points");
        ctx.Fail("\"points\" needs at least " + std::to_string(least) + " points");
    }
    return points;
}

// Reads what every collider shares, then adds it to the object.
template <class C>
C* AddCollider(const Json& desc, GameObject& object, LoadContext& ctx) {
    Vec2 offset;
    bool trigger = false;
    // Both values are read before AddComponent, and the callers read their shape values earlier
    // still, so the component is added after all the reading is done.
    ctx.Read(desc, "offset", offset);
    ctx.Read(desc, "isTrigger", trigger);
    C* c = object.AddComponent<C>();
    // Setting the shape after the component exists is fine: the setters mark it dirty, and the
    // next Sync builds from the final values.
    c->SetOffset(offset);
    c->SetTrigger(trigger);
    return c;
}

Component* ReadRigidbody(const Json& desc, GameObject& object, LoadContext& ctx) {
    ctx.CheckKeys(desc, {"bodyType", "gravityScale", "mass", "drag", "angularDrag",
                         "freezeRotation", "bullet", "simulated"});
    BodyType type = BodyType::Dynamic;
    std::string name;
    if (ctx.Read(desc, "bodyType", name)) {
        // Names match exactly, case included: "static" is refused. Without the key the body is
        // Dynamic.
        if (name == "Kinematic")
            type = BodyType::Kinematic;
        else if (name == "Static")
            type = BodyType::Static;
        else if (name != "Dynamic") {
            auto guard = ctx.Enter("bodyType");
            ctx.Fail("\"" + name + "\" is not one of: Dynamic, Kinematic, Static");
        }
    }
    // Every setter below runs whether or not its key was present, so these locals decide the
    // defaults, not the component's own initial values.
    float gravity = 1, mass = 1, drag = 0, angularDrag = 0.05f;
    ctx.Read(desc, "gravityScale", gravity);
    ReadChecked(desc, "mass", mass, Positive, "above 0", ctx);
    ReadChecked(desc, "drag", drag, NotNegative, "0 or more", ctx);
    ReadChecked(desc, "angularDrag", angularDrag, NotNegative, "0 or more", ctx);
    bool freeze = false, bullet = false, simulated = true;
    ctx.Read(desc, "freezeRotation", freeze);
    ctx.Read(desc, "bullet", bullet);
    ctx.Read(desc, "simulated", simulated);

    auto* rb = object.AddComponent<Rigidbody2D>();
    rb->SetBodyType(type);
    rb->SetGravityScale(gravity);
    rb->SetMass(mass);
    rb->SetDrag(drag);
    rb->SetAngularDrag(angularDrag);
    rb->SetFreezeRotation(freeze);
    rb->SetBullet(bullet);
    rb->SetSimulated(simulated);
    return rb;
}

Component* ReadBox(const Json& desc, GameObject& object, LoadContext& ctx) {
    ctx.CheckKeys(desc, {"size", "offset", "isTrigger"});
    Vec2 size{1, 1};
    // The test runs only when a size was given; without one the box is 1 by 1. Both axes must
    // pass, so (2, 0) is refused.
    if (ctx.Read(desc, "size", size) && !(size.x > 0 && size.y > 0)) {
        auto guard = ctx.Enter("size");
        ctx.Fail("\"size\" must be above 0 on both axes");
    }
    auto* c = AddCollider<BoxCollider2D>(desc, object, ctx);
    c->SetSize(size);
    return c;
}

Component* ReadCircle(const Json& desc, GameObject& object, LoadContext& ctx) {
    ctx.CheckKeys(desc, {"radius", "offset", "isTrigger"});
    float radius = 0.5f;
    ReadChecked(desc, "radius", radius, Positive, "above 0", ctx);
    auto* c = AddCollider<CircleCollider2D>(desc, object, ctx);
    c->SetRadius(radius);
    return c;
}

Component* ReadPolygon(const Json& desc, GameObject& object, LoadContext& ctx) {
    ctx.CheckKeys(desc, {"points", "offset", "isTrigger"});
    // Three points are the fewest that can enclose an area.
    std::vector<Vec2> points = ReadPoints(desc, 3, ctx);
    auto* c = AddCollider<PolygonCollider2D>(desc, object, ctx);
    c->SetPoints(std::move(points));
    return c;
}

Component* ReadEdge(const Json& desc, GameObject& object, LoadContext& ctx) {
    ctx.CheckKeys(desc, {"points", "offset", "isTrigger"});
    // Two points make one segment, the shortest line there can be.
    std::vector<Vec2> points = ReadPoints(desc, 2, ctx);
    auto* c = AddCollider<EdgeCollider2D>(desc, object, ctx);
    c->SetPoints(std::move(points));
    return c;
}

void LoadProjectLayers() {
    static bool loaded = false;
    // The table is read once per process, so registering again does not replace a table set in the
    // meantime.
    if (loaded) return;
    std::filesystem::path file = Resources::Root() / "data" / "layers.json";
    // Without a table (a test's own assets folder) every layer meets every layer.
    if (std::filesystem::exists(file)) Layers::SetProject(Layers::LoadFile(file));
    // Set last: if LoadFile throws, the flag stays false and a later call tries again. A missing
    // file counts as loaded.
    loaded = true;
}

}  // namespace

void RegisterPhysicsComponents() {
    ComponentRegistry& registry = ComponentRegistry::Instance();
    registry.Register("Rigidbody2D", ReadRigidbody);
    registry.Register("BoxCollider2D", ReadBox);
    registry.Register("CircleCollider2D", ReadCircle);
    registry.Register("PolygonCollider2D", ReadPolygon);
    registry.Register("EdgeCollider2D", ReadEdge);
    // The table is looked up at each call, so the resolver can be installed before the project
    // table is loaded. The current world's table comes first, as a world may have its own.
    // IndexOf's -1 becomes nullopt, so an unknown name cannot pass for an index.
    SetLayerResolver([](std::string_view name) -> std::optional<int> {
        PhysicsWorld* world = PhysicsWorld::Current();
        int layer = (world ? world->layers() : Layers::Project()).IndexOf(name);
        return layer < 0 ? std::nullopt : std::optional<int>(layer);
    });
    LoadProjectLayers();
}

}  // namespace eng
