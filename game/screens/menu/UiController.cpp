#include "game/screens/menu/UiController.h"

#include <string>

#include "engine/object/Scene.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextTable.h"
#include "engine/ui/UiTweens.h"
#include "game/core/GamePlayController.h"
#include "game/core/SoundController.h"
#include "game/data/DataManager.h"
#include "game/platform/MineSDKManager.h"
#include "game/screens/ingame/UiHeartBar.h"
#include "game/screens/ingame/UiNotEnoughtBullet.h"
#include "game/screens/menu/TextTabToStart.h"
#include "game/screens/menu/UiButton.h"
#include "game/screens/menu/UiTutorial.h"

namespace game {

namespace {

using namespace eng::tween;

constexpr eng::Color kBlack{0, 0, 0, 1};
constexpr eng::Color kClear{0, 0, 0, 0};

PlayerDataContain* CurrentRecord() {
    return DataManager::Instance ? &DataManager::Instance->Data() : nullptr;
}

SoundController* Sound() {
    GamePlayController* play = GamePlayController::Instance;
    return play ? play->SoundController.get() : nullptr;
}

void SetPair(const eng::Ref<eng::Text>& a, const eng::Ref<eng::Text>& b, const std::string& s) {
    if (a) a->text = s;
    if (b) b->text = s;
}

void Show(const eng::Ref<UiBase>& screen) {
    if (screen) screen->Onshow();
}

}  // namespace

void UiController::Awake() {
    if (Instance && Instance != this) {
        gameObject().scene().Destroy(&gameObject());
        return;
    }
    Instance = this;
    // The game opens on black; the home screen fades in once the run is reset.
    if (ImageFading) ImageFading->color = kBlack;
    if (CanvasFading) CanvasFading->SetEnabled(true);
}

void UiController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void UiController::Update(float /*dt*/) {
    if (!eng::Input::GetKeyDown(eng::Key::Back)) return;
    PlayerDataContain* record = CurrentRecord();
    if (!record || !record->GameSetting.TutorialCOmplete || OnFading) return;
    GamePlayController* play = GamePlayController::Instance;
    if (play && play->GameState == GameState::EndGame) return;

    if (CurrentUi.empty()) {
        if (UiExit && !UiExit->shown()) UiExit->Onshow();
        return;
    }
    // The lucky-spin wheel keeps its screen open while it turns; its screen arrives later.
    eng::GameObject* top = CurrentUi.back().get();
    UiBase* screen = top ? top->GetComponent<UiBase>() : nullptr;
    if (SoundController* sound = Sound()) sound->PlayCoinEffect(sound->UiClick);
    if (screen)
        screen->Close();
    else
        CurrentUi.pop_back();
}

void UiController::SetupButton() {
    auto bind = [](const eng::Ref<UiButton>& button, std::function<void()> action) {
        if (button) button->SetUpEvent(std::move(action));
    };
    bind(ButtonSetting, [this] { Show(UiSetting); });
    bind(ButtonGunStore, [this] { Show(UIGunStore); });
    bind(ButtonCostume, [this] { Show(UiCostume); });
    bind(ButtonStore, [this] { Show(UiStore); });
    bind(ButtonAddCoin, [this] { Show(UiStore); });
    bind(ButtonStart, [this] {
        if (UiMap)
            Show(UiMap);
        else
            StartCurrentLevel();
    });
    bind(ButtonDaily, [this] { Show(UIDailyReward); });
    bind(ButtonRate, [this] { Show(UiRate); });
    bind(ButtonMission, [this] { Show(UiMission); });
    bind(ButtonVipUser, [this] { Show(UiStore); });
    bind(ButtonEndless, [this] {
        PlayerDataContain* record = CurrentRecord();
        if (record && record->Level <= 4) {
            if (UiNotification) UiNotification->Onshow();
            return;
        }
        if (GamePlayController::Instance)
            GamePlayController::Instance->GameMode = GameMode::Endless;
        EffectLoad();
    });
}

void UiController::StartCurrentLevel() {
    GamePlayController* play = GamePlayController::Instance;
    PlayerDataContain* record = CurrentRecord();
    if (!play || !record) return;
    // Without the map the play button itself ends the first step.
    if (!record->GameSetting.TutorialCOmplete && UiTutorial) UiTutorial->EndTutorial1();
    int level = std::max(1, record->Level);
    play->GameMode = GameMode::Level;
    play->LoadMap(level, (level - 1) / 16 + 1);
    EffectLoad();
}

void UiController::Onstart() {
    if (Uibackground) Uibackground->SetEnabled(false);
    if (SoundController* sound = Sound()) sound->LoadAudioSetting();
    EffectTextOnStart();
    for (auto* button :
         {&ButtonCostume, &ButtonGunStore, &ButtonStore, &ButtonSlot, &ButtonEndless, &ButtonDaily,
          &ButtonPackDaily, &ButtonVipUser, &ButtonRate, &ButtonMission, &ButtonAddCoin})
        if (*button) (*button)->Clicked = false;
    GamePlayController* play = GamePlayController::Instance;
    if (play && play->TextTabToStart) play->TextTabToStart->OnStart();
    // The home arrival starts the tutorial's first step (the daily check will own this moment).
    PlayerDataContain* record = CurrentRecord();
    if (record && !record->GameSetting.TutorialCOmplete && UiTutorial) UiTutorial->StartTurial(0);
}

void UiController::CheckChapterStart() {
    PlayerDataContain* record = CurrentRecord();
    if (!ChapterPager || !record) return;
    ChapterPager->startingPage = std::max(0, record->Chapter.CurrentChapter - 1);
    ChapterPager->Restart();
}

void UiController::EffectStartGame() {
    if (!ImageFading) {
        Onstart();
        return;
    }
    Fade(*ImageFading, 0, 0.5f).SetEase(Ease::Linear).OnComplete([this] {
        if (CanvasFading) CanvasFading->SetEnabled(false);
        if (ChapterPager) ChapterPager->SetEnabled(true);
        Onstart();
    });
}

void UiController::EffectLoad() {
    if (Start) return;
    Start = true;
    GamePlayController* play = GamePlayController::Instance;
    if (play && play->Cam) play->Cam->backgroundColor = play->ColorCamHome;
    EventFading([this] { BlackPointOfLoad(); }, 0.2f);
}

void UiController::BlackPointOfLoad() {
    KillAll();
    Start = false;
    if (UiMap && UiMap->shown()) UiMap->Close();
    if (CanvasUiHome && CanvasUiHome->enabled()) DeactiveUiHome();
    if (SoundController* sound = Sound()) {
        sound->SoundHomeVolum(0, 0.25f);
        eng::Ref<game::SoundController> later = sound;
        DelayedCall(0.5f, [later] {
            if (later) later->PlayAudioGame();
        }).SetTarget(&gameObject());
    }
    if (UiHeartBar) UiHeartBar->Onshow();
    if (GamePlayController::Instance) GamePlayController::Instance->StartGame();
    PlayerDataContain* record = CurrentRecord();
    if (record && !record->GameSetting.CheckFistOnpentGame && DataManager::Instance)
        DataManager::Instance->SaveCheckOpentGame();
    MineSDKManager::Instance().ShowBanner("0");
}

void UiController::EventFading(std::function<void()> callback, float time) {
    if (CanvasFading) CanvasFading->SetEnabled(true);
    if (!ImageFading) {
        if (callback) callback();
        return;
    }
    eng::Image& fade = *ImageFading;
    fade.color = kClear;
    Fade(fade, 1, time).SetEase(Ease::Linear).OnComplete([this, &fade, time, callback] {
        if (callback) callback();
        if (ShowUiNotEnoughtBullet) return;
        // Made after the callback, so a callback that kills every tween keeps the fade-back.
        DelayedCall(0.1f, [this, &fade, time] {
            Fade(fade, 0, time).SetEase(Ease::Linear).OnComplete([this] {
                if (CanvasFading) CanvasFading->SetEnabled(false);
            });
        }).SetTarget(&fade);
    });
}

void UiController::EventMask(std::function<void()> callback, float time) {
    if (CanvasFading) {
        CanvasFading->sortOrder = 3;
        CanvasFading->SetEnabled(true);
    }
    if (!ImageFading) {
        if (callback) callback();
        return;
    }
    Fade(*ImageFading, 1, time).SetEase(Ease::Linear).OnComplete([callback] {
        if (callback) callback();
    });
}

void UiController::EventUiScale(std::function<void()> callBack, eng::Transform* tf) {
    if (!tf) return;
    tf->SetLocalScale({0, 0, 0});
    Scale(*tf, 1, 0.05f).OnComplete([callBack] {
        if (callBack) callBack();
    });
}

void UiController::EventUiScaleDown(std::function<void()> callBack, eng::Transform* tf) {
    if (!tf) return;
    Scale(*tf, 0, 0.05f).OnComplete([callBack] {
        if (callBack) callBack();
    });
}

void UiController::EffectTextOnStart() {
    PlayerDataContain* record = CurrentRecord();
    if (!record) return;
    eng::tween::Target self(&gameObject());
    Value(
        0, float(record->Level), 0.5f,
        [this](float v) {
            int n = int(v);
            SetPair(TextLevel, TextLevelShadow, eng::TextTable::Format("Home.Level", n));
            SetPair(TextNumberLevel, TextNumberLevelShadow, std::to_string(n));
        },
        self);
    Value(
        0, float(record->BestSore), 0.5f,
        [this](float v) {
            SetPair(TextBestScore, TextBestScroeShadow,
                    eng::TextTable::Format("Home.BestScore", int(v)));
        },
        self);
    Value(
        0, float(record->Coin), 0.5f,
        [this](float v) { SetPair(TextCoin, TextCoinShadow, std::to_string(int(v))); }, self);

    SetPair(TextChapter, TextChapterShadow,
            eng::TextTable::Format("Home.Chapter", record->Chapter.CurrentChapter));
    SetPair(TextChapterProcess, TextChapterProcessShadow,
            std::to_string(record->Chapter.ChapterProcess) + "/16");
    if (ImageChapterProcess)
        FillAmount(*ImageChapterProcess, record->Chapter.ChapterProcess * 0.0625f, 0.5f);
}

void UiController::HeadShot() {
    if (GamePlayController* play = GamePlayController::Instance) {
        play->TotalHeadShoot += 1;
        play->TotalPerfect += 1;
        play->HeadShootAddHp += 1;
        play->HeadShoot = true;
    }
    if (UiHeartBar) {
        UiHeartBar->EffectTextHeadShoot();
        UiHeartBar->CheckInfo();
    }
}

void UiController::DeactiveUiHome() {
    if (CanvasUiHome) CanvasUiHome->SetEnabled(false);
    if (ChapterPager) ChapterPager->SetEnabled(false);
}

void UiController::DeactiveUi(bool status) {
    if (CanvasUiHome) CanvasUiHome->SetEnabled(status);
}

void UiController::BackUiHome() {
    DeactiveUi(true);
    Onstart();
    EffectTextOnStart();
    CurrentUi.clear();
    if (ChapterPager) ChapterPager->SetEnabled(true);
    CheckChapterStart();
}

void UiController::EventUiDefailt() {
    MineSDKManager::Instance().HidenBanner();
    // The revival offer and the end screen take over once they exist; until then a lost run
    // rests in EndGame and the HUD's home button leads home.
    if (UiEndGame) UiEndGame->Onshow();
}

void UiController::EventUiVictory() {
    if (UiLevelUnlock) {
        UiLevelUnlock->Onshow();
        return;
    }
    // Closing the unlock screen ends the tutorial; without that screen the win itself does, or
    // every later level would keep the tutorial's fixed aims.
    if (DataManager* data = DataManager::Instance) {
        GameSetting& setting = data->Data().GameSetting;
        if (!setting.TutorialCOmplete) {
            setting.TutorialCOmplete = true;
            data->Data().CurrentPlayer = PlayerType::STUDENT;
        }
    }
    // Until the end screen exists a won run rests in EndGame, like a lost one.
    if (UiEndGame) UiEndGame->Onshow();
}

}  // namespace game
