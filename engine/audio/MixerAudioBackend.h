#pragma once
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/MixerLibrary.h"

namespace eng {

// One SDL_mixer channel per audio source.
class MixerAudioBackend : public AudioBackend {
  public:
    // False (logged) when there is no audio device, only SDL's dummy one, or no mixer library
    // (`load` finds it: the installed one unless a test says otherwise).
    bool Open(const MixerApi* (*load)() = MixerApi::Get);
    ~MixerAudioBackend() override;

    int OpenChannel() override;
    void CloseChannel(int channel) override;
    void Play(int channel, const AudioClip& clip, bool loop) override;
    void Pause(int channel) override;
    void Resume(int channel) override;
    void Stop(int channel) override;
    void SetVolume(int channel, float volume) override;
    bool IsPlaying(int channel) const override;
    bool isSilent() const override { return false; }

  private:
    std::vector<bool> used_;
    const MixerApi* mix_ = nullptr;  // set while the mixer is open
};

}  // namespace eng
