/*
 * Runs one reel as a chain of tweens in which the arrival of one symbol starts the next.
 * StartSpine slides symbol 0 out, OnStart repeats itself through the timed rounds, and SelectItem
 * steps on to the machine's winner. CountLoop is cleared in OnPolling and not in StartSpine, so
 * OnPolling has to run before another full spin.
 */
#include "game/screens/rewards/ListSpine.h"

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "game/screens/rewards/RewardsCommon.h"
#include "game/screens/rewards/UiSpine.h"

namespace game {

using namespace eng::tween;

namespace {
constexpr int kSymbols = 7;
// Rounds of seven symbols a reel runs before it starts to stop.
constexpr int kLastLoop = 9;
}  // namespace

eng::RectTransform* ListSpine::Item(int index) const {
    if (index < 0 || size_t(index) >= ListItem.size()) return nullptr;
    return ListItem[size_t(index)].get();
}

void ListSpine::Pass(int index, eng::Vec2 to, float seconds, std::function<void()> arrived) {
    eng::RectTransform* item = Item(index);
    // Without the symbol `arrived` is not called, so the chain ends here.
    if (!item) return;
    item->anchoredPosition = PosBegin;
    item->gameObject().SetActive(true);
    AnchorPos(*item, to, seconds).SetEase(Ease::Linear).OnComplete(std::move(arrived));
}

void ListSpine::AnimationStart() {
    Pass(0, PosStatic, 0.25f, [] { PlayClick(); });
    resting_ = 0;
}

void ListSpine::StartSpine() {
    eng::RectTransform* first = Item(0);
    resting_ = -1;
    if (!first) return;
    AnchorPos(*first, PosEnd, 0.5f).SetEase(Ease::Linear).OnComplete([this] { OnStart(); });
}

void ListSpine::OnStart() {
    // Rounds beyond the speed table keep the last TimeSpine.
    if (CountLoop <= kLastLoop && size_t(CountLoop) < ListTimeSpine.size())
        TimeSpine = ListTimeSpine[size_t(CountLoop)];
    Pass(CountSpine, PosEnd, TimeSpine, [this] {
        PlayClick();
        // CountLoop reaches 10 after 70 symbols; symbol 0 then crosses once more before the
        // selection begins at -1 + 1 = 0.
        if (CountLoop > kLastLoop) {
            CountSpineSelectItem = -1;
            SelectItem();
            return;
        }
        if (++CountSpine == kSymbols) {
            CountSpine = 0;
            CountLoop += 1;
        }
        OnStart();
    });
}

void ListSpine::SelectItem() {
    CountSpineSelectItem += 1;
    int winner = machine_ ? machine_->IntItem : 0;
    // With IntItem 3, symbols 0, 1 and 2 cross to PosEnd and symbol 3 stops at PosStatic.
    if (CountSpineSelectItem < winner) {
        Pass(CountSpineSelectItem, PosEnd, TimeSpine, [this] {
            PlayClick();
            SelectItem();
        });
        return;
    }
    Pass(CountSpineSelectItem, PosStatic, TimeSpine, [this] {
        PlayClick();
        resting_ = CountSpineSelectItem;
        if (Stt == 3 && machine_) machine_->ReelStopped(CountSpineSelectItem);
    });
}

void ListSpine::OnPolling() {
    CountSpine = 0;
    CountLoop = 0;
    resting_ = -1;
    for (auto& item : ListItem) {
        if (!item) continue;
        // Stops a running tween first, or it would move the symbol off PosEnd again.
        Kill(item.get());
        item->anchoredPosition = PosEnd;
    }
}

}  // namespace game
