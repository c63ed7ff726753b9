/*
 * Routes the run's calls to the connected screens, or to one shared do-nothing object.
 */
#include "game/core/RunScreens.h"

namespace game {

namespace {

RunScreens* connected = nullptr;

}  // namespace

RunScreens& RunScreens::Get() {
    static RunScreens none;
    return connected ? *connected : none;
}

void RunScreens::Connect(RunScreens* screens) {
    connected = screens;
}

}  // namespace game
