#pragma once
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "game/data/Enums.h"
#include "game/screens/menu/UiBase.h"

namespace eng {
class Image;
class Text;
class RectTransform;
}  // namespace eng

namespace game {

class TextTabToStart;
class TextTakeDamgeEffect;
class UiBulletEffect;
class UiButton;

// The in-game HUD: hit-point bars, the heart, score, coins, title, enemy counter and boss marker,
// the shot timer's bullet icons, the multipliers, the triple-headshot banner and the boss show.
class UiHeartBar : public UiBase {
  public:
    eng::Ref<game::TextTabToStart> TextTabToStart;
    eng::Ref<eng::Image> ImageBoss;
    eng::Ref<eng::RectTransform> BossTranform;
    eng::Ref<eng::RectTransform> PostBoss;
    eng::Ref<eng::Image> ImageHeartBarPlayerFill, ImageHeartBarEnemyFill;
    eng::Ref<eng::Image> ImageHeartPlayer, ImageHeartPlayerFill;
    eng::Ref<eng::Text> TextCreepLive, textCrerpLiveShadow;
    eng::Ref<eng::Text> TextEnemy, TextEnemyShadow;
    eng::Ref<eng::Text> TextBest, TextBestShadow;
    eng::Ref<eng::Text> TextLevel, TextLevelShadow;
    eng::Ref<eng::Text> TextScore, TextScoreShadow;
    eng::Ref<eng::Text> TextCoin, TextCoinShadow;
    eng::Ref<eng::Text> TextBulletUi, TextBulletUiShadow;
    eng::Ref<eng::Image> ImageCoin;
    eng::Ref<eng::Text> TextHeadShoot, TextBulletMiss, TextXCoin, TextXProtect, TextX2Damge;
    eng::Color HightHpColor, LowHpColor;
    eng::Ref<TextTakeDamgeEffect> DamgeEffet, AddHpEffet, StatusEffect;
    eng::Ref<UiBulletEffect> ShootEffect, HeadShootEffect, GroundEffect, JumpEffect;
    eng::Ref<UiBulletEffect> BossEffectOnUI;
    eng::Ref<eng::Transform> ParentEffect;
    std::vector<eng::Ref<eng::GameObject>> ListBulletUi;
    eng::Ref<eng::RectTransform> Boss, Fight;
    eng::Ref<eng::Image> ImageBossMask, LightBoss, ImageBossName;
    eng::Ref<eng::Image> ImageEffectLight;
    std::vector<eng::Color> CamColor;
    eng::Ref<eng::Image> EffectX2Damage;
    eng::Ref<eng::RectTransform> RecTripleHeadshoot;
    eng::Ref<UiButton> HomeUiButton;
    eng::Ref<eng::Transform> CoinTf;  // the coin icon coins fly to

    int TotalHpPlayer = 0;
    int TotalHpEnemy = 0;
    bool BossLife = false;
    int Score = 0;
    PlayerType BossType = PlayerType::STUDENT;
    bool TripleHeadShoot = false;
    std::string NameTitle;
    int AddHp = 0;
    eng::Vec3 PosTextHeadShoot;
    int TotalCreepOnLevel = 0;
    int IndexBoss = 0;
    // The damage-number template a headshot takes its copies of from the pool.
    eng::Ref<eng::GameObject> DamageTextTemplate;

    void Start() override;

    void Onshow() override;
    void OnPooling();
    void FillHpPlayer(int hp);
    void FillHpEnemy(int hp);
    void FillHpPlayerRevivalEndless();
    void FillHeartHp(int count);
    void EffectAddHp();
    void EffectTextScore(int points);
    void EffectTextCoin();
    void EffectTextEnemy(bool boss);
    void EffectTextCreep(bool show = false);
    void EffectTextHeadShoot();
    void CheckInfo();
    void EffectX2DamgeAnim();
    void EndEffectX2DamgeAnim();
    void HeadShoot(eng::Vec3 pos, int damage);
    void EnemyTakeDamge(eng::Vec3 pos, int damage);
    void PlayerTakeDamge(eng::Vec3 pos, int damage);
    void TextTakeDameAnimation(eng::Text* text);
    void BulletPolling();
    void EventUiShoot();
    void InfoLevel();
    void EventCoinEnless();
    void EventProtectEndless();
    void BossEffect();
    void BossEffectEnd();
    void DeactiveBoss();
    void RanomColor(int i);
    void BulletMissEffect();
    void BulletMissDisable();

  private:
    // Lets go of the data keeper's coin hook, which outlives the game scene.
    void OnDestroy() override;
    // The canvas the HUD switches on and off.
    void SetCanvas(bool on);
    void ShowBossPortrait();
    // The dimmer, both banners and the glow of the boss entrance.
    void ShowParts(bool on);
};

}  // namespace game
