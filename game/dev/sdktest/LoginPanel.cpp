/*
 * Wires the account test buttons, letting each click through only when the login state allows it.
 */
#include "game/dev/sdktest/LoginPanel.h"

#include "engine/ui/Button.h"
#include "game/platform/ChannelSdkReceiver.h"
#include "game/platform/SDKManager.h"

namespace game {

namespace {
bool LoggedIn() {
    return ChannelSdkReceiver::Instance().IsLogin;
}
}  // namespace

void LoginPanel::Awake() {
    if (LoginButton)
        LoginButton->AddListener([] {
            // The state is read at the click, not when the panel wakes, so the button follows
            // later logins and logouts.
            if (!LoggedIn()) SDKManager::Instance().Login();
        });
    if (LogoutButton)
        LogoutButton->AddListener([] {
            if (LoggedIn()) SDKManager::Instance().Logout();
        });
    if (SwitchAccountButton)
        SwitchAccountButton->AddListener([] {
            if (LoggedIn()) SDKManager::Instance().switchAccount();
        });
}

}  // namespace game
