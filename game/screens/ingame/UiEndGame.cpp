/*
 * Runs the end of a game from its result to the way out. Onshow resets the panels and flags, saves
 * the mission counts and darkens the mask, after which the panels slide in and the counters run
 * up; a win is written to the record without waiting for those animations. Win must be set before
 * Onshow, since it picks the title, the stars, the record update and the next or retry path. Home
 * and next both pass through SelectEventButton and a fade to ReturnHome, which closes the screen
 * and calls the play controller's BackHome.
 */
#include "game/screens/ingame/UiEndGame.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/platform/Log.h"
#include "engine/platform/Services.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/GamePlayController.h"
#include "game/core/PlayerController.h"
#include "game/core/SoundController.h"
#include "game/data/Constants.h"
#include "game/data/DataManager.h"
#include "game/data/GameManager.h"
#include "game/data/MissionController.h"
#include "game/platform/AdsController.h"
#include "game/platform/MineSDKManager.h"
#include "game/screens/ingame/UiHeartBar.h"
#include "game/screens/menu/Caption.h"
#include "game/screens/menu/UiButton.h"
#include "game/screens/menu/UiController.h"
#include "game/world/EffectController.h"

namespace game {

namespace {

using namespace eng::tween;

constexpr const char* kShareFile = "shared img.png";
constexpr const char* kShareSubject = "Try to see if you can pass my level";

GamePlayController* Play() {
    return GamePlayController::Instance;
}

SoundController* Sound() {
    GamePlayController* play = Play();
    return play ? play->SoundController.get() : nullptr;
}

void SetText(const eng::Ref<eng::Text>& text, const std::string& s) {
    if (text) text->text = s;
}

void SetOn(const eng::Ref<eng::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}

void SetX(const eng::Ref<eng::RectTransform>& rt, float x) {
    if (rt) rt->anchoredPosition.x = x;
}

}  // namespace

int UiEndGame::StarsFor(int hp, int totalHp) {
    // Both limits are strict: 91 of 100 gives 3 stars, exactly 90 gives 2, and exactly 50 gives 1.
    // A total of 0 or less counts as 0 percent, which avoids the division and gives 1 star.
    const float d = totalHp > 0 ? float(hp) / float(totalHp) * 100 : 0;
    return d > 90 ? 3 : d > 50 ? 2 : 1;
}

void UiEndGame::Onshow() {
    UiController* ui = UiController::Instance;
    GamePlayController* play = Play();
    if (ui) {
        if (ui->Uibackground) ui->Uibackground->SetEnabled(false);
        ui->OnFading = true;
    }
    // The screen object is reused, and the last showing left the panels slid in, so they are put
    // back at the waiting x before Entrance moves them again.
    SetX(Info, SlideOutX);
    for (auto* rec : {&Buttonx2RewardRec, &ButtonShareRec, &ButtonhomeRec, &ButtonNextRec})
        SetX(*rec, SlideOutX);
    ButtonHomeState = ButtonNextState = ButtonEndGameState::None;
    doubled_ = false;
    WireButtons();
    // A press cut short by the last run's reset (its punch killed) must not leave a button deaf.
    for (auto* button : {&ButtonHome, &ButtonNext, &ButtonX2Reward, &ButtonShare})
        if (*button) (*button)->Clicked = false;

    UiBase::Onshow();
    if (ButtonX2Reward) BreatheWhileShown(ButtonX2Reward->transform());
    // The counts of this run are handed over whether it was won or lost. The play controller is
    // part of the condition because all six are read from it.
    if (MissionController* missions = MissionController::Instance; missions && play)
        missions->SaveMission(play->BulletMission, play->HeadShootMission, play->KillEnemyMission,
                              play->KillBossMission, play->GroundMission, play->PlayGameMission);
    if (SoundController* sound = Sound()) sound->SoundHomeVolum(0, 0.1f);

    // EventEx2Reward hides this button when the reward is taken, so a new showing has to bring it
    // back.
    if (ButtonX2Reward) ButtonX2Reward->gameObject().SetActive(true);
    // The titles stay blank until FillTexts runs, so the words of an earlier game are not seen
    // while the mask darkens.
    for (auto* title : {&TextTitle, &TextTitleShadow, &TextTitleShadow_1})
        SetText(*title, "");
    if (Mask) Mask->color = {0, 0, 0, 0};
    if (UIMask) UIMask->SetEnabled(true);
    // With a mask this waits for the 0.2 s fade, by which time ApplyWin below has run and the
    // texts show the level and chapter after the win.
    auto afterMask = [this] {
        Entrance();
        FillTexts();
    };
    if (Mask)
        Fade(*Mask, 0.95f, 0.2f).OnComplete(afterMask);
    else
        afterMask();

    const bool endless = play && play->GameMode == GameMode::Endless;
    if (Win) {
        SetOn(Light, true);
        SetOn(StarParent, true);
        if (play && play->EffectController)
            play->EffectController->EventEffectVictory(play->CameraTf.get());
        if (SoundController* sound = Sound()) sound->PlayAudioWin();
        SetText(TextButtonNext, Words(NextCaption));
        ApplyWin();
    } else {
        SetOn(Light, false);
        SetText(TextButtonNext, Words(RetryCaption));
        SetOn(StarParent, endless);
        // An endless game gets the light, the victory effect and three stars without Win being
        // set, while a lost level keeps light and stars off. ApplyWin is not called on this
        // branch, so neither result moves the level or the chapter.
        if (endless) {
            SetOn(Light, true);
            if (play && play->EffectController)
                play->EffectController->EventEffectVictory(play->CameraTf.get());
            StarAnimation(3);
        }
    }
    MineSDKManager::Instance().ShowInters();
    MineSDKManager::Instance().ShowBigNative();
}

void UiEndGame::Close() {
    UiBase::Close();
    // Onshow enables this canvas separately from the base class, so it must be switched off
    // separately too, or it would stay on after the screen has closed.
    if (UIMask) UIMask->SetEnabled(false);
}

void UiEndGame::WireButtons() {
    // Onshow calls this at every showing; the flag keeps the binding to the first.
    if (Setup) return;
    Setup = true;
    if (ButtonHome) ButtonHome->SetUpEvent([this] { EventButtonHome(); });
    if (ButtonNext) ButtonNext->SetUpEvent([this] { EventButtonNext(); });
    if (ButtonShare) ButtonShare->SetUpEvent([this] { EventButtonShare(); });
    if (ButtonX2Reward) {
        // The video may finish after the screen is destroyed, so the callback holds a handle and
        // tests it instead of relying on a raw this.
        eng::Ref<UiEndGame> self(this);
        ButtonX2Reward->SetUpEvent([self] {
            MineSDKManager::Instance().ShowReward([self] {
                if (self) self->EventEx2Reward();
            });
        });
    }
    GameManager* manager = GameManager::Instance;
    if (manager && manager->AdsController)
        manager->AdsController->SetRewardTarget(
            AdType::X2RewardEndGame, [this] { EventEx2Reward(); }, this);
}

// Records a level win. Level, chapter and the opening of the next level move only when the level
// played is the record's current one, so replaying an earlier level can raise its stars but
// nothing else here.
void UiEndGame::ApplyWin() {
    GamePlayController* play = Play();
    DataManager* data = DataManager::Instance;
    if (!play || !data) return;
    // A reference, so the edits below change the data manager's record in place.
    PlayerDataContain& record = data->Data();
    const int played = play->IndexMap;
    if (record.Level == played) {
        data->AddLevel();
        if (MissionController* missions = MissionController::Instance) missions->LevelMission();
        Chapter& chapter = record.Chapter;
        // ChapterProcess runs from 1 up to the limit. If the limit were 10, a value of 9 would
        // become 10, and a value of 10 would roll over to 1 in the next chapter.
        if (chapter.ChapterProcess < Constants::LevelsPerChapter) {
            chapter.ChapterProcess += 1;
        } else {
            chapter.CurrentChapter += 1;
            chapter.ChapterProcess = 1;
        }
        // Levels count from 1 and the list from 0, so index played is the level after the one won:
        // winning level 3 opens levelDatas[3], which is level 4. After the last level the range
        // test fails and nothing is opened.
        if (played >= 0 && played < int(record.levelDatas.size()))
            record.levelDatas[size_t(played)].Status = LevelStatus::Unlock;
    }
    UiController* ui = UiController::Instance;
    // With no HUD the total is 0, and StarsFor then gives one star.
    const int total = ui && ui->UiHeartBar ? ui->UiHeartBar->TotalHpPlayer : 0;
    const int hp = play->PlayerController ? play->PlayerController->Hp : 0;
    const int stars = StarsFor(hp, total);
    // The level just won sits at played - 1. Its stars only go up: winning with 1 star where 3 are
    // stored leaves 3, though the animation below still shows the 1 of this run.
    if (played >= 1 && played <= int(record.levelDatas.size())) {
        LevelData& entry = record.levelDatas[size_t(played - 1)];
        if (entry.Star < stars) entry.Star = stars;
    }
    StarAnimation(stars);
}

void UiEndGame::Entrance() {
    // SlideInX is matched by position to the order array below, so the two must keep the same
    // sequence. A missing entry slides its panel to x 0, and a null panel is skipped without
    // shifting the positions of the others.
    auto x = [this](size_t i) { return i < SlideInX.size() ? SlideInX[i] : 0.0f; };
    eng::RectTransform* order[] = {Info.get(), Buttonx2RewardRec.get(), ButtonShareRec.get(),
                                   ButtonhomeRec.get(), ButtonNextRec.get()};
    // Appended tweens play one after another, so five panels at 0.1 s each take 0.5 s, and only
    // then does the callback settle the light.
    Sequence s = NewSequence(&gameObject());
    for (size_t i = 0; i < std::size(order); ++i)
        if (order[i]) s.Append(AnchorPosX(*order[i], x(i), 0.1f));
    s.AppendCallback([this] {
        GamePlayController* play = Play();
        const bool endless = play && play->GameMode == GameMode::Endless;
        if (endless || Win) {
            SetOn(Light, true);
            RotateLight();
        } else {
            SetOn(Light, false);
        }
    });
}

void UiEndGame::RotateLight() {
    if (!Light || !shown()) return;
    // 1080 degrees is three full turns, so each 20 s round ends at the angle it began with and the
    // restart shows no jump. The loop ends at the first restart that finds the screen no longer
    // shown.
    RotateLocal(Light->transform(), -1080, 20, RotateMode::Add)
        .SetEase(Ease::Linear)
        .OnComplete([this] { RotateLight(); });
}

void UiEndGame::FillTexts() {
    GamePlayController* play = Play();
    DataManager* data = DataManager::Instance;
    if (!play || !data) return;
    const PlayerDataContain& record = data->Data();
    // Win is tested before the mode, so BattelEnd appears only for an endless game that did not
    // set it.
    const std::string& title = Win                                   ? victory
                               : play->GameMode == GameMode::Endless ? BattelEnd
                                                                     : fail;
    for (auto* t : {&TextTitle, &TextTitleShadow, &TextTitleShadow_1})
        SetText(*t, Words(title));
    eng::tween::Target self(&gameObject());
    // The tween moves in floats and int(v) drops the fraction, so the text steps through whole
    // numbers. The best score takes 1 s, the score and the coins 0.5 s.
    Value(
        0, float(record.BestSore), 1,
        [this](float v) { SetText(TextBestScore, std::to_string(int(v))); }, self);
    Value(
        0, float(play->CurrentScore), 0.5f,
        [this](float v) { SetText(TextScore, std::to_string(int(v))); }, self);
    Value(
        0, float(play->CurrentCoin), 0.5f,
        [this](float v) { SetText(TextCoin, Caption(CoinFormat, int(v))); }, self);
    SetText(TextChapter, Caption(ChapterFormat, record.Chapter.CurrentChapter));
    SetText(TextChapterProcess, Caption(ProcessFormat, record.Chapter.ChapterProcess));
    SetText(TextLevel, Caption(LevelFormat, record.Level));
}

void UiEndGame::StarAnimation(int stars) {
    for (auto& star : ListStar)
        SetOn(star, false);
    // The count is clamped to the list, so asking for 3 stars with only two in the scene shows
    // two.
    ShowStar(0, std::clamp(stars, 0, int(ListStar.size())));
}

// Shows one star and starts the next from the completion of its 0.4 s scale, so three stars take
// 1.2 s. An empty reference in the list ends the chain there instead of being passed over.
void UiEndGame::ShowStar(int index, int count) {
    if (index >= count || !ListStar[size_t(index)]) return;
    eng::GameObject& star = *ListStar[size_t(index)];
    star.transform().SetLocalScale({5, 5, 1});
    star.SetActive(true);
    if (SoundController* sound = Sound()) sound->PlayAudioSpin();
    ShakePanel();
    Scale(star.transform(), 1, 0.4f).OnComplete([this, index, count] {
        ShowStar(index + 1, count);
    });
}

void UiEndGame::ShakePanel() {
    if (!MainPanel) return;
    // Stars follow each other every 0.4 s and a shake also lasts 0.4 s, so the earlier one may
    // still be running; it is killed so that two shakes do not move the panel at once.
    Kill(MainPanel.get());
    ShakePosition(*MainPanel, 0.4f, 15, 10, 90, true).SetEase(Ease::Linear).OnComplete([this] {
        if (!MainRec) return;
        // Position and offsets go back to zero, so whatever displacement the shake leaves does not
        // stay on the panel.
        MainRec->anchoredPosition = {};
        MainRec->SetOffsets({}, {});
    });
}

void UiEndGame::EventEx2Reward() {
    // One grant per showing, whichever of the two video callbacks reports it.
    if (doubled_) return;
    doubled_ = true;
    if (ButtonX2Reward) ButtonX2Reward->gameObject().SetActive(false);
    GamePlayController* play = Play();
    const int coins = play ? play->CurrentCoin : 0;
    // Only the single amount is added here, while the text runs up to double: with 40 coins, 40
    // are passed to the data manager and the counter ends at 80.
    if (DataManager::Instance) DataManager::Instance->AddCoinNormal(coins);
    Value(
        0, float(2 * coins), 0.5f,
        [this](float v) { SetText(TextCoin, Caption(CoinFormat, int(v))); },
        eng::tween::Target(&gameObject()));
}

void UiEndGame::EventButtonHome() {
    ButtonHomeState = ButtonEndGameState::Pressed;
    SelectEventButton();
}

void UiEndGame::EventButtonNext() {
    ButtonNextState = ButtonEndGameState::Pressed;
    SelectEventButton();
}

void UiEndGame::SelectEventButton() {
    GamePlayController* play = Play();
    if (play && play->EffectController) play->EffectController->DespawVictoryEffect();
    // Home wins if both states are Pressed, and with neither the call stops at the next line. The
    // states stay set until the next Onshow clears them.
    const bool home = ButtonHomeState == ButtonEndGameState::Pressed;
    if (!home && ButtonNextState != ButtonEndGameState::Pressed) return;
    UiController* ui = UiController::Instance;
    if (!ui) return;
    // The lambda turns home into its opposite, because ReturnHome asks whether to play again.
    ui->EventFading([this, home] { ReturnHome(!home); }, 0.5f);
}

void UiEndGame::ReturnHome(bool again) {
    // NextLevel or ReTry is set before BackHome is called below, so the request is already in
    // place when that runs. Going home sets neither.
    if (again) {
        GameManager* manager = GameManager::Instance;
        if (Win) {
            MineSDKManager::Instance().ShowHiddenVideo(nullptr);
            if (manager) manager->NextLevel = true;
        } else if (manager) {
            manager->ReTry = true;
        }
    }
    // Off the stack too, so the map or the home screen that follows starts from an empty one.
    if (shown()) Close();
    if (GamePlayController* play = Play()) play->BackHome(false);
    // Lowers the flag that Onshow raised; left up, it would outlast the screen.
    if (UiController* ui = UiController::Instance) ui->OnFading = false;
    MineSDKManager::Instance().ShowBanner("0");
}

void UiEndGame::EventButtonShare() {
    // At the end of this frame, so the capture shows the finished frame.
    DelayedCall(
        0, [this] { Capture(); }, true)
        .SetTarget(&gameObject());
}

void UiEndGame::Capture() {
    eng::Services& services = eng::Services::Current();
    // Both services are checked before anything is written, as a picture that cannot be shared
    // serves no purpose here.
    if (!services.screenCapture || !services.shareSheet) return;
    const std::string file = services.cacheDir + "/" + kShareFile;
    std::string error;
    // A failed capture is logged and ends here, so the share sheet is not opened for a file that
    // was not written. The name is fixed, so each share uses the same path in the cache folder.
    if (!services.screenCapture->CapturePng(file, error)) {
        eng::Log::Warn("share: " + error);
        return;
    }
    services.shareSheet->Share(file, kShareSubject, Constants::UrlAndroidStore());
}

}  // namespace game
