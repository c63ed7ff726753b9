#pragma once
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "game/screens/menu/UiBase.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace game {

class UiButton;

// The back key's question when no other screen is open: quit the game on the home screen,
// return home during a run. While it is open the game stands still (time scale 0).
class UiExit : public UiBase {
  public:
    eng::Ref<UiButton> ButtonExit, ButtonNo;
    eng::Ref<eng::Text> Des;
    eng::Ref<eng::Transform> MainPanel;
    eng::Ref<eng::Image> BackgroundButton;
    // The two questions, scene data.
    std::string ExitDescription, ReturnToMenu;

    void Onshow() override;
    void Close() override;
    void SetupOnStart();
    void ExitGame();

  private:
    bool Setup = false;
};

class UiRate;

// One star of the rating dialog.
class ButtonRate : public eng::Component {
  public:
    int Index = 0;
    eng::Ref<eng::Image> StarOn;
    eng::Ref<UiButton> BtnRate;

    void OnStart(UiRate& rate);
    void EventButtonRate();
    void EventActiveStar(bool status);

  private:
    bool Setup = false;
    UiRate* rate_ = nullptr;
};

// The five-star rating dialog of the home screen's rate button: a tap lights the stars up to it;
// five stars record the rating and open the game's store page.
class UiRate : public UiBase {
  public:
    eng::Ref<eng::Image> ImageMask;
    eng::Ref<eng::Transform> MainBackground;
    eng::Ref<UiButton> BtnClose;
    std::vector<eng::Ref<ButtonRate>> ListButtonrate;

    void Onshow() override;
    void Close() override;
    void OnStart();
    void EventButtonRate(int index);

  private:
    bool SetUp = false;
};

}  // namespace game
