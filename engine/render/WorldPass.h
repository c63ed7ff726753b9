#pragma once
#include <vector>

#include "engine/object/Math.h"

namespace eng {

class Scene;
class DrawList;
class Drawable;
class Camera;

// The world part of a frame: the scene's camera and its drawables in sorting order.
class WorldPass {
  public:
    // The first enabled camera on an active object of that scene, or null.
    static Camera* CameraOf(Scene& scene);
    // Draws every active drawable of the scene through the camera onto the list.
    void Draw(Scene& scene, const Camera& camera, DrawList& list);

  private:
    struct Item {
        int layer, order;
        uint64_t sequence;
        Drawable* drawable;
    };
    std::vector<Item> items_;  // kept between frames
};

}  // namespace eng
