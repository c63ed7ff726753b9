/*
 * Plays clips through SDL_mixer, reached by the function table in mix_. Open must succeed before
 * channels are used, since playback calls follow mix_ without checking it. The index into used_ is
 * the channel number callers hold, and closed channels are handed out again before the mixer is
 * asked for more.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>

#include <cstring>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/platform/Log.h"

namespace eng {

bool MixerAudioBackend::Open(const MixerApi* (*load)()) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warn(std::string("audio: no audio device: ") + SDL_GetError());
        return false;
    }
    // SDL's dummy driver (SDL_AUDIODRIVER=dummy) plays nothing: mixing for it is wasted, and
    // so is loading the mixer.
    if (const char* driver = SDL_GetCurrentAudioDriver(); driver && !std::strcmp(driver, "dummy")) {
        Log::Info("audio: SDL's dummy audio driver plays nothing: sounds are off");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    mix_ = load();
    if (!mix_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // 44.1 kHz stereo, mixed 1024 sample frames at a time, which is about 23 ms of sound.
    if (mix_->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warn(std::string("audio: cannot open the mixer: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // Null tells the destructor that nothing is open; the audio subsystem has already been
        // quit here.
        mix_ = nullptr;
        return false;
    }
    return true;
}

MixerAudioBackend::~MixerAudioBackend() {
    if (!mix_) return;
    // The order matters: -1 halts all channels, so no chunk is playing when the cache lets go of
    // its clips, and those held only by the cache free their chunks while the mixer is still open.
    mix_->HaltChannel(-1);
    AudioClip::ClearCache();
    mix_->CloseAudio();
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
    // This sets the mixer's total, it does not add to it, so the total follows used_.
    mix_->AllocateChannels(int(used_.size()));
    return int(used_.size() - 1);
}

void MixerAudioBackend::CloseChannel(int channel) {
    if (channel < 0 || size_t(channel) >= used_.size()) return;
    mix_->HaltChannel(channel);
    used_[size_t(channel)] = false;
}

void MixerAudioBackend::Play(int channel, const AudioClip& clip, bool loop) {
    // To SDL_mixer -1 loops means for ever and 0 means play once; the last -1 sets no time limit.
    if (Mix_Chunk* chunk = clip.chunk()) mix_->PlayChannelTimed(channel, chunk, loop ? -1 : 0, -1);
}

void MixerAudioBackend::Pause(int channel) {
    mix_->Pause(channel);
}
void MixerAudioBackend::Resume(int channel) {
    mix_->Resume(channel);
}
void MixerAudioBackend::Stop(int channel) {
    mix_->HaltChannel(channel);
}

void MixerAudioBackend::SetVolume(int channel, float volume) {
    float v = volume < 0 ? 0 : (volume > 1 ? 1 : volume);
    // Rounds to the mixer's 0..128 scale: 0.8 gives 102.4, plus 0.5, cut to 102.
    mix_->Volume(channel, int(v * MIX_MAX_VOLUME + 0.5f));
}

bool MixerAudioBackend::IsPlaying(int channel) const {
    // SDL_mixer counts a paused channel as playing, so the pause is checked separately.
    return mix_->Playing(channel) && !mix_->Paused(channel);
}

}  // namespace eng
