#include "engine/tween/TweenSystem.h"

namespace eng {

namespace {
TweenSystem* gCurrent = nullptr;
TweenSystem* gFallback = nullptr;
}  // namespace

TweenSystem::TweenSystem() { gCurrent = this; }
TweenSystem::~TweenSystem() {
    if (gCurrent == this) gCurrent = nullptr;
}
TweenSystem& TweenSystem::Current() {
    if (gCurrent) return *gCurrent;
    if (!gFallback) gFallback = new TweenSystem();
    return *gFallback;
}
void TweenSystem::Update(float, float) {}
void TweenSystem::KillAll() {}

}  // namespace eng
