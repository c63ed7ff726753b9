#pragma once

namespace eng {

// Adds the readers of every engine component type (render, audio, physics, UI) to the component
// registry. The application calls it at start; calling it again does nothing.
void RegisterEngineComponents();

}  // namespace eng
