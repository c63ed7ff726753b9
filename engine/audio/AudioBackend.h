#pragma once
#include <memory>
#include <string>

namespace eng {

class AudioClip;

// Where audio sources play: SDL_mixer in the window, a silent recorder in headless runs. Each
// source owns one channel, so sounds of different sources never cut each other off.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;

    static void InstallNull();
    // Opens the mixer; falls back to the null backend (logged) when no audio device exists.
    static void InstallMixer();
    static void Shutdown();
    static AudioBackend& Current();

    virtual int OpenChannel() = 0;
    virtual void CloseChannel(int channel) = 0;
    virtual void Play(int channel, const AudioClip& clip, bool loop) = 0;
    virtual void Pause(int channel) = 0;
    virtual void Resume(int channel) = 0;
    virtual void Stop(int channel) = 0;
    // 0..1; a muted source plays at volume 0 so that unmuting resumes it where it is.
    virtual void SetVolume(int channel, float volume) = 0;
    virtual bool IsPlaying(int channel) const = 0;
    virtual bool isSilent() const = 0;
};

}  // namespace eng
