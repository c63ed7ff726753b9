#pragma once
#include <any>
#include <map>
#include <string>
#include <vector>

#include "game/platform/ClientEventType.h"
#include "game/platform/GlobalObject.h"

namespace game {

class IClientEventListener {
  public:
    virtual ~IClientEventListener() = default;
    virtual void OnClientEventHandler(ClientEventType type, const std::vector<std::any>& param) = 0;
    // How the listener reads in the hub's log lines.
    virtual std::string ListenerName() const { return "IClientEventListener"; }
};

// The client event hub: listeners by event type, called in registration order.
class EventManager : public GlobalObject<EventManager> {
  public:
    void RegisterClientEventListener(ClientEventType type, IClientEventListener* listener);
    void UnRegisterClientEventListener(ClientEventType type, IClientEventListener* listener);
    void DispatchClientEvent(ClientEventType type, const std::vector<std::any>& param = {});

  private:
    std::map<ClientEventType, std::vector<IClientEventListener*>> listeners_;
};

}  // namespace game
