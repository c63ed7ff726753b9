#pragma once
#include "engine/object/Math.h"

namespace eng {

class GameObject;
class Collider2D;
class Rigidbody2D;

// What a component hears in OnCollisionEnter2D: the other side of a contact that began in the
// last physics step. The pointers are valid for the call only; keep a Ref to hold on to them.
struct Collision2D {
    GameObject* gameObject = nullptr;     // the object of the other collider (its tag decides)
    Collider2D* collider = nullptr;       // the other collider
    Rigidbody2D* rigidbody = nullptr;     // the other collider's body, or null for a static one
    Collider2D* otherCollider = nullptr;  // our own collider in this contact
    Vec2 point;                           // world contact point
    Vec2 normal;                          // unit normal, pointing from the other collider to ours
    bool trigger = false;                 // either collider is a trigger: they overlap, no push
};

}  // namespace eng
