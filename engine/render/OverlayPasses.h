#pragma once

namespace eng {

class Scene;
class DrawList;

// Runs the registered overlay passes in order (the renderer calls it after the world).
void RunOverlayPasses(Scene& scene, DrawList& list);

}  // namespace eng
