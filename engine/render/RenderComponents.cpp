/*
 * Builds rendering components from JSON descriptions and registers the functions that do it. Each
 * reader wraps the description and the load context in a Fields, rejects unknown keys first, then
 * makes the component and lays the given values over the defaults it was constructed with. Checks
 * go through Fields, whose failures are reported by the load context and do not return, so a
 * reader that returns has accepted every field it read. Some defaults are derived from fields read
 * earlier, so the order of the reads matters.
 */
#include "engine/render/RenderComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/VectorSprite.h"

namespace eng {

namespace {

// Field readers: each leaves the value as it is when the field is absent, and fails with the
// field's JSON path when it is present but wrong.
struct Fields {
    // References to the caller's objects: a Fields must not outlive the reader call that made it.
    const Json& desc;
    LoadContext& ctx;

    // Null means the key is absent. A key written as JSON null still gives a pointer, so the typed
    // readers reject it instead of keeping the default.
    const Json* At(const char* key) const {
        auto it = desc.find(key);
        return it == desc.end() ? nullptr : &*it;
    }
    [[noreturn]] void Fail(const char* key, const std::string& what) const {
        std::string base = ctx.jsonPath();
        // The longer path is not put back afterwards, because control never comes back from here.
        ctx.SetJsonPath(base + "/" + key);
        ctx.Fail(what);
    }
    void Number(const char* key, float& out) const {
        if (const Json* v = At(key)) {
            // Whole numbers pass too: 5 is read as 5.0.
            if (!v->is_number()) Fail(key, "not a number");
            out = v->get<float>();
        }
    }
    void Int(const char* key, int& out) const {
        if (const Json* v = At(key)) {
            // Stricter than Number: 10 passes, but 10.0 is a floating-point value in JSON and
            // fails.
            if (!v->is_number_integer()) Fail(key, "not an integer");
            out = v->get<int>();
        }
    }
    void Bool(const char* key, bool& out) const {
        if (const Json* v = At(key)) {
            if (!v->is_boolean()) Fail(key, "not true or false");
            out = v->get<bool>();
        }
    }
    // The first character decides: '#' means hex digits, anything else is looked up as a palette
    // name. Failure is returned, not raised, since only the caller knows the key to report.
    static bool ParseColor(const Json& v, Color& out) {
        if (!v.is_string()) return false;
        std::string s = v.get<std::string>();
        return s.starts_with('#') ? Color::FromHex(s, out) : SpriteLibrary::PaletteColor(s, out);
    }
    void ColorField(const char* key, Color& out) const {
        if (const Json* v = At(key))
            if (!ParseColor(*v, out)) Fail(key, "not a colour (\"#RRGGBB[AA]\" or a palette name)");
    }
    // A single number fixes both ends, so 2 gives min 2 and max 2, while [1, 3] gives min 1 and
    // max 3.
    void RangeField(const char* key, ParticleSystem::Range& out) const {
        const Json* v = At(key);
        if (!v) return;
        if (v->is_number()) {
            out.min = out.max = v->get<float>();
        } else if (v->is_array() && v->size() == 2 && (*v)[0].is_number() && (*v)[1].is_number()) {
            out = {(*v)[0].get<float>(), (*v)[1].get<float>()};
        } else {
            Fail(key, "not a number or [min, max]");
        }
    }
    void Points(const char* key, std::vector<Vec3>& out) const {
        const Json* v = At(key);
        if (!v) return;
        if (!v->is_array()) Fail(key, "not a list of points");
        // A given list replaces the points already there instead of adding to them, so an empty
        // list leaves none.
        out.clear();
        for (auto& p : *v) {
            if (!p.is_array() || p.size() < 2 || p.size() > 3 || !p[0].is_number() ||
                !p[1].is_number())
                Fail(key, "a point is not [x, y] or [x, y, z]");
            out.push_back(
                {p[0].get<float>(), p[1].get<float>(), p.size() == 3 ? p[2].get<float>() : 0});
        }
    }
    // The parameter's type is written eng::Drawable because this method's own name hides it inside
    // the struct.
    void Drawable(eng::Drawable& d) const {
        if (const Json* v = At("sortingLayer")) {
            // The test also does the work: SetSortingLayer applies the name and its result tells
            // whether it was accepted.
            if (!v->is_string() || !d.SetSortingLayer(v->get<std::string>()))
                Fail("sortingLayer", "no such sorting layer");
        }
        Int("sortingOrder", d.sortingOrder);
    }
    // A misspelt key would silently keep a default: reject keys the reader does not know.
    void Only(std::initializer_list<const char*> keys, bool drawable) const {
        for (auto& [key, value] : desc.items()) {
            // Accepted for every component, though no reader here uses them.
            if (key == "type" || key == "enabled") continue;
            if (drawable && (key == "sortingLayer" || key == "sortingOrder")) continue;
            bool known = false;
            for (const char* k : keys)
                known = known || key == k;
            if (!known) Fail(key.c_str(), "unknown key");
        }
    }
    // Null only when the key is absent, leaving the caller to decide whether a sprite is required.
    // A value that is not a string skips the lookup and gets its own message; a failed lookup
    // passes on the library's.
    const VectorSprite* Sprite(const char* key) const {
        const Json* v = At(key);
        if (!v) return nullptr;
        std::string error;
        const VectorSprite* s =
            v->is_string() ? SpriteLibrary::Find(v->get<std::string>(), error) : nullptr;
        if (!s) Fail(key, v->is_string() ? error : "not a sprite name");
        return s;
    }
};

Component* ReadCamera(const Json& desc, GameObject& object, LoadContext& ctx) {
    Fields f{desc, ctx};
    f.Only({"orthographicSize", "backgroundColor"}, false);
    auto* c = object.AddComponent<Camera>();
    f.Number("orthographicSize", c->orthographicSize);
    f.ColorField("backgroundColor", c->backgroundColor);
    return c;
}

Component* ReadSprite(const Json& desc, GameObject& object, LoadContext& ctx) {
    Fields f{desc, ctx};
    f.Only({"sprite", "color", "flipX", "flipY"}, true);
    auto* s = object.AddComponent<SpriteRenderer>();
    if (const VectorSprite* sprite = f.Sprite("sprite")) s->SetSprite(sprite);
    f.ColorField("color", s->color);
    f.Bool("flipX", s->flipX);
    f.Bool("flipY", s->flipY);
    f.Drawable(*s);
    return s;
}

Component* ReadLine(const Json& desc, GameObject& object, LoadContext& ctx) {
    Fields f{desc, ctx};
    f.Only({"points", "startWidth", "endWidth", "startColor", "endColor", "useWorldSpace",
            "roundCaps", "loop"},
           true);
    auto* l = object.AddComponent<LineRenderer>();
    f.Points("points", l->points);
    f.Number("startWidth", l->startWidth);
    // Must sit between the two reads: with startWidth 0.2 and no endWidth the line is 0.2 wide at
    // both ends.
    l->endWidth = l->startWidth;
    f.Number("endWidth", l->endWidth);
    f.ColorField("startColor", l->startColor);
    l->endColor = l->startColor;
    f.ColorField("endColor", l->endColor);
    f.Bool("useWorldSpace", l->useWorldSpace);
    f.Bool("roundCaps", l->roundCaps);
    f.Bool("loop", l->loop);
    f.Drawable(*l);
    return l;
}

Component* ReadTrail(const Json& desc, GameObject& object, LoadContext& ctx) {
    Fields f{desc, ctx};
    f.Only({"time", "startWidth", "endWidth", "startColor", "endColor", "minVertexDistance",
            "emitting"},
           true);
    auto* t = object.AddComponent<TrailRenderer>();
    f.Number("time", t->time);
    f.Number("startWidth", t->startWidth);
    // Unlike a line's, a trail's end width does not follow startWidth; when absent it keeps the
    // component's own default.
    f.Number("endWidth", t->endWidth);
    f.ColorField("startColor", t->startColor);
    t->endColor = t->startColor;
    // Without an endColor the trail fades out in its own hue: the start colour with alpha 0.
    t->endColor.a = 0;
    f.ColorField("endColor", t->endColor);
    f.Number("minVertexDistance", t->minVertexDistance);
    f.Bool("emitting", t->emitting);
    f.Drawable(*t);
    return t;
}

Component* ReadParticles(const Json& desc, GameObject& object, LoadContext& ctx) {
    Fields f{desc, ctx};
    f.Only({"duration",     "loop",          "playOnAwake",     "maxParticles",
            "emissionRate", "bursts",        "startLifetime",   "startSpeed",
            "startSize",    "startRotation", "angularVelocity", "direction",
            "spread",       "radius",        "gravity",         "drag",
            "startColor",   "endColor",      "endSize",         "shape",
            "sprite"},
           true);
    // Built inactive-first: the settings must be in place before Awake plays it.
    auto owned = std::make_unique<ParticleSystem>();
    // Stays usable after `owned` is moved from, since the move hands over the pointer and not the
    // object.
    ParticleSystem* p = owned.get();
    f.Number("duration", p->duration);
    f.Bool("loop", p->loop);
    f.Bool("playOnAwake", p->playOnAwake);
    f.Int("maxParticles", p->maxParticles);
    // Both limits are allowed, and the check covers the default as well as a given value.
    if (p->maxParticles < 0 || p->maxParticles > 100000) f.Fail("maxParticles", "out of range");
    f.Number("emissionRate", p->emissionRate);
    if (const Json* b = f.At("bursts")) {
        if (!b->is_array()) f.Fail("bursts", "not a list");
        for (auto& burst : *b) {
            // is_object comes first because value() throws on anything else. A missing count
            // becomes JSON null, so it fails the same test as a count of the wrong type.
            if (!burst.is_object() || !burst.value("count", Json()).is_number_integer())
                f.Fail("bursts", "a burst is not { \"time\": s, \"count\": n }");
            // The time may be left out and is then 0; indexing "count" is valid only because the
            // test above proved it present.
            p->bursts.push_back({burst.value("time", 0.0f), burst["count"].get<int>()});
        }
    }
    f.RangeField("startLifetime", p->startLifetime);
    f.RangeField("startSpeed", p->startSpeed);
    f.RangeField("startSize", p->startSize);
    f.RangeField("startRotation", p->startRotation);
    f.RangeField("angularVelocity", p->angularVelocity);
    f.Number("direction", p->direction);
    f.Number("spread", p->spread);
    f.Number("radius", p->radius);
    f.Number("gravity", p->gravity);
    f.Number("drag", p->drag);
    f.ColorField("startColor", p->startColor);
    p->endColor = p->startColor;
    p->endColor.a = 0;
    f.ColorField("endColor", p->endColor);
    f.Number("endSize", p->endSize);
    // An absent shape keeps the component's default; a given one must match exactly, so "Circle"
    // fails.
    if (const Json* s = f.At("shape")) {
        std::string shape = s->is_string() ? s->get<std::string>() : "";
        if (shape == "circle")
            p->shape = ParticleSystem::Shape::Circle;
        else if (shape == "square")
            p->shape = ParticleSystem::Shape::Square;
        else if (shape == "sprite")
            p->shape = ParticleSystem::Shape::Sprite;
        else
            f.Fail("shape", "not \"circle\", \"square\" or \"sprite\"");
    }
    p->sprite = f.Sprite("sprite");
    // Checked once both keys are read, since either may come first in the JSON. A sprite given
    // with another shape is accepted.
    if (p->shape == ParticleSystem::Shape::Sprite && !p->sprite)
        f.Fail("sprite", "a sprite shape needs a sprite");
    f.Drawable(*p);
    // Comes last, so a description that fails earlier adds no particle system to the object.
    object.AddComponent(std::move(owned));
    return p;
}

}  // namespace

void RegisterRenderComponents() {
    auto& r = ComponentRegistry::Instance();
    r.Register("Camera", ReadCamera);
    r.Register("SpriteRenderer", ReadSprite);
    r.Register("LineRenderer", ReadLine);
    r.Register("TrailRenderer", ReadTrail);
    r.Register("ParticleSystem", ReadParticles);
}

}  // namespace eng
