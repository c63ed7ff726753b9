#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Ref.h"
#include "game/data/Enums.h"
#include "game/screens/shop/StoreButton.h"
#include "game/screens/shop/StorePage.h"
#include "game/screens/shop/StoreScreen.h"

namespace eng {
class Button;
class Image;
class Text;
class Transform;
}  // namespace eng

namespace game {

class UIGunStore;

// One gun of the store, named after its GunType in the layout.
class ButtonGun : public StoreButton {
  public:
    GunType Type{};
    GunStatus Status{};
    eng::Ref<eng::Image> ImageGun, ImageGunShadow;
    eng::Ref<eng::Button> GunButton;
    int Damge = 0;
    int TotalBullet = 0;

    bool Owned() const override;
    bool Equipped() const override;

  protected:
    eng::Button* ClickArea() const override;
    eng::Transform* Breather() const override;
    void CopyData() override;
    void Equip() override;
    void ShowOnStore() override;
    void ShowUnlockDialog() override;
};

// One page of guns.
class ParentGun : public StorePage {
  public:
    std::vector<eng::Ref<ButtonGun>> ListButtonGun;

  protected:
    size_t ItemCount() const override { return ListButtonGun.size(); }
    eng::GameObject* Item(size_t i) const override;
    void BeforeShow(size_t i) override;
};

// The gun store: 32 guns on swipeable pages, their damage and bullets, the unlocks, and the
// current costume firing the selected gun on the stage.
class UIGunStore : public StoreScreen {
  public:
    GunType CurrentGun{};
    eng::Ref<eng::Text> TextBullet, TextBulletShadow, TextDamge, TextDamgeShadow;
    std::vector<eng::Ref<game::ParentGun>> ParentGuns;
    eng::Ref<ButtonGun> CurrentButtonGun, ButtonGunSlected;
    eng::Ref<eng::GameObject> Gun;
    eng::Ref<eng::Transform> ParentGun;
    eng::Ref<eng::GameObject> Skin, SkinLoad;
    std::string FormatBullet, FormatDamage;  // text-table keys of "子弹 : {0}", "伤害 : {0}"

    // Fills the ad controller's row for this store's rewarded unlock.
    void Awake() override;
    void Onshow() override;
    void Close() override;
    void SetupOnStart();
    void ShowInfo(GunType gunType, const eng::Image* imageGun, const std::string& name,
                  GunStatus status, game::UnlockType unlockType, int CoinUnlock, int LevelUnlock,
                  int damage, int totalbullet);
    void SubtractionCoin(int coin) { PayCoins(coin); }
    void SpawGun(GunType gunType);

    StoreButton* SelectedButton() const override { return ButtonGunSlected.get(); }
    void SetSelectedButton(StoreButton* button) override;
    // The button of a gun, on whichever page it sits.
    ButtonGun* FindButton(GunType type) const;
    // Whether some item would light the home button's badge, read from the layout's file, the
    // tables and the record while the store is still unbuilt (HasNotice once it is built).
    static bool UnbuiltNotice(std::string_view layout);

  protected:
    size_t PageCount() const override { return ParentGuns.size(); }
    StorePage* Page(size_t i) const override { return ParentGuns[i].get(); }
    int EquippedIndex() const override;
    eng::GameObject* GunModel() const override { return Gun.get(); }
    eng::GameObject* SkinModel() const override { return Skin.get(); }
    std::vector<StoreButton*> Buttons() const override;
    float CoinCountTime() const override { return 1.0f; }
};

}  // namespace game
