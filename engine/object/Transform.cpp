/*
 * Computes world values from local ones by walking up parent_ on every call. Nothing is cached, so
 * a change to a local value shows at once in everything below, at a cost that grows with depth.
 * The world setters do the reverse: they take the parent's share out and store a local value.
 * SetParent uses both to keep an object in place, and it updates the links on both sides before it
 * tells the owner.
 */
#include "engine/object/Transform.h"

#include <algorithm>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"

namespace eng {

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Refuses itself and its own descendants as parent, since a cycle would make the walks up the
    // chain endless.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
    if (worldPositionStays && rect_ && Scene::hiddenReadHook_) Scene::hiddenReadHook_(*owner_);
    // World values must be read before the links change, as they depend on the old parent.
    Vec3 worldPos = position();
    float worldRot = rotation();
    Vec3 worldScale = lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
        // An axis the parent scales to almost 0 can't be divided out and keeps the world value.
        // Otherwise world scale 6 under a parent of 2 becomes a local 3.
        auto div = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : a; };
        localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    owner_->OnParentChanged();
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return int(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& list = parent_->children_;
    // Removed first, so the index counts the other siblings only: A moved to 1 in A, B, C gives B,
    // A, C. The clamp turns a huge index into the last place. Roots are left as they are.
    std::erase(list, this);
    index = std::clamp(index, 0, int(list.size()));
    list.insert(list.begin() + index, this);
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Skips empty parts, so "A//B" equals "A/B"; an empty path returns this transform.
        if (head.empty()) continue;
        const Transform* next = nullptr;
        for (Transform* c : at->children_) {
            // Siblings often differ only in a last digit ("Page0", "Page1"): checked before the
            // whole name, which a scene's references ask for thousands of times while it loads.
            const std::string& name = c->gameObject().name;
            if (name.size() == head.size() && name.back() == head.back() && name == head) {
                // Takes the first sibling of that name and never goes back: if only a second "A"
                // has a "B", "A/B" is not found.
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<Transform*>(at);
}

std::string Transform::Path() const {
    std::string p = owner_->name;
    for (Transform* t = parent_; t; t = t->parent_)
        p = t->owner_->name + "/" + p;
    return p;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    // Starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

Affine2 Transform::LocalMatrix() const {
    return Affine2::TRS(localPosition_.xy(), localRotation_, {localScale_.x, localScale_.y});
}

Affine2 Transform::LocalToWorld() const {
    Affine2 m = LocalMatrix();
    // Ancestors multiply from the left, so the local matrix is applied first and the root's last.
    for (Transform* t = parent_; t; t = t->parent_)
        m = t->LocalMatrix() * m;
    return m;
}

Vec3 Transform::position() const {
    if (!parent_) return localPosition_;
    Vec2 p = parent_->LocalToWorld().Apply(localPosition_.xy());
    // Depth is a plain sum up the chain, untouched by scale or rotation: z 2 above and 0.5 here
    // give 2.5.
    return {p.x, p.y, parent_->position().z + localPosition_.z};
}

void Transform::SetPosition(Vec3 world) {
    if (!parent_) {
        localPosition_ = world;
        return;
    }
    Vec2 p = parent_->WorldToLocal().Apply(world.xy());
    localPosition_ = {p.x, p.y, world.z - parent_->position().z};
}

float Transform::rotation() const {
    // Not wrapped: 350 under a parent at 20 gives 370.
    float r = localRotation_;
    for (Transform* t = parent_; t; t = t->parent_)
        r += t->localRotation_;
    return r;
}

void Transform::SetRotation(float worldDegrees) {
    localRotation_ = worldDegrees - (parent_ ? parent_->rotation() : 0.0f);
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (Transform* t = parent_; t; t = t->parent_)
        s = {s.x * t->localScale_.x, s.y * t->localScale_.y, s.z * t->localScale_.z};
    return s;
}

// A quarter turn gives right (0, 1) and up (-1, 0); mirrors are left out, as in rotation().
Vec2 Transform::right() const {
    float r = rotation() * kDeg2Rad;
    return {std::cos(r), std::sin(r)};
}

Vec2 Transform::up() const {
    float r = rotation() * kDeg2Rad;
    return {-std::sin(r), std::cos(r)};
}

}  // namespace eng
