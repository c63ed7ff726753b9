#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Math.h"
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

// One costume of the store, named after its PlayerType in the layout.
class ButtonCostume : public StoreButton {
  public:
    game::PlayerType Type{};
    PlayerStatus Status{};
    // The picture that breathes while selected, and the icon inside it: the costume's picture
    // template, a silhouette while locked.
    eng::Ref<eng::Image> ImagePlayer, ImageSkin;
    eng::Ref<eng::Button> SkinButton;
    eng::Vec3 AccherPoint{0, 801, 0};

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

// One page of costumes.
class ParentCostume : public StorePage {
  public:
    std::vector<eng::Ref<ButtonCostume>> buttonCostumes;

  protected:
    size_t ItemCount() const override { return buttonCostumes.size(); }
    eng::GameObject* Item(size_t i) const override;
    void BeforeShow(size_t i) override;
};

// The costume store: 32 costumes on swipeable pages with their hit-point bonus, the unlocks,
// and the selected costume firing the equipped gun on the stage.
class UiCostume : public StoreScreen {
  public:
    game::PlayerType CurrentType{};
    eng::Ref<eng::Image> ImageSkin, ImageGun;
    eng::Ref<eng::Transform> RecSkin;
    std::vector<eng::Ref<ParentCostume>> ListParentCostumes;
    eng::Ref<ButtonCostume> CurrentButtonCostume, ButtonCostumeSelected;
    eng::Ref<eng::GameObject> Gun, Skin;
    eng::Ref<eng::Transform> Skintf, ParentGun;
    eng::Ref<eng::Text> TextHp, TextHpShadow;
    eng::Ref<eng::GameObject> Gunload;
    float scaleGun = 1;
    std::string FormatHp;  // the text-table key of "关卡 + {0} HP"

    // Fills the ad controller's row for this store's rewarded unlock.
    void Awake() override;
    void Onshow() override;
    void Close() override;
    void ShowInfo(eng::Vec3 rec, const eng::Image* imagePlayer, game::PlayerType playerType,
                  const std::string& name, PlayerStatus status, game::UnlockType unlockType,
                  int CoinUnlock, int LevelUnlock);
    void OnStartDrag();
    void EventPlusCoin(int coin) { PayCoins(coin); }
    void SpawSkin(game::PlayerType playerType);

    StoreButton* SelectedButton() const override { return ButtonCostumeSelected.get(); }
    void SetSelectedButton(StoreButton* button) override;
    ButtonCostume* FindButton(game::PlayerType type) const;
    // Whether some item would light the home button's badge, read from the layout's file, the
    // tables and the record while the store is still unbuilt (HasNotice once it is built).
    static bool UnbuiltNotice(std::string_view layout);

  protected:
    size_t PageCount() const override { return ListParentCostumes.size(); }
    StorePage* Page(size_t i) const override { return ListParentCostumes[i].get(); }
    int EquippedIndex() const override;
    eng::GameObject* GunModel() const override { return Gunload.get(); }
    eng::GameObject* SkinModel() const override { return Skin.get(); }
    std::vector<StoreButton*> Buttons() const override;
    float CoinCountTime() const override { return 0.5f; }

  private:
    void OpenStore();
};

}  // namespace game
