#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/platform/Log.h"

namespace eng {

bool MixerAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warn(std::string("audio: no audio device: ") + SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warn(std::string("audio: cannot open the mixer: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    open_ = true;
    return true;
}

MixerAudioBackend::~MixerAudioBackend() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    AudioClip::ClearCache();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerAudioBackend::OpenChannel() {
    for (size_t i = 0; i < used_.size(); ++i) {
        if (!used_[i]) {
            used_[i] = true;
            return int(i);
        }
    }
    used_.push_back(true);
    Mix_AllocateChannels(int(used_.size()));
    return int(used_.size() - 1);
}

void MixerAudioBackend::CloseChannel(int channel) {
    if (channel < 0 || size_t(channel) >= used_.size()) return;
    Mix_HaltChannel(channel);
    used_[size_t(channel)] = false;
}

void MixerAudioBackend::Play(int channel, const AudioClip& clip, bool loop) {
    if (Mix_Chunk* chunk = clip.chunk()) Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

void MixerAudioBackend::Pause(int channel) {
    Mix_Pause(channel);
}
void MixerAudioBackend::Resume(int channel) {
    Mix_Resume(channel);
}
void MixerAudioBackend::Stop(int channel) {
    Mix_HaltChannel(channel);
}

void MixerAudioBackend::SetVolume(int channel, float volume) {
    float v = volume < 0 ? 0 : (volume > 1 ? 1 : volume);
    Mix_Volume(channel, int(v * MIX_MAX_VOLUME + 0.5f));
}

bool MixerAudioBackend::IsPlaying(int channel) const {
    return Mix_Playing(channel) && !Mix_Paused(channel);
}

}  // namespace eng
