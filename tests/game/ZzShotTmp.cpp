/*
 * Plays the start of the tutorial through the driver and saves four screenshots to look at by eye;
 * it asserts nothing. SHOT_LANG, when set, selects the text table before the scene loads.
 */
#include "game/core/GamePlayController.h"
TEST(ZzShot, Tutorial) {
    game::GlobalObjectBase::ReleaseAll();
    game::ChannelSdkClient::Install(std::make_unique<game::DeskSdkClient>());
    eng::Application app{fighttest::Headless()};
    game::RegisterGame(app);
    if (getenv("SHOT_LANG")) eng::TextTable::Select(getenv("SHOT_LANG"));
    app.LoadScene("game");
    auto& d = app.driver();
    std::string err;
    app.RunFrames(80);
    app.Screenshot("/tmp/i15_tut1.png", err);
    d.Execute("click UiHome/ButtonStart");
    app.RunFrames(80);
    app.Screenshot("/tmp/i15_tut3.png", err);
    d.Execute("wait 1.5"); d.Execute("tap");
    // Waits for a zoomed aim with an enemy present, for 400 frames at most; after that the run
    // goes on and the picture is taken anyway.
    for (int i = 0; i < 400; ++i) { auto s = d.State(); if (s["input"]["Zoom"] == true && s["enemy"].is_object()) break; app.RunFrame(); }
    app.RunFrames(40);
    app.Screenshot("/tmp/i15_tut4.png", err);
    d.Execute("shoot head 2");
    for (int i = 0; i < 900; ++i) { std::string ui = d.Execute("ui"); if (ui.find("Tutorial7/") != std::string::npos) break; app.RunFrame(); }
    app.RunFrames(40);
    app.Screenshot("/tmp/i15_tut7.png", err);
    game::SetPlatformScene(nullptr);
    eng::Resources::Clear();
    eng::Resources::SetScene(nullptr);
}
