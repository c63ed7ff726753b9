/*
 * Runs the home screen and the hand-over between it and a run. Its buttons open pop-up screens or
 * go through EffectLoad, whose fade swaps the home for the game at its black moment; BackUiHome
 * brings the home back and refreshes its texts, badges and chapter pager. Open pop-ups sit in
 * CurrentUi, and the Back key closes the last of them. When a run ends, EventUiDefailt or
 * EventUiVictory picks the screen that follows, provided the game still rests in EndGame.
 */
#include "game/screens/menu/UiController.h"

#include <string>

#include "engine/assets/Resources.h"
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
#include "game/data/Constants.h"
#include "game/data/DataManager.h"
#include "game/data/EnumNames.h"
#include "game/data/GameManager.h"
#include "game/data/SceneSingleton.h"
#include "game/data/StoredIndex.h"
#include "game/platform/AdsController.h"
#include "game/platform/ChannelSdkClient.h"
#include "game/platform/MineSDKManager.h"
#include "game/screens/ingame/UiEndGame.h"
#include "game/screens/ingame/UiEnless.h"
#include "game/screens/ingame/UiHeartBar.h"
#include "game/screens/ingame/UiLevelUnlock.h"
#include "game/screens/ingame/UiNotEnoughtBullet.h"
#include "game/screens/ingame/UiRevival.h"
#include "game/screens/map/ChapterAnimation.h"
#include "game/screens/map/UiMap.h"
#include "game/screens/menu/NotificationEffect.h"
#include "game/screens/menu/TextTabToStart.h"
#include "game/screens/menu/UiButton.h"
#include "game/screens/menu/UiTutorial.h"
#include "game/screens/rewards/UiMission.h"
#include "game/screens/shop/UIGunStore.h"
#include "game/screens/shop/UiCostume.h"
#include "game/screens/shop/UiStore.h"
#include "game/world/SmartPool.h"

