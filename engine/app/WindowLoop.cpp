// The windowed run: SDL events into Input, the fixed step with an accumulator, one render per
// displayed frame.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "engine/app/Application.h"
#include "engine/app/Letterbox.h"
#include "engine/app/SessionRecorder.h"
#include "engine/audio/AudioBackend.h"
#include "engine/object/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/render/RenderDevice.h"

namespace eng {

namespace {

bool HasDisplayEnvironment() {
    // An explicitly chosen video driver (dummy, offscreen, ...) needs no display variable.
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") ||
           std::getenv("SDL_VIDEODRIVER");
}

int NoDisplay(const char* detail) {
    std::fprintf(stderr,
                 "skyshot: there is no display to open the window on (%s).\n"
                 "Run it without a window:      ./run.sh --headless\n"
                 "or under a virtual display:   xvfb-run ./run.sh\n",
                 detail);
    return 1;
}

// The portrait frame for a window of this size becomes the screen the game sees.
void FitFrame(int windowWidth, int windowHeight) {
    FrameRect f = PortraitFrame(windowWidth, windowHeight);
    Screen::x = f.x;
    Screen::y = f.y;
    Screen::width = f.w;
    Screen::height = f.h;
}

Vec2 WindowToFrame(int x, int y) {
    return {float(x - Screen::x), float(y - Screen::y)};
}

}  // namespace

int Application::RunWindow() {
    if (!HasDisplayEnvironment()) return NoDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");
    // Our own handlers turn SIGTERM, SIGINT and SIGHUP into the quit; SDL's would miss SIGHUP.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return NoDisplay(SDL_GetError());
    window_.window = SDL_CreateWindow("Skyshot", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      Screen::width, Screen::height, SDL_WINDOW_RESIZABLE);
    if (!window_.window) {
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return NoDisplay(why.c_str());
    }
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(window_.window, &windowWidth, &windowHeight);
    FitFrame(windowWidth, windowHeight);
    renderer_ = CreateWindowRenderer(window_.window);
    if (!renderer_) Log::Warn("no renderer for the window: nothing will be drawn");
    AudioBackend::InstallMixer();

    std::string error;
    std::string scene = SceneToLoad(error);
    if (!scene.empty()) LoadNow(scene);
    commandsStartFrame_ = Time::frameCount;
    SessionRecorder recorder;
    if (!options_.record.empty() && !recorder.Open(options_.record, options_, error)) {
        std::fprintf(stderr, "skyshot: %s\n", error.c_str());
        return 2;
    }
    bool wasPaused = paused_, started = false;
    // scripts/startup_bench.py times the start to the first presented frame by this line.
    bool markFirstFrame = std::getenv("SKYSHOT_STARTUP_MARK") != nullptr;

    const double frequency = double(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    double accumulator = 0;
    while (!quit_) {
        HandleWindowEvents();
        QuitOnSignal();
        if (quit_) break;
        Uint64 now = SDL_GetPerformanceCounter();
        double elapsed = double(now - last) / frequency;
        last = now;
        if (paused_ != wasPaused && started) recorder.Paused(paused_);
        wasPaused = paused_;
        if (paused_) {
            SDL_Delay(50);
            continue;
        }
        // A long stall (a debugger, a dragged window) is not caught up frame by frame.
        accumulator += elapsed > 0.25 ? 0.25 : elapsed;
        while (accumulator >= kFrameTime && !quit_) {
            // A replay starts where headless commands do: once the loading scene is over.
            if (!started && (!ready_ || ready_())) {
                started = true;
                commandsStartFrame_ = Time::frameCount;
            }
            if (started)
                recorder.Frame(Input::pointerEvents(), Input::GetKeyDown(Key::Back),
                               Input::GetKeyDown(Key::Space));
            RunFrame();
            accumulator -= kFrameTime;
        }
        if (quit_) break;
        if (renderer_) renderer_->Render(scene_);
        if (markFirstFrame) {
            markFirstFrame = false;
            std::fputs("first frame\n", stdout);
            std::fflush(stdout);
        }
        double idle = kFrameTime - accumulator;
        if (idle > 0.002) SDL_Delay(Uint32(idle * 1000));
    }
    recorder.Close(driver_.State().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    return exitCode_;
}

void Application::HandleWindowEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                Quit();
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                Pause();
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                Resume();
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        FitFrame(e.window.data1, e.window.data2);
                        break;
                    // A minimised window is a phone app in the background; losing the focus is
                    // not (the player may be looking at another window beside it).
                    case SDL_WINDOWEVENT_MINIMIZED:
                        Pause();
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        Resume();
                        break;
                    case SDL_WINDOWEVENT_CLOSE:
                        Quit();
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN: {
                if (e.button.button != SDL_BUTTON_LEFT) break;
                // A press on the bars beside the frame is not on the phone's screen.
                Vec2 p = WindowToFrame(e.button.x, e.button.y);
                if (p.x < 0 || p.y < 0 || p.x >= Screen::width || p.y >= Screen::height) break;
                pointerHeld_ = true;
                Input::Push({PointerEvent::Kind::Down, p});
                break;
            }
            case SDL_MOUSEBUTTONUP:
                if (e.button.button != SDL_BUTTON_LEFT || !pointerHeld_) break;
                pointerHeld_ = false;
                Input::Push({PointerEvent::Kind::Up, WindowToFrame(e.button.x, e.button.y)});
                break;
            case SDL_MOUSEMOTION:
                // A touch screen has no hover: only a held pointer moves.
                if (pointerHeld_)
                    Input::Push({PointerEvent::Kind::Move, WindowToFrame(e.motion.x, e.motion.y)});
                break;
            case SDL_KEYDOWN:
                if (e.key.repeat) break;
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
                    Input::PressKey(Key::Back);
                } else if (e.key.keysym.sym == SDLK_SPACE) {
                    Input::PressKey(Key::Space);
                    Vec2 p = ReferenceToScreen(defaultTap_);
                    Input::Push({PointerEvent::Kind::Down, p});
                    Input::Push({PointerEvent::Kind::Up, p});
                }
                break;
        }
    }
}

}  // namespace eng
