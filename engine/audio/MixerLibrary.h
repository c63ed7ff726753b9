#pragma once
#include <SDL_mixer.h>

namespace eng {

class SharedLibrary;

// The SDL_mixer functions the audio backend calls. The packaged mixer brings a MIDI synthesiser,
// JACK, GLib and PulseAudio with it, so it is loaded only when a window really opens audio.
struct MixerApi {
    static constexpr const char* kSoname = "libSDL2_mixer-2.0.so.0";

    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Pause) Pause = nullptr;
    decltype(&Mix_Resume) Resume = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_Paused) Paused = nullptr;

    // Points every function into `library`; false (library.error() names what is missing)
    // unless all are there.
    bool Bind(SharedLibrary& library);
    // The installed mixer's, loaded on the first call; null, logged once, when it is missing.
    static const MixerApi* Get();
};

}  // namespace eng
