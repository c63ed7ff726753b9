/*
 * Runs the store where packs are earned by watching ads. A ButtonIAP keeps its ad progress and its
 * daily count in the preferences, under keys that end in its ProductID. A click checks the daily
 * cap and shows an ad; the reward callback raises the progress and, once enough ads are watched,
 * calls GetItem, which adds coins and perhaps a gun and costume. InitUI then refreshes the texts
 * and has UiStore count the coins again. UiStore itself handles the pages, the fades and the
 * option to open on the VIP page.
 */
#include "game/screens/shop/UiStore.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/platform/Clock.h"
#include "engine/prefs/Preferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/platform/MineSDKManager.h"
#include "game/screens/menu/UiButton.h"
#include "game/screens/menu/UiController.h"
#include "game/screens/menu/UiTipsController.h"
#include "game/screens/shop/ShopCommon.h"

namespace game {

using namespace eng::tween;

namespace {

constexpr float kFade = 0.2f;

// Joins name and id, so "AdsNum" and 3 give "AdsNum3". Changing a name or a ProductID cuts a
// button off from its saved counts.
std::string Key(const char* name, int id) {
    return name + std::to_string(id);
}

// The device's local date, "2026-12-25".
std::string Today() {
    return eng::LocalClock::Current().Now().ToIso().substr(0, 10);
}

UiStore* StoreOf(const eng::Component& c) {
    return c.gameObject().GetComponentInParent<UiStore>();
}

}  // namespace

// Ads watched towards the next grant. The count goes back to 0 at a grant but is not touched by a
// new day, so partial progress carries over.
int ButtonIAP::Watched() const {
    return eng::Preferences::Current().GetInt(Key("AdsNum", ProductID));
}

// May still be yesterday's number until ResetIfNewDay has run, which is why Start, EventButtonIAP
// and GetItem call that first.
int ButtonIAP::GrantedToday() const {
    return eng::Preferences::Current().GetInt(Key("EverydayNum", ProductID));
}

// The day's count keeps the date it was counted on, rather than being compared with the time of
// the home screen's daily check: that check runs first and would make every start look like the
// same day. The whole date is compared, so the same day of a later month is a new day too.
void ButtonIAP::ResetIfNewDay() {
    eng::Preferences& prefs = eng::Preferences::Current();
    const std::string today = Today();
    if (prefs.GetString(Key("EverydayDay", ProductID)) == today) return;
    prefs.SetInt(Key("EverydayNum", ProductID), 0);
    prefs.SetString(Key("EverydayDay", ProductID), today);
}

void ButtonIAP::Start() {
    ResetIfNewDay();
    // Start can run again without adding a second listener, which would make one click ask for two
    // ads.
    if (!SetUp) {
        SetUp = true;
        if (IAPButton) IAPButton->AddListener([this] { EventButtonIAP(); });
    }
    InitUI();
}

void ButtonIAP::InitUI() {
    UiStore* store = StoreOf(*this);
    // Progress such as 1 of 3 is written just for packs that need more than one ad, and the daily
    // count just for those with a cap.
    if (store && AdsNum > 1)
        SetPair(TextPrice, TextPriteSahdow,
                shop::Format(store->FormatProgress,
                             {std::to_string(Watched()), std::to_string(AdsNum)}));
    if (store && EverydayNum > 0 && TextEverydayNum)
        TextEverydayNum->text = shop::Format(store->FormatDaily, {std::to_string(GrantedToday())});
    // Besides its one-time setup this restarts the coin count, so the counter shows the new total
    // after a grant.
    if (store) store->SetUpOnStart();
}

void ButtonIAP::EventButtonIAP() {
    UiStore* store = StoreOf(*this);
    ResetIfNewDay();
    // A cap of 0 means no limit. With a cap of 3, two grants today still let the ad start and
    // three bring up the tip instead.
    if (EverydayNum != 0 && GrantedToday() >= EverydayNum) {
        if (UiTipsController::Instance && store)
            UiTipsController::Instance->ShowTextTips(shop::Text(store->TextCapped));
        return;
    }
    // The reward comes back later, when the button may be gone, so the callback holds a Ref and
    // tests it before use.
    eng::Ref<ButtonIAP> self(this);
    MineSDKManager::Instance().ShowReward([self] {
        if (!self) return;
        int watched = self->Watched() + 1;
        // With AdsNum 3, a saved 2 becomes 3, is stored as 0 and grants the pack; a saved 0 is
        // stored as 1. With AdsNum 1 or less each ad grants.
        if (watched >= self->AdsNum) {
            watched = 0;
            eng::Preferences::Current().SetInt(Key("AdsNum", self->ProductID), watched);
            self->GetItem();
        } else {
            eng::Preferences::Current().SetInt(Key("AdsNum", self->ProductID), watched);
        }
        self->InitUI();
    });
}

void ButtonIAP::GetItem() {
    // Checked again because the date may have changed while the ad was playing; the grant then
    // counts for the new day.
    ResetIfNewDay();
    eng::Preferences::Current().SetInt(Key("EverydayNum", ProductID), GrantedToday() + 1);
    UiStore* store = StoreOf(*this);
    DataManager* data = Data();
    if (!store || !data || ProductID < 0) return;
    size_t id = size_t(ProductID);
    if (id < store->PackCoins.size()) data->AddCoinNormal(store->PackCoins[id]);
    // ProductID indexes both pack lists. A missing or negative entry means the pack holds coins
    // alone.
    int item = id < store->PackItems.size() ? store->PackItems[id] : -1;
    if (item < 0) return;
    // One number picks both rewards: item 5 saves GunType 5 and PlayerType 5 as the current gun
    // and costume, each with slot 5.
    data->SaveCurrentGun(GunType(item), item);
    data->SaveCurrentSkin(PlayerType(item), item);
}

void UiStore::SetUpOnStart() {
    // Stands before the setup_ test so that it runs on each call. The tween is tied to this game
    // object, which lets Close stop it with Kill.
    if (const PlayerDataContain* record = shop::Record())
        Value(
            0, float(record->Coin), 0.5f, [this](float v) { Coin(v); }, &gameObject());
    // Listeners and layout shifts are applied once; a second pass would make the back button call
    // Close twice.
    if (setup_) return;
    setup_ = true;
    if (ButtonBack) ButtonBack->SetUpEvent([this] { Close(); });
    if (Scroller) Scroller->AddPageChangedListener([this](int) { OnEndDrag(); });
    if (shop::SixteenByNine()) return;
    if (ListRec) ListRec->anchoredPosition = ListRecOther;
    if (navbarRec) navbarRec->anchoredPosition = {0, NavbarOtherY};
}

// The tween's fractions are cut off, not rounded: 99.9 shows as 99.
void UiStore::Coin(float coin) {
    SetPair(TextCoin, TextCoinShadow, std::to_string(int(coin)));
}

void UiStore::ShowVip() {
    // Set before Onshow, whose callback reads it to choose the starting page. Close clears it, so
    // a plain Onshow opens on page 0.
    ShowVipPack = true;
    Onshow();
}

void UiStore::Onshow() {
    SetFading(true);
    auto open = [this] {
        SetUpOnStart();
        UiBase::Onshow();
        SetFading(false);
        if (Scroller) {
            // The scroller has to know its starting page before Restart, and OnEndDrag afterwards
            // reads the current page for the title and the button group.
            Scroller->startingPage = ShowVipPack ? VipPage : 0;
            Scroller->Restart();
        }
        OnEndDrag();
        if (Scroller) Scroller->SetEnabled(true);
        if (UiController* ui = UiController::Instance) ui->DeactiveUi(false);
        if (Scroller) Scroller->Restart();
        OnEndDrag();
        MineSDKManager::Instance().ShowInters();
        MineSDKManager::Instance().HidenBanner();
    };
    if (UiController* ui = UiController::Instance)
        ui->EventFading(open, kFade);
    else
        open();
}

void UiStore::OnEndDrag() {
    PlayClick();
    // All groups are switched off before the current one is switched on, so two pages are not
    // active together. A page number outside the list returns in between, leaving them all off and
    // the title as it was.
    for (const auto& group : ListParentButtonIap)
        if (group) group->EndDrag(false);
    int page = Scroller ? Scroller->currentPage() : 0;
    if (page < 0 || size_t(page) >= ListParentButtonIap.size()) return;
    if (size_t(page) < PageTitles.size())
        SetPair(TextTitle, TextTitleShadow, shop::Text(PageTitles[size_t(page)]));
    if (ListParentButtonIap[size_t(page)]) ListParentButtonIap[size_t(page)]->EndDrag(true);
}

void UiStore::Close() {
    SetFading(true);
    auto atDark = [this] {
        ShowVipPack = false;
        // Stops a coin count still running on this object before the screen closes.
        Kill(&gameObject());
        UiBase::Close();
        if (Scroller) Scroller->SetEnabled(false);
        if (UiController* ui = UiController::Instance) ui->BackUiHome();
        SetFading(false);
        MineSDKManager::Instance().ShowBanner("0");
    };
    if (UiController* ui = UiController::Instance)
        ui->EventFading(atDark, kFade);
    else
        atDark();
}

}  // namespace game
