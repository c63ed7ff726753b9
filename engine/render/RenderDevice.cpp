#include "engine/render/RenderDevice.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/object/Scene.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/SharedLibrary.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/OverlayPasses.h"
#include "engine/render/SdlDrawBackend.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SurfaceDrawBackend.h"
#include "engine/render/TextCache.h"
#include "engine/render/VectorSprite.h"
#include "engine/render/WorldPass.h"

namespace {

// SDL_image brings TIFF, JPEG and WebP with it for the one call a screenshot makes, so it is
// loaded on the first screenshot.
decltype(&IMG_SavePNG_RW) PngWriter(std::string& error) {
    static eng::SharedLibrary library("libSDL2_image-2.0.so.0");
    static decltype(&IMG_SavePNG_RW) save = nullptr;
    static bool bound = library.Bind(save, "IMG_SavePNG_RW");
    if (!bound) error = library.error() + ": no screenshots";
    return save;
}

// The file is closed by hand because a full disk shows only when the buffered bytes are
// flushed; a failed write leaves no truncated picture behind.
bool WritePng(SDL_Surface* shot, const std::string& path, std::string& error) {
    auto savePng = PngWriter(error);
    if (!savePng) return false;
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "wb");
    if (!rw) {
        error = "cannot write " + path + ": " + SDL_GetError();
        return false;
    }
    bool ok = savePng(shot, rw, 0) == 0;
    if (!ok) error = "cannot write " + path + ": " + SDL_GetError();
    if (SDL_RWclose(rw) != 0 && ok) {
        ok = false;
        error = "cannot write " + path + ": " + SDL_GetError();
    }
    std::error_code ec;
    if (!ok && std::filesystem::is_regular_file(path, ec)) std::filesystem::remove(path, ec);
    return ok;
}

void SwapRedAndBlue(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            Uint32 p = row[x];
            row[x] = (p & 0xFF00FF00u) | (p >> 16 & 0xFFu) | (p & 0xFFu) << 16;
        }
    }
}

// SDL_image writes PNGs from RGBA bytes and first copies any other surface whole (8 MB at
// 1080 x 1920, the session's peak): the frame's red and blue are swapped in place instead, the
// same pixels seen as RGBA, and swapped back after.
bool WriteFramePng(SDL_Surface* frame, const std::string& path, std::string& error) {
    if (frame->format->format != SDL_PIXELFORMAT_ARGB8888) return WritePng(frame, path, error);
    SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormatFrom(frame->pixels, frame->w, frame->h, 32,
                                                           frame->pitch, SDL_PIXELFORMAT_RGBA32);
    if (!rgba) return WritePng(frame, path, error);
    SwapRedAndBlue(frame);
    bool ok = WritePng(rgba, path, error);
    SwapRedAndBlue(frame);
    SDL_FreeSurface(rgba);
    return ok;
}

}  // namespace

namespace eng {

namespace {

// One renderer for the window and the headless surface alike, over a draw back end: the
// window's SDL renderer, or headless our own blitter into a surface we keep. Both draw the same
// pixels.
class BackendRenderer : public Renderer {
  public:
    BackendRenderer(std::unique_ptr<DrawBackend> backend, SDL_Renderer* renderer,
                    SDL_Surface* surface, SDL_Window* window)
        : backend_(std::move(backend)),
          renderer_(renderer),
          surface_(surface),
          window_(window),
          text_(backend_.get()),
          sprites_(backend_.get()),
          list_(backend_.get(), &text_, &sprites_) {
        if (renderer_) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    ~BackendRenderer() override {
        text_.Clear();
        sprites_.Clear();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }

    void Render(Scene& scene) override {
        DrawFrame(scene);
        if (window_)
            SDL_RenderPresent(renderer_);
        else if (renderer_)
            SDL_RenderFlush(renderer_);  // the surface holds the frame once it returns
        lastScene_ = &scene;
    }

    bool SavePng(const std::string& path, std::string& error) override {
        SDL_Surface* shot = Capture(error);
        if (!shot) return false;
        bool ok = WriteFramePng(shot, path, error);
        if (shot != surface_) SDL_FreeSurface(shot);
        return ok;
    }

    Pixel ReadPixel(int x, int y) override {
        if (x < 0 || y < 0 || x >= width() || y >= height()) return {};
        std::string error;
        SDL_Surface* shot = Capture(error);
        if (!shot) return {};
        Uint32 value;
        SDL_LockSurface(shot);
        if (window_) {  // the capture holds the whole window, bars and all
            x += Screen::x;
            y += Screen::y;
        }
        value = static_cast<Uint32*>(shot->pixels)[size_t(y) * size_t(shot->pitch / 4) + size_t(x)];
        SDL_UnlockSurface(shot);
        Pixel p;
        SDL_GetRGBA(value, shot->format, &p.r, &p.g, &p.b, &p.a);
        if (shot != surface_) SDL_FreeSurface(shot);
        return p;
    }

    // The frame's size: the surface headless, the letterboxed frame in a window.
    int width() const override {
        int w = 0, h = 0;
        OutputSize(w, h);
        return window_ ? std::min(w, Screen::width) : w;
    }
    int height() const override {
        int w = 0, h = 0;
        OutputSize(w, h);
        return window_ ? std::min(h, Screen::height) : h;
    }

  private:
    void DrawFrame(Scene& scene) {
        int w = width(), h = height();
        Camera* camera = WorldPass::CameraOf(scene);
        Color bg = camera ? camera->backgroundColor : Color{0, 0, 0, 1};
        if (window_) {
            SDL_RenderSetViewport(renderer_, nullptr);
            SDL_RenderSetClipRect(renderer_, nullptr);
            // A window of another shape than the frame: bars around it, the frame in the middle.
            SetDrawColor(LetterboxColor());
            SDL_RenderClear(renderer_);
            SDL_Rect frame{Screen::x, Screen::y, w, h};
            SDL_RenderSetViewport(renderer_, &frame);
            SetDrawColor(bg);
            SDL_RenderFillRect(renderer_, nullptr);
        } else {
            uint32_t c = bg.ToRGBA8();
            backend_->Clear({Uint8(c >> 24), Uint8(c >> 16), Uint8(c >> 8), 255});
        }
        list_.Begin(w, h);
        if (camera) world_.Draw(scene, *camera, list_);
        list_.Flush();
        list_.Begin(w, h);
        RunOverlayPasses(scene, list_);
        list_.Flush();
        text_.EndFrame();
        sprites_.EndFrame();
    }

    void SetDrawColor(Color color) {
        uint32_t c = color.ToRGBA8();
        SDL_SetRenderDrawColor(renderer_, Uint8(c >> 24), Uint8(c >> 16), Uint8(c >> 8), 255);
    }

    static Color LetterboxColor() {
        Color c{0.08f, 0.11f, 0.23f, 1};
        SpriteLibrary::PaletteColor("letterbox", c);
        return c;
    }

    void OutputSize(int& w, int& h) const {
        if (surface_) {
            w = surface_->w, h = surface_->h;
            return;
        }
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    }

    // The frame as a surface: headless, the one drawn into; for a window, the back buffer is
    // gone after presenting, so the last scene is drawn again and read back.
    SDL_Surface* Capture(std::string& error) {
        if (surface_) return surface_;
        if (!lastScene_) {
            error = "no frame has been rendered yet";
            return nullptr;
        }
        DrawFrame(*lastScene_);
        int w = 0, h = 0;
        OutputSize(w, h);
        SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!shot || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                          shot->pixels, shot->pitch) != 0) {
            error = std::string("cannot read the window's pixels: ") + SDL_GetError();
            if (shot) SDL_FreeSurface(shot);
            return nullptr;
        }
        return shot;
    }

