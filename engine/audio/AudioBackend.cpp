/*
 * Owns the one current audio backend: installing replaces it, Shutdown destroys it, and Current()
 * puts in the silent one when there is none.
 */
#include "engine/audio/AudioBackend.h"

#include <memory>

#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/NullAudioBackend.h"

namespace eng {

namespace {
std::unique_ptr<AudioBackend>& Installed() {
    static std::unique_ptr<AudioBackend> backend;
    return backend;
}
}  // namespace

void AudioBackend::InstallNull() {
    Installed() = std::make_unique<NullAudioBackend>();
}

void AudioBackend::InstallMixer() {
    auto mixer = std::make_unique<MixerAudioBackend>();
    // Opened before it is installed, so a mixer that fails to open does not become current.
    if (mixer->Open())
        Installed() = std::move(mixer);
    else
        InstallNull();
}

void AudioBackend::Shutdown() {
    Installed().reset();
}

AudioBackend& AudioBackend::Current() {
    if (!Installed()) InstallNull();
    return *Installed();
}

}  // namespace eng
