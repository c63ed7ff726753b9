#pragma once

namespace eng {

// Teaches the scene loader the physics components and layer names, and reads the game's layer
// table (<assets>/data/layers.json) into Layers::Project() when there is one. Asset keys, besides
// the loader's own "type" and "enabled":
//
//   Rigidbody2D       "bodyType": "Dynamic" | "Kinematic" | "Static", "gravityScale", "mass" (> 0),
//                     "drag", "angularDrag" (>= 0), "freezeRotation", "bullet", "simulated"
//   BoxCollider2D     "size": [w, h] (> 0), "offset": [x, y], "isTrigger"
//   CircleCollider2D  "radius" (> 0), "offset", "isTrigger"
//   PolygonCollider2D "points": [[x, y], ...] (at least 3), "offset", "isTrigger"
//   EdgeCollider2D    "points": [[x, y], ...] (at least 2), "offset", "isTrigger"
void RegisterPhysicsComponents();

}  // namespace eng
