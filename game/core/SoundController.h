#pragma once
#include <memory>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class AudioSource;
class AudioClip;
}  // namespace eng

namespace game {

// Plays every sound and the music: one source per kind of sound, so kinds never cut each other
// off, gated by the record's sound and music switches.
class SoundController : public eng::Component {
  public:
    using Source = eng::Ref<eng::AudioSource>;
    using Clip = std::shared_ptr<eng::AudioClip>;

    Source GameSound, GameMusic, Effect, CoinEffect, GroundEffect, Enemy, GunPlayer, HeadShotEnemy,
        BossAudio, AudioDie, AudioBullet, AudioWin, AudioLamp, AudioSpine, AudioGunUi;
    Clip MusicBackground, UiClick, GunShoot, Grounding, CoinDrop, GunReload, Headshot, BossFight,
        EnemyDie, GroundEffectshot, Hit, Lamp, UpgradeSucsset, Ding, Win, MusicGame;
    Source CarSource, CarEngineSource;
    Clip CarClip, CarEngine;
    bool CanLoadSetting = false;

    void PlayAudio(const Clip& audioClip);
    void PlayEffect(const Clip& audioClip);
    void PlayCoinEffect(const Clip& audioClip);
    void PlayGroundEffect(const Clip& audioClip);
    void PlayAudioEnemy(const Clip& audioClip);
    void PlayAudioGun(const Clip& audioClip);
    void PlayAudioGunUI(const Clip& audioClip);
    void PlayAudioHeadShot(const Clip& audioClip);
    void PlayAudioBoss(const Clip& audioClip);
    void PlayAudioDie(const Clip& audioClip);
    void PlayAudioGroundShot(const Clip& audioClip);
    void PlayAudioUpgradeSucsset();
    void PlayAudioSpin();
    void PlayAudioWin();
    void PlayAudioLamp();
    void PlayAudioCarStart();
    void PlayAudioCar();

    void LoadAudioSetting();
    void PlayAudioGame();
    void SoundHomeVolum(float from, float to);
    void EfffectVolumDown(float volum);
    void AudioSetting(int musicState);
    void MuteState(bool status);
    void BackHome();
    void PauseCarAudio();
    // The record's switches as the sources obey them.
    bool SoundOn() const;
    bool MusicOn() const;

  private:
    void Play(const Source& source, const Clip& clip);
};

}  // namespace game
