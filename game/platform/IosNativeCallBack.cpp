/*
 * Turns native string messages into calls on the current ChannelSdkClient's handler slots, and
 * hands the uid to SDKManager. A successful login stores 100 under the "Logo" preference and a
 * logout stores 0. Both flush it before invoking the slot, so a handler already finds the new
 * value saved.
 */
#include "game/platform/IosNativeCallBack.h"

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/platform/Log.h"
#include "engine/prefs/Preferences.h"
#include "game/platform/ChannelSdkClient.h"
#include "game/platform/SDKManager.h"

namespace game {

void IosNativeCallBack::Awake() {
    gameObject().scene().DontDestroyOnLoad(&gameObject());
}

void IosNativeCallBack::LogoInCallBack(const std::string& msg) {
    ChannelSdkClient& client = ChannelSdkClient::Current();
    // Only the exact text "200" is a success; any other leaves the stored preference as it was.
    if (msg == "200") {
        eng::Log::Info("回调登录成功");
        eng::Preferences::Current().SetInt("Logo", 100);
        eng::Preferences::Current().Flush();
        InvokeSlot(client.OnLoginSucceeded);
    } else {
        InvokeSlot(client.OnLoginFailed);
        eng::Log::Info("回调登录失败");
    }
}

void IosNativeCallBack::LogoOutCallBack(const std::string&) {
    eng::Preferences::Current().SetInt("Logo", 0);
    eng::Preferences::Current().Flush();
    eng::Log::Info("回调登出");
    InvokeSlot(ChannelSdkClient::Current().OnLoggedOut);
}

void IosNativeCallBack::ShowVideoCallBack(const std::string&) {
    // "1" is the code on which the handler set by MineSDKManager::ShowReward runs its action.
    InvokeSlot(ChannelSdkClient::Current().OnRewardVideo, std::string("1"));
    eng::Log::Info("播放激励视频回调");
}

void IosNativeCallBack::getVideoflag(const std::string&) {
    // "0" reaches the same handler, which then grants nothing.
    InvokeSlot(ChannelSdkClient::Current().OnRewardVideo, std::string("0"));
    eng::Log::Info("播放激励视频失败回调");
}

void IosNativeCallBack::GetUID(const std::string& msg) {
    SDKManager::Instance().SetUid(msg);
    eng::Log::Info("uid为" + msg);
}

}  // namespace game
