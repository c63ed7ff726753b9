/*
 * Keeps a list of raw listener pointers per event type and calls them when that type is
 * dispatched. The hub does not own its listeners, so each must unregister before it is destroyed.
 * Registration refuses duplicates, which means a listener hears an event once per dispatch.
 */
#include "game/platform/EventManager.h"

#include <algorithm>

#include "engine/platform/Log.h"

namespace game {

void EventManager::RegisterClientEventListener(ClientEventType type,
                                               IClientEventListener* listener) {
    // The index operator creates an empty list for a type seen for the first time.
    auto& list = listeners_[type];
    if (std::find(list.begin(), list.end(), listener) != list.end()) {
        eng::Log::Warn("The listener(" + listener->ListenerName() +
                       ") has been registered for Client Event(" + ToString(type) + ").");
        return;
    }
    list.push_back(listener);
}

void EventManager::UnRegisterClientEventListener(ClientEventType type,
                                                 IClientEventListener* listener) {
    auto it = listeners_.find(type);
    if (it != listeners_.end()) std::erase(it->second, listener);
}

void EventManager::DispatchClientEvent(ClientEventType type, const std::vector<std::any>& param) {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return;
    // A listener may unregister itself (or another) while it is being called.
    const std::vector<IClientEventListener*> snapshot = it->second;
    for (IClientEventListener* listener : snapshot) {
        // Checking the current list again skips a listener that an earlier handler removed and
        // perhaps destroyed. One added during the dispatch is not in the snapshot and waits for
        // the next event.
        auto& live = listeners_[type];
        if (std::find(live.begin(), live.end(), listener) != live.end())
            listener->OnClientEventHandler(type, param);
    }
}

}  // namespace game
