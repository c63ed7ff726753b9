/*
 * Gives the game a single object to call for logins, ads, archives and statistics events, while
 * the client behind it stays private. Being a component, it gets its per-frame tick and its
 * teardown from the scene. It also joins the event system as a listener, although its handler does
 * nothing with the events.
 */
#pragma once
#include <string>

#include "engine/object/Component.h"
#include "game/platform/EventManager.h"

namespace game {

// Enough for the private Client() declaration, which returns a reference; only the source file
// needs the full type.
class ChannelSdkClient;

// The SDK-facing facade: forwards to the channel SDK client, adds the availability checks and
// keeps the channel user id. One persistent object "SDKManager", made on first use.
class SDKManager : public eng::Component, public IClientEventListener {
  public:
    static constexpr const char* kObjectName = "SDKManager";

    // Empty until SetUid stores a value; none of the forwarding methods reads it.
    std::string uid;

    static SDKManager& Instance();
    // Null before the first Instance() call or Awake and again after OnDestroy; unlike Instance(),
    // it creates nothing.
    static SDKManager* Existing() { return instance_; }

    const std::string& GetUid() const { return uid; }
    void SetUid(std::string value) { uid = std::move(value); }

    void Login();
    void Exit();
    void ShowBanner(const std::string& msg);
    void HidenBanner();
    void ShowSplash();
    bool IsInterFlag();
    void ShowInters();
    bool IsVideoFlag();
    void ShowReward();
    void ShowHiddenVideo();
    void ShowBigNative();
    void GetGift(const std::string& code);
    void QueryGameDate(const std::string& url);
    void setGameArchive(const std::string& GameArchiveVersion, const std::string& gameArchive);
    void getGameArchive(const std::string& GameArchiveVersion);
    void ClearGameArchive(const std::string& GameArchiveVersion);
    void UmCustomEvent(const std::string& Event);
    void UmCustomEvents(const std::string& key, const std::string& value);
    void getBlockedWords(const std::string& str);
    int requestChannelValue();
    void switchAccount();
    void Logout();

    void OnClientEventHandler(ClientEventType, const std::vector<std::any>&) override {}
    std::string ListenerName() const override { return kObjectName; }

    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

  private:
    static ChannelSdkClient& Client();
    static inline SDKManager* instance_ = nullptr;
};

}  // namespace game
