#pragma once
#include <vector>

#include "engine/object/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "game/screens/menu/UiBase.h"

namespace eng {
class Image;
class Text;
class Transform;
}  // namespace eng

namespace game {

class UiButton;

// The second chance offered once per run when the hero dies: seven bullets fly off one a second,
// a rewarded video revives the hero on the spot, the decline button comes after two seconds.
// Shown by its canvas alone, off the screen stack.
class UiRevival : public UiBase {
  public:
    eng::Ref<eng::Image> ImageMask;
    eng::Ref<eng::Transform> ImageHeart;
    eng::Ref<UiButton> ButtonRevival, ButtonNoThanks;
    eng::Ref<eng::Text> TextButtonNoThanks;
    eng::Ref<eng::Text> TextCountDown;
    std::vector<eng::Ref<eng::Transform>> ListBullet;

    bool OnShowed = false;
    bool Revivaled = false;
    int TimeCount = 7;
    bool ClosedPress = false;

    void Awake() override;
    void Onshow() override;
    void OnPooling();
    void Close() override;
    void EventRevival();
    void EventButtonRevival();
    void EventButtonNoThanks();

  private:
    void CountDown();
    void Tick();
    void BulletJump(eng::Transform& bullet);
    // A video result is taken only while the offer is up and not already on its way out: after
    // the close began (decline, or the count ran out) the run is heading for the end screen, and
    // a result for an offer already taken must not revive a second time.
    bool TakesResult() const;
    // The revive of a completed video, from either ad route.
    void GrantRevival();
    // Whether a gun could be unlocked right now; the navigation controller's badge search (which
    // also lights the gun button's badge) takes this over once the home badges exist.
    static bool GunUnlockableNow();

    bool setup_ = false;
    bool closing_ = false;
    eng::tween::Tween countdown_;
};

}  // namespace game
