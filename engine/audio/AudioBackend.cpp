#include "engine/audio/AudioBackend.h"

namespace eng {

void AudioBackend::InstallNull() {}
void AudioBackend::InstallMixer() {}
void AudioBackend::Shutdown() {}

}  // namespace eng