namespace game {

namespace {

using namespace eng::tween;

constexpr eng::Color kBlack{0, 0, 0, 1};
// Black with zero alpha, so a fade from here to full alpha darkens the picture without passing
// through another colour.
constexpr eng::Color kClear{0, 0, 0, 0};

// Points into the live record, so writes through it change the player's data. It is null while
// there is no DataManager, which is why callers test it first.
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

// A Ref or a LazyRef: a screen not built yet is built as it is shown.
template <class Screen>
void Show(const Screen& screen) {
    if (screen) screen->Onshow();
}

// A store not built yet answers from its layout's file, so the badge builds nothing.
bool StoreNotice(const eng::LazyRef<UiBase>& store, bool (*unbuilt)(std::string_view layout)) {
    if (UiBase* screen = store.built()) return screen->HasNotice();
    return store && unbuilt(store.unbuiltPath());
}

// Every badge is reset before it is decided; a lit one is shown and starts its wiggle.
bool Badge(const eng::Ref<NotificationEffect>& badge, bool rescale, bool lit) {
    // The answer comes back even when the scene has no badge object, so a caller can rely on it
    // without the picture.
    if (!badge) return lit;
    badge->Reset(rescale);
    if (lit) {
        badge->gameObject().SetActive(true);
        badge->Onstart();
    }
    return lit;
}

// The chapter the record says the player is in, kept to the chapters the pager can show: a
// damaged record still opens the home screen (the record itself is left as it is).
int ShownChapter(const PlayerDataContain& record, int chapters) {
    // With 5 chapters a recorded 9 becomes 5 and a recorded 0 becomes 1. The inner max keeps the
    // upper bound at 1 when the pager has no pages, because clamp needs its low bound not above
    // its high one.
    return std::clamp(record.Chapter.CurrentChapter, 1, std::max(1, chapters));
}

}  // namespace

void UiController::Awake() {
    if (!ClaimInstance(*this)) return;
    // The game opens on black; the home screen fades in once the run is reset.
    if (ImageFading) ImageFading->color = kBlack;
    if (CanvasFading) CanvasFading->SetEnabled(true);
    if (ChapterPager)
        ChapterPager->AddPageChangedListener([this](int) { OnEventChapterChanger(); });
}

void UiController::OnDestroy() {
    ReleaseInstance(*this);
}

// Back does nothing during the tutorial, during a fade or while a run is ending, so it cannot
// close a screen in the middle of those transitions.
void UiController::Update(float /*dt*/) {
    if (!eng::Input::GetKeyDown(eng::Key::Back)) return;
    PlayerDataContain* record = CurrentRecord();
    if (!record || !record->GameSetting.TutorialCOmplete || OnFading) return;
    GamePlayController* play = GamePlayController::Instance;
    if (play && play->GameState == GameState::EndGame) return;

    // With no pop-up open, Back offers the exit screen; the shown() test keeps a second press from
    // opening it twice.
    if (CurrentUi.empty()) {
        if (UiExit && !UiExit->shown()) UiExit->Onshow();
        return;
    }
    // The lucky-spin wheel keeps its screen open while it turns; its screen arrives later.
    eng::GameObject* top = CurrentUi.back().get();
    UiBase* screen = top ? top->GetComponent<UiBase>() : nullptr;
    if (SoundController* sound = Sound()) sound->PlayCoinEffect(sound->UiClick);
    // The base form of Close takes the entry off the stack itself. An entry without a UiBase has
    // nobody to do that, so it is popped here, or Back would meet it again at every press.
    if (screen)
        screen->Close();
    else
        CurrentUi.pop_back();
}

// Call this once: SetUpEvent appends to a button's actions, so a second call would make one press
// act twice.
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
    // Wired here rather than left to the scene: each opens as soon as its screen is set.
    bind(ButtonSlot, [this] { Show(UiSpine); });
    bind(ButtonPackDaily, [this] { Show(UiPackDaily); });
    bind(ButtonVipUser, [this] {
        // The cast reaches ShowVip, which the base screen lacks. The game:: prefix is needed
        // because the member UiStore hides the class of the same name here.
        if (auto* store = dynamic_cast<game::UiStore*>(UiStore.get()))
            store->ShowVip();
        else
            Show(UiStore);
    });
    bind(ButtonEndless, [this] {
        PlayerDataContain* record = CurrentRecord();
        // Up to level 4 the button only shows the notification; from level 5 on it starts the
        // endless mode.
        if (record && record->Level <= 4) {
            if (UiNotification) UiNotification->Onshow();
            return;
        }
        // The mode has to be set before the load, as the run is started from the fade's black
        // moment.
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
    // A recorded level of 0 is played as level 1, which also keeps the chapter sum below from
    // starting under zero.
    int level = std::max(1, record->Level);
    play->GameMode = GameMode::Level;
    // Levels count from 1, hence the minus and plus one: with 16 levels a chapter, level 16 gives
    // 15 / 16 + 1 = 1 and level 17 gives 16 / 16 + 1 = 2.
    play->LoadMap(level, (level - 1) / Constants::LevelsPerChapter + 1);
    EffectLoad();
}

// Runs on each arrival at the home, from the opening fade as well as from BackUiHome, so its steps
// must stand being repeated.
void UiController::Onstart() {
    if (Uibackground) Uibackground->SetEnabled(false);
    if (SoundController* sound = Sound()) sound->LoadAudioSetting();
    // A tap on play while the home was still fading in has already left it: the arrival's
    // tutorial hint or daily reward would open over the map.
    if (HomeShown()) EventUiDailyReward();
    EventNotiGun();
    EventNotiCationMission();
    EventNotiOutfit();
    CheckNotificationButton();
    EffectTextOnStart();
    // A button clears Clicked when its punch ends, and the KillAll of a load can cut that punch
    // short. Without this reset such a button would ignore presses after the player returns.
    for (auto* button :
         {&ButtonCostume, &ButtonGunStore, &ButtonStore, &ButtonSlot, &ButtonEndless, &ButtonDaily,
          &ButtonPackDaily, &ButtonVipUser, &ButtonRate, &ButtonMission, &ButtonAddCoin})
        if (*button) (*button)->Clicked = false;
    GamePlayController* play = GamePlayController::Instance;
    if (play && play->TextTabToStart) play->TextTabToStart->OnStart();
}

// A missing home canvas counts as shown, so the arrival steps still run without it.
bool UiController::HomeShown() const {
    return !CanvasUiHome || CanvasUiHome->enabled();
}

void UiController::CheckChapterStart() {
    PlayerDataContain* record = CurrentRecord();
    if (!ChapterPager || !record) return;
    // Pages count from 0 and chapters from 1: chapter 3 opens on page 2.
    ChapterPager->startingPage = ShownChapter(*record, ChapterPager->pageCount()) - 1;
    ChapterPager->Restart();
    OnEventChapterChanger();
}

void UiController::OnEventChapterChanger() {
    if (SoundController* sound = Sound()) sound->PlayCoinEffect(sound->UiClick);
    PlayerDataContain* record = CurrentRecord();
    if (!ChapterPager || !record) return;
    const int p = ChapterPager->currentPage();
    const int c = ShownChapter(*record, ChapterPager->pageCount());
    // Here p counts from 0 and c from 1, so p == c is the page just after the player's chapter: in
    // chapter 3, page 3 is the fourth chapter and gets the lock. Pages beyond that leave the icon
    // as it was.
    if (p == c && IconLock) IconLock->SetActive(true);
    if (p < c) {
        if (IconLock) IconLock->SetActive(false);
        LoadPlayerUi();
        ChapterAnimation* page = CurrentChapterAnimation();
        // The hero stands only on the page of the current chapter. With c = 3 that is page 2;
        // pages 0 and 1 hide the skin, and the gun goes with it as its child.
        if (c == p + 1 && page && Skin && Gun)
            page->OnStart(&Skin->transform(), &Gun->transform(), true);
        else if (Skin)
            Skin->SetActive(false);
    }
    // Every page is told, not just the new one, so the page left behind learns that it is no
    // longer current.
    for (size_t i = 0; i < ListParentChapter.size(); ++i)
        if (ListParentChapter[i]) ListParentChapter[i]->EndDrag(int(i) == p);
    if (const std::string* title = Captions.PageTitle(p))
        SetPair(TextChapter, TextChapterShadow, Words(*title));
}

ChapterAnimation* UiController::CurrentChapterAnimation() const {
    if (!ChapterPager) return nullptr;
    // A negative page is raised to 0 before the cast, which would otherwise turn it into a huge
    // index. A page past the end of the list gives null.
    size_t page = size_t(std::max(0, ChapterPager->currentPage()));
    return page < ListChapterAnimation.size() ? ListChapterAnimation[page].get() : nullptr;
}

void UiController::LoadPlayerUi() {
    PlayerDataContain* record = CurrentRecord();
    SmartPool* pool = SmartPool::Instance();
    // The old copies go back before new ones are spawned, gun first because it hangs under the
    // skin. Both references are then cleared, so the early returns below leave them empty rather
    // than pointing at pooled objects.
    if (Gun) ReturnToPool(*Gun);
    if (Skin) ReturnToPool(*Skin);
    Skin = Gun = nullptr;
    if (!record || !pool) return;
    eng::GameObject* skin = eng::Resources::TryLoad("UiSkin/" + EnumName(record->CurrentPlayer));
    eng::GameObject* gun = eng::Resources::TryLoad("UiGun/" + EnumName(record->CurrentGun));
    // Both prefabs are checked before either is spawned, so the home never shows a hero without a
    // gun or the reverse.
    if (!skin || !gun) return;
    Skin = pool->Spawn(skin, {}, 0);
    eng::Transform& body = Skin->transform();
    body.SetParent(parentSkin.get(), false);
    body.SetLocalPosition({});
    body.SetLocalScale({1, 1, 1});
    Gun = pool->Spawn(gun, {}, 0);
    // The gun hangs from the skin's first child, or from the skin itself when it has no children.
    eng::Transform* hand = body.childCount() > 0 ? body.GetChild(0) : &body;
    // The size is taken from the prefab, not from the spawned copy, whose scale may have been
    // changed in earlier use.
    const float s = gun->transform().localScale().x;
    Gun->transform().SetParent(hand, false);
    Gun->transform().SetLocalPosition({});
    Gun->transform().SetLocalRotation(0);
    Gun->transform().SetLocalScale({s, s, 1});
}

void UiController::EffectStartGame() {
    if (!ImageFading) {
        Onstart();
        return;
    }
    // The pager is switched on only after the black has cleared, and only if the player has not
    // already left the home in that half second.
    Fade(*ImageFading, 0, 0.5f).SetEase(Ease::Linear).OnComplete([this] {
        if (CanvasFading) CanvasFading->SetEnabled(false);
        if (HomeShown() && ChapterPager) ChapterPager->SetEnabled(true);
        Onstart();
    });
}

void UiController::EffectLoad() {
    // Start stays set from the tap to the black moment, so further taps during the fade cannot
    // start a second load.
    if (Start) return;
    Start = true;
    GamePlayController* play = GamePlayController::Instance;
    if (play && play->Cam) play->Cam->backgroundColor = play->ColorCamHome;
    EventFading([this] { BlackPointOfLoad(); }, 0.2f);
}

// The swap from home to run happens here, while the screen is black. The order matters: old tweens
// die first, then the home and map close and give back their copies, and only then does the run
// start.
void UiController::BlackPointOfLoad() {
    // Comes before the tweens made below, such as the delayed game music, which it would otherwise
    // kill too.
    KillAll();
    Start = false;
    // Asking with built() avoids creating a map merely to close it. The pop-up lying over the map
    // is closed before the map itself.
    if (auto* map = dynamic_cast<game::UiMap*>(UiMap.built())) {
        if (map->UiMapPopUp && map->UiMapPopUp->shown()) map->UiMapPopUp->Deactive();
        if (map->shown()) map->Deactive();
    }
    if (CanvasUiHome && CanvasUiHome->enabled()) DeactiveUiHome();
    if (SoundController* sound = Sound()) {
        sound->SoundHomeVolum(0, 0.25f);
        // The delayed call holds a Ref and tests it, since the sound controller may be gone when
        // the half second is over.
        eng::Ref<game::SoundController> later = sound;
        DelayedCall(0.5f, [later] {
            if (later) later->PlayAudioGame();
        }).SetTarget(&gameObject());
    }
    // The home pages' ground copies go back first: the run's grounds come from the same pool.
    for (auto& page : ListChapterAnimation)
        if (page) page->Pooling();
    if (UiHeartBar) UiHeartBar->Onshow();
    if (GamePlayController::Instance) GamePlayController::Instance->StartGame();
    PlayerDataContain* record = CurrentRecord();
    if (record && !record->GameSetting.CheckFistOnpentGame && DataManager::Instance)
        DataManager::Instance->SaveCheckOpentGame();
    MineSDKManager::Instance().ShowBanner("0");
}

// Darkens the screen over time seconds, runs the callback at full black, holds for 0.1 seconds and
// clears again over the same time. A load with 0.2 thus takes 0.2 + 0.1 + 0.2 = 0.5 seconds in
// all.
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
        // With this flag set the fade stops at black: the canvas stays enabled and no way back is
        // scheduled. It is read after the callback, so the callback can still set it.
        if (ShowUiNotEnoughtBullet) return;
        // Made after the callback, so a callback that kills every tween keeps the fade-back.
        DelayedCall(0.1f, [this, &fade, time] {
            Fade(fade, 0, time).SetEase(Ease::Linear).OnComplete([this] {
                if (CanvasFading) CanvasFading->SetEnabled(false);
            });
        }).SetTarget(&fade);
    });
}

