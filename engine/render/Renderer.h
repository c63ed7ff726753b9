#pragma once
#include <string>

namespace eng {

class Scene;

// Draws a scene: the world through its camera, then the enabled canvases in sort order. The
// window and the headless surface share one implementation over SDL_Renderer.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void Render(Scene& scene) = 0;
    // Writes the last rendered frame as PNG; false with a reason on failure.
    virtual bool SavePng(const std::string& path, std::string& error) = 0;
};

}  // namespace eng
