#include "game/platform/ADManager.h"

#include "engine/object/GameObject.h"

namespace game {

namespace {
void SetShown(const eng::Ref<eng::GameObject>& panel, bool shown) {
    if (panel) panel->SetActive(shown);
}
}  // namespace

std::string ADManager::ListenerName() const {
    return gameObject().name;
}

void ADManager::Awake() {
    current_ = this;
}

void ADManager::Start() {
    for (ClientEventType type : kEvents)
        EventManager::Instance().RegisterClientEventListener(type, this);
}

void ADManager::OnDestroy() {
    if (current_ == this) current_ = nullptr;
    if (!EventManager::HasInstance()) return;
    for (ClientEventType type : kEvents)
        EventManager::Instance().UnRegisterClientEventListener(type, this);
}

void ADManager::OnClientEventHandler(ClientEventType type, const std::vector<std::any>&) {
    switch (type) {
        case ClientEventType::ShowBanner:
            SetShown(banner, true);
            break;
        case ClientEventType::HideBanner:
            SetShown(banner, false);
            break;
        case ClientEventType::ShowInter:
            SetShown(inter, true);
            break;
        case ClientEventType::ShowVideo:
            SetShown(video, true);
            break;
        case ClientEventType::ShowBigNative:
            SetShown(bigNative, true);
            break;
        default:
            break;
    }
}

void ADManager::HideVideo() {
    SetShown(video, false);
}

}  // namespace game
