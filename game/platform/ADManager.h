#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "game/platform/EventManager.h"

namespace eng {
class GameObject;
}

namespace game {

// Shows the placeholder ad panels of a desk run when the desk client raises its events.
class ADManager : public eng::Component, public IClientEventListener {
  public:
    eng::Ref<eng::GameObject> banner;
    eng::Ref<eng::GameObject> inter;
    eng::Ref<eng::GameObject> video;
    eng::Ref<eng::GameObject> bigNative;

    // The placeholder listener of the scene, if there is one.
    static ADManager* Current() { return current_; }

    void OnClientEventHandler(ClientEventType type, const std::vector<std::any>& param) override;
    std::string ListenerName() const override;

    // The desk client ends its video placeholder here.
    void HideVideo();

    void Awake() override;
    void OnDestroy() override;

  private:
    static constexpr ClientEventType kEvents[] = {
        ClientEventType::ShowBanner, ClientEventType::HideBanner, ClientEventType::ShowInter,
        ClientEventType::ShowVideo, ClientEventType::ShowBigNative};
    static inline ADManager* current_ = nullptr;
};

}  // namespace game
