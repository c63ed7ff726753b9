/*
 * Gives each clip name one shared object and puts off decoding until a backend asks for the
 * samples. Get only checks that the file exists; chunk() decodes through MixerApi, so a run that
 * never asks for a chunk does not load the mixer from here.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "engine/audio/MixerLibrary.h"
#include "engine/platform/Log.h"

namespace eng {

namespace {
std::map<std::string, std::shared_ptr<AudioClip>>& Cache() {
    static std::map<std::string, std::shared_ptr<AudioClip>> cache;
    return cache;
}
}  // namespace

AudioClip::~AudioClip() {
    // A chunk exists only once the mixer was loaded.
    if (chunk_) MixerApi::Get()->FreeChunk(chunk_);
}

std::string AudioClip::Folder() {
    if (const char* env = std::getenv("SKYSHOT_SOUNDS"); env && *env) return env;
    return std::string(SKYSHOT_GENERATED_DIR) + "/sounds";
}

std::shared_ptr<AudioClip> AudioClip::Get(const std::string& name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::shared_ptr<AudioClip> clip;
    // A name is a bare file stem: one with a slash or ".." is handled like a missing file.
    bool safeName = !name.empty() && name.find('/') == std::string::npos &&
                    name.find("..") == std::string::npos;
    std::string path = Folder() + "/" + name + ".wav";
    if (safeName && std::filesystem::exists(path)) {
        clip.reset(new AudioClip());
        clip->name_ = name;
        clip->path_ = path;
    } else {
        Log::Warn("audio: no clip named \"" + name + "\" in " + Folder());
    }
    // Misses are stored as null too, so asking again neither looks at the disk nor warns until
    // ClearCache.
    cache[name] = clip;
    return clip;
}

void AudioClip::ClearCache() {
    Cache().clear();
}

Mix_Chunk* AudioClip::chunk() const {
    if (!triedLoad_) {
        // Set before the attempt, so a failed load is not tried or logged again.
        triedLoad_ = true;
        const MixerApi* mix = MixerApi::Get();
        if (!mix) return nullptr;
        chunk_ = mix->LoadWAV_RW(SDL_RWFromFile(path_.c_str(), "rb"), 1);
        if (!chunk_) Log::Warn("audio: cannot decode " + path_ + ": " + SDL_GetError());
    }
    return chunk_;
}

}  // namespace eng
