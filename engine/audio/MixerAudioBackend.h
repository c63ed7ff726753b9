#pragma once
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace eng {

// One SDL_mixer channel per audio source.
class MixerAudioBackend : public AudioBackend {
  public:
    // False when the audio device cannot be opened.
    bool Open();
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
    bool open_ = false;
};

}  // namespace eng