// Unlike EventFading this ends on black and leaves the canvas enabled, so whoever asks for the
// mask has to clear it. It also starts from the image's present alpha, not from clear.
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

// Grows the transform from nothing to full size, then runs the callback. For a null transform the
// callback does not run, so no step that must happen should hang on it alone.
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

// Counts level, best score and coins up from 0 over half a second. The tweens are tied to this
// object as their target, so they can be killed together with it.
void UiController::EffectTextOnStart() {
    PlayerDataContain* record = CurrentRecord();
    if (!record) return;
    eng::tween::Target self(&gameObject());
    Value(
        0, float(record->Level), 0.5f, [this](float v) { EffectTextLevel(v); }, self);
    Value(
        0, float(record->BestSore), 0.5f, [this](float v) { EffectTextScore(v); }, self);
    Value(
        0, float(record->Coin), 0.5f, [this](float v) { EffectTextCoin(v); }, self);

    SetPair(TextChapter, TextChapterShadow,
            Caption(Captions.Chapter, record->Chapter.CurrentChapter));
    // A damaged record shows a full bar at most, never more than the chapter's 16 levels.
    const int process = std::clamp(record->Chapter.ChapterProcess, 0, 16);
    SetPair(TextChapterProcess, TextChapterProcessShadow,
            Caption(Captions.ChapterProcess, process));
    // 0.0625 is one sixteenth, so 4 finished levels fill 0.25 of the bar and 16 fill it whole.
    if (ImageChapterProcess) FillAmount(*ImageChapterProcess, process * 0.0625f, 0.5f);
    EffectTextDaily();
}

