// Libraries opened on first use: the loader's errors name what is missing, and audio falls back
// to silence when the mixer cannot be had.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/platform/SharedLibrary.h"

using namespace eng;
using ::testing::HasSubstr;

// Constructing a SharedLibrary with a missing name does not throw; the failure shows when a
// function is bound, as a false result plus an error text.
TEST(SharedLibrary, BindsWhatIsThereAndNamesWhatIsNot) {
    double (*cosine)(double) = nullptr;
    SharedLibrary missing("libskyshot-absent.so.0");
    EXPECT_FALSE(missing.Bind(cosine, "cos"));
    // A failed bind leaves the pointer null, so it cannot be mistaken for a loaded function.
    EXPECT_EQ(cosine, nullptr);
    EXPECT_THAT(missing.error(), HasSubstr("libskyshot-absent.so.0 cannot be loaded"));

    SharedLibrary math("libm.so.6");
    ASSERT_TRUE(math.Bind(cosine, "cos")) << math.error();
    EXPECT_DOUBLE_EQ(cosine(0), 1);
    void (*nothing)() = nullptr;
    EXPECT_FALSE(math.Bind(nothing, "skyshot_no_such_function"));
    EXPECT_THAT(math.error(), HasSubstr("libm.so.6 has no skyshot_no_such_function"));

    // The maths library opens properly but has no mixer functions, so binding the whole table
    // fails and the library's error names the missing one.
    MixerApi notAMixer;
    EXPECT_FALSE(notAMixer.Bind(math));
    EXPECT_THAT(math.error(), HasSubstr("has no Mix_OpenAudio"));
}

namespace {
// Counts how often a backend asks for the mixer; SetUp zeroes it for each test.
int gLoads = 0;
const MixerApi* NoMixer() {
    ++gLoads;
    return nullptr;
}

// SDL's disk driver mixes for real into a file: here /dev/null.
struct DiskAudio : ::testing::Test {
    // SDL reads these variables when audio is opened, so they must be set before a backend is.
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
        setenv("SDL_DISKAUDIODELAY", "0", 1);
        gLoads = 0;
    }
    // The backend closes while its driver is still selected; the dummy driver is then left in
    // place for later tests in the process.
    void TearDown() override {
        AudioBackend::Shutdown();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
};
}  // namespace

TEST_F(DiskAudio, TheDummyDriverLoadsNoMixer) {
    // Replaces the disk driver chosen by SetUp before anything has been opened.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    MixerAudioBackend backend;
    EXPECT_FALSE(backend.Open(NoMixer));
    EXPECT_EQ(gLoads, 0);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST_F(DiskAudio, AMissingMixerLeavesADeviceClosedAndTheGameSilent) {
    MixerAudioBackend backend;
    EXPECT_FALSE(backend.Open(NoMixer));
    // Unlike with the dummy driver, opening gets as far as asking for the mixer, once, before it
    // gives up.
    EXPECT_EQ(gLoads, 1);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the device is closed again";
}

TEST_F(DiskAudio, TheInstalledMixerPlaysThroughItsLoadedFunctions) {
    AudioBackend::InstallMixer();
    if (AudioBackend::Current().isSilent()) GTEST_SKIP() << "no disk audio driver or no mixer";
    AudioBackend& mixer = AudioBackend::Current();
    std::shared_ptr<AudioClip> clip = AudioClip::Get("headshot");
    ASSERT_TRUE(clip);
    int channel = mixer.OpenChannel();
    mixer.Play(channel, *clip, true);
    EXPECT_TRUE(mixer.IsPlaying(channel));
    mixer.Pause(channel);
    // A paused channel counts as not playing, and resuming makes it count again without another
    // Play.
    EXPECT_FALSE(mixer.IsPlaying(channel));
    mixer.Resume(channel);
    mixer.SetVolume(channel, 0.5f);
    EXPECT_TRUE(mixer.IsPlaying(channel));
    mixer.Stop(channel);
    EXPECT_FALSE(mixer.IsPlaying(channel));
    mixer.CloseChannel(channel);
}
