// The driver's fight commands (`start`, `shoot`) and the fight's members of `state`.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/app/Driver.h"
#include "engine/object/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/core/EnemyController.h"
#include "game/core/GamePlayController.h"
#include "game/core/Ground.h"
#include "game/core/GunController.h"
#include "game/core/InputFilter.h"
#include "game/core/PlayerController.h"
#include "game/core/Register.h"
#include "game/core/RunScreens.h"
#include "game/core/ShotAim.h"
#include "game/data/Constants.h"
#include "game/data/DataManager.h"

namespace game {

namespace {

using Json = nlohmann::ordered_json;
using eng::Driver;

// The error text in StartCommand spells out 64, so it has to change together with this value.
constexpr int kLastMap = 64;

// Starts a run the way the screens would. The checks come before any write to the controller, so a
// refused command leaves its mode and map as they were.
std::string StartCommand(eng::Application& app, const eng::DriverArgs& args) {
    GamePlayController* play = Gp();
    if (!play || !RunScreens::Get().Loaded()) return Driver::Error("the game scene is not loaded");
    bool level = args.size() == 2 && args[0] == "level";
    bool endless = args.size() == 1 && args[0] == "endless";
    if (!level && !endless) return Driver::Error("usage: start level N | start endless");
    if (app.paused()) return Driver::Error("the application is paused (resume first)");
    // GameState turns Running only when StartGame is reached, so the start flag kept by RunScreens
    // is tested as well.
    if (play->GameState != GameState::Idle || RunScreens::Get().Start())
        return Driver::Error("a run is already on");
    if (endless) {
        // No map is chosen here, because StartGame sets the counters to 1 and picks map 1 for an
        // endless run.
        play->GameMode = GameMode::Endless;
    } else {
        int64_t n = 0;
        if (!Driver::ParseInt(args[1], n) || n < 1 || n > kLastMap)
            return Driver::Error("the level is a number from 1 to 64");
        // Must precede LoadMap, which copies the level number into the map counters only in Level
        // mode.
        play->GameMode = GameMode::Level;
        // Levels count from 1, so 1 is taken off before the division to keep a chapter's last
        // level in that chapter. Were LevelsPerChapter 8, level 8 would give 7 / 8 + 1 = 1 and
        // level 9 would give 8 / 8 + 1 = 2.
        play->LoadMap(int(n), int((n - 1) / Constants::LevelsPerChapter + 1));
    }
    RunScreens::Get().EffectLoad();
    return "ok";
}

// Tells whether a tap now could be a planned shot. The tests run left to right, so each pointer is
// known to be set before it is read; a reordering has to keep that.
bool ReadyToFire(GamePlayController& play) {
    InputFilter* input = play.InputFilter.get();
    PlayerController* hero = play.PlayerController.get();
    EnemyController* enemy = hero ? hero->Enemy.get() : nullptr;
    return play.GameState == GameState::Running && input &&
           input->gameObject().activeInHierarchy() && input->Zoom && input->CanShoot && hero &&
           hero->Gun && enemy && enemy->Hp > 0 && enemy->DieState != EnemyState::Died &&
           enemy->JumpState != EnemyState::Jumping;  // a hop's arc defeats a straight lead
}

// Blocks its caller while it advances the game itself, one frame at a time, until the wanted shot
// is on or the time is up. Arguments are checked first, so a bad call runs no frame.
std::string ShootCommand(eng::Application& app, const eng::DriverArgs& args) {
    const char* usage = "usage: shoot head|body|miss [SECONDS]";
    if (args.empty() || args.size() > 2) return Driver::Error(usage);
    Aim want;
    if (args[0] == "head")
        want = Aim::Head;
    else if (args[0] == "body")
        want = Aim::Body;
    else if (args[0] == "miss")
        want = Aim::Miss;
    else
        return Driver::Error(usage);
    double seconds = 8;
    if (args.size() == 2 &&
        (!Driver::ParseFloat(args[1], seconds) || seconds <= 0 || seconds > 600))
        return Driver::Error("SECONDS is a number of seconds above 0, at most 600");
    if (!Gp()) return Driver::Error("the game scene is not loaded");
    if (app.paused()) return Driver::Error("the application is paused (resume first)");

    // Rounded up, so a fraction of a frame still counts as one. The loop below tests once before
    // the first frame and once after the last: if a frame lasted 0.5 s, 8 seconds would mean 16
    // frames and 17 tests.
    int64_t frames = int64_t(std::ceil(seconds / eng::Application::kFrameTime));
    ShotAim aim(*Gp());
    for (int64_t i = 0; i <= frames && !app.quitting(); ++i) {
        // Fetched again on each pass, because the frame just run may have unloaded the game scene.
        GamePlayController* play = Gp();
        if (!play) return Driver::Error("the game scene went away");
        // Called before the readiness test, so the aim is updated on frames where no shot is
        // possible too.
        aim.Observe();
        if (ReadyToFire(*play) && aim.Gives(want)) {
            // The shot is given as a tap, converted from reference to screen coordinates. The
            // answer follows straight away, so the volley's result has to be read later from
            // `lastVolley` in the state.
            app.Tap(eng::Application::ReferenceToScreen(app.defaultTapPoint()));
            return std::string("ok ") + AimName(want);
        }
        // Skipped on the last pass, so no frame runs that is not followed by a test.
        if (i < frames) app.RunFrame();
    }
    std::string part = want == Aim::Miss ? "clear miss" : std::string(AimName(want)) + " shot";
    char shown[32];
    // %g drops needless zeros, so the message reads "no head shot within 8 s", or "2.5 s" for a
    // fraction.
    std::snprintf(shown, sizeof shown, "%g", seconds);
    return Driver::Error("no " + part + " within " + shown + " s");
}

Json Position(const eng::Transform& tf) {
    eng::Vec3 p = tf.position();
    return Json{{"x", p.x}, {"y", p.y}};
}

// A missing hero or gun is written as an explicit null, so a reader of the state finds the same
// keys whenever the game scene is loaded.
void AddHero(Json& state, GamePlayController& play) {
    PlayerController* hero = play.PlayerController.get();
    if (!hero) {
        state["hero"] = nullptr;
        return;
    }
    Json h;
    h["Hp"] = hero->Hp;
    h["CountPeotect"] = hero->CountPeotect;
    // The hero's member begins with the letter Đ, unlike the enemy's DieState; the key uses a
    // plain D so that both read alike in the output.
    h["DieState"] = EnumName(hero->ĐieState);
    eng::Vec3 p = hero->transform().position();
    h["x"] = p.x;
    h["y"] = p.y;
    h["gun"] = hero->Gun ? Json(EnumName(hero->Gun->GunName)) : Json(nullptr);
    h["GunState"] = hero->Gun ? Json(EnumName(hero->Gun->State)) : Json(nullptr);
    state["hero"] = h;
}

void AddEnemy(Json& state, GamePlayController& play) {
    EnemyController* enemy = play.PlayerController ? play.PlayerController->Enemy.get() : nullptr;
    // The hero's reference can outlast the enemy's time on screen, so an inactive enemy is
    // reported as none.
    if (!enemy || !enemy->gameObject().activeInHierarchy()) {
        state["enemy"] = nullptr;
        return;
    }
    Json e;
    e["Type"] = EnumName(enemy->Type);
    e["Hp"] = enemy->Hp;
    e["DieState"] = EnumName(enemy->DieState);
    eng::Vec3 p = enemy->transform().position();
    e["x"] = p.x;
    e["y"] = p.y;
    // The ground the enemy is parented to comes first, since RefestGroundPlayer can turn that
    // ground into GroundPlayer while the enemy still hangs from it. GroundEnemy serves an enemy
    // with no ground above it.
    Ground* ground = enemy->gameObject().GetComponentInParent<Ground>();
    if (!ground) ground = play.GroundEnemy.get();
    e["AiType"] = ground ? Json(EnumName(ground->AiType)) : Json(nullptr);
    state["enemy"] = e;
}

// The tally lives on the hero's gun, so it is null without one and starts afresh with another gun
// object.
void AddLastVolley(Json& state, GamePlayController& play) {
    GunController* gun = play.PlayerController ? play.PlayerController->Gun.get() : nullptr;
    if (!gun) {
        state["lastVolley"] = nullptr;
        return;
    }
    const VolleyTally& t = gun->LastVolley;
    state["lastVolley"] = Json{{"head", t.head}, {"body", t.body},     {"ground", t.ground},
                               {"wall", t.wall}, {"turret", t.turret}, {"pickup", t.pickup}};
}

// These values come from the saved record and not from the run: `Coin` here is separate from the
// run's `CurrentCoin`.
void AddRecord(Json& state) {
    if (!DataManager::Instance) {
        state["record"] = nullptr;
        return;
    }
    const PlayerDataContain& r = DataManager::Instance->Data();
    state["record"] = Json{{"Coin", r.Coin},
                           {"Level", r.Level},
                           {"BestSore", r.BestSore},
                           {"CurrentGun", EnumName(r.CurrentGun)},
                           {"CurrentPlayer", EnumName(r.CurrentPlayer)},
                           {"CurrentChapter", r.Chapter.CurrentChapter},
                           {"ChapterProcess", r.Chapter.ChapterProcess},
                           {"TutorialCOmplete", r.GameSetting.TutorialCOmplete}};
}

// The shown root canvases, bottom to top (sort order, then creation).
Json Screens(eng::Scene& scene) {
    std::vector<eng::Canvas*> shown;
    for (eng::Component* c : scene.allComponents())
        if (auto* canvas = dynamic_cast<eng::Canvas*>(c);
            canvas && canvas->isRootCanvas() && canvas->IsShown())
            shown.push_back(canvas);
    // The sort must be stable to keep canvases of equal order as they were found: orders 5, 0, 5
    // become 0, then the first 5, then the second.
    std::stable_sort(shown.begin(), shown.end(),
                     [](eng::Canvas* a, eng::Canvas* b) { return a->sortOrder < b->sortOrder; });
    Json names = Json::array();
    for (eng::Canvas* canvas : shown)
        names.push_back(canvas->gameObject().name);
    return names;
}

// The fight's members and the record are left out entirely when no controller exists, while
// `screens` and `stack` are written in either case, so the state can also be read outside the game
// scene.
void AddState(eng::Application& app, Json& state) {
    if (GamePlayController* play = Gp()) {
        GamePlayController& p = *play;
        state["GameState"] = EnumName(p.GameState);
        state["GameMode"] = EnumName(p.GameMode);
        state["IndexMap"] = p.IndexMap;
        state["CurrentMap"] = p.CurrentMap;
        state["CountMapEndless"] = p.CountMapEndless;
        state["CountBossEndLess"] = p.CountBossEndLess;
        state["CountEnemy"] = p.CountEnemy;
        state["Bosslife"] = p.Bosslife;
        state["OnStart"] = p.OnStart;
        state["MaxBullet"] = p.MaxBullet;
        state["X2Damge"] = p.X2Damge;
        state["XCoin"] = p.XCoin;
        state["CurrentCoin"] = p.CurrentCoin;
        state["CurrentScore"] = p.CurrentScore;
        state["TotalHeadShoot"] = p.TotalHeadShoot;
        state["HeadShootAddHp"] = p.HeadShootAddHp;
        state["CountIndexMapEnless"] = p.CountIndexMapEnless;
        state["grounds"] = p.ListGround.size();
        AddHero(state, p);
        AddEnemy(state, p);
        AddLastVolley(state, p);
        // Both references are needed, as the position comes from the transform and the size from
        // the camera.
        if (p.CameraTf && p.Cam) {
            Json cam = Position(*p.CameraTf);
            cam["size"] = p.Cam->orthographicSize;
            state["camera"] = cam;
        } else {
            state["camera"] = nullptr;
        }
        if (InputFilter* input = p.InputFilter.get())
            state["input"] = Json{{"CanShoot", input->CanShoot},
                                  {"Zoom", input->Zoom},
                                  {"TabtoStart", input->TabtoStart}};
        else
            state["input"] = nullptr;
        AddRecord(state);
    }
    state["screens"] = Screens(app.scene());
    Json stack = Json::array();
    for (const std::string& name : RunScreens::Get().CurrentUiNames())
        stack.push_back(name);
    state["stack"] = stack;
}

}  // namespace

// The handlers capture the application by reference and run long after this returns, so it has to
// outlive their registration.
void RegisterFightCommands(eng::Application& app) {
    Driver& d = app.driver();
    d.Register("start", "start level N | start endless",
               "what the map screen's play button does for level N (chapter of N), or what the "
               "endless button does past its level gate",
               [&app](const eng::DriverArgs& args) { return StartCommand(app, args); });
    // The default of 8 seconds in this help text repeats the initial value in ShootCommand, and
    // the two have to stay equal.
    d.Register("shoot", "shoot head|body|miss [SECONDS]",
               "runs frames until the whole volley fired now (every pellet, every shot of a burst "
               "as the gun turns) surely hits the head first, hits the body and never the head, "
               "or misses every part, leading the moving enemy; then taps and answers ok head|"
               "body|miss; error: no ... within SECONDS (default 8)",
               [&app](const eng::DriverArgs& args) { return ShootCommand(app, args); });
    d.AddStateProvider([&app](Json& state) { AddState(app, state); });
}

}  // namespace game
