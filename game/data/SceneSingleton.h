#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"

namespace game {

// The game's one singleton rule for the controllers that live in a scene (the hub, the data
// keepers, the navigation controller, the toast): each has `static inline T* Instance`, the
// first of its type to wake holds it until it is destroyed, and a later one destroys its own
// object at once. Process-wide services made on first use (the SDK facades) are GlobalObjects
// instead. Claim in Awake (returns false for a duplicate, which stops there); release in
// OnDestroy.
template <class T>
bool ClaimInstance(T& self) {
    if (T::Instance && T::Instance != &self) {
        self.gameObject().scene().Destroy(&self.gameObject());
        return false;
    }
    T::Instance = &self;
    return true;
}

template <class T>
void ReleaseInstance(T& self) {
    if (T::Instance == &self) T::Instance = nullptr;
}

}  // namespace game
