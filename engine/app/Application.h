#pragma once
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Driver.h"
#include "engine/app/Options.h"
#include "engine/app/SceneLoad.h"
#include "engine/object/Math.h"
#include "engine/object/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Services.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenSystem.h"

struct SDL_Window;

namespace eng {

// The running program: the store, physics, tweens, the scene, the renderer and the device
// services, and the fixed 60 Hz frame that drives them, in a window or headless under the driver.
// One exists at a time; it sets the process-wide clocks, generator and screen when made.
class Application {
  public:
    static constexpr float kFrameTime = 1.0f / 60.0f;
    // The preferences key of the texts' language ("zh", "en"); it wins over --lang.
    static constexpr const char* kLanguageKey = "Language";

    explicit Application(Options options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The application running now, or null.
    static Application* Current();

    // The whole program: parses argv (a bad option: a message and 2), builds the application,
    // lets `setup` register the game, runs. Returns the exit code.
    static int Main(int argc, char** argv,
                    const std::function<void(Application&)>& setup = nullptr);

    // --help, or the loaded scene run in the window or under the driver; the exit code.
    int Run();
    // Headless: loads the scene, plays a loading scene out, then answers each line of `in` on
    // `out` until `quit` or the end of the input (which quits too).
    int RunScript(std::istream& in, std::ostream& out);

    // Scenes by name. The first registered is the default.
    using SceneBuilder = std::function<void(Application&)>;
    void RegisterScene(std::string name, SceneBuilder build);
    // Replaces the scene's content (persistent objects stay). Inside a frame it happens once the
    // frame has ended. False for an unknown name.
    bool LoadScene(const std::string& name);
    const std::vector<std::pair<std::string, SceneBuilder>>& scenes() const { return scenes_; }
    // The scene loaded last ("" before the first).
    const std::string& sceneName() const { return sceneName_; }
    // Starts loading a scene in the background (SceneLoad.h), replacing a load under way; null
    // for an unknown name. The load advances at the start of each frame.
    std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);
    // Headless commands are read only once this holds (a loading scene plays out first).
    void SetCommandsReadyWhen(std::function<bool()> ready) { ready_ = std::move(ready); }
    // Runs frames until the ready condition holds; false if it did not within `maxFrames`.
    bool WaitUntilReady(int64_t maxFrames = 60 * 600);

    // One fixed step: events, update, tweens, physics, contacts, late update, destroys.
    void RunFrame();
    // Stops early once the application quits.
    void RunFrames(int64_t count);
    // Frames run since the driver's commands started.
    int64_t frame() const;

    // A press and release at a screen point (pixels, y down), delivered by one frame.
    void Tap(Vec2 screen);
    // A press at `from`, a drag to `to` over `frames` frames, a release there.
    void Swipe(Vec2 from, Vec2 to, int64_t frames);
    // Reference pixels (1080 x 1920 portrait) to the screen's pixels.
    static Vec2 ReferenceToScreen(Vec2 reference);
    // The driver's `tap` and the Space key tap here (reference pixels): a play-field point no
    // button covers. The game moves it if its layout needs.
    void SetDefaultTapPoint(Vec2 reference) { defaultTap_ = reference; }
    Vec2 defaultTapPoint() const { return defaultTap_; }

    // OnApplicationPause(true/false) to every component, on a change only. Paused, no frame
    // runs. False when a flush made by the pause handlers (the game's pause save) failed.
    bool Pause();
    void Resume();
    bool paused() const { return paused_; }
    // OnApplicationQuit to every component, the store flushed, the loop ends (exit code 0, or 1
    // when the store could not be written). Asked during a frame, it happens when the frame ends.
    void Quit();
    bool quitting() const { return quit_; }
    // Why the store could not be written at quit; empty when it was.
    const std::string& quitSaveError() const { return quitSaveError_; }
    // What the process exits with: 0, 1 after a failed quit save, 128 + N after signal N.
    int exitCode() const { return exitCode_; }
    // A pending quit signal (SIGTERM, SIGINT, SIGHUP) quits as a closed window would.
    void QuitOnSignal();

    // Draws the scene now and writes it as PNG; false with a reason.
    bool Screenshot(const std::string& path, std::string& error);

    const Options& options() const { return options_; }
    Driver& driver() { return driver_; }
    Preferences& prefs() { return *prefs_.store; }
    PhysicsWorld& physics() { return physics_; }
    TweenSystem& tweens() { return tweens_; }
    Scene& scene() { return scene_; }
    Renderer* renderer() { return renderer_.get(); }
    Services& services() { return services_.services; }

  private:
    // Members that make themselves current and step down when destroyed, so nothing reaches a
    // destroyed store or service set.
    struct StoreSlot {
        std::unique_ptr<Preferences> store;
        explicit StoreSlot(std::unique_ptr<Preferences> s);
        ~StoreSlot();
    };
    struct AudioSlot {
        explicit AudioSlot(bool headless);
        ~AudioSlot();
    };
    struct WindowSlot {
        SDL_Window* window = nullptr;
        ~WindowSlot();
    };
    struct ServicesSlot {
        Services services;
        explicit ServicesSlot(Services s);
        ~ServicesSlot();
    };

    static std::unique_ptr<Preferences> OpenStore(const Options& options);
    void PrepareProcess();
    void SelectLanguage();
    Services MakeServices();
    void RegisterEngineCommands();
    void FinishFrame();
    void AdvanceSceneLoad();
    void FinishQuit();
    bool LoadNow(const std::string& name);
    std::string SceneToLoad(std::string& error) const;
    int RunWindow();
    void HandleWindowEvents();

    Options options_;
    Driver driver_;
    StoreSlot prefs_;
    AudioSlot audio_;
    PhysicsWorld physics_;
    TweenSystem tweens_;
    WindowSlot window_;
    Scene scene_;
    std::unique_ptr<Renderer> renderer_;
    ServicesSlot services_;

    std::vector<std::pair<std::string, SceneBuilder>> scenes_;
    std::string pendingScene_;
    std::string sceneName_;
    std::shared_ptr<SceneLoad> sceneLoad_;
    std::function<bool()> ready_;
    Vec2 defaultTap_{540, 1100};
    int64_t commandsStartFrame_ = 0;
    bool inFrame_ = false;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool quit_ = false;
    bool pointerHeld_ = false;
    int exitCode_ = 0;
    std::string quitSaveError_;
};

}  // namespace eng
