/*
 * Connects the SDK layer to an application and lets the driver steer and inspect it.
 * InstallPlatform chooses the scene for persistent objects, adds the overlays, and registers the
 * test scene and the sdk command. SdkCommand then either changes the desk client's settings,
 * requests an ad through MineSDKManager, or feeds a message to ChannelSdkReceiver. AddState
 * reports the outcome in the driver's state.
 */
#include "game/platform/PlatformCommands.h"

#include <string>

#include "engine/app/Application.h"
#include "engine/app/Driver.h"
#include "engine/assets/Resources.h"
#include "engine/object/GameObject.h"
#include "game/platform/ChannelSdkReceiver.h"
#include "game/platform/DeskSdkClient.h"
#include "game/platform/MineSDKManager.h"
#include "game/platform/PlatformScene.h"
#include "game/platform/SDKManager.h"
#include "game/platform/TipsToast.h"

namespace game {

namespace {

// Headless runs show the video placeholder for a few frames only.
constexpr float kHeadlessVideoSeconds = 0.05f;

// The overlays every scene shows: the toast and the placeholder ad panels of a desk run.
constexpr const char* kOverlays[] = {"Ui/Tips", "Ui/AdPlaceholders"};

// The member pointer picks the setting, so one function serves all the on/off words. "sdk video
// off" arrives as the two arguments "video" and "off", and anything but on or off leaves the
// setting unchanged.
std::string Toggle(const eng::DriverArgs& args, bool DeskSdkClient::Settings::*flag) {
    DeskSdkClient* desk = DeskSdkClient::Current();
    if (!desk) return eng::Driver::Error("the desk client is not in use");
    if (args.size() != 2 || (args[1] != "on" && args[1] != "off"))
        return eng::Driver::Error("usage: sdk " + std::string(args[0]) + " on|off");
    desk->settings.*flag = args[1] == "on";
    return "ok";
}

// What a screen asks of the ad facade, by the word the driver uses for it.
std::string Show(const eng::DriverArgs& args) {
    // Requests take the same facade as the game's own, so the availability check in ShowReward
    // applies to "video" here as well.
    MineSDKManager& ads = MineSDKManager::Instance();
    // A missing or surplus argument leaves kind empty, which matches no word and ends in the usage
    // error.
    const std::string_view kind = args.size() == 2 ? args[1] : "";
    if (kind == "banner")
        ads.ShowBanner("0");
    else if (kind == "nobanner")
        ads.HidenBanner();
    else if (kind == "inter")
        ads.ShowInters();
    else if (kind == "native")
        ads.ShowBigNative();
    else if (kind == "video")
        ads.ShowReward(nullptr);
    else if (kind == "hidden")
        ads.ShowHiddenVideo(nullptr);
    else
        return eng::Driver::Error("usage: sdk show banner|nobanner|inter|native|video|hidden");
    return "ok";
}

std::string SdkCommand(const eng::DriverArgs& args) {
    if (args.empty())
        return eng::Driver::Error("usage: sdk video|inter|native|hidden|result|inbound|show");
    std::string_view what = args[0];
    if (what == "video") return Toggle(args, &DeskSdkClient::Settings::video);
    if (what == "inter") return Toggle(args, &DeskSdkClient::Settings::inters);
    if (what == "native") return Toggle(args, &DeskSdkClient::Settings::bigNative);
    if (what == "hidden") return Toggle(args, &DeskSdkClient::Settings::hiddenVideo);
    if (what == "result") {
        DeskSdkClient* desk = DeskSdkClient::Current();
        if (!desk) return eng::Driver::Error("the desk client is not in use");
        if (args.size() != 2) return eng::Driver::Error("usage: sdk result CODE");
        // The code is stored as text without checking; ShowReward's handler pays out only on "1",
        // so another value exercises the unrewarded path.
        desk->settings.resultCode = std::string(args[1]);
        return "ok";
    }
    if (what == "show") return Show(args);
    if (what == "inbound") {
        // Takes the rest of the command instead of a single argument, since JSON may contain
        // spaces.
        std::string data(args.Rest(1));
        if (data.empty()) return eng::Driver::Error("usage: sdk inbound JSON");
        std::string whyIgnored;
        if (!ChannelSdkReceiver::Instance().Receive(data, whyIgnored))
            return eng::Driver::Error("ignored: " + whyIgnored);
        return "ok";
    }
    // At most 32 characters of the unknown word are echoed, which keeps the reply short.
    return eng::Driver::Error("unknown sdk setting \"" + std::string(what.substr(0, 32)) + "\"");
}

void AddState(nlohmann::ordered_json& state) {
    std::optional<std::string> tip;
    if (TipsToast::Instance) tip = TipsToast::Instance->ShownTip();
    // The member is always written, as null both when no toast exists and when it has no tip to
    // report.
    state["tip"] = tip ? nlohmann::ordered_json(*tip) : nlohmann::ordered_json(nullptr);

    nlohmann::ordered_json sdk;
    // The receiver may not exist yet; the state then reads as logged out, and likewise the uid is
    // empty without an SDKManager.
    ChannelSdkReceiver* receiver = ChannelSdkReceiver::Existing();
    sdk["IsLogin"] = receiver && receiver->IsLogin;
    sdk["uid"] = SDKManager::Existing() ? SDKManager::Existing()->GetUid() : "";
    // These members appear only while a desk client is in use, so a reader of the state must allow
    // for their absence.
    if (DeskSdkClient* desk = DeskSdkClient::Current()) {
        sdk["video"] = desk->settings.video;
        sdk["result"] = desk->settings.resultCode;
        sdk["videoPlaying"] = desk->videoPlaying();
    }
    state["sdk"] = sdk;
}

// Instantiates each overlay and marks it to outlive scene loads, so one copy serves every scene.
void AddOverlays(eng::Scene& scene) {
    for (const char* path : kOverlays) {
        eng::GameObject* overlay = eng::Resources::Instantiate(path);
        scene.DontDestroyOnLoad(overlay);
    }
}

}  // namespace

// The state provider is registered along with the command, so a script can send a command and then
// read its effect.
void RegisterPlatformCommands(eng::Driver& driver) {
    driver.Register("sdk",
                    "sdk video|inter|native|hidden on|off, sdk result CODE, sdk inbound JSON",
                    "desk channel SDK: ad availability, the code a finished rewarded video "
                    "reports (default 1), a native message delivered to MarReceive",
                    SdkCommand);
    driver.AddStateProvider(AddState);
}

void InstallPlatform(eng::Application& app) {
    // Set before anything else, so that objects made on demand through PlatformScene(), such as
    // IOSSDKManager, land in this application's scene.
    SetPlatformScene(&app.scene());
    // A scene already given to the resource loader is kept. This comes before AddOverlays, which
    // instantiates through that loader.
    if (!eng::Resources::scene()) eng::Resources::SetScene(&app.scene());
    // Both conditions are needed: a run with a window keeps the client's own video length, and
    // without a desk client there is nothing to shorten.
    if (DeskSdkClient* desk = DeskSdkClient::Current(); desk && app.options().headless)
        desk->settings.videoSeconds = kHeadlessVideoSeconds;
    AddOverlays(app.scene());
    // The callback loads into the scene of the application it is handed, so it captures nothing.
    app.RegisterScene(
        "sdk-test", [](eng::Application& a) { eng::Resources::LoadScene("sdk-test", a.scene()); });
    RegisterPlatformCommands(app.driver());
}

}  // namespace game
