#pragma once
#include <memory>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class Image;
class Text;
class SceneLoad;
}  // namespace eng

namespace game {

// The loading scene: fades in from black, types its caption a character at a time, then loads
// the game scene in the background while the bar fills, holds it at 90 % through the fade to
// black and a second more, and lets it take over.
class LoadingSene : public eng::Component {
  public:
    // The game scene's place in the build's list of scenes.
    static constexpr int kGameSceneIndex = 1;

    eng::Ref<eng::Image> ImageLoadingBarFill;
    eng::Ref<eng::Image> Fading;
    eng::Ref<eng::Text> TextLoading;

  private:
    float LOAD_READY_PERCENTAGE = 0.9f;
    std::string Loading;  // the caption, from the text table
    std::shared_ptr<eng::SceneLoad> sceneAO;

  public:
    void Start() override;
    void Update(float dt) override;

    // Types Loading into txt (a character, one frame, then 0.005 s), then starts the load.
    void AnimationText(eng::Text* txt);
    void LoadingSceneRealProgress(int sceneIndex);

    const std::shared_ptr<eng::SceneLoad>& load() const { return sceneAO; }

  private:
    void TypeStep();
    void FollowLoad();

    eng::Ref<eng::Text> typing_;
    size_t typed_ = 0;      // bytes of Loading shown so far
    int frameWait_ = 0;     // frames still to pass before the pause starts
    float pauseLeft_ = -1;  // seconds of the pause after a character; < 0: none running
    bool fadingOut_ = false;
};

// Components of the loading scene with no behaviour of their own.
class LoadScene : public eng::Component {
  public:
    static void Initialize() {}
};
class LanguageControlller : public eng::Component {};

}  // namespace game
