/*
 * Gives each physics test a fresh world and scene, helpers that build tagged objects in them, and
 * a component that logs contacts. Frame first steps the world and then dispatches the contacts
 * that step queued, so a test sees nothing in a Recorder until the dispatch half has run. Box and
 * Ball attach a Recorder as they build, and Heard fetches it again when the test checks what was
 * met.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace physics_test {

using namespace eng;

constexpr float kStep = 1 / 60.f;

// Writes down every contact it hears, by the other object's tag.
struct Recorder : Component {
    std::vector<std::string> tags;
    std::vector<Collision2D> hits;
    void OnCollisionEnter2D(const Collision2D& c) override {
        // The tag is stored as its own string, so a test can still compare it after the other
        // object is destroyed.
        tags.push_back(c.gameObject->tag);
        hits.push_back(c);
    }
};

class PhysicsTest : public ::testing::Test {
  protected:
    // The world first, so the scene's objects leave it while it still exists.
    PhysicsWorld world;
    Scene scene;

    GameObject* Object(const std::string& name, Vec2 at, const std::string& tag = "Untagged",
                       Transform* parent = nullptr) {
        GameObject* o = scene.CreateObject(name, parent);
        o->tag = tag;
        // With a parent, the position is relative to it; Head at {0, 1} under a body rides one
        // unit above that body.
        o->transform().SetLocalPosition(at);
        return o;
    }
    // A static box: a ground, a wall.
    GameObject* Box(const std::string& name, Vec2 at, Vec2 size,
                    const std::string& tag = "Untagged") {
        GameObject* o = Object(name, at, tag);
        o->AddComponent<BoxCollider2D>()->SetSize(size);
        o->AddComponent<Recorder>();
        return o;
    }
    // A dynamic ball with a recorder.
    Rigidbody2D* Ball(const std::string& name, Vec2 at, float radius = 0.25f,
                      const std::string& tag = "Ball") {
        GameObject* o = Object(name, at, tag);
        auto* rb = o->AddComponent<Rigidbody2D>();
        o->AddComponent<CircleCollider2D>()->SetRadius(radius);
        o->AddComponent<Recorder>();
        return rb;
    }
    void Frame() {
        world.Step(kStep);
        world.DispatchContacts();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    // The lookup is dereferenced unchecked, so the object must carry a Recorder; plain Object adds
    // none.
    static Recorder& Heard(GameObject* o) { return *o->GetComponent<Recorder>(); }
    static Recorder& Heard(Component* c) { return Heard(&c->gameObject()); }
};

}  // namespace physics_test
