/*
 * Puts clips on audio sources and starts them, provided the saved switches allow it. The one-shot
 * methods all go through Play, which checks the sound switch and skips a missing source. Music
 * stays on GameMusic and follows its own switch: LoadAudioSetting starts it once, PlayAudioGame
 * swaps the clip, and AudioSetting pauses or resumes it. Muting is separate from both switches and
 * is never written to the record.
 */
#include "game/core/SoundController.h"

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"
#include "game/data/DataManager.h"

namespace game {

namespace {
// Null while there is no DataManager; both switches then read as on.
PlayerDataContain* CurrentRecord() {
    return DataManager::Instance ? &DataManager::Instance->Data() : nullptr;
}
}  // namespace

// Only Off silences: a stored value the game never writes (a hand-edited 9) reads as the
// default, On.
bool SoundController::SoundOn() const {
    PlayerDataContain* r = CurrentRecord();
    return !r || r->GameSetting.SoundState != SoundState::Off;
}

bool SoundController::MusicOn() const {
    PlayerDataContain* r = CurrentRecord();
    return !r || r->GameSetting.MusicState != MusicState::Off;
}

// The switch is tested only when a sound starts, so turning it off does not stop one already
// playing.
void SoundController::Play(const Source& source, const Clip& clip) {
    if (!SoundOn() || !source) return;
    source->clip = clip;
    source->Play();
}

void SoundController::PlayAudio(const Clip& audioClip) {
    Play(GameSound, audioClip);
}
void SoundController::PlayEffect(const Clip& audioClip) {
    Play(Effect, audioClip);
}
void SoundController::PlayCoinEffect(const Clip& audioClip) {
    Play(CoinEffect, audioClip);
}
void SoundController::PlayGroundEffect(const Clip& audioClip) {
    Play(GroundEffect, audioClip);
}
void SoundController::PlayAudioEnemy(const Clip& audioClip) {
    Play(Enemy, audioClip);
}
void SoundController::PlayAudioGun(const Clip& audioClip) {
    Play(GunPlayer, audioClip);
}
void SoundController::PlayAudioGunUI(const Clip& audioClip) {
    Play(AudioGunUi, audioClip);
}
void SoundController::PlayAudioHeadShot(const Clip& audioClip) {
    Play(HeadShotEnemy, audioClip);
}
void SoundController::PlayAudioBoss(const Clip& audioClip) {
    Play(BossAudio, audioClip);
}
void SoundController::PlayAudioDie(const Clip& audioClip) {
    Play(AudioDie, audioClip);
}
void SoundController::PlayAudioGroundShot(const Clip& audioClip) {
    Play(AudioBullet, audioClip);
}
// Shares its source with PlayAudioGroundShot, so each replaces the other's clip.
void SoundController::PlayAudioUpgradeSucsset() {
    Play(AudioBullet, UpgradeSucsset);
}
void SoundController::PlayAudioSpin() {
    Play(AudioSpine, Ding);
}
void SoundController::PlayAudioWin() {
    Play(AudioWin, Win);
}
void SoundController::PlayAudioLamp() {
    Play(AudioLamp, Lamp);
}
void SoundController::PlayAudioCarStart() {
    Play(CarEngineSource, CarEngine);
}
void SoundController::PlayAudioCar() {
    Play(CarSource, CarClip);
}

void SoundController::LoadAudioSetting() {
    if (CanLoadSetting) return;
    if (GameMusic) {
        GameMusic->clip = MusicBackground;
        GameMusic->loop = true;
        GameMusic->Play();
        // Paused after starting rather than left unstarted, so AudioSetting can later resume it
        // with UnPause.
        if (!MusicOn()) GameMusic->Pause();
    }
    PauseCarAudio();
    CanLoadSetting = true;
}

// With music off the source keeps its earlier clip.
void SoundController::PlayAudioGame() {
    if (!MusicOn() || !GameMusic) return;
    GameMusic->clip = MusicGame;
    GameMusic->loop = true;
    GameMusic->Play();
}

// Fades over half a second; each step goes through EfffectVolumDown, which checks the switch
// again, so music turned off midway keeps its last volume.
void SoundController::SoundHomeVolum(float from, float to) {
    if (!MusicOn()) return;
    eng::tween::Value(
        from, to, 0.5f, [this](float v) { EfffectVolumDown(v); }, this);
}

void SoundController::EfffectVolumDown(float volum) {
    if (MusicOn() && GameMusic) GameMusic->SetVolume(volum);
}

// Acts on the value passed in, not the record; anything but Off resumes the music.
void SoundController::AudioSetting(int musicState) {
    if (!GameMusic) return;
    if (MusicState(musicState) == MusicState::Off)
        GameMusic->Pause();
    else
        GameMusic->UnPause();
}

void SoundController::MuteState(bool status) {
    for (const Source* s : {&GameSound, &GameMusic, &Effect, &CoinEffect, &GroundEffect, &Enemy,
                            &GunPlayer, &HeadShotEnemy, &BossAudio, &AudioDie, &AudioBullet,
                            &AudioWin, &AudioLamp, &AudioSpine, &CarSource, &CarEngineSource})
        if (*s) (*s)->SetMute(status);
}

// Silences the run's sources but leaves GameMusic, GameSound and CoinEffect audible. Nothing here
// lifts the mute: that takes MuteState(false).
void SoundController::BackHome() {
    for (const Source* s : {&Effect, &GroundEffect, &Enemy, &GunPlayer, &HeadShotEnemy, &BossAudio,
                            &AudioDie, &AudioBullet, &AudioWin, &CarSource, &CarEngineSource})
        if (*s) (*s)->SetMute(true);
}

void SoundController::PauseCarAudio() {
    if (CarSource) CarSource->Pause();
}

}  // namespace game
