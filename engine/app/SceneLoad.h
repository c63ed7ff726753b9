#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace eng {

// A scene loading in the background (Application::LoadSceneAsync): a few of the templates its
// file names are prepared each frame, which takes progress to kHeld; while activation is held back
// the load waits there, and once it is allowed the scene replaces the current one as that frame
// ends. The scene's own objects are built in that one step, so they wake in a finished tree.
class SceneLoad {
  public:
    static constexpr float kHeld = 0.9f;
    static constexpr size_t kTemplatesPerFrame = 4;

    explicit SceneLoad(std::string name, std::vector<std::string> templates)
        : name_(std::move(name)), templates_(std::move(templates)) {}

    bool allowSceneActivation = true;

    const std::string& name() const { return name_; }
    // 0 to kHeld while the templates are built, 1 once the scene has replaced the current one.
    float progress() const {
        if (done_) return 1;
        return templates_.empty() ? kHeld : kHeld * float(built_) / float(templates_.size());
    }
    bool isDone() const { return done_; }

  private:
    friend class Application;
    bool prepared() const { return built_ == templates_.size(); }

    std::string name_;
    std::vector<std::string> templates_;
    size_t built_ = 0;
    bool activating_ = false;
    bool done_ = false;
};

}  // namespace eng
