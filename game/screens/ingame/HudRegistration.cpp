// The in-game HUD and the two in-game notices in the component registry, with the fields their
// layouts (assets/templates/Ui/HUD.json, NotEnoughtBullet.json, Notification.json) set.
#include "engine/assets/FieldBinding.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/TextTakeDamgeEffect.h"
#include "game/screens/Register.h"
#include "game/screens/ScreenKit.h"
#include "game/screens/ingame/UiHeartBar.h"
#include "game/screens/ingame/UiNotEnoughtBullet.h"
#include "game/screens/menu/TextTabToStart.h"
#include "game/screens/menu/UiButton.h"
#include "game/world/UiBulletEffect.h"

namespace game {

namespace {

// The names are keys shared with the layout, case included: TextCreepLive starts with a capital,
// while its shadow is textCrerpLiveShadow, with a small t and a different middle. Neither can be
// derived from the other, so copy them exactly.
void RegisterHeartBar() {
    using H = UiHeartBar;
    // A wrong member pointer fails to compile, but a mistyped string does not, so the name of a
    // new entry has to be compared with the layout by hand. A text and its shadow are two
    // independent entries here; nothing in the list ties them together, and a new pair needs both
    // lines.
    RegisterScreen<H>("UiHeartBar")
        .Field("TextTabToStart", &H::TextTabToStart)
        .Field("ImageBoss", &H::ImageBoss)
        .Field("BossTranform", &H::BossTranform)
        .Field("PostBoss", &H::PostBoss)
        .Field("ImageHeartBarPlayerFill", &H::ImageHeartBarPlayerFill)
        .Field("ImageHeartBarEnemyFill", &H::ImageHeartBarEnemyFill)
        .Field("ImageHeartPlayer", &H::ImageHeartPlayer)
        .Field("ImageHeartPlayerFill", &H::ImageHeartPlayerFill)
        .Field("TextCreepLive", &H::TextCreepLive)
        .Field("textCrerpLiveShadow", &H::textCrerpLiveShadow)
        .Field("TextEnemy", &H::TextEnemy)
        .Field("TextEnemyShadow", &H::TextEnemyShadow)
        .Field("TextBest", &H::TextBest)
        .Field("TextBestShadow", &H::TextBestShadow)
        .Field("TextLevel", &H::TextLevel)
        .Field("TextLevelShadow", &H::TextLevelShadow)
        .Field("TextScore", &H::TextScore)
        .Field("TextScoreShadow", &H::TextScoreShadow)
        .Field("TextCoin", &H::TextCoin)
        .Field("TextCoinShadow", &H::TextCoinShadow)
        .Field("TextBulletUi", &H::TextBulletUi)
        .Field("TextBulletUiShadow", &H::TextBulletUiShadow)
        .Field("ImageCoin", &H::ImageCoin)
        .Field("TextHeadShoot", &H::TextHeadShoot)
        .Field("TextBulletMiss", &H::TextBulletMiss)
        .Field("TextXCoin", &H::TextXCoin)
        .Field("TextXProtect", &H::TextXProtect)
        .Field("TextX2Damge", &H::TextX2Damge)
        .Field("HightHpColor", &H::HightHpColor)
        .Field("LowHpColor", &H::LowHpColor)
        .Field("DamgeEffet", &H::DamgeEffet)
        .Field("AddHpEffet", &H::AddHpEffet)
        .Field("StatusEffect", &H::StatusEffect)
        .Field("ShootEffect", &H::ShootEffect)
        .Field("HeadShootEffect", &H::HeadShootEffect)
        .Field("GroundEffect", &H::GroundEffect)
        .Field("JumpEffect", &H::JumpEffect)
        .Field("BossEffectOnUI", &H::BossEffectOnUI)
        .Field("ParentEffect", &H::ParentEffect)
        .Field("ListBulletUi", &H::ListBulletUi)
        .Field("Boss", &H::Boss)
        .Field("Fight", &H::Fight)
        .Field("ImageBossMask", &H::ImageBossMask)
        .Field("LightBoss", &H::LightBoss)
        .Field("ImageBossName", &H::ImageBossName)
        .Field("ImageEffectLight", &H::ImageEffectLight)
        .Field("CamColor", &H::CamColor)
        .Field("EffectX2Damage", &H::EffectX2Damage)
        .Field("RecTripleHeadshoot", &H::RecTripleHeadshoot)
        .Field("HomeUiButton", &H::HomeUiButton)
        .Field("CoinTf", &H::CoinTf)
        .Field("DamageTextTemplate", &H::DamageTextTemplate);
}

}  // namespace

// Three component types are registered by this one call: the HUD through its helper and the two
// notices inline. The registry is what ties a type string to its class, so this has to run before
// a layout that names one of the three is loaded.
void RegisterHudComponents() {
    RegisterHeartBar();
    using N = UiNotEnoughtBullet;
    // TextNameGun and TextDamge are also field names of UiLevelUnlock. They do not collide,
    // because each list belongs to the component type it was opened for, so a name has to be
    // unique only within its own type.
    RegisterScreen<N>("UiNotEnoughtBullet")
        .Field("ButtonBack", &N::ButtonBack)
        .Field("ButtonGun", &N::ButtonGun)
        .Field("TextNameGun", &N::TextNameGun)
        .Field("TextDamge", &N::TextDamge)
        .Field("TextTotalBullet", &N::TextTotalBullet)
        .Field("ImageGun", &N::ImageGun)
        .Field("InfoRec", &N::InfoRec)
        .Field("ButtonGunRec", &N::ButtonGunRec);
    using M = UiNotification;
    // With the two fields RegisterScreen adds, a layout can set five on this type, not just the
    // three listed. The template also requires UiNotification to have members called ButtonClose
    // and UiCanvans, so taking either away from it would stop this line compiling.
    RegisterScreen<M>("UiNotification")
        .Field("Main", &M::Main)
        .Field("Mask", &M::Mask)
        .Field("IconNoti", &M::IconNoti);
}

}  // namespace game