// The tween passes fractions; the cast drops them, so 3.9 still reads 3 and the final number
// appears only when the count reaches it.
void UiController::EffectTextLevel(float lv) {
    const int n = int(lv);
    SetPair(TextLevel, TextLevelShadow, Caption(Captions.Level, n));
    SetPair(TextNumberLevel, TextNumberLevelShadow, std::to_string(n));
}

void UiController::EffectTextScore(float score) {
    SetPair(TextBestScore, TextBestScroeShadow, Caption(Captions.BestScore, int(score)));
}

void UiController::EffectTextCoin(float coin) {
    SetPair(TextCoin, TextCoinShadow, std::to_string(int(coin)));
}

// Pulses the coin text's shadow and the coin icon to 1.2 and back, 0.3 seconds in all, without
// changing the number. The pointer is captured by value because the loop variable is gone when the
// tween ends.
void UiController::EffectTextCoin() {
    for (eng::Transform* tf : {TextCoinShadow ? &TextCoinShadow->transform() : nullptr,
                               ImageCoin ? &ImageCoin->transform() : nullptr}) {
        if (!tf) continue;
        Scale(*tf, 1.2f, 0.15f).OnComplete([tf] { Scale(*tf, 1, 0.15f); });
    }
}

void UiController::EffectTextDaily() {
    PlayerDataContain* record = CurrentRecord();
    if (!record) return;
    const auto& days = record->DailyReward.ListDalyReward;
    std::string text;
    if (days.empty()) return;
    if (days.front().State == RewardState::None) {
        text = "1";
    } else {
        auto open = std::find_if(days.begin(), days.end(), [](const ListDailyReward& d) {
            return d.State == RewardState::None;
        });
        // The first unclaimed entry decides. If its Daily is 3, the label reads 3 when
        // DailyReaward is set and 4 when it is not. With nothing left to claim, the label is the
        // number of days in the list.
        if (open != days.end()) {
            const int day = int(open->Daily);
            text = std::to_string(record->GameSetting.DailyReaward ? day : day + 1);
        } else {
            text = std::to_string(days.size());
        }
    }
    SetPair(TextDaily, TextDailyShadow, text);
}

