#pragma once
#include <memory>
#include <string>

struct Mix_Chunk;

namespace eng {

// A sound, loaded once by name from the generated sounds folder ("<name>.wav").
class AudioClip {
  public:
    ~AudioClip();
    // The clip of that name; null (and logged once) when there is no such file.
    static std::shared_ptr<AudioClip> Get(const std::string& name);
    // Where the clips are read from: SKYSHOT_SOUNDS, else the build's generated folder.
    static std::string Folder();
    static void ClearCache();

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    // Decoded for the mixer on first use; null in headless runs.
    Mix_Chunk* chunk() const;

  private:
    std::string name_, path_;
    mutable Mix_Chunk* chunk_ = nullptr;
    mutable bool triedLoad_ = false;
};

}  // namespace eng
