/*
 * Shows the state of a run and animates its changes, reading most of it afresh from the play
 * controller, hero and data manager. Onshow starts from the full reset in OnPooling, then fills in
 * the title, record and counters; after that, game events call the single effect methods. The
 * reset zeroes TotalHpPlayer and TotalHpEnemy, so they have to be set after it for the bars to
 * show a share. Several methods also change the run itself: score and coins are booked here, the
 * heart heals the hero, and EventUiShoot counts the bullets down and ends the turn at zero. Tweens
 * are stopped by their target, which is why so many calls to Kill name one object.
 */
#include "game/screens/ingame/UiHeartBar.h"

#include <algorithm>
#include <string>

#include "engine/object/RectTransform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextTable.h"
#include "engine/ui/UiSprites.h"
#include "engine/ui/UiTweens.h"
#include "game/core/EnemyController.h"
#include "game/core/GamePlayController.h"
#include "game/core/GunController.h"
#include "game/core/InputFilter.h"
#include "game/core/PlayerController.h"
#include "game/core/SoundController.h"
#include "game/core/TextTakeDamgeEffect.h"
#include "game/data/Constants.h"
#include "game/data/DataManager.h"
#include "game/data/StoredIndex.h"
#include "game/platform/MineSDKManager.h"
#include "game/screens/menu/TextTabToStart.h"
#include "game/screens/menu/UiButton.h"
#include "game/screens/menu/UiController.h"
#include "game/screens/menu/UiTutorial.h"
#include "game/world/EffectController.h"
#include "game/world/Scenery.h"
#include "game/world/SmartPool.h"
#include "game/world/UiBulletEffect.h"