    std::unique_ptr<DrawBackend> backend_;
    SDL_Renderer* renderer_;  // the window's; null headless
    SDL_Surface* surface_;
    SDL_Window* window_;
    TextCache text_;
    SpriteCache sprites_;
    DrawList list_;
    WorldPass world_;
    Scene* lastScene_ = nullptr;
};

}  // namespace

namespace {

std::unique_ptr<Renderer> CreateSurfaceRenderer(int width, int height, HeadlessDrawing drawing) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    if (drawing == HeadlessDrawing::SdlSoftware) {
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        if (!renderer) {
            SDL_FreeSurface(surface);
            return nullptr;
        }
        return std::make_unique<BackendRenderer>(std::make_unique<SdlDrawBackend>(renderer),
                                                 renderer, surface, nullptr);
    }
    return std::make_unique<BackendRenderer>(std::make_unique<SurfaceDrawBackend>(surface), nullptr,
                                             surface, nullptr);
}

// Most headless runs never draw: the 1080 x 1920 surface (8 MB) and its software renderer are
// made by the first call that needs pixels.
class DeferredSurfaceRenderer : public Renderer {
  public:
    DeferredSurfaceRenderer(int width, int height, HeadlessDrawing drawing)
        : width_(width), height_(height), drawing_(drawing) {}

    void Render(Scene& scene) override {
        if (Renderer* r = Made()) r->Render(scene);
    }
    bool SavePng(const std::string& path, std::string& error) override {
        if (Renderer* r = Made()) return r->SavePng(path, error);
        error = std::string("no headless renderer: ") + SDL_GetError();
        return false;
    }
    Pixel ReadPixel(int x, int y) override { return made_ ? made_->ReadPixel(x, y) : Pixel{}; }
    int width() const override { return width_; }
    int height() const override { return height_; }

  private:
    Renderer* Made() {
        if (!made_ && !failed_) {
            made_ = CreateSurfaceRenderer(width_, height_, drawing_);
            failed_ = !made_;
            if (failed_) Log::Warn("no headless renderer: screenshots will fail");
        }
        return made_.get();
    }

    int width_, height_;
    HeadlessDrawing drawing_;
    std::unique_ptr<Renderer> made_;
    bool failed_ = false;
};

}  // namespace

std::unique_ptr<Renderer> CreateHeadlessRenderer(int width, int height) {
    const char* sdl = std::getenv("SKYSHOT_SDL_SOFTWARE");
    bool viaSdl = sdl && *sdl && std::string(sdl) != "0";
    return CreateHeadlessRenderer(width, height,
                                  viaSdl ? HeadlessDrawing::SdlSoftware : HeadlessDrawing::Blitter);
}

std::unique_ptr<Renderer> CreateHeadlessRenderer(int width, int height, HeadlessDrawing drawing) {
    if (width <= 0 || height <= 0) return nullptr;
    return std::make_unique<DeferredSurfaceRenderer>(width, height, drawing);
}

std::unique_ptr<Renderer> CreateWindowRenderer(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return nullptr;
    return std::make_unique<BackendRenderer>(std::make_unique<SdlDrawBackend>(renderer), renderer,
                                             nullptr, window);
}

}  // namespace eng
