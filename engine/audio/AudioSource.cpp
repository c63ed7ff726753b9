/*
 * Turns a component's play, pause and volume calls into calls on the current audio backend,
 * addressed by the channel taken in Awake. Before that and after OnDestroy the channel is -1:
 * backend calls are skipped, but volume and mute are still stored. The registered reader creates
 * the component and fills its fields from JSON.
 */
#include "engine/audio/AudioSource.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace eng {

void AudioSource::Awake() {
    channel_ = AudioBackend::Current().OpenChannel();
    // Settings made before there was a channel went nowhere, and a reused channel may still have
    // its last owner's level.
    ApplyVolume();
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    // The sound is stopped, not paused, so enabling the component again does not resume it.
    Stop();
}

void AudioSource::OnDestroy() {
    if (channel_ >= 0) AudioBackend::Current().CloseChannel(channel_);
    channel_ = -1;
}

void AudioSource::Play() {
    if (channel_ < 0 || !clip) return;
    AudioBackend::Current().Play(channel_, *clip, loop);
    ApplyVolume();
}

void AudioSource::Pause() {
    if (channel_ >= 0) AudioBackend::Current().Pause(channel_);
}

void AudioSource::UnPause() {
    if (channel_ >= 0) AudioBackend::Current().Resume(channel_);
}

void AudioSource::Stop() {
    if (channel_ >= 0) AudioBackend::Current().Stop(channel_);
}

bool AudioSource::isPlaying() const {
    return channel_ >= 0 && AudioBackend::Current().IsPlaying(channel_);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

void AudioSource::SetVolume(float volume) {
    volume_ = volume < 0 ? 0 : (volume > 1 ? 1 : volume);
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    // Muting sends 0 but leaves volume_ alone: a source at 0.8 goes to 0 and returns to 0.8 when
    // unmuted.
    if (channel_ >= 0) AudioBackend::Current().SetVolume(channel_, mute_ ? 0.0f : volume_);
}

void RegisterAudioComponents() {
    ComponentRegistry::Instance().Register(
        "AudioSource", [](const Json& desc, GameObject& object, LoadContext& ctx) -> Component* {
            auto* source = object.AddComponent<AudioSource>();
            if (!desc.is_object()) ctx.Fail("an AudioSource is an object");
            if (auto it = desc.find("clip"); it != desc.end()) {
                if (!it->is_string()) ctx.Fail("\"clip\" must be a clip name");
                // An unknown name leaves the clip null, which makes Play do nothing; the
                // FieldCodec for clips calls Fail in that case.
                source->clip = AudioClip::Get(it->get<std::string>());
            }
            auto number = [&](const char* key, float fallback) {
                auto it = desc.find(key);
                if (it == desc.end()) return fallback;
                if (!it->is_number()) ctx.Fail(std::string("\"") + key + "\" must be a number");
                return it->get<float>();
            };
            auto flag = [&](const char* key, bool fallback) {
                auto it = desc.find(key);
                if (it == desc.end()) return fallback;
                if (!it->is_boolean())
                    ctx.Fail(std::string("\"") + key + "\" must be true or false");
                return it->get<bool>();
            };
            source->SetVolume(number("volume", 1));
            source->loop = flag("loop", false);
            source->SetMute(flag("mute", false));
            source->playOnAwake = flag("playOnAwake", false);
            return source;
        });
}

}  // namespace eng
