#pragma once
#include <SDL_rect.h>
#include <SDL_render.h>

#include <span>

#include "engine/render/PixelBlit.h"

struct SDL_Surface;

namespace eng {

// Untextured triangles filled straight into 32-bit ARGB pixels, blended the way
// SDL_BLENDMODE_BLEND blends, colours interpolated between the corners. SDL's software
// renderer fills each blended triangle through a scratch surface the size of its bounding box
// (four heap blocks and a clear per triangle); this walks each row's span and allocates nothing.
// A pixel belongs to a triangle when its centre is inside; a centre on an edge shared by two
// triangles goes to exactly one, so translucent meshes show no seams. Without `blend`, colours
// are written as they are, alpha and all (a translucent shape laid out alone before it is
// blended as one).
void FillTriangles(const PixelTarget& target, const PixelClip& clip,
                   std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                   bool blend = true);
// The same into a surface; false when it is not ARGB8888 (the caller then lets the renderer
// draw).
bool FillTriangles(SDL_Surface* surface, const SDL_Rect* clip, std::span<const SDL_Vertex> vertices,
                   std::span<const int> indices);

}  // namespace eng
