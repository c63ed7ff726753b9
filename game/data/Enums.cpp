/*
 * Passes the member names of the game's enumerations to the asset field codec, so that it can
 * match names with values. The names come from the lists recorded where each enumeration is
 * declared.
 */
#include "game/data/Enums.h"

#include "engine/assets/FieldCodec.h"

namespace game {

namespace {
// The fold calls SetEnumNames once per type. The spans it passes view function-local statics, so
// they stay valid after this returns.
template <class... E>
void SetNames() {
    (eng::SetEnumNames<E>(EnumMembers<E>()), ...);
}
}  // namespace

void RegisterEnumNames() {
    // Declaring an enumeration does not register it; a new one has to be added to this list as
    // well.
    SetNames<GunType, PlayerType, GunStatus, PlayerStatus, LevelStatus, GunLevel, SoundState,
             MusicState, RateUs, MisiionState, RewardState, Daily, TimeCountDownState, GameState,
             GameMode, GunOff, ShootType, ShootState, BulletType, BulletState, BulletTarget,
             FaceDirection, PlayerState, EnemyType, EnemyState, BossType, GroundType,
             GroundDirection, GroundAiType, VibrationState, AdType, ButtonEndGameState,
             IteamEndlessType, UnlockType, ClientEventType, UiType, GroundMoveDirection,
             GroundScale, GunShootType, GunShootStatus, Langugae, GroundStatus, OngroundFront,
             BulletFinal, GroungDirection, ButtonState, GroundColor, GiftType, Ads_Revival,
             Ads_X2Reward, Gift_Reward, Ads_Spine, Ads_Unlock_Hero, Ads_Unlock_Gun, DayliX2Reward,
             AmodX2Spine, AdmodNewSpine, AdRewardStatus>();
}

}  // namespace game
