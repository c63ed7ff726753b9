#pragma once
#include <memory>

#include "engine/render/Renderer.h"

struct SDL_Window;

namespace eng {

// How the headless surface is drawn: by our own blitter, or by SDL's software renderer (what
// the blitter is held to; SKYSHOT_SDL_SOFTWARE=1 picks it for a whole run, to compare).
enum class HeadlessDrawing { Blitter, SdlSoftware };

// A renderer drawing into an offscreen surface of w x h pixels (headless runs, screenshots).
std::unique_ptr<Renderer> CreateHeadlessRenderer(int width, int height);
std::unique_ptr<Renderer> CreateHeadlessRenderer(int width, int height, HeadlessDrawing drawing);
// A renderer drawing into a window.
std::unique_ptr<Renderer> CreateWindowRenderer(SDL_Window* window);

}  // namespace eng
