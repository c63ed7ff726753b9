/*
 * Runs the chapter map and the replay pop-up over it. On each showing the pages have their level
 * buttons redraw themselves from the saved record; an unlocked level without stars makes itself
 * the map's choice, which the play button starts, while pressing a level with stars opens the
 * pop-up, which starts its own. OnFading is raised when a transition begins and lowered in its
 * last callback. Both screens hold a load flag that lets one start through per showing.
 */
#include "game/screens/map/UiMap.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/GamePlayController.h"
#include "game/data/DataManager.h"
#include "game/platform/MineSDKManager.h"
#include "game/screens/menu/Caption.h"
#include "game/core/SoundController.h"
#include "game/screens/menu/UiButton.h"
#include "game/screens/menu/UiController.h"
#include "game/screens/menu/UiTutorial.h"

namespace game {

namespace {

using namespace eng::tween;

constexpr int kLevelsPerChapter = 16;
constexpr int kMostStars = 3;

// Points into the data manager's record, or is null without a manager, so callers test it before
// use.
PlayerDataContain* SavedRecord() {
    return DataManager::Instance ? &DataManager::Instance->Data() : nullptr;
}

void Click() {
    GamePlayController* play = GamePlayController::Instance;
    if (play && play->SoundController)
        play->SoundController->PlayCoinEffect(play->SoundController->UiClick);
}

void SetOn(const eng::Ref<eng::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}

// Starts level `level` of chapter `chapter` as the map's play button does.
void StartLevel(int level, int chapter) {
    GamePlayController* play = GamePlayController::Instance;
    if (!play) return;
    play->GameMode = GameMode::Level;
    play->LoadMap(level, chapter);
    if (UiController::Instance) UiController::Instance->EffectLoad();
}

}  // namespace

// Grows to 1.1 and back in 0.5 s each, then calls itself while the screen is shown; after a close
// the last breath still ends at 1. The kill at the top keeps a repeated call from running two
// loops on one button. The callbacks hold both references, so button and screen must outlive the
// tween.
void Breathe(eng::Transform& button, const UiBase& screen) {
    Kill(&button);
    button.SetLocalScale({1, 1, 1});
    Scale(button, 1.1f, 0.5f).SetEase(Ease::Linear).OnComplete([&button, &screen] {
        Scale(button, 1, 0.5f).SetEase(Ease::Linear).OnComplete([&button, &screen] {
            if (screen.shown()) Breathe(button, screen);
        });
    });
}

void NavMap::EndDrag(bool selected) {
    if (!ImageSideBar) return;
    // Every mark is first told it is not selected: the later call must win.
    Kill(&ImageSideBar->transform());
    Scale(ImageSideBar->transform(), selected ? 1.0f : 0.5f, 0.25f);
}

// --- level buttons and pages ---------------------------------------------------------------

const LevelData* ButtonMap::Entry() const {
    // Index counts from 0 in the saved list; a value outside it gives null, which the callers
    // treat like a locked level.
    PlayerDataContain* record = SavedRecord();
    if (!record || Index < 0 || Index >= int(record->levelDatas.size())) return nullptr;
    return &record->levelDatas[size_t(Index)];
}

// Clamped so a saved 5 counts as 3; the page total relies on no level giving more.
int ButtonMap::Stars() const {
    const LevelData* entry = Entry();
    return entry ? std::clamp(entry->Star, 0, kMostStars) : 0;
}

void ButtonMap::OnStart(UiMap& map, ParentMap& page) {
    // Stored before anything else because EventButtonSellectMap, which may be called further down,
    // needs both.
    map_ = &map;
    page_ = &page;
    if (!Setup && ButtonSelectMap) {
        ButtonSelectMap->SetUpEvent([this] { EventButtonSellectMap(); });
        Setup = true;
    }
    if (TextLevel && !LevelFormat.empty()) TextLevel->text = Caption(LevelFormat, NameMap);
    SetOn(StarParent, false);
    const LevelData* entry = Entry();
    // A level the record does not hold is locked: it keeps its authored look.
    if (!entry || entry->Status == LevelStatus::Lock) return;
    for (auto& star : ListStarOn)
        SetOn(star, false);
    const int stars = Stars();
    // An open level without stars becomes the map's choice and adds nothing to the page total. If
    // several qualify, the last one asked sets the level that the play button starts.
    if (stars == 0) {
        EventButtonSellectMap();
        return;
    }
    SetOn(StarParent, true);
    if (TextLevel) TextLevel->color = page.ColorTextNormal;
    if (ImageButton) {
        ImageButton->sprite = page.SpriteNormal;
        ImageButton->SetNativeSize();
    }
    for (int i = 0; i < stars && i < int(ListStarOn.size()); ++i)
        SetOn(ListStarOn[size_t(i)], true);
    page.Star += stars;
}

void ButtonMap::EventButtonSellectMap() {
    const LevelData* entry = Entry();
    if (!entry || entry->Status != LevelStatus::Unlock || !map_ || !page_) return;
    // The pop-up reads these values in Onshow, so they are filled in first. The map's own choice
    // stays as it was.
    if (const int stars = Stars(); stars > 0) {
        if (UiMapPopUp* popup = map_->UiMapPopUp.get()) {
            popup->Star = stars;
            popup->IndexChapter = IndexChapter;
            popup->IndexMap = NameMap;
            popup->Onshow();
        }
        return;
    }
    if (TextLevel) TextLevel->color = page_->ColoerTextSelected;
    map_->Map = NameMap;
    map_->Chapter = IndexChapter;
    if (ImageButton) {
        ImageButton->sprite = page_->SpriteSelected;
        ImageButton->SetNativeSize();
    }
}

// The count is cleared first because each button adds its stars to it, and the text is written
// after the last one: 16 buttons holding 20 stars give 20 and 48.
void ParentMap::OnStart(UiMap& map) {
    Star = 0;
    for (auto& button : ListButtonMap)
        if (button) button->OnStart(map, *this);
    if (TextProcess)
        TextProcess->text = Caption(ProcessFormat, Star, kMostStars * int(ListButtonMap.size()));
}

// --- the map screen ------------------------------------------------------------------------

void UiMap::Awake() {
    // Added here and not in Onshow, so repeated showings do not stack up listeners.
    if (Scroller) Scroller->AddPageChangedListener([this](int) { EventChangerPage(); });
}

void UiMap::OnStart() {
    if (Setup) return;
    Setup = true;
    if (ButtonSelectMap) ButtonSelectMap->SetUpEvent([this] { EventButtonSelectMap(); });
    if (ButtonHome) ButtonHome->SetUpEvent([this] { Close(); });
}

void UiMap::Onshow() {
    UiController* ui = UiController::Instance;
    // Deactive switches the scroller off, so each showing has to switch it on again.
    if (Scroller) Scroller->SetEnabled(true);
    if (ui) ui->OnFading = true;
    if (ButtonSelectMap) ButtonSelectMap->gameObject().SetActive(true);
    OnStart();
    Loadmaped = false;
    for (auto& page : ListParentMap)
        if (page) page->OnStart(*this);
    Click();
    if (ui)
        ui->EventFading([this] { AfterFade(); }, 0.2f);
    else
        AfterFade();
    MineSDKManager::Instance().ShowBanner("0");
    MineSDKManager::Instance().ShowInters();
}

void UiMap::AfterFade() {
    UiController* ui = UiController::Instance;
    PlayerDataContain* record = SavedRecord();
    if (record && !record->GameSetting.TutorialCOmplete && ui && ui->UiTutorial) {
        ui->UiTutorial->EndTutorial1();
        ui->UiTutorial->StartTurial(1);
    }
    if (ui) ui->DeactiveUiHome();
    UiBase::Onshow();
    if (ui) ui->OnFading = false;
    ButtonStartAnimation();
    if (Scroller) {
        const int pages = std::max(1, Scroller->pageCount());
        const int chapter = record ? record->Chapter.CurrentChapter : 1;
        // Chapters count from 1 and pages from 0: of 4 pages, chapter 3 opens page 2 and chapter 9
        // the last, page 3. The page count is held at 1 or more so the clamp's bounds stay in
        // order. Restart comes after, to use the new starting page.
        Scroller->startingPage = std::clamp(chapter, 1, pages) - 1;
        Scroller->Restart();
    }
    // Called directly, so marks and title are right even if the restart reports no page change.
    EventChangerPage();
}

// Clears every mark before lighting the current one. The two lists are checked apart, so a page
// without a title keeps the previous text.
void UiMap::EventChangerPage() {
    const int page = Scroller ? Scroller->currentPage() : 0;
    for (auto& mark : ListNavMap)
        if (mark) mark->EndDrag(false);
    if (page >= 0 && page < int(ListNavMap.size()) && ListNavMap[size_t(page)])
        ListNavMap[size_t(page)]->EndDrag(true);
    if (TextChapter && page >= 0 && page < int(PageTitles.size()))
        TextChapter->text = PageTitles[size_t(page)];
    Click();
}

void UiMap::ButtonStartAnimation() {
    if (ButtonSelectMap) Breathe(ButtonSelectMap->transform(), *this);
}

void UiMap::EventButtonSelectMap() {
    // A second press is ignored until Onshow lowers the flag again.
    if (Loadmaped) return;
    Loadmaped = true;
    StartLevel(Map, Chapter);
}

void UiMap::Close() {
    UiController* ui = UiController::Instance;
    if (!ui) {
        UiBase::Close();
        return;
    }
    ui->OnFading = true;
    ui->EventFading(
        [this] {
            // Looked up anew because this runs later, when the fade calls back. The map's canvas
            // goes off before the home screen is brought back.
            UiController* hub = UiController::Instance;
            if (UiCanvans) UiCanvans->SetEnabled(false);
            if (GamePlayController::Instance) GamePlayController::Instance->BackHome(true);
            if (hub) {
                hub->BackUiHome();
                hub->OnFading = false;
            }
        },
        0.2f);
}

void UiMap::Deactive() {
    if (Scroller) Scroller->SetEnabled(false);
    if (UiCanvans) UiCanvans->SetEnabled(false);
}

// --- the replay pop-up ---------------------------------------------------------------------

void UiMapPopUp::Onshow() {
    UiController* ui = UiController::Instance;
    if (ui) ui->OnFading = true;
    // The map's play button gives way to the pop-up's own and returns when Close has finished.
    if (UiMap && UiMap->ButtonSelectMap) UiMap->ButtonSelectMap->gameObject().SetActive(false);
    LoadMaped = false;
    if (!Setup) {
        Setup = true;
        if (ButtonBack) ButtonBack->SetUpEvent([this] { Close(); });
        if (ButtonStart) ButtonStart->SetUpEvent([this] { EventButtonStart(); });
    }
    for (size_t i = 0; i < ListStar.size(); ++i)
        SetOn(ListStar[i], int(i) < Star);
    SetOn(ButtonStartObject, false);

    const std::string chapter = Caption(ChapterFormat, IndexChapter);
    // Turns the running level number into its place in the chapter: 16 stays 16 and 17 becomes 1.
    // Without taking 1 off first, 16 would come out as 0.
    const std::string process = Caption(ProcessFormat, (IndexMap - 1) % kLevelsPerChapter + 1);
    for (auto* text : {&TextChapter, &TextChapterShadow})
        if (*text) (*text)->text = chapter;
    for (auto* text : {&TextProcess, &TextProcessShadow})
        if (*text) (*text)->text = process;

    if (MainPanel) MainPanel->gameObject().SetActive(false);
    if (ImageMask) ImageMask->color = {0, 0, 0, 0};
    UiBase::Onshow();
    // The steps run in a chain: the mask fades in, the panel scales up, then the start button
    // appears and starts to breathe. Where the mask or the controller is missing, the next step is
    // called directly.
    auto panelIn = [this] {
        if (!MainPanel) return;
        MainPanel->gameObject().SetActive(true);
        UiController* hub = UiController::Instance;
        auto opened = [this] {
            SetOn(ButtonStartObject, true);
            if (ButtonStart) Breathe(ButtonStart->transform(), *this);
            if (UiController::Instance) UiController::Instance->OnFading = false;
        };
        if (hub)
            hub->EventUiScale(opened, MainPanel.get());
        else
            opened();
    };
    if (ImageMask)
        Fade(*ImageMask, 0.65f, 0.2f).OnComplete(panelIn);
    else
        panelIn();
}

void UiMapPopUp::Close() {
    UiController* ui = UiController::Instance;
    if (ui) ui->OnFading = true;
    auto closed = [this] {
        // Taken off the stack as well, so the back key next closes the map under it.
        UiBase::Close();
        if (UiController::Instance) UiController::Instance->OnFading = false;
        if (UiMap && UiMap->ButtonSelectMap) UiMap->ButtonSelectMap->gameObject().SetActive(true);
    };
    // Without a controller or panel there is nothing to scale down, so the closing work runs at
    // once.
    if (ui && MainPanel)
        ui->EventUiScaleDown(closed, MainPanel.get());
    else
        closed();
}

void UiMapPopUp::EventButtonStart() {
    // Separate from the map's flag, and lowered by the pop-up's own Onshow.
    if (LoadMaped) return;
    LoadMaped = true;
    StartLevel(IndexMap, IndexChapter);
}

void UiMapPopUp::Deactive() {
    // Turns off the canvas alone, with no scaling down and without UiBase::Close.
    if (UiCanvans) UiCanvans->SetEnabled(false);
}

}  // namespace game
