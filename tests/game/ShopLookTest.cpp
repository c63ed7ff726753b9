/*
 * Walks the gun, costume and reward stores and the unlock dialog from a level 12 record, with 1000
 * coins and later 5000, taking a named shot at each stop; the test bodies state no expectations of
 * their own.
 */
#include "tests/game/ShopFixture.h"

namespace {
using Look = shoptest::Shop;
TEST_F(Look, Screens) {
    record().Coin = 1000;
    record().Level = 12;
    Open(guns());
    Shot("gun_first");
    Click("VIK01");
    Wait(0.6f);
    Shot("gun_info");
    Open(costumes());
    Shot("costume");
    Open(store());
    Shot("store");
}
}  // namespace
namespace {
TEST_F(Look, More) {
    record().Coin = 1000;
    record().Level = 12;
    Open(store());
    Page(store(), 1);
    Shot("store1");
    Page(store(), 2);
    Shot("store2");
    Open(costumes());
    Click("DOCTOR");
    Wait(0.5f);
    Shot("costume_info");
    record().Coin = 5000;
    ui().UiUnlockGun->Onshow();
    dialog().ShowInfo("UiSkin/DOCTOR", "医生", false);
    Wait(1.0f);
    Shot("dialog");
}
}  // namespace