// An unfinished tutorial comes before everything else and ends the check. After it, the first play
// opens the daily reward at once; later arrivals open it only when the day differs from the stored
// one.
void UiController::EventUiDailyReward() {
    PlayerDataContain* record = CurrentRecord();
    DataManager* data = DataManager::Instance;
    if (!record || !data) return;
    GameSetting& setting = record->GameSetting;
    if (!setting.TutorialCOmplete) {
        if (UiTutorial) UiTutorial->StartTurial(0);
        return;
    }
    if (!setting.FistPlay) {
        // The reset precedes the screen, so the reward screen opens on the new day's state and not
        // on yesterday's claims.
        ResetDaily();
        Show(UIDailyReward);
        data->SaveTimeQuit();
        data->SaveFistTimePlay();
        return;
    }
    GameManager* manager = GameManager::Instance;
    if (!manager) return;
    manager->LoadTime();
    if (manager->DateTimeQuit.day != manager->CurrentDateTime.day) {
        ResetDaily();
        Show(UIDailyReward);
        data->SaveTimeQuit();
    }
}

// Changes the record in memory only and does not save it. The daily flags are cleared on every
// call, but the list of days keeps its progress until the seventh is claimed.
void UiController::ResetDaily() {
    PlayerDataContain* record = CurrentRecord();
    if (!record) return;
    GameSetting& setting = record->GameSetting;
    setting.DailyReaward = false;
    setting.SpineAdsProcess = setting.SpineProcess = 0;
    setting.PackCoinDaily = setting.PackSpineDaily = setting.PackX2coinDaily = false;
    auto& days = record->DailyReward.ListDalyReward;
    // After six claimed days the list stays as it is; with the seventh claimed, every entry
    // returns to None and the round begins again. The size test guards the index into a shorter
    // list.
    if (days.size() >= 7 && days[6].State == RewardState::Rewarded)
        for (auto& day : days)
            day.State = RewardState::None;
}

