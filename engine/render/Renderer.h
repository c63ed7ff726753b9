#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace eng {

class Scene;
class DrawList;

// One pixel read back from the last rendered frame.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Pixel&) const = default;
};

// Draws a scene: the world through its camera, then the overlay passes (the UI's canvases) in
// their order. The window and the headless surface share one draw list; its back end is SDL's
// renderer in the window and our own blitter on the headless surface (DrawBackend.h).
class Renderer {
  public:
    virtual ~Renderer() = default;
    virtual void Render(Scene& scene) = 0;
    // Writes the last rendered frame as PNG; false with a reason on failure.
    virtual bool SavePng(const std::string& path, std::string& error) = 0;
    // A pixel of the last rendered frame (x right, y down); transparent black outside.
    virtual Pixel ReadPixel(int x, int y) = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;

    // Passes drawn over the world, every frame, lowest order first (ties: first added first).
    // Render never knows what they draw: the UI module adds its canvas pass at start.
    using OverlayPass = std::function<void(Scene&, DrawList&)>;
    static int AddOverlayPass(OverlayPass pass, int order = 0);
    static void RemoveOverlayPass(int id);
};

}  // namespace eng
