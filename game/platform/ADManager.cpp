#include "game/platform/ADManager.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

namespace {
void SetShown(const eng::Ref<eng::GameObject>& panel, bool shown) {
    if (panel) panel->SetActive(shown);
}
}  // namespace

std::string ADManager::ListenerName() const {
    return gameObject().name;
}

// Registers as soon as it wakes, so a banner asked for in the first frame of a scene still shows.
void ADManager::Awake() {
    current_ = this;
    for (ClientEventType type : kEvents)
        EventManager::Instance().RegisterClientEventListener(type, this);
    // A placeholder the player can close carries its close button inside it.
    for (const eng::Ref<eng::GameObject>& panel : {inter, bigNative}) {
        if (!panel) continue;
        std::vector<eng::Button*> buttons;
        panel->GetComponentsInChildren(buttons, /*includeInactive=*/true);
        for (eng::Button* b : buttons)
            b->AddListener([panel] { SetShown(panel, false); });
    }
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
