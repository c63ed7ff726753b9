/*
 * Builds, runs and ends the one application of the process. Main parses the options, constructs
 * the application inside a try block, lets the caller register scenes and hands over to Run, which
 * prints the help, opens the window or passes a command stream to RunScript. Game time moves in
 * RunFrame, a fixed sequence of steps. Scene changes and quits asked for during a frame are kept
 * in pendingScene_ and quitRequested_ until FinishFrame carries them out, so no scene is torn down
 * while its components are being updated.
 */
#include "engine/app/Application.h"

#include <SDL.h>
#include <unistd.h>

#include <ext/stdio_filebuf.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "engine/app/DataDir.h"
#include "engine/app/EngineComponents.h"
#include "engine/app/QuitSignals.h"
#include "engine/app/SessionRecorder.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioBackend.h"
#include "engine/object/Random.h"
#include "engine/object/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/prefs/FilePreferences.h"
#include "engine/prefs/MemoryPreferences.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/TextTable.h"

namespace eng {

namespace {
Application* gCurrent = nullptr;

// Checked before any member is built, so a refused second application disturbs nothing.
Options&& OnlyOne(Options&& options) {
    if (gCurrent) throw std::logic_error("an application is already running");
    return std::move(options);
}
}  // namespace

Application::StoreSlot::StoreSlot(std::unique_ptr<Preferences> s) : store(std::move(s)) {
    Preferences::SetCurrent(store.get());
}
Application::StoreSlot::~StoreSlot() {
    // Steps down only while this store is still the current one, so a store installed later by
    // someone else stays in place.
    if (&Preferences::Current() == store.get()) Preferences::SetCurrent(nullptr);
}

// Every run starts silent; the window opens the mixer once it exists.
Application::AudioSlot::AudioSlot(bool) {
    AudioBackend::InstallNull();
}
Application::AudioSlot::~AudioSlot() {
    AudioBackend::Shutdown();
}

Application::WindowSlot::~WindowSlot() {
    // The window stays null in a headless run, and then there is no video subsystem to release
    // either. Otherwise the window goes before the subsystem it belongs to.
    if (!window) return;
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Application::ServicesSlot::ServicesSlot(Services s) : services(std::move(s)) {
    // The address of the member is published, so the slot has to stay where it was built.
    // Application is neither copied nor moved, which keeps the pointer valid.
    Services::SetCurrent(&services);
}
Application::ServicesSlot::~ServicesSlot() {
    if (&Services::Current() == &services) Services::SetCurrent(nullptr);
}

std::unique_ptr<Preferences> Application::OpenStore(const Options& options) {
    // Without a data folder the preferences live in memory and end with the run. With one, the
    // folder is made first, since the file store is opened inside it.
    if (options.dataDir.empty()) return std::make_unique<MemoryPreferences>();
    EnsurePrivateDir(options.dataDir);
    return OpenFilePreferences(options.dataDir);
}

// Members are built in the order the class declares them, not the order written here: options_
// comes first because the store, the audio slot and the services are made from it. They are
// destroyed in reverse, so the scene goes before the window, the physics and the store its
// components may still use.
Application::Application(Options options)
    : options_(OnlyOne(std::move(options))),
      prefs_(OpenStore(options_)),
      audio_(options_.headless),
      services_(MakeServices()) {
    gCurrent = this;
    // Has to precede the renderer below, which takes its size from the Screen values set in here.
    PrepareProcess();
    RegisterEngineComponents();
    RegisterEngineCommands();
    RegisterReplayCommands(driver_);
    if (options_.headless && !options_.help) {
        renderer_ = CreateHeadlessRenderer(Screen::width, Screen::height);
        if (!renderer_) Log::Warn("no headless renderer: screenshots will fail");
    }
}

Application::~Application() {
    // Runs before the members are destroyed, so Current() already answers null while the scene is
    // torn down.
    if (gCurrent == this) gCurrent = nullptr;
}

Application* Application::Current() {
    return gCurrent;
}

// Puts the process-wide state at a known start and writes each value chosen by default back into
// options_, so that a recording made from them can repeat the run.
void Application::PrepareProcess() {
    Time::Reset();
    Input::EndFrame();
    EventSystem::Reset();
    // A given seed wins. Otherwise a headless run takes the fixed one and repeats exactly, while a
    // windowed run differs each time.
    uint64_t seed = options_.seed.value_or(
        options_.headless ? Options::kHeadlessSeed
                          : uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
    Random::Seed(seed);
    options_.seed = seed;  // what a recording of the session must replay with
    if (options_.clock)
        LocalClock::Current().Set(*options_.clock);
    else
        LocalClock::Current().ResetToWallClock();
    SelectLanguage();
    // Width and height fall back separately: a headless run given only a width of 720 becomes 720
    // x 1920.
    Screen::width = options_.screenWidth.value_or(options_.headless ? 1080 : 540);
    Screen::height = options_.screenHeight.value_or(options_.headless ? 1920 : 960);
    if (!options_.clock) options_.clock = LocalClock::Current().Now();
    options_.screenWidth = Screen::width;
    options_.screenHeight = Screen::height;
}

// The stored choice is used only if texts exist for it. If not, it is logged and the option
// decides, then the default language. The stored value itself is left as it is.
void Application::SelectLanguage() {
    std::string chosen = prefs().GetString(kLanguageKey);
    if (!chosen.empty() && TextTable::Exists(chosen)) {
        TextTable::Select(chosen);
        return;
    }
    if (!chosen.empty()) Log::Warn("the stored language '" + chosen + "' has no texts: ignored");
    TextTable::Select(options_.language.empty() ? TextTable::kDefaultLanguage : options_.language);
}

// Called from the constructor's initializer list, before the renderer exists. The callbacks
// therefore capture `this` and look at the members when they are called, not now.
Services Application::MakeServices() {
    namespace fs = std::filesystem;
    std::error_code ec;
    Services s;
    if (options_.dataDir.empty()) {
        // Nothing of a test's run may land in a player's folders.
        std::string tmp = fs::temp_directory_path(ec).string();
        s = Services::Desktop(tmp + "/skyshot-shared", false);
        s.cacheDir = tmp;
    } else {
        s = Services::Desktop(options_.dataDir, !options_.headless);
    }
    s.screenCapture = std::make_unique<FunctionCapture>(
        [this](const std::string& path, std::string& error) { return Screenshot(path, error); });
    s.quit = [this] { Quit(); };
    return s;
}

int Application::Main(int argc, char** argv, const std::function<void(Application&)>& setup) {
    // With argc 0 there is no program name to skip, and the range is empty.
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    std::string error;
    std::optional<Options> options = Options::Parse(args, error);
    if (!options) {
        std::fprintf(stderr, "skyshot: %s\nTry 'skyshot --help' for the options.\n", error.c_str());
        return 2;
    }
    if (options->help) options->dataDir.clear();  // --help touches nothing on disk
    // The code that stands if the constructor, `setup` or Run throws.
    int code = 1;
    // Before anything is opened: a signal from here on still ends in the quit save.
    QuitSignals::Install(options->headless && options->script == "-");
    try {
        // Scoped to the try block so that the window, audio and store are gone before the signal
        // handlers are restored and SDL shuts down. `setup` runs for --help too, so commands it
        // registers are listed.
        Application app(std::move(*options));
        if (setup) setup(app);
        code = app.Run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "skyshot: %s\n", e.what());
    }
    QuitSignals::Restore();
    SDL_Quit();  // also ends the session-bus connection SDL's video opened
    return code;
}

int Application::Run() {
    if (options_.help) {
        std::cout << Options::Help()
                  << "\nDriver commands (headless), one a line; each is answered by one line on "
                     "standard output:\n`ok`, a JSON object, or `error: REASON`. A malformed or "
                     "unknown command changes\nnothing. Blank lines and lines starting with # are "
                     "ignored and answer nothing.\nInput commands deliver their events with one "
                     "frame; while paused, commands that run\nframes answer an error. The end of "
                     "the input quits. Logs go to standard error.\n\n"
                  << driver_.Help();
        return 0;
    }
    std::string error;
    // Checked here so that a mistyped scene name ends with 2 before a window or script is opened.
    // RunScript resolves the name again for itself.
    std::string scene = SceneToLoad(error);
    if (!error.empty()) {
        std::fprintf(stderr, "skyshot: %s\n", error.c_str());
        return 2;
    }
    if (!options_.headless) return RunWindow();
    std::ifstream file;
    std::istream* in = &std::cin;
    if (options_.script != "-") {
        // Opening a folder as a stream can succeed on Linux and fail only when read, which would
        // look like an empty script. A path that does not exist passes this test and is reported
        // by the open below.
        std::error_code ec;
        if (std::filesystem::is_directory(options_.script, ec)) {
            std::fprintf(stderr, "skyshot: the script %s is a folder, not a file of commands\n",
                         options_.script.c_str());
            return 2;
        }
        file.open(options_.script);
        if (!file) {
            std::fprintf(stderr, "skyshot: cannot read the script %s: %s\n",
                         options_.script.c_str(), std::strerror(errno));
            return 2;
        }
        in = &file;
    }
    // Standard output carries the answers alone: whatever else prints there (a library, a stray
    // printf) is sent to standard error with the logs.
    std::cout.flush();
    // Keeps the real standard output under a new descriptor, then points descriptor 1 at standard
    // error. If either call fails, the copy is closed and the answers go to std::cout as it
    // stands.
    int answers = dup(STDOUT_FILENO);
    if (answers < 0 || dup2(STDERR_FILENO, STDOUT_FILENO) < 0) {
        if (answers >= 0) close(answers);
        return RunScript(*in, std::cout);
    }
    // The buffer owns the duplicated descriptor and closes it when it goes out of scope.
    __gnu_cxx::stdio_filebuf<char> buffer(answers, std::ios::out);
    std::ostream out(&buffer);
    return RunScript(*in, out);
}

int Application::RunScript(std::istream& in, std::ostream& out) {
    std::string error;
    std::string scene = SceneToLoad(error);
    if (!error.empty()) {
        Log::Error(error);
        return 2;
    }
    if (!scene.empty()) LoadNow(scene);
    // The default limit is 60 * 600 = 36000 frames, which at 1/60 s each is 600 s. A quit during
    // the wait ends up here as well.
    if (!WaitUntilReady()) {
        Log::Error("the game scene was not ready after ten minutes of game time");
        return 1;
    }
    // Frames spent loading are left out of what frame() reports.
    commandsStartFrame_ = Time::frameCount;
    SessionRecorder recorder;
    if (!options_.record.empty() && !recorder.Open(options_.record, options_, error)) {
        Log::Error(error);
        return 2;
    }
    std::string line;
    // Reading comes last in the condition because it may block: a quit or a signal is noticed
    // before another line is waited for.
    while (!quit_ && !QuitSignals::Pending() && Driver::ReadLine(in, line)) {
        // Recorded before it is executed, so a command that ends the run is in the recording too.
        recorder.Command(line);
        std::string answer = driver_.Execute(line);
        if (!answer.empty()) out << answer << '\n' << std::flush;
    }
    // Goes before Quit, because once a quit is requested a signal no longer sets the exit code.
    QuitOnSignal();
    Quit();  // the end of the input ends the run as `quit` would
    return exitCode_;
}

void Application::RegisterScene(std::string name, SceneBuilder build) {
    for (auto& [n, b] : scenes_)
        if (n == name) {
            // Replaced in place, so the scene keeps its position and the first one stays the
            // default.
            b = std::move(build);
            return;
        }
    scenes_.emplace_back(std::move(name), std::move(build));
}

// An empty result means either that no scene is registered or that the name is unknown; only
// `error` tells them apart. It is not cleared here, so callers pass it in empty.
std::string Application::SceneToLoad(std::string& error) const {
    if (options_.scene.empty()) return scenes_.empty() ? "" : scenes_.front().first;
    for (const auto& s : scenes_)
        if (s.first == options_.scene) return s.first;
    std::string known;
    for (const auto& s : scenes_)
        known += (known.empty() ? "" : ", ") + s.first;
    error = "no scene named '" + options_.scene + "' (" +
            (known.empty() ? "none is registered" : "scenes: " + known) + ")";
    return {};
}

bool Application::LoadScene(const std::string& name) {
    bool known = false;
    for (const auto& s : scenes_)
        known |= s.first == name;
    if (!known) {
        Log::Error("no scene named '" + name + "'");
        return false;
    }
    // Only the latest name asked for in a frame is kept; an earlier one is overwritten.
    if (inFrame_)
        pendingScene_ = name;
    else
        LoadNow(name);
    return true;
}

bool Application::LoadNow(const std::string& name) {
    for (const auto& [n, build] : scenes_) {
        if (n != name) continue;
        scene_.UnloadAll();
        EventSystem::Reset();
        // Set before the builder runs, so the builder already sees its own scene's name.
        sceneName_ = name;
        build(*this);
        return true;
    }
    return false;
}

std::shared_ptr<SceneLoad> Application::LoadSceneAsync(const std::string& name) {
    bool known = false;
    for (const auto& s : scenes_)
        known |= s.first == name;
    if (!known) {
        Log::Error("no scene named '" + name + "'");
        return nullptr;
    }
    // A load this replaces stays valid for whoever holds it, but no longer advances.
    sceneLoad_ = std::make_shared<SceneLoad>(name, Resources::SceneTemplates(name));
    return sceneLoad_;
}

void Application::AdvanceSceneLoad() {
    if (!sceneLoad_) return;
    SceneLoad& load = *sceneLoad_;
    // Spreads the work over frames, at most kTemplatesPerFrame templates in each.
    for (size_t i = 0; i < SceneLoad::kTemplatesPerFrame && !load.prepared(); ++i)
        Resources::Prepare(load.templates_[load.built_++]);
    // A prepared load waits here until activation is allowed; activating_ then makes sure the
    // scene is requested once.
    if (load.prepared() && load.allowSceneActivation && !load.activating_) {
        load.activating_ = true;
        pendingScene_ = load.name();
    }
}

bool Application::WaitUntilReady(int64_t maxFrames) {
    // Without a condition this returns true and runs no frame. The condition is tested before the
    // limit, so becoming ready on the last allowed frame still counts.
    for (int64_t i = 0; ready_ && !ready_(); ++i) {
        if (i >= maxFrames || quit_) return false;
        RunFrame();
    }
    return true;
}

void Application::RunFrame() {
    QuitOnSignal();
    if (quit_) return;
    inFrame_ = true;
    // Time moves first, so all later steps see this frame's delta. Contacts are dispatched after
    // the step has finished, late updates see the positions physics produced, and destroyed
    // objects are flushed once the callbacks are over.
    Time::Advance(kFrameTime);
    AdvanceSceneLoad();
    EventSystem::Process(scene_);
    scene_.Update(Time::deltaTime);
    tweens_.Update(Time::deltaTime, Time::unscaledDeltaTime);
    physics_.Step(Time::deltaTime);
    physics_.DispatchContacts();
    scene_.LateUpdate(Time::deltaTime);
    scene_.FlushDestroyed();
    Input::EndFrame();
    // Cleared before FinishFrame, so that a load or quit asked for by a scene builder takes effect
    // at once.
    inFrame_ = false;
    FinishFrame();
}

void Application::FinishFrame() {
    if (!pendingScene_.empty()) {
        // Emptied before the load, so a request is carried out once.
        std::string name = std::move(pendingScene_);
        pendingScene_.clear();
        // The load's holder may be destroyed with the scene it leaves: it keeps its own handle.
        std::shared_ptr<SceneLoad> load = sceneLoad_;
        LoadNow(name);
        // The name may differ if LoadScene was called later in the same frame; the background load
        // is then not marked done.
        if (load && load->activating_ && load->name() == name) {
            load->done_ = true;
            if (sceneLoad_ == load) sceneLoad_.reset();
        }
    }
    // After the scene change, so the quit reaches the components of the scene just built.
    if (quitRequested_) FinishQuit();
}

void Application::RunFrames(int64_t count) {
    for (int64_t i = 0; i < count && !quit_; ++i)
        RunFrame();
}

int64_t Application::frame() const {
    return Time::frameCount - commandsStartFrame_;
}

void Application::Tap(Vec2 screen) {
    Input::Push({PointerEvent::Kind::Down, screen});
    Input::Push({PointerEvent::Kind::Up, screen});
    RunFrame();
}

// Runs frames + 2 frames in all. With 4 frames from x 100 to 300, the moves land on 150, 200, 250
// and 300, between one frame for the press and one for the release. With 0 frames there are no
// moves and no division.
void Application::Swipe(Vec2 from, Vec2 to, int64_t frames) {
    Input::Push({PointerEvent::Kind::Down, from});
    RunFrame();
    for (int64_t i = 1; i <= frames && !quit_; ++i) {
        float t = float(i) / float(frames);
        Input::Push({PointerEvent::Kind::Move, from + (to - from) * t});
        RunFrame();
    }
    Input::Push({PointerEvent::Kind::Up, to});
    RunFrame();
}

// Each axis scales by itself: on a 540 x 960 screen the point (540, 1100) becomes (270, 550).
Vec2 Application::ReferenceToScreen(Vec2 reference) {
    return {reference.x * float(Screen::width) / Screen::kReferenceWidth,
            reference.y * float(Screen::height) / Screen::kReferenceHeight};
}

bool Application::Pause() {
    if (paused_ || quit_) return true;
    paused_ = true;
    // Failures are compared by count, so one from before the pause is not blamed on it.
    int failed = prefs().failedFlushes();
    scene_.BroadcastApplicationPause(true);
    return prefs().failedFlushes() == failed;
}

void Application::Resume() {
    if (!paused_ || quit_) return;
    paused_ = false;
    scene_.BroadcastApplicationPause(false);
}

// Within a frame this only leaves the request, and FinishFrame completes it.
void Application::Quit() {
    quitRequested_ = true;
    if (!inFrame_) FinishQuit();
}

void Application::FinishQuit() {
    if (quit_) return;
    scene_.BroadcastApplicationQuit();
    quit_ = true;
    // The last flush writes everything the handlers stored: if it holds, nothing was lost.
    if (prefs().Flush()) return;
    quitSaveError_ = prefs().flushError();
    Log::Error("the progress could not be saved at quit: " + quitSaveError_);
    // The code of a signal is kept even if the save fails; quitSaveError_ still holds the reason.
    if (exitCode_ == 0) exitCode_ = 1;
}

void Application::QuitOnSignal() {
    int signal = QuitSignals::Pending();
    if (!signal || quitRequested_) return;
    Log::Info(std::string("quitting on SIG") + sigabbrev_np(signal) +
              " (the progress is saved first)");
    // SIGTERM, 15, gives 143. Set before Quit, which replaces only a code of 0.
    exitCode_ = 128 + signal;
    Quit();
}

bool Application::Screenshot(const std::string& path, std::string& error) {
    if (!renderer_) {
        error = "rendering is not available (no renderer)";
        return false;
    }
    // Rendered on demand, so the picture shows the scene as it is now without running a frame.
    renderer_->Render(scene_);
    return renderer_->SavePng(path, error);
}

}  // namespace eng
