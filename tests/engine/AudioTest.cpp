/*
 * Runs audio sources against the silent null backend, whose per-channel records of plays, last
 * clip and volume stand in for sound that could be heard. Each test gets a newly installed
 * backend, and the sources it creates in a scene talk to that backend through their own channel
 * number. The checks then read the channel's record back instead of trusting the source alone.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/object/Scene.h"

using namespace eng;

namespace {

class AudioTest : public ::testing::Test {
  protected:
    void SetUp() override { AudioBackend::InstallNull(); }
    void TearDown() override { AudioBackend::Shutdown(); }
    // The downcast is valid only while the backend installed by SetUp is the current one.
    const NullAudioBackend::Channel& ChannelOf(const AudioSource& s) {
        return *static_cast<NullAudioBackend&>(AudioBackend::Current()).channel(s.channel());
    }
};

TEST_F(AudioTest, EveryNamedClipIsGenerated) {
    for (const char* name :
         {"gun_shot", "reload", "landing", "coin_drop", "ui_click", "headshot", "boss_fight",
          "enemy_death", "impact", "hit", "lamp", "upgrade_success", "ding", "win", "car",
          "car_engine", "music_home", "music_run"})
        EXPECT_TRUE(AudioClip::Get(name)) << name;
    EXPECT_FALSE(AudioClip::Get("../secret"));
    EXPECT_FALSE(AudioClip::Get("no_such_clip"));
}

TEST_F(AudioTest, SourcesKeepTheirOwnChannelAndCountPlays) {
    Scene scene;
    auto* a = scene.CreateObject("A")->AddComponent<AudioSource>();
    auto* b = scene.CreateObject("B")->AddComponent<AudioSource>();
    ASSERT_NE(a->channel(), b->channel());
    a->clip = AudioClip::Get("headshot");
    b->clip = AudioClip::Get("landing");
    a->Play();
    a->Play();  // a second headshot restarts the same source
    b->Play();
    EXPECT_EQ(ChannelOf(*a).playCount, 2);
    EXPECT_EQ(ChannelOf(*a).lastClip, "headshot");
    EXPECT_EQ(ChannelOf(*b).playCount, 1);
    EXPECT_TRUE(b->isPlaying());

    // The set volume outlives muting: the channel goes from 0.5 to 0 and returns to 0.5 without
    // another SetVolume.
    a->SetVolume(0.5f);
    a->SetMute(true);
    EXPECT_EQ(ChannelOf(*a).volume, 0.0f);
    a->SetMute(false);
    EXPECT_EQ(ChannelOf(*a).volume, 0.5f);

    a->Pause();
    EXPECT_FALSE(a->isPlaying());
    a->UnPause();
    EXPECT_TRUE(a->isPlaying());
    a->Stop();
    EXPECT_FALSE(a->isPlaying());
}

TEST_F(AudioTest, SourceWithoutClipPlaysNothing) {
    Scene scene;
    auto* a = scene.CreateObject("A")->AddComponent<AudioSource>();
    a->Play();
    // Play without a clip must not reach the channel's count.
    EXPECT_EQ(ChannelOf(*a).playCount, 0);
}

}  // namespace
