#pragma once

namespace eng {

// Runs every tween, sequence and delayed call of the application.
class TweenSystem {
public:
    TweenSystem();
    ~TweenSystem();
    // The system of the running application (or of a test that made one).
    static TweenSystem& Current();

    // One frame: scaled tweens advance by dt, those that ignore the time scale by unscaledDt.
    void Update(float dt, float unscaledDt);
    void KillAll();
};

}  // namespace eng
