/*
 * Fills a mission row from two sources, the player's record for progress and state and the default
 * table for targets, texts and coins, and pays out a finished step. OnStart works out the active
 * step and leaves TotalComplete, TotalCoinReward and CanGetReward behind; EventButtonGet relies on
 * these, then EventReward moves the record on and calls OnStart again to show the next step. The
 * static CheckNoti answers from the same data without a row.
 */
#include "game/screens/rewards/MissionProcess.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextTable.h"
#include "game/data/DataManager.h"
#include "game/data/MissionController.h"
#include "game/screens/menu/Caption.h"
#include "game/screens/menu/UiButton.h"
#include "game/screens/menu/UiTipsController.h"
#include "game/screens/rewards/RewardsCommon.h"
#include "game/screens/rewards/UiMission.h"

namespace game {

namespace {

// Every `from` in `text` becomes `to`.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // An empty `from` is found at every position, so the loop below would never end.
    if (from.empty()) return text;
    // The search goes on behind the inserted text, so a `to` that contains `from` is not replaced
    // again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

bool IsActive(MisiionState state) {
    return state == MisiionState::Running || state == MisiionState::WaitingReward;
}

const MissionDataDefault* TableOf(DataManager& data, int index) {
    if (!data.PlayerData) return nullptr;
    const auto& table = data.PlayerData->DataDefault.Mission;
    return index >= 0 && size_t(index) < table.size() ? &table[size_t(index)] : nullptr;
}

MissionData* MissionOf(DataManager& data, int index) {
    auto& missions = data.Data().Mission;
    return index >= 0 && size_t(index) < missions.size() ? &missions[size_t(index)] : nullptr;
}

void ShowTip(const std::string& text) {
    if (UiTipsController::Instance) UiTipsController::Instance->ShowTextTips(text);
}

}  // namespace

void MissionProcess::OnStart() {
    // OnStart also runs after a claim, so the guard keeps the handler from being set up again.
    if (!Setup) {
        Setup = true;
        if (ButtonGet) ButtonGet->SetUpEvent([this] { EventButtonGet(); });
    }
    // Cleared before the early returns, so a row without data, finished or short of its target
    // cannot be claimed.
    CanGetReward = false;
    DataManager* data = Data();
    UiMission* screen = screen_.get();
    MissionData* mission = data ? MissionOf(*data, Index) : nullptr;
    const MissionDataDefault* table = data ? TableOf(*data, Index) : nullptr;
    if (!mission || !table || !screen) return;
    auto setButton = [this](const std::string& sprite, const std::string& label) {
        if (ImageButtonGet) {
            ImageButtonGet->sprite = sprite;
            ImageButtonGet->SetNativeSize();
        }
        if (TextButtonGet) TextButtonGet->text = label;
        if (TextButtonGetShadow) TextButtonGetShadow->text = label;
    };
    if (TextTitle) TextTitle->text = Words(table->Name);

    const auto& steps = mission->MissonProgess;
    int active = MissionController::ActiveStep(Index);
    if (active < 0 || size_t(active) >= table->MissionDefault.size()) {
        // Every step claimed (or the table ends before the record's steps do): the finished row.
        if (TextDes) TextDes->text = eng::TextTable::Format(screen->DesAllDone, Words(table->Name));
        if (ImageFill) ImageFill->SetFillAmount(1);
        setButton(screen->ButtonGetOff, eng::TextTable::Get(screen->TextDone));
        return;
    }
    const game::MissionDefault& step = table->MissionDefault[size_t(active)];
    TotalComplete = step.TotalToComplete;
    TotalCoinReward = step.CoinReward;
    if (TextDes) {
        // "(int)" does not match inside "(int1)" because of the closing bracket. With target 20
        // and 50 coins, "(int) for (int1)" becomes "20 for 50".
        std::string des = ReplaceAll(Words(table->Des), "(int)", std::to_string(TotalComplete));
        TextDes->text = ReplaceAll(des, "(int1)", std::to_string(TotalCoinReward));
    }
    int progress = steps[size_t(active)].Progess;
    if (progress < TotalComplete) {
        // With 3 of 12 done the fill is 0.25; without the casts integer division would give 0.
        if (ImageFill)
            ImageFill->SetFillAmount(TotalComplete > 0 ? float(progress) / float(TotalComplete)
                                                       : 0);
        setButton(screen->ButtonGetOff, eng::TextTable::Get(screen->TextNotDone));
        return;
    }
    if (ImageFill) ImageFill->SetFillAmount(1);
    CanGetReward = true;
    setButton(screen->ButtonGetOn, eng::TextTable::Get(screen->TextGet));
}

void MissionProcess::EventButtonGet() {
    UiMission* screen = screen_.get();
    if (!screen) return;
    if (!CanGetReward) {
        // A finished row and an unfinished step both have CanGetReward false, so the label tells
        // them apart.
        bool finished =
            TextButtonGet && TextButtonGet->text == eng::TextTable::Get(screen->TextDone);
        ShowTip(eng::TextTable::Get(finished ? screen->TipDone : screen->TipNotDone));
        return;
    }
    // Cleared before the grant, so that another press cannot pay the same step twice.
    CanGetReward = false;
    screen->CurrentMissionProcess = this;
    if (UiTipsController::Instance)
        UiTipsController::Instance->ShowCoinTips(
            eng::TextTable::Format(screen->TipCoin, std::to_string(TotalCoinReward)));
    EventReward();
}

void MissionProcess::EventReward() {
    DataManager* data = Data();
    MissionData* mission = data ? MissionOf(*data, Index) : nullptr;
    int active = MissionController::ActiveStep(Index);
    if (mission && active >= 0) {
        auto& steps = mission->MissonProgess;
        steps[size_t(active)].State = MisiionState::Complete;
        // Steps up to index 8 open their successor: claiming step 8 sets step 9 running, claiming
        // step 9 opens nothing.
        if (active <= 8 && size_t(active) + 1 < steps.size())
            steps[size_t(active) + 1].State = MisiionState::Running;
    }
    rewards::PlaySpin();
    // The coins must be added before OnStart, which overwrites TotalCoinReward with the next
    // step's amount.
    if (data) data->AddCoinNormal(TotalCoinReward);
    OnStart();
    if (UiMission* screen = screen_.get()) screen->CurrentMissionProcess = nullptr;
}

bool MissionProcess::CheckNoti() const {
    return CheckNoti(Index);
}

bool MissionProcess::CheckNoti(int index) {
    DataManager* data = Data();
    MissionData* mission = data ? MissionOf(*data, index) : nullptr;
    const MissionDataDefault* table = data ? TableOf(*data, index) : nullptr;
    if (!mission || !table) return false;
    const auto& steps = mission->MissonProgess;
    // The loop stops at the shorter of record and table, so both can be indexed with k.
    for (size_t k = 0; k < steps.size() && k < table->MissionDefault.size(); ++k)
        if (IsActive(steps[k].State) &&
            steps[k].Progess >= table->MissionDefault[k].TotalToComplete)
            return true;
    return false;
}

}  // namespace game