void UiController::EventNotiGun() {
    Badge(NotiButtonAddCoin, false, true);
    CheckGunNotUnLock();
}

// Refreshes the gun badge and also returns whether the store has something to show.
bool UiController::CheckGunNotUnLock() {
    return Badge(NotiButtonGun, false, StoreNotice(UIGunStore, &game::UIGunStore::UnbuiltNotice));
}

void UiController::EventNotiCationMission() {
    // Read from the record: the mission screen need not be built to light its badge.
    Badge(NotificationMission, false, UiMission && game::UiMission::AnyReward());
}

void UiController::EventNotiOutfit() {
    Badge(NotiButtonOutFits, false, StoreNotice(UiCostume, &game::UiCostume::UnbuiltNotice));
}

void UiController::EventNotiShop() {}

// The flags read here are those ResetDaily clears, so a new day lights the pack and spin badges
// again.
void UiController::CheckNotificationButton() {
    PlayerDataContain* record = CurrentRecord();
    if (!record) return;
    const GameSetting& g = record->GameSetting;
    // The badge goes dark only when all three packs are taken; two out of three still light it.
    Badge(NotificationButtonPackDaily, true,
          !(g.PackCoinDaily && g.PackSpineDaily && g.PackX2coinDaily));
    Badge(NotificationButtonVipUser, true, true);
    Badge(notificationEffectButonSetting, true, true);
    const bool video = ChannelSdkClient::Current().getVideoFlag();
    // With SpineProcess at 0 the badge is lit whatever the video flag says. Past that, it stays
    // lit only while SpineAdsProcess is 0 and a video is available.
    Badge(notificationEffectButonSpine, true,
          g.SpineProcess == 0 || (g.SpineAdsProcess == 0 && video));
}

void UiController::HeadShot() {
    // The counters rise before the heart bar is refreshed, so a refresh that reads them sees this
    // shot included.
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
    if (ChapterAnimation* page = CurrentChapterAnimation()) page->DeactiveMap();
}

