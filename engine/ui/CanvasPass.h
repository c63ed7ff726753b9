#pragma once

namespace eng {

class Scene;
class DrawList;

// Draws every shown canvas over the world, bottom to top, each in its draw order.
void DrawCanvases(Scene& scene, DrawList& list);
// Plugs DrawCanvases into the renderer's overlay passes; a second call changes nothing.
void InstallCanvasPass();

}  // namespace eng
