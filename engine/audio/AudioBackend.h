#pragma once

namespace eng {

// Where audio sources play: SDL_mixer in the window, a silent recorder in headless runs.
class AudioBackend {
public:
    static void InstallNull();
    // Opens the mixer; falls back to the null backend (logged) when no audio device exists.
    static void InstallMixer();
    static void Shutdown();
};

}  // namespace eng
