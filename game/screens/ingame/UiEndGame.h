#pragma once
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "game/data/Enums.h"
#include "game/screens/menu/UiBase.h"

namespace eng {
class Canvas;
class Image;
class RectTransform;
class Text;
}  // namespace eng

namespace game {

class UiButton;

// The screen at the end of a game: it writes a level win into the record (level, chapter, the
// next level opened, stars by the hero's remaining health), shows the title, stars, scores and
// coins, and offers double coins for a video, a shared screenshot, home, and next or retry.
class UiEndGame : public UiBase {
  public:
    eng::Ref<UiButton> ButtonHome, ButtonNext, ButtonX2Reward, ButtonShare;
    eng::Ref<eng::RectTransform> ButtonhomeRec, ButtonNextRec, Buttonx2RewardRec, ButtonShareRec;
    eng::Ref<eng::Text> TextButtonNext;
    eng::Ref<eng::Image> Mask;
    eng::Ref<eng::Canvas> UIMask;
    eng::Ref<eng::Text> TextTitle, TextTitleShadow, TextTitleShadow_1;
    eng::Ref<eng::Text> TextBestScore, TextCoin, TextScore, TextLevel, TextChapter,
        TextChapterProcess;
    eng::Ref<eng::RectTransform> Info;
    eng::Ref<eng::GameObject> Light;
    std::vector<eng::Ref<eng::GameObject>> ListStar;
    eng::Ref<eng::GameObject> StarParent;
    eng::Ref<eng::Transform> MainPanel;
    eng::Ref<eng::RectTransform> MainRec;

    bool Win = false;
    std::string victory, fail, BattelEnd;
    ButtonEndGameState ButtonHomeState = ButtonEndGameState::None;
    ButtonEndGameState ButtonNextState = ButtonEndGameState::None;

    // Scene data: the next button's two labels, the wordings of the counters ("{0}" the number),
    // where the info panel and the double, share, home and next buttons slide in to (x, in that
    // order) and the x they wait at off screen.
    std::string NextCaption, RetryCaption;
    std::string CoinFormat, ChapterFormat, ProcessFormat, LevelFormat;
    std::vector<float> SlideInX;
    float SlideOutX = 1000;

    void Onshow() override;
    // Off with its mask; also when the run went home by another way (the HUD's home button
    // pressed as the hero fell) and the screen came up meanwhile.
    void Close() override;
    void EventEx2Reward();
    void SelectEventButton();
    void EventButtonHome();
    void EventButtonNext();
    void EventButtonShare();

    // The stars a win earns by the hero's remaining health: 3 above 90 %, 2 above 50 %, else 1.
    static int StarsFor(int hp, int totalHp);

  private:
    bool Setup = false;
    bool doubled_ = false;
    void WireButtons();
    void ApplyWin();
    void Entrance();
    void FillTexts();
    void StarAnimation(int stars);
    void ShowStar(int index, int count);
    void RotateLight();
    void ShakePanel();
    void Capture();
    void ReturnHome(bool again);
};

}  // namespace game
