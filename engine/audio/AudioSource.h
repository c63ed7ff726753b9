#pragma once
#include <memory>
#include <string>

#include "engine/object/Component.h"

namespace eng {

class AudioClip;

// Plays one clip at a time on its own channel. Play restarts the clip from its start.
class AudioSource : public Component {
  public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool playOnAwake = false;

    void Awake() override;
    void OnDestroy() override;
    void OnDisable() override;

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    bool isPlaying() const;

    bool mute() const { return mute_; }
    void SetMute(bool mute);
    float volume() const { return volume_; }
    void SetVolume(float volume);

    // The channel on the current backend; -1 until the source wakes.
    int channel() const { return channel_; }

  private:
    void ApplyVolume();
    int channel_ = -1;
    bool mute_ = false;
    float volume_ = 1;
};

// Registers the "AudioSource" reader: {"type":"AudioSource","clip":"gun_shot","volume":0.8,
// "loop":false,"mute":false,"playOnAwake":false}.
void RegisterAudioComponents();

}  // namespace eng
