#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "game/data/Enums.h"

namespace eng {
class Button;
class Image;
class Transform;
}  // namespace eng

namespace game {

class StoreScreen;

// The badge's rule for one item, whether its button is built or not: not owned, and the coins or
// the level are there (never for Purchase).
bool SlotNotice(game::UnlockType unlock, bool owned, int coinUnlock, int levelUnlock);

// What a store's layout gives each of its buttons that the badge needs, read from the layout's
// file while the store is still unbuilt.
struct AuthoredSlot {
    game::UnlockType UnlockType{};
    int STT = 0;
    int CoinUnlock = 0;
    int LevelUnlock = 0;
};
std::vector<AuthoredSlot> AuthoredSlots(std::string_view layout, std::string_view buttonType);
// Whether some button of an unbuilt store would light the badge, as CheckNoti decides: `rows`
// (the tables' gun or costume rows, or null) give the price and gate, `owned` the record's word.
template <class Rows>
bool AnySlotNotice(std::string_view layout, std::string_view buttonType, const Rows* rows,
                   bool (*owned)(int stt)) {
    for (AuthoredSlot slot : AuthoredSlots(layout, buttonType)) {
        if (rows && slot.STT >= 0 && size_t(slot.STT) < rows->size()) {
            slot.CoinUnlock = (*rows)[size_t(slot.STT)].CoinUnlock;
            slot.LevelUnlock = (*rows)[size_t(slot.STT)].LevelUnlock;
        }
        if (SlotNotice(slot.UnlockType, owned(slot.STT), slot.CoinUnlock, slot.LevelUnlock))
            return true;
    }
    return false;
}

// What a gun button and a costume button share: the badge, the selection with its breathing
// picture, and the three ways to unlock. The gun and the costume say what owning, equipping and
// showing mean for them.
class StoreButton : public eng::Component {
  public:
    game::UnlockType UnlockType{};
    eng::Ref<eng::Image> ImageButton;
    std::string Name;
    int CoinUnlock = 0;
    int LevelUnlock = 0;
    int STT = 0;
    int CountClick = 0;
    eng::Ref<eng::Image> Noti;

  protected:
    eng::Vec3 LocalScale{1, 1, 1};
    bool SetupBegin = false;

  public:
    // Refreshed from the record and the tables; the equipped item selects itself.
    void OnStart();
    void OnClick();
    // The badge's rule: not owned, and the coins or the level are there (never for Purchase).
    bool CheckNoti();
    // The badge follows CheckNoti on a button that is showing.
    void ActiveNoti();
    void EventUnlock();
    // The rewarded-video grant (only an Ads item takes it).
    void UnlcokHero();
    void ChangerNormalColor();
    void ScaleAnimation();

    virtual bool Owned() const = 0;
    virtual bool Equipped() const = 0;

  protected:
    virtual eng::Button* ClickArea() const = 0;
    // The picture that breathes while selected.
    virtual eng::Transform* Breather() const = 0;
    // Name, price, gate, stats and status from the tables and the record, and the icon's tint.
    virtual void CopyData() = 0;
    virtual void Equip() = 0;
    virtual void ShowOnStore() = 0;
    virtual void ShowUnlockDialog() = 0;
    StoreScreen* Store();

  private:
    void Grant();
    eng::Ref<StoreScreen> store_;
};

}  // namespace game
