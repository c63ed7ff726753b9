#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace eng {

// Plays nothing; remembers per channel the last clip started, how often, and its state, so that
// headless runs and tests can see what the game would have sounded like.
class NullAudioBackend : public AudioBackend {
  public:
    struct Channel {
        bool open = false;
        bool playing = false;
        bool paused = false;
        bool loop = false;
        float volume = 1;
        std::string lastClip;
        int playCount = 0;
    };

    int OpenChannel() override;
    void CloseChannel(int channel) override;
    void Play(int channel, const AudioClip& clip, bool loop) override;
    void Pause(int channel) override;
    void Resume(int channel) override;
    void Stop(int channel) override;
    void SetVolume(int channel, float volume) override;
    bool IsPlaying(int channel) const override;
    bool isSilent() const override { return true; }

    const Channel* channel(int index) const;

  private:
    Channel* At(int index);
    std::vector<Channel> channels_;
};

}  // namespace eng
