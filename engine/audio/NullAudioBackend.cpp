/*
 * Does a sound backend's bookkeeping without any sound: calls only update the Channel record at
 * their index, and an index out of range is ignored. No clip ends by itself here, so even one that
 * does not loop stays marked as playing until Stop or until its channel is reused.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/audio/AudioClip.h"

namespace eng {

int NullAudioBackend::OpenChannel() {
    for (size_t i = 0; i < channels_.size(); ++i) {
        if (!channels_[i].open) {
            // Resets the record, so the last owner's clip, play count and volume do not show up
            // under the new one.
            channels_[i] = Channel{};
            channels_[i].open = true;
            return int(i);
        }
    }
    channels_.push_back(Channel{});
    channels_.back().open = true;
    return int(channels_.size() - 1);
}

NullAudioBackend::Channel* NullAudioBackend::At(int index) {
    return index >= 0 && size_t(index) < channels_.size() ? &channels_[size_t(index)] : nullptr;
}

const NullAudioBackend::Channel* NullAudioBackend::channel(int index) const {
    // The cast only shares At's range check; At changes nothing, and the result is const again.
    return const_cast<NullAudioBackend*>(this)->At(index);
}

void NullAudioBackend::CloseChannel(int index) {
    if (Channel* c = At(index)) c->open = false;
}

void NullAudioBackend::Play(int index, const AudioClip& clip, bool loop) {
    if (Channel* c = At(index)) {
        c->playing = true;
        c->paused = false;
        c->loop = loop;
        c->lastClip = clip.name();
        ++c->playCount;
    }
}

void NullAudioBackend::Pause(int index) {
    if (Channel* c = At(index); c && c->playing) c->paused = true;
}

void NullAudioBackend::Resume(int index) {
    if (Channel* c = At(index)) c->paused = false;
}

void NullAudioBackend::Stop(int index) {
    if (Channel* c = At(index)) c->playing = c->paused = false;
}

void NullAudioBackend::SetVolume(int index, float volume) {
    if (Channel* c = At(index)) c->volume = volume;
}

bool NullAudioBackend::IsPlaying(int index) const {
    const Channel* c = channel(index);
    return c && c->playing && !c->paused;
}

}  // namespace eng
