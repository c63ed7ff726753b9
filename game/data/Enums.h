#pragma once
#include "game/data/EnumNames.h"

// The game's shared vocabulary. Members take the values 0, 1, 2... in the order written; several
// are stored in the save record as those integers and several index lists (a GunType value is
// the gun's row in every gun list, a PlayerType value the costume's row, a GunLevel value the
// level row), so the order of a list below is part of the save format: never reorder or insert.

namespace game {

// Stored in the save record.
SKYSHOT_ENUM(GunType, MD34, MD35, VIK01, VIK02, FN01, FN02, CM01, CM02, CM03, M4A1, M4A2, GX01,
             GX02, PR01, PR02, CT01, CT02, GC01, SN01, SN02, KT01, KT02, AH01, AH02, CV01, CV02,
             sK01, MD36, M4A3, ST01, PH01, PH02);
SKYSHOT_ENUM(PlayerType, STUDENT, DOCTOR, NURSE, ELECTRICIAN, MECHANIC, COOK, PHOTOGRAPHER, POLICE,
             TEACHER, MUSICIAN, PROFESSOR, TEACHER_MUSIC, ELICTRICAIN_MUSIC, POLICE_MUSIC,
             COOK_MUSIC, COOK_NOEL, ELICTRICAIN_NOEL, TEACHER_NOEL, POLICE_NOEL, PROFESSOR_NOEL,
             COOK_NOEL_S, ELICTRICAIN_NOEL_S, TEACHER_NOEL_S, POLICE_NOEL_S, PROFESSOR_NOEL_S,
             NURE_NOEL_S, MUSICAIN_NOEL_S, MUSICAN_ROYEL, COOK_ROYEL, TEACHER_ROYEL, POLICE_ROYEL,
             COOK_ROYEL_PLUS);
SKYSHOT_ENUM(GunStatus, Lock, Unlock);
SKYSHOT_ENUM(PlayerStatus, Lock, Unlock);
SKYSHOT_ENUM(LevelStatus, Lock, Unlock);
SKYSHOT_ENUM(GunLevel, Level1, Level2, Level3, Level4, Level5);
SKYSHOT_ENUM(SoundState, On, Off);
SKYSHOT_ENUM(MusicState, On, Off);
SKYSHOT_ENUM(RateUs, None, rated);
SKYSHOT_ENUM(MisiionState, None, Running, WaitingReward, Complete);
SKYSHOT_ENUM(RewardState, None, Rewarded);
SKYSHOT_ENUM(Daily, Day1, Day2, Day3, Day4, Day5, Day6, Day7);

// Tuning tables only.
SKYSHOT_ENUM(TimeCountDownState, None, Running);

// Run-time state, never stored.
SKYSHOT_ENUM(GameState, Idle, Start, Running, EndGame, LoadingScene);
SKYSHOT_ENUM(GameMode, Level, Endless);
SKYSHOT_ENUM(GunOff, None, Player, Enemy, Boss);
SKYSHOT_ENUM(ShootType, ShortGun, MachineGun);
SKYSHOT_ENUM(ShootState, None, Shooting, ShootComplete);
SKYSHOT_ENUM(BulletType, None, EnemyBullet, PlayerBullet);
SKYSHOT_ENUM(BulletState, None, Attacked);
SKYSHOT_ENUM(BulletTarget, None, Wall, Ground, Enemy, EnemyHead);
SKYSHOT_ENUM(FaceDirection, None, Left, Right);
SKYSHOT_ENUM(PlayerState, None, CanAttack, Live, WayJump, Died, takedDamp);
SKYSHOT_ENUM(EnemyType, None, Normal, Boss);
SKYSHOT_ENUM(EnemyState, None, Live, Died, takedDamp, Attack, Jumping, CheckHp, MoveAiComplete,
             Onground);
SKYSHOT_ENUM(BossType, STUDENT, DOCTOR, NURSE, ELECTRICIAN, MECHANIC, COOK, PHOTOGRAPHER, POLICE,
             TEACHER, MUSICIAN);
SKYSHOT_ENUM(GroundType, None, Enemy, Player, Boss);
SKYSHOT_ENUM(GroundDirection, None, Left, Right);
SKYSHOT_ENUM(GroundAiType, None, GroundJump, GroundMove, TopMove, VerticalMove, GroundRotate,
             MoveOne, CarMove);
SKYSHOT_ENUM(VibrationState, On, Off);
SKYSHOT_ENUM(AdType, NewSpine, X2SpineReward, X2RewardEndGame, UnlockGun, UnlockHero, Revival,
             X2Daily, RefesgItem, UnlockIteamLevel, PackCoinDaily, PackSpineDaily, PackX2CoinDaily,
             Mission);
SKYSHOT_ENUM(ButtonEndGameState, None, Pressed);
SKYSHOT_ENUM(IteamEndlessType, AddBullet, ShortGun, MachineGun, AddDamage, AddCoin, AddProtect,
             AddSpine, AddDoubleBullet, AddSpeedShot);
SKYSHOT_ENUM(UnlockType, Coin, Ads, Purchase, Level);
SKYSHOT_ENUM(ClientEventType, ReturnGame, ShowBanner, HideBanner, ShowInter, ShowVideo,
             ShowBigNative);

// Declared with the others; nothing in the game depends on them.
SKYSHOT_ENUM(UiType, UiMain, UiSetting, UiGun, UiCustome, UiStore, UiMission, UiDailyMission,
             UiEndGame, UIRate, UiOfflineReward);
SKYSHOT_ENUM(GroundMoveDirection, None, Vertical, Horizontal);
SKYSHOT_ENUM(GroundScale, None, Scale);
SKYSHOT_ENUM(GunShootType, None, ShootOnce, ShotMany);
SKYSHOT_ENUM(GunShootStatus, None, Shooted, ShootComplete);
SKYSHOT_ENUM(Langugae, Enlish, VietNamese, French, Spanish);
SKYSHOT_ENUM(GroundStatus, None, OnGround);
SKYSHOT_ENUM(OngroundFront, None, OnGroundFront);
SKYSHOT_ENUM(BulletFinal, None, BulletFinal);
SKYSHOT_ENUM(GroungDirection, None, Left, Right);
SKYSHOT_ENUM(ButtonState, On, Off);
SKYSHOT_ENUM(GroundColor, Blue, Red, Yeallow, Green, Oranger, Brown);
SKYSHOT_ENUM(GiftType, Gift1, Gift2, Gift3, Gift4);
SKYSHOT_ENUM(Ads_Revival, None, Revivaled);
SKYSHOT_ENUM(Ads_X2Reward, None, X2Rewarded);
SKYSHOT_ENUM(Gift_Reward, None, Rewarded);
SKYSHOT_ENUM(Ads_Spine, None, SpineRewarded);
SKYSHOT_ENUM(Ads_Unlock_Hero, None, Rewarded);
SKYSHOT_ENUM(Ads_Unlock_Gun, None, Rewarded);
SKYSHOT_ENUM(DayliX2Reward, None, Rewarded);
SKYSHOT_ENUM(AmodX2Spine, None, Rewarded);
SKYSHOT_ENUM(AdmodNewSpine, None, Rewarded);
SKYSHOT_ENUM(AdRewardStatus, None, Rewarded);

// An empty class kept with the enumerations; nothing uses it.
class EnumManager {};

// Makes every enumeration's member names known to the asset loader, so scene files may write
// "AiType": "GroundJump". Call once before loading scenes (RegisterDataComponents does).
void RegisterEnumNames();

}  // namespace game
