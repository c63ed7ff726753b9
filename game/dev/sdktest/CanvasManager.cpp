/*
 * Switches the test scene's panels, one tab button for each.
 */
#include "game/dev/sdktest/CanvasManager.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

void CanvasManager::Awake() {
    auto bind = [this](const eng::Ref<eng::Button>& tab, const eng::Ref<eng::GameObject>& panel) {
        // Captures panel by value, since the reference parameter is gone by the time of a click.
        if (tab) tab->AddListener([this, panel] { ShowOnly(panel); });
    };
    bind(LoginButton, LoginPanel);
    bind(AdsButton, AdsPanel);
    bind(OtherMethodsButton, OtherMethodsPanel);
}

void CanvasManager::ShowOnly(const eng::Ref<eng::GameObject>& panel) {
    // Hides first and shows last, because the chosen panel may itself be in GamePanel.
    for (auto& p : GamePanel)
        if (p) p->SetActive(false);
    if (panel) panel->SetActive(true);
}

}  // namespace game
