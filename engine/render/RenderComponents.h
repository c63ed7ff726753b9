#pragma once

namespace eng {

// Adds the readers of Camera, SpriteRenderer, LineRenderer, TrailRenderer and ParticleSystem
// to the component registry. The application calls it once at start.
void RegisterRenderComponents();

}  // namespace eng
