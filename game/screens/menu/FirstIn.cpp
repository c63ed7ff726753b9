/*
 * Installs handlers on the channel SDK client, then makes one login check kLoginWait seconds after
 * Start. The two halves meet in the IsLogin flag of ChannelSdkReceiver: a successful login raises
 * it, an account switch or a logout lowers it, and the check asks for a login only while it is
 * down.
 */
#include "game/screens/menu/FirstIn.h"

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tween.h"
#include "game/platform/ChannelSdkClient.h"
#include "game/platform/ChannelSdkReceiver.h"
#include "game/platform/SDKManager.h"

namespace game {

namespace {
// The handlers outlive this object when it is not kept: they reach only process-wide things.
void SetLoggedIn(bool in) {
    ChannelSdkReceiver::Instance().IsLogin = in;
}
}  // namespace

void FirstIn::Awake() {
    ChannelSdkClient& client = ChannelSdkClient::Current();
    client.OnLoginSucceeded = [] {
        eng::Log::Info("登录成功,进入游戏...");
        eng::Log::Info("Login successful, enter the game...");
        SetLoggedIn(true);
    };
    // A failed login is only logged: IsLogin stays as it was and no new attempt is made from here.
    client.OnLoginFailed = [] {
        eng::Log::Error("登录失败！");
        eng::Log::Error("Login failed!");
    };
    client.OnInitSucceeded = [] {
        eng::Log::Info("初始化成功，登录游戏");
        eng::Log::Info("SDK Initialization succeeded. Login to the game");
    };
    client.OnInitFailed = [] {
        eng::Log::Error("SDK初始化失败！");
        eng::Log::Error("SDK initialization failed!");
    };
    client.OnAccountSwitched = [] {
        eng::Log::Error("切换账号成功！");
        eng::Log::Error("Account switching succeeded");
        SetLoggedIn(false);
    };
    client.OnLoggedOut = [] {
        eng::Log::Error("登出账号成功！");
        eng::Log::Error("Account logout succeeded");
        SetLoggedIn(false);
    };
}

void FirstIn::Start() {
    WaitLogin();
}

void FirstIn::WaitLogin() {
    // IsLogin is read when the delay ends, not when it is set up, so a login reported within that
    // half second cancels the request.
    eng::tween::DelayedCall(kLoginWait, [this] {
        if (ChannelSdkReceiver::Instance().IsLogin) return;
        SDKManager::Instance().Login();
        askedLogin_ = true;
        gameObject().scene().DontDestroyOnLoad(&gameObject());
    }).SetTarget(this);
}

}  // namespace game
