/*
 * Holds the current store as a plain pointer it never deletes; setting null brings back the shared
 * fallback.
 */
#include "engine/prefs/Preferences.h"

#include "engine/prefs/MemoryPreferences.h"

namespace eng {

namespace {
Preferences* current = nullptr;
}

Preferences& Preferences::Current() {
    static MemoryPreferences fallback;
    return current ? *current : fallback;
}

void Preferences::SetCurrent(Preferences* store) {
    current = store;
}

}  // namespace eng