// The argument is the wanted state of the home canvas: true shows it, false hides it. The current
// page's map is deactivated in both cases.
void UiController::DeactiveUi(bool status) {
    if (CanvasUiHome) CanvasUiHome->SetEnabled(status);
    if (ChapterAnimation* page = CurrentChapterAnimation()) page->DeactiveMap();
}

void UiController::BackUiHome() {
    // The canvas has to come on first, because Onstart asks HomeShown before it offers the
    // tutorial or the daily reward.
    DeactiveUi(true);
    Onstart();
    EffectTextOnStart();
    if (UiBase* end = UiEndGame.built(); end && end->shown()) end->Close();
    CurrentUi.clear();
    // The pager is enabled again before CheckChapterStart restarts it on the player's chapter.
    if (ChapterPager) ChapterPager->SetEnabled(true);
    CheckChapterStart();
}

bool UiController::RunStillEnding() const {
    // The HUD's home button pressed while the hero fell: the player chose to leave, so no end
    // screen (nor its ads) may come up over the home screen the fade is bringing.
    GamePlayController* play = GamePlayController::Instance;
    // Asked before either end screen is chosen. A fade under way, or a state that has already
    // moved on from EndGame, means the result is dropped.
    return !OnFading && play && play->GameState == GameState::EndGame;
}

void UiController::EventUiDefailt() {
    if (!RunStillEnding()) return;
    // Win is written before the revival offer, so the end screen holds the right result even when
    // it is opened later from elsewhere.
    if (auto* end = dynamic_cast<game::UiEndGame*>(UiEndGame.get())) end->Win = false;
    MineSDKManager::Instance().HidenBanner();
    // The revival offer takes the loss first while a video can pay for it, once a run.
    auto* revival = dynamic_cast<game::UiRevival*>(UiRevival.get());
    GameManager* manager = GameManager::Instance;
    AdsController* ads = manager ? manager->AdsController.get() : nullptr;
    // All conditions must hold: a revival screen, an ads controller, a loaded video and no offer
    // made before. Otherwise the loss goes straight to the end screen.
    if (revival && ads && ads->VideoRewardIsLoaded() && !revival->OnShowed) {
        revival->Onshow();
        return;
    }
    if (UiEndGame) UiEndGame->Onshow();
}

void UiController::ResetRunScreens() {
    // A screen not built yet is at its start already.
    if (auto* revival = dynamic_cast<game::UiRevival*>(UiRevival.built())) revival->OnPooling();
    if (auto* picker = dynamic_cast<game::UiEnless*>(UiEnless.built())) picker->OnPooling();
    if (auto* unlock = dynamic_cast<game::UiLevelUnlock*>(UiLevelUnlock.built()))
        unlock->OnPooling();
}

void UiController::EventUiVictory() {
    if (!RunStillEnding()) return;
    // The boss's death reports the win here, so the end screen learns it with the hand-off.
    if (auto* end = dynamic_cast<game::UiEndGame*>(UiEndGame.get())) end->Win = true;
    // The level unlock screen takes the win first and the end screen is not opened here; the
    // return also leaves the tutorial flag to that screen.
    if (UiLevelUnlock) {
        UiLevelUnlock->Onshow();
        return;
    }
    // Closing the unlock screen ends the tutorial; without that screen the win itself does, or
    // every later level would keep the tutorial's fixed aims.
    if (DataManager* data = DataManager::Instance) {
        GameSetting& setting = data->Data().GameSetting;
        // Only the win that finishes the tutorial switches the player to STUDENT; later wins keep
        // whichever character is in use.
        if (!setting.TutorialCOmplete) {
            setting.TutorialCOmplete = true;
            data->Data().CurrentPlayer = PlayerType::STUDENT;
        }
    }
    // Until the end screen exists a won run rests in EndGame, like a lost one.
    if (UiEndGame) UiEndGame->Onshow();
}

}  // namespace game
