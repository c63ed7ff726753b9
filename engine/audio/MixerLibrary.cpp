/*
 * Opens the SDL_mixer shared library on demand and collects the functions the engine needs in one
 * table. Callers get that table from Get, or null when the library or one of the functions is
 * missing.
 */
#include "engine/audio/MixerLibrary.h"

#include "engine/platform/Log.h"
#include "engine/platform/SharedLibrary.h"

namespace eng {

bool MixerApi::Bind(SharedLibrary& library) {
    return library.Bind(OpenAudio, "Mix_OpenAudio") && library.Bind(CloseAudio, "Mix_CloseAudio") &&
           library.Bind(AllocateChannels, "Mix_AllocateChannels") &&
           library.Bind(LoadWAV_RW, "Mix_LoadWAV_RW") && library.Bind(FreeChunk, "Mix_FreeChunk") &&
           library.Bind(PlayChannelTimed, "Mix_PlayChannelTimed") &&
           library.Bind(HaltChannel, "Mix_HaltChannel") && library.Bind(Pause, "Mix_Pause") &&
           library.Bind(Resume, "Mix_Resume") && library.Bind(Volume, "Mix_Volume") &&
           library.Bind(Playing, "Mix_Playing") && library.Bind(Paused, "Mix_Paused");
}

const MixerApi* MixerApi::Get() {
    // The initialiser runs once, so a failure is remembered as well. The library is static too,
    // because the table's pointers lead into its code.
    static const MixerApi* api = []() -> const MixerApi* {
        static SharedLibrary library(kSoname);
        static MixerApi table;
        if (table.Bind(library)) return &table;
        Log::Warn("audio: " + library.error() + ": the game plays without sound");
        return nullptr;
    }();
    return api;
}

}  // namespace eng
