#pragma once
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "SdkLogCapture.h"
#include "engine/object/Scene.h"
#include "engine/object/Time.h"
#include "engine/prefs/MemoryPreferences.h"
#include "engine/tween/TweenSystem.h"
#include "game/platform/AndroidSdkClient.h"
#include "game/platform/ChannelSdkClient.h"
#include "game/platform/ChannelSdkReceiver.h"
#include "game/platform/DeskSdkClient.h"
#include "game/platform/GlobalObject.h"
#include "game/platform/PlatformScene.h"
#include "game/platform/SDKManager.h"

namespace sdktest {

// Stands in for the native side: records every message and answers the queries from a table;
// a query named in `failing` throws, as a JNI call does when the native side fails.
class RecordingBridge : public game::AndroidBridge {
  public:
    std::vector<std::pair<int, std::string>> sent;
    std::map<std::string, bool> flags;
    int channelValue = 0;
    std::vector<std::string> failing;

    void Send(int type, const std::string& message) override { sent.emplace_back(type, message); }
    bool CallBool(const std::string& method) override {
        Check(method);
        return flags[method];
    }
    int CallInt(const std::string& method) override {
        Check(method);
        return channelValue;
    }

  private:
    void Check(const std::string& method) {
        for (auto& f : failing)
            if (f == method) throw std::runtime_error("native side gone");
    }
};

// A fresh platform per test: its own scene, an in-memory store and a new event hub.
class PlatformTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Preferences::SetCurrent(&prefs);
        game::SetPlatformScene(&scene);
        game::GlobalObjectBase::ReleaseAll();
        game::ChannelSdkClient::Install(std::make_unique<game::DeskSdkClient>());
    }
    void TearDown() override {
        for (eng::GameObject* root : std::vector<eng::GameObject*>(scene.roots()))
            scene.DestroyImmediate(root);
        game::SetPlatformScene(nullptr);
        game::GlobalObjectBase::ReleaseAll();
        eng::Preferences::SetCurrent(nullptr);
    }

    // Puts the Android binding in place over a recording bridge and returns the bridge.
    RecordingBridge& UseAndroid() {
        auto owned = std::make_unique<RecordingBridge>();
        RecordingBridge* bridge = owned.get();
        game::ChannelSdkClient::Install(std::make_unique<game::AndroidSdkClient>(std::move(owned)));
        return *bridge;
    }
    game::DeskSdkClient& Desk() { return *game::DeskSdkClient::Current(); }
    game::ChannelSdkClient& Client() { return game::ChannelSdkClient::Current(); }
    game::ChannelSdkReceiver& Receiver() { return game::ChannelSdkReceiver::Instance(); }
    // Runs frames of the platform objects (the facade ticks the client).
    void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) {
            eng::Time::Advance(dt);
            scene.Update(dt);
            tweens.Update(dt, dt);
            scene.LateUpdate(dt);
            scene.FlushDestroyed();
        }
    }

    eng::TweenSystem tweens;
    eng::Scene scene;
    eng::MemoryPreferences prefs;
    LogCapture logs;
};

}  // namespace sdktest
