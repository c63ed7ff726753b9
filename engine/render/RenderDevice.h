#pragma once
#include <memory>

#include "engine/render/Renderer.h"

struct SDL_Window;

namespace eng {

// A renderer drawing into an offscreen surface of w x h pixels (headless runs, screenshots).
std::unique_ptr<Renderer> CreateHeadlessRenderer(int width, int height);
// A renderer drawing into a window.
std::unique_ptr<Renderer> CreateWindowRenderer(SDL_Window* window);

}  // namespace eng