namespace game {

using namespace eng::tween;

namespace {

// A pulse is one tween up to this scale and, on completion, one back to 1, so it takes 0.3 seconds
// in all.
constexpr float kPulseScale = 1.2f;
constexpr float kPulseTime = 0.15f;

GamePlayController* Play() {
    return GamePlayController::Instance;
}

SoundController* Sound() {
    GamePlayController* play = Play();
    return play ? play->SoundController.get() : nullptr;
}

PlayerController* Hero() {
    GamePlayController* play = Play();
    return play ? play->PlayerController.get() : nullptr;
}

// Prefers the play controller's own manager and falls back to the global one, which also serves
// while no run exists.
DataManager* Data() {
    GamePlayController* play = Play();
    if (play && play->DataManager) return play->DataManager.get();
    return DataManager::Instance;
}

bool Endless() {
    GamePlayController* play = Play();
    return play && play->GameMode == GameMode::Endless;
}

// A text and its drop-shadow copy always show the same string.
void SetPair(eng::Text* text, eng::Text* shadow, const std::string& s) {
    // Either half may be null; EffectTextEnemy passes no shadow when the layout has none.
    if (text) text->text = s;
    if (shadow) shadow->text = s;
}

void SetActive(eng::Transform* tf, bool on) {
    if (tf) tf->gameObject().SetActive(on);
}

eng::Color WithAlpha(eng::Color c, float a) {
    c.a = a;
    return c;
}

const eng::Color kWhite{1, 1, 1, 1};
// White with no alpha, so a fade to or from white changes the alpha alone and does not pass
// through grey.
const eng::Color kClearWhite{1, 1, 1, 0};
const eng::Color kClearBlack{0, 0, 0, 0};
const eng::Color kYellow{1.0f, 200 / 255.0f, 61 / 255.0f, 1};  // the gold of coins and stars

void FillTo(eng::Image* fill, float fraction, eng::Color color) {
    if (!fill) return;
    fill->color = color;
    // A second hit within half a second would leave two tweens writing the same fill. The new one
    // carries on from wherever the bar stands.
    Kill(fill);
    FillAmount(*fill, fraction, 0.5f);
}

}  // namespace

void UiHeartBar::Start() {
    // Coins won during a run count for the run, and the counter pulses.
    if (DataManager* data = Data()) {
        // The argument is added to CurrentCoin, so it works as an amount won: 40 coins and a call
        // with 5 give 45.
        data->OnGameCoin = [this](int total) {
            if (GamePlayController* play = Play()) play->CurrentCoin += total;
            EffectTextCoin();
        };
    }
    if (!HomeUiButton) return;
    HomeUiButton->SetUpEvent([this] {
        UiController* ui = UiController::Instance;
        // A press during the fade would restart it, and quick presses would never get home.
        if (!ui || ui->OnFading) return;
        ui->OnFading = true;
        ui->EventFading(
            [this, ui] {
                SetCanvas(false);
                if (GamePlayController* play = Play()) play->BackHome(false);
                // Lowered after BackHome has finished, so a press of the home button is ignored
                // for the whole way there.
                ui->OnFading = false;
                MineSDKManager::Instance().ShowBanner("0");
            },
            0.5f);
    });
}

void UiHeartBar::OnDestroy() {
    // Makes the same choice as Data(), so that the hook is cleared on the manager Start put it on.
    DataManager* data = DataManager::Instance;
    if (GamePlayController* play = Play(); play && play->DataManager)
        data = play->DataManager.get();
    // The hook captures this object, and a coin won after its destruction would call into freed
    // memory.
    if (data) data->OnGameCoin = nullptr;
}

void UiHeartBar::SetCanvas(bool on) {
    if (UiCanvans) UiCanvans->SetEnabled(on);
}

void UiHeartBar::Onshow() {
    // Has to come first: the reset blanks the texts and switches the canvas off, and the lines
    // below set both again.
    OnPooling();
    UiController* ui = UiController::Instance;
    if (ui) {
        for (CloudLoop* loop : {ui->CloudLoop1.get(), ui->CloudLoop2.get(), ui->CloudLoop3.get()})
            if (loop) loop->OnStart();
    }
    DataManager* data = Data();
    if (data && !data->Data().GameSetting.TutorialCOmplete && ui && ui->UiTutorial) {
        ui->UiTutorial->StartTurial(2);
        ui->UiTutorial->EndTutorial2();
    }
    SetCanvas(true);
    if (Endless()) {
        SetPair(TextLevel.get(), TextLevelShadow.get(), eng::TextTable::Get("Hud.Endless"));
        InfoLevel();
    } else {
        // The round within its chapter: level 17 is the first round of the second chapter, not
        // "17/16".
        int level = Play() ? Play()->IndexMap : 1;
        // Counting from zero before the remainder keeps the last round of a chapter: level 16
        // gives 15 % 16 + 1 = 16, not 0. The max lifts level 0 to 1, since a negative remainder
        // would end in round 0.
        int round = (std::max(level, 1) - 1) % Constants::LevelsPerChapter + 1;
        SetPair(TextLevel.get(), TextLevelShadow.get(), eng::TextTable::Format("Hud.Round", round));
    }
    if (data) SetPair(TextBest.get(), TextBestShadow.get(), std::to_string(data->Data().BestSore));
    if (TextTabToStart) {
        TextTabToStart->gameObject().SetActive(true);
        TextTabToStart->OnStart();
    }
    MineSDKManager::Instance().ShowBanner("0");
}

void UiHeartBar::OnPooling() {
    SetCanvas(false);
    if (TextHeadShoot) TextHeadShoot->text.clear();
    if (TextBulletMiss) TextBulletMiss->text.clear();
    SetPair(TextCreepLive.get(), textCrerpLiveShadow.get(), "");
    SetPair(TextCoin.get(), TextCoinShadow.get(), "0");
    SetPair(TextScore.get(), TextScoreShadow.get(), "0");
    Score = 0;
    TotalHpPlayer = 0;
    TotalHpEnemy = 0;
    BossLife = false;
    // A run cut short mid-animation must not finish its animations into the next one.
    Kill(&gameObject());
    // The call above reaches the score count, which is bound to the game object. Fills, colour
    // fades and sequences bound to other objects each need a call of their own.
    for (eng::Image* img :
         {ImageHeartBarPlayerFill.get(), ImageHeartBarEnemyFill.get(), ImageHeartPlayerFill.get(),
          ImageBossMask.get(), LightBoss.get(), ImageBossName.get(), ImageBoss.get()})
        if (img) Kill(img);
    // The casts give the list one element type, which a braced list in a range loop needs.
    for (eng::Transform* tf :
         {static_cast<eng::Transform*>(Boss.get()), static_cast<eng::Transform*>(Fight.get()),
          static_cast<eng::Transform*>(RecTripleHeadshoot.get())})
        if (tf) Kill(tf);
    if (ImageHeartPlayer) {
        // The heart's sequence may be stopped while the icon is enlarged up to 1.5, so its scale
        // is put back by hand.
        Kill(&ImageHeartPlayer->transform());
        ImageHeartPlayer->transform().SetLocalScale({1, 1, 1});
    }
    if (ImageBoss) Kill(&ImageBoss->transform());
    // A full bar is a healthy bar, whatever colour the last run's death left on it.
    if (ImageHeartBarPlayerFill) {
        ImageHeartBarPlayerFill->SetFillAmount(1);
        ImageHeartBarPlayerFill->color = HightHpColor;
    }
    if (ImageHeartBarEnemyFill) ImageHeartBarEnemyFill->color = HightHpColor;
    if (ImageHeartPlayerFill) ImageHeartPlayerFill->SetFillAmount(0);
    if (ParentEffect) {
        for (eng::Transform* child : ParentEffect->children())
            child->gameObject().SetActive(false);
    }
    if (BossEffectOnUI) BossEffectOnUI->OnPolling();  // also stops a burst still under way
    for (TextTakeDamgeEffect* text : {DamgeEffet.get(), AddHpEffet.get(), StatusEffect.get()})
        if (text) text->OnPooling();
    for (UiBulletEffect* effect :
         {ShootEffect.get(), HeadShootEffect.get(), GroundEffect.get(), JumpEffect.get()})
        if (effect) effect->OnPolling();
    BulletPolling();
    SetPair(TextBulletUi.get(), TextBulletUiShadow.get(), "7");
    SetActive(Boss.get(), false);
    SetActive(Fight.get(), false);
    if (ImageBossMask) ImageBossMask->gameObject().SetActive(false);
    if (LightBoss) LightBoss->gameObject().SetActive(false);
    SetActive(RecTripleHeadshoot.get(), false);
    if (ImageBossName) ImageBossName->SetEnabled(false);
    InfoLevel();
    // Ends a glow still blinking from the last run, which would otherwise restart itself from its
    // own completion.
    EndEffectX2DamgeAnim();
}

void UiHeartBar::FillHpPlayer(int hp) {
    // The endless hero has no full hit points: it dies from that hit, so the bar just empties.
    float fraction = TotalHpPlayer > 0 ? float(hp) / float(TotalHpPlayer) : 0.0f;
    // The colour changes at once while the length takes half a second. Exactly 0.3 already counts
    // as low: 31 of 100 keeps the high colour, 30 does not.
    FillTo(ImageHeartBarPlayerFill.get(), fraction, fraction > 0.3f ? HightHpColor : LowHpColor);
}

void UiHeartBar::FillHpEnemy(int hp) {
    // The casts avoid integer division, which would turn 45 of 100 into 0, and a total not yet set
    // gives an empty bar instead of a division by zero.
    float fraction = TotalHpEnemy > 0 ? float(hp) / float(TotalHpEnemy) : 0.0f;
    FillTo(ImageHeartBarEnemyFill.get(), fraction, fraction > 0.3f ? HightHpColor : LowHpColor);
}

void UiHeartBar::FillHpPlayerRevivalEndless() {
    if (!ImageHeartBarPlayerFill) return;
    // The fatal hit may still be emptying the bar, and its tween would pull the restored fill down
    // again.
    Kill(ImageHeartBarPlayerFill.get());
    ImageHeartBarPlayerFill->SetFillAmount(1);
    ImageHeartBarPlayerFill->color = HightHpColor;
}

void UiHeartBar::FillHeartHp(int count) {
    if (Endless() || !ImageHeartPlayerFill) return;
    // Three steps fill the heart: a count of 1 gives a third, 3 gives a full one.
    float target = float(count) / 3.0f;
    PlayerController* hero = Hero();
    // The heart fills just for a hurt hero. At full health a count of 0 still empties it, and
    // other counts leave it unchanged.
    if (hero && hero->Hp < TotalHpPlayer) {
        eng::Image& fill = *ImageHeartPlayerFill;
        if (!ImageHeartPlayer) {
            FillAmount(fill, target, 0.5f).OnComplete([this] { EffectAddHp(); });
            return;
        }
        eng::Transform& icon = ImageHeartPlayer->transform();
        // Bound to the icon so the reset can stop it by that transform. The steps run in turn, so
        // the heal comes one second after the call.
        NewSequence(&icon)
            .Append(Scale(icon, 1.5f, 0.25f))
            .Append(FillAmount(fill, target, 0.5f))
            .Append(Scale(icon, 1.0f, 0.25f))
            .AppendCallback([this] { EffectAddHp(); });
    } else if (count == 0) {
        FillAmount(*ImageHeartPlayerFill, 0, 0.5f);
    }
}

void UiHeartBar::EffectAddHp() {
    GamePlayController* play = Play();
    // The counter is read when the animation ends, not when it began, and less than a full heart
    // heals nothing.
    if (!play || play->HeadShootAddHp != 3) return;
    // An integer tenth: a total of 105 heals 10, and a total below 10 heals 0.
    AddHp = TotalHpPlayer / 10;
    PlayerController* hero = Hero();
    if (hero) {
        // Not clamped: a heal near full may leave the hero above full hit points.
        if (hero->Hp < TotalHpPlayer) hero->Hp += AddHp;
        FillHpPlayer(hero->Hp);
    }
    play->HeadShootAddHp = 0;
    // The counter must be 0 before this. If the hero is still hurt, the emptying animation ends in
    // EffectAddHp again, and the zero makes that call return instead of healing in a loop.
    FillHeartHp(0);
}

void UiHeartBar::EffectTextScore(int points) {
    int from = Score;
    if (TextScoreShadow) Scale(TextScoreShadow->transform(), kPulseScale, kPulseTime);
    // The count has the game object as its target, so a reset stops it together with its
    // completion, and points still counting are not booked into the next run.
    Value(
        float(from), float(from + points), 0.5f,
        [this](float v) {
            SetPair(TextScore.get(), TextScoreShadow.get(), std::to_string(int(v)));
        },
        &gameObject())
        .OnComplete([this, points] {
            // Adding the points, rather than storing the end value, keeps hits that overlap: from
            // 100, +10 and +20 within half a second leave Score at 130. The run's score and the
            // stored record follow from here.
            Score += points;
            if (GamePlayController* play = Play()) play->CurrentScore = Score;
            if (DataManager* data = Data()) data->SaveHightScore(Score);
            if (TextScoreShadow) Scale(TextScoreShadow->transform(), 1, kPulseTime);
        });
}

void UiHeartBar::EffectTextCoin() {
    if (TextCoinShadow) {
        Scale(TextCoinShadow->transform(), kPulseScale, kPulseTime).OnComplete([this] {
            // Read at the peak of the pulse, so coins won in the meantime are already in the
            // number.
            int coins = Play() ? Play()->CurrentCoin : 0;
            SetPair(TextCoin.get(), TextCoinShadow.get(), std::to_string(coins));
            Scale(TextCoinShadow->transform(), 1, kPulseTime);
        });
    }
    if (ImageCoin) {
        eng::Transform& icon = ImageCoin->transform();
        // The capture refers to the transform itself, not to the local name, so it remains usable
        // after this method returns.
        Scale(icon, kPulseScale, kPulseTime).OnComplete([&icon] { Scale(icon, 1, kPulseTime); });
    }
}

void UiHeartBar::EffectTextEnemy(bool boss) {
    // Kept in a member because the text changes at the peak of the pulse; of two quick calls, the
    // later title is the one shown.
    NameTitle = eng::TextTable::Get(boss ? "Hud.Boss" : "Hud.Enemy");
    if (!TextEnemyShadow) {
        SetPair(TextEnemy.get(), nullptr, NameTitle);
        return;
    }
    Scale(TextEnemyShadow->transform(), kPulseScale, kPulseTime).OnComplete([this] {
        SetPair(TextEnemy.get(), TextEnemyShadow.get(), NameTitle);
        Scale(TextEnemyShadow->transform(), 1, kPulseTime);
    });
}

void UiHeartBar::EffectTextCreep(bool /*show*/) {
    if (textCrerpLiveShadow) textCrerpLiveShadow->gameObject().SetActive(true);
    GamePlayController* play = Play();
    DataManager* data = Data();
    const auto* levels = data ? &data->PlayerData->DataDefault.LevelData : nullptr;
    // The highest opened level picks the row; a record beyond the table reads its last row.
    if (Endless())
        TotalCreepOnLevel = 3;
    else if (levels && !levels->empty())
        TotalCreepOnLevel = (*levels)[RowOfNumber(data->Data().Level, levels->size())].totalCreep;
    int killed = play ? play->CountEnemy : 0;
    // With a total of 3, two kills leave the counter showing and the third turns it into the boss
    // marker.
    int remaining = TotalCreepOnLevel - killed;
    if (remaining <= 0) {
        // Endless mode counts its bosses, the other modes go by the map number. Both start at 1,
        // so IndexBoss is one less.
        int number = Endless() ? (play ? play->CountBossEndLess : 1) : (play ? play->IndexMap : 1);
        IndexBoss = number - 1;
        if (TextCreepLive) TextCreepLive->color = kYellow;
        if (ImageBossName) {
            // A repeated call starts the name again from clear, without an earlier fade still
            // writing its colour.
            Kill(ImageBossName.get());
            ImageBossName->color = kClearWhite;
            ImageBossName->SetEnabled(true);
            ColorTo(*ImageBossName, WithAlpha(kWhite, 0.7f), 0.5f);
        }
        SetPair(TextCreepLive.get(), textCrerpLiveShadow.get(),
                eng::TextTable::Get("Hud.BossCounter"));
        if (levels && !levels->empty())
            BossType = (*levels)[RowOfNumber(number, levels->size())].Boss.Type;
        // Reads BossType, so it has to follow the table lookup above.
        ShowBossPortrait();
    } else {
        if (TextCreepLive) TextCreepLive->color = kWhite;
        if (ImageBossName) ImageBossName->SetEnabled(false);
        SetPair(TextCreepLive.get(), textCrerpLiveShadow.get(),
                eng::TextTable::Format("Hud.EnemyCounter", killed, TotalCreepOnLevel));
    }
    if (textCrerpLiveShadow)
        PunchScale(textCrerpLiveShadow->transform(), {0.2f, 0.2f, 0}, 0.3f, 10, 1);
}

void UiHeartBar::ShowBossPortrait() {
    GamePlayController* play = Play();
    if (!ImageBoss || !play) return;
    size_t look = size_t(BossType);
    // The kind is used as an index, and one beyond the name list leaves the portrait as it is.
    if (look < play->NameSpriteHero.size()) {
        std::string name = "Player/" + play->NameSpriteHero[look];
        eng::Vec2 size;
        // Looks without a drawn portrait keep the one the layout gives, at its size.
        if (!eng::UiSpriteSize(name, size)) return;
        ImageBoss->sprite = name;
        // Takes the size from the sprite, so the sprite has to be assigned first.
        ImageBoss->SetNativeSize();
    }
}

void UiHeartBar::EffectTextHeadShoot() {
    GamePlayController* play = Play();
    // Two units above the enemy. Without an enemy the last position is used again.
    if (play && play->EnemySpaw)
        PosTextHeadShoot = play->EnemySpaw->transform().position() + eng::Vec3{0, 2, 0};
    if (SoundController* sound = Sound()) sound->PlayAudioHeadShot(sound->Headshot);
    // The third hit in a row shows no label, since CheckInfo answers it with the banner. CheckInfo
    // also sets the count back to 0, so it has to run after this for the 3 to be seen here.
    if (play && play->TotalHeadShoot != 3 && StatusEffect)
        StatusEffect->MissEffect(PosTextHeadShoot,
                                 eng::TextTable::Format("Hud.Headshot", play->TotalHeadShoot));
}

void UiHeartBar::CheckInfo() {
    GamePlayController* play = Play();
    if (!play || play->TotalHeadShoot != 3) {
        TripleHeadShoot = false;
        return;
    }
    TripleHeadShoot = true;
    // The three hits are used up here, so the next call finds a new count and clears
    // TripleHeadShoot.
    play->TotalHeadShoot = 0;
    if (SoundController* sound = Sound()) sound->PlayAudioSpin();
    if (!RecTripleHeadshoot) {
        EffectX2DamgeAnim();
        return;
    }
    eng::RectTransform& banner = *RecTripleHeadshoot;
    // A banner still crossing the screen is stopped and sent again from the right edge, with its
    // height kept.
    Kill(&banner);
    eng::Vec2 at = banner.anchoredPosition;
    banner.anchoredPosition = {1200, at.y};
    banner.gameObject().SetActive(true);
    // Slides in for 0.45 seconds, holds for 2 and slides out for 0.45, so the glow starts 2.9
    // seconds after the third hit.
    NewSequence(&banner)
        .Append(AnchorPosX(banner, 0, 0.45f))
        .AppendInterval(2)
        .Append(AnchorPosX(banner, -1200, 0.45f))
        .AppendCallback([this, &banner] {
            banner.gameObject().SetActive(false);
            EffectX2DamgeAnim();
        });
}

void UiHeartBar::EffectX2DamgeAnim() {
    GamePlayController* play = Play();
    // Tested again at the start of every blink, so once TripleHeadShooted is false the loop ends
    // after the current 0.4 seconds, with the glow clear.
    if (!EffectX2Damage || !play || !play->TripleHeadShooted) return;
    eng::Image& glow = *EffectX2Damage;
    ColorTo(glow, kWhite, 0.2f).OnComplete([this, &glow] {
        ColorTo(glow, kClearWhite, 0.2f).OnComplete([this] { EffectX2DamgeAnim(); });
    });
}

void UiHeartBar::EndEffectX2DamgeAnim() {
    if (!EffectX2Damage) return;
    // Stops the blink together with the completion that would start the next one; the glow may be
    // lit at that moment, hence the colour below.
    Kill(EffectX2Damage.get());
    EffectX2Damage->color = kClearWhite;
}

void UiHeartBar::HeadShoot(eng::Vec3 pos, int damage) {
    GamePlayController* play = Play();
    if (play) play->TotalHeadShootInfo += 1;
    SmartPool* pool = SmartPool::Instance();
    if (pool && DamageTextTemplate) {
        if (eng::GameObject* copy = pool->Spawn(DamageTextTemplate.get(), pos, 0))
            if (auto* text = copy->GetComponent<TextTakeDamgeEffect>()) text->OnStart(pos, damage);
    }
    // The flash plays on a pooled copy, so headshots in quick succession do not cut each other's
    // effect short.
    if (pool && ShootEffect) {
        if (eng::GameObject* copy = pool->Spawn(&ShootEffect->gameObject(), pos, 0))
            if (auto* flash = copy->GetComponent<UiBulletEffect>()) flash->HeadShootEffect(pos);
    }
    // Scores the damage as passed in, while EnemyTakeDamge multiplies it by X2Damge.
    EffectTextScore(damage);
    // HeadShootAddHp has to include this hit already; a count of 2 fills the heart to two thirds.
    FillHeartHp(play ? play->HeadShootAddHp : 0);
}

void UiHeartBar::EnemyTakeDamge(eng::Vec3 pos, int damage) {
    GamePlayController* play = Play();
    // The multiplier goes into the score alone: damage 10 at X2Damge 2 scores 20, while the number
    // over the enemy reads 10.
    EffectTextScore(damage * (play ? play->X2Damge : 1));
    if (DamgeEffet) DamgeEffet->OnStart(pos, damage);
    if (play && play->EffectController && play->EnemySpaw)
        play->EffectController->EventShootEffect(pos, &play->EnemySpaw->transform());
}

void UiHeartBar::PlayerTakeDamge(eng::Vec3 pos, int /*damage*/) {
    GamePlayController* play = Play();
    PlayerController* hero = Hero();
    // Plays just the hit effect; the bar moves through FillHpPlayer.
    if (play && play->EffectController && hero)
        play->EffectController->EventShootEffect(pos, &hero->transform());
}

void UiHeartBar::TextTakeDameAnimation(eng::Text* text) {
    if (!text) return;
    eng::Transform& tf = text->transform();
    // A pulse cut off halfway would leave the text enlarged, so the scale returns to 1 before the
    // next one.
    Kill(&tf);
    tf.SetLocalScale({1, 1, 1});
    Scale(tf, kPulseScale, kPulseTime).OnComplete([&tf] { Scale(tf, 1, kPulseTime); });
}

void UiHeartBar::BulletPolling() {
    int max = Play() ? Play()->MaxBullet : 7;
    // Turns icons on but none off, and stops at the shorter of the count and the list. The label
    // shows the full count even if there are fewer icons.
    for (int i = 0; i < max && i < int(ListBulletUi.size()); ++i)
        if (ListBulletUi[size_t(i)]) ListBulletUi[size_t(i)]->SetActive(true);
    SetPair(TextBulletUi.get(), TextBulletUiShadow.get(), std::to_string(max));
}

void UiHeartBar::EventUiShoot() {
    UiController* ui = UiController::Instance;
    UiBase* end = ui ? ui->UiEndGame.built() : nullptr;
    // The countdown stands still while the end-game screen is up.
    if (end && end->shown()) return;
    GamePlayController* play = Play();
    if (!play || play->MaxBullet <= 0) return;
    // Icons go out from the back: with 7 bullets left it is index 6, with 1 left index 0.
    size_t icon = size_t(play->MaxBullet - 1);
    if (icon < ListBulletUi.size() && ListBulletUi[icon]) ListBulletUi[icon]->SetActive(false);
    play->MaxBullet -= 1;
    if (SoundController* sound = Sound()) sound->PlayEffect(sound->UiClick);
    SetPair(TextBulletUi.get(), TextBulletUiShadow.get(), std::to_string(play->MaxBullet));
    // What follows runs on the step from 1 to 0; the check at the top turns away later calls, so
    // the turn ends once.
    if (play->MaxBullet > 0) return;
    play->mySequence.Kill();
    PlayerController* hero = Hero();
    if (hero && hero->Gun) hero->Gun->DisableRaycast();
    GunController* enemyGun = play->EnemySpaw ? play->EnemySpaw->Gun.get() : nullptr;
    // GroundTarget and CanShoot are set before BulletComplete, so whatever it starts finds them in
    // place.
    if (enemyGun) enemyGun->GroundTarget = true;
    if (play->InputFilter) play->InputFilter->CanShoot = false;
    if (enemyGun) enemyGun->BulletComplete();
}

void UiHeartBar::InfoLevel() {
    GamePlayController* play = Play();
    PlayerController* hero = Hero();
    // Without a controller or hero the neutral values are shown: X1 for the multipliers and X0 for
    // protection.
    if (TextXCoin) TextXCoin->text = "X" + std::to_string(play ? play->XCoin : 1);
    if (TextXProtect) TextXProtect->text = "X" + std::to_string(hero ? hero->CountPeotect : 0);
    if (TextX2Damge) TextX2Damge->text = "X" + std::to_string(play ? play->X2Damge : 1);
}

void UiHeartBar::EventCoinEnless() {
    InfoLevel();
}

void UiHeartBar::EventProtectEndless() {
    InfoLevel();
}

void UiHeartBar::DeactiveBoss() {
    // Switches the whole object off, and ShowBossPortrait changes the sprite and size without
    // switching it on again.
    if (ImageBoss) ImageBoss->gameObject().SetActive(false);
}

void UiHeartBar::RanomColor(int i) {
    // The negative test has to come before the cast to size_t, which would turn -1 into a huge
    // index.
    if (!ImageEffectLight || i < 0 || i >= int(CamColor.size())) return;
    ColorTo(*ImageEffectLight, CamColor[size_t(i)], 3);
}

void UiHeartBar::BulletMissEffect() {
    if (!TextBulletMiss) return;
    eng::Text& miss = *TextBulletMiss;
    miss.text = "MISS";
    // The previous marker faded to 0 and would otherwise leave the new one invisible.
    miss.color.a = 1;
    miss.gameObject().SetActive(true);
    eng::Transform& tf = miss.transform();
    // The pop runs on the transform and the fade on the text, so stopping an earlier marker takes
    // both calls.
    Kill(&tf);
    Kill(&miss);
    tf.SetLocalScale({0, 0, 1});
    Scale(tf, kPulseScale, kPulseTime).OnComplete([&tf] { Scale(tf, 1, kPulseTime); });
    // The marker pops in, lingers and fades, so a later hit is not shown under it.
    Fade(miss, 0, 0.3f).SetDelay(1.0f).SetEase(Ease::Linear);
}

void UiHeartBar::BulletMissDisable() {
    if (!TextBulletMiss) return;
    Kill(&TextBulletMiss->transform());
    Kill(TextBulletMiss.get());
    // Clearing the text is enough, because BulletMissEffect sets the scale and alpha again when
    // the next marker appears.
    TextBulletMiss->text.clear();
}

}  // namespace game
