/*
 * Plays real clips through the SDL mixer on its dummy driver, so no sound hardware is needed. The
 * fixture selects the driver and writes two small WAV files, and the tests open a device on that
 * folder, load clips by name without the extension and play them. Voices are followed by the ids
 * the device hands out. The mixer works on its own thread, so the end of a sound reaches the test
 * through a callback, a counter and a condition variable. The last tests check when
 * CreateAudioDevice picks the mixer and when it picks the silent device.
 */
#include "engine/audio/SdlAudioDevice.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>

#include "engine/audio/AudioSource.h"
#include "tests/engine/audio/TestWav.h"
#include "tests/support/TestLog.h"

namespace {

// Counts the channels the mixer finished, from its thread. The wait holds the lock only while
// waiting: the mixer calls in with its own lock held, so no mixer call is made under this one.
std::mutex gFinishedMutex;
std::condition_variable gFinished;
// Only ever grows, so a test compares it with an earlier reading and not with zero.
int gFinishedChannels = 0;

void ChannelFinished(int) {
    {
        std::lock_guard<std::mutex> lock(gFinishedMutex);
        ++gFinishedChannels;
    }
    // Called after the lock is released, so a woken waiter does not run straight into it.
    gFinished.notify_all();
}

int FinishedChannels() {
    std::lock_guard<std::mutex> lock(gFinishedMutex);
    return gFinishedChannels;
}

// Sets SDL_AUDIODRIVER for one test and puts the old value back.
class ScopedAudioDriver {
  public:
    // Has to be created before the device is opened, since SDL looks at the variable when it
    // starts audio.
    explicit ScopedAudioDriver(const char* driver) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) {
            _old = old;
        }
        ::setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~ScopedAudioDriver() {
        if (_old.empty()) {
            ::unsetenv("SDL_AUDIODRIVER");
        } else {
            ::setenv("SDL_AUDIODRIVER", _old.c_str(), 1);
        }
    }

  private:
    std::string _old;
};

class SdlAudioDeviceTest : public ::testing::Test {
  protected:
    SdlAudioDeviceTest() : dir("sdl_device") {
        audio_test::WavSpec shortTone;
        shortTone.samples = audio_test::Tone(0.05);
        audio_test::WriteFile(dir.Path() / "Audio/Sound/TICK.wav", audio_test::WavBytes(shortTone));
        audio_test::WavSpec longTone;
        longTone.channels = 2;
        // Stereo samples are interleaved, so each one is written twice, once for the left and once
        // for the right. Written once, the same samples would fill only 0.25 seconds of a
        // two-channel file.
        for (std::int16_t s : audio_test::Tone(0.5)) {
            longTone.samples.push_back(s);
            longTone.samples.push_back(s);
        }
        audio_test::WriteFile(dir.Path() / "Audio/Music/LOOP.wav", audio_test::WavBytes(longTone));
    }
    // As a member it is set before the test body runs and stays set until the body's device is
    // gone.
    ScopedAudioDriver driver{"dummy"};
    audio_test::TempDir dir;
};

TEST_F(SdlAudioDeviceTest, PlaysLoopsAndOneShotsOnTheDummyDriver) {
    std::string error;
    std::shared_ptr<engine::SdlAudioDevice> device =
        engine::SdlAudioDevice::Open(dir.Path(), &error);
    ASSERT_TRUE(device) << error;
    EXPECT_EQ(device->Name(), "sdl");

    const auto loop = device->LoadClip("Audio/Music/LOOP");
    const auto tick = device->LoadClip("Audio/Sound/TICK");
    ASSERT_TRUE(loop);
    ASSERT_TRUE(tick);
    EXPECT_NEAR(loop->Length(), 0.5, 0.01);
    EXPECT_EQ(loop->Channels(), 2);

    engine::AudioSource music(device);
    music.SetClip(loop);
    music.SetLoop(true);
    music.SetVolume(0.0f);
    music.Play();
    ASSERT_TRUE(music.IsPlaying());
    // Raises the volume from 0.1 to 1.0 while the loop plays; the checks after it show that the
    // source can still be paused and resumed.
    for (int step = 1; step <= 10; ++step) {
        music.SetVolume(step * 0.1f);
    }
    music.Pause();
    EXPECT_TRUE(music.IsPaused());
    EXPECT_FALSE(music.IsPlaying());
    music.Resume();
    EXPECT_TRUE(music.IsPlaying());

    // The mixer consumes the 50 ms tick on its own thread and says when a channel is done.
    Mix_ChannelFinished(&ChannelFinished);
    // Read before the sound starts. If the tick ended before the wait began, the count would
    // already be higher and the wait would return at once.
    int seen = FinishedChannels();
    const engine::AudioVoice shot = device->PlayOneShot(*tick, 1.0f);
    ASSERT_NE(shot, engine::kNoVoice);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The count covers every channel, so a wake-up does not prove that this voice ended, and the
    // loop asks the device again. That call is made with the lock released. After five seconds the
    // wait gives up and the check below fails.
    while (device->IsPlaying(shot)) {
        std::unique_lock<std::mutex> lock(gFinishedMutex);
        if (!gFinished.wait_until(lock, giveUp, [&seen] { return gFinishedChannels > seen; }))
            break;
        seen = gFinishedChannels;
    }
    // Taken off before the music is stopped, so the callback is not run for that channel.
    Mix_ChannelFinished(nullptr);
    EXPECT_FALSE(device->IsPlaying(shot));
    EXPECT_TRUE(music.IsPlaying());  // the loop is still going round

    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(SdlAudioDeviceTest, VoicesNeverOutnumberTheChannelsAndStaleIdsStayDead) {
    std::shared_ptr<engine::SdlAudioDevice> device =
        engine::SdlAudioDevice::Open(dir.Path(), nullptr);
    ASSERT_TRUE(device);
    const auto loop = device->LoadClip("Audio/Music/LOOP");
    std::vector<engine::AudioVoice> loops;
    loops.reserve(engine::SdlAudioDevice::kLoopChannels);
    // Takes every looping channel, so the next request has none left and must be refused.
    for (int i = 0; i < engine::SdlAudioDevice::kLoopChannels; ++i) {
        loops.push_back(device->Play(*loop, 0.1f, true));
    }
    for (engine::AudioVoice v : loops) {
        EXPECT_TRUE(device->IsPlaying(v));
    }
    EXPECT_EQ(device->Play(*loop, 0.1f, true), engine::kNoVoice);  // all looping channels busy

    // A stopped voice's channel is reused, and the old id does not control the new voice.
    device->Stop(loops[0]);
    // The freed channel gets a new id. Stopping the old id a second time must do nothing, or
    // whoever kept it could silence a sound that is not theirs.
    const engine::AudioVoice fresh = device->Play(*loop, 0.1f, true);
    ASSERT_NE(fresh, engine::kNoVoice);
    EXPECT_NE(fresh, loops[0]);
    device->Stop(loops[0]);
    EXPECT_TRUE(device->IsPlaying(fresh));
    EXPECT_FALSE(device->IsPlaying(loops[0]));
}

TEST_F(SdlAudioDeviceTest, OnlyOneDeviceOpensAndMissingClipsAreLogged) {
    testing_support::ScopedLogCapture log;
    std::shared_ptr<engine::SdlAudioDevice> device =
        engine::SdlAudioDevice::Open(dir.Path(), nullptr);
    ASSERT_TRUE(device);
    std::string error;
    // The first device is still held here, which is what makes the second attempt fail.
    EXPECT_FALSE(engine::SdlAudioDevice::Open(dir.Path(), &error));
    EXPECT_NE(error.find("already open"), std::string::npos) << error;

    EXPECT_FALSE(device->LoadClip("Audio/Sound/NOPE"));
    EXPECT_TRUE(log.Sink().Contains("cannot load clip \"Audio/Sound/NOPE\""));
    // This clip is built by hand and has no sound loaded in the device, so playing it gives no
    // voice.
    const engine::AudioClip foreign("Audio/Sound/NOPE", 1.0, 1, 44100);
    EXPECT_EQ(device->PlayOneShot(foreign, 1.0f), engine::kNoVoice);
}

// The caller still gets a working device object, so a machine without sound needs no null checks;
// the reason goes to the log.
TEST(CreateAudioDevice, FallsBackToSilenceWhenThereIsNoSoundDevice) {
    testing_support::ScopedLogCapture log;
    ScopedAudioDriver driver("no-such-driver");
    std::shared_ptr<engine::AudioDevice> device = engine::CreateAudioDevice("content", true);
    ASSERT_TRUE(device);
    EXPECT_EQ(device->Name(), "null");
    EXPECT_TRUE(log.Sink().Contains("no sound device"));
}

TEST(CreateAudioDevice, OpensTheMixerWhenADriverIsThereAndStaysSilentWhenAsked) {
    ScopedAudioDriver driver("dummy");
    // The device is a temporary and is closed at the end of this line, so it does not hold the
    // mixer for the next call.
    EXPECT_EQ(engine::CreateAudioDevice("content", true)->Name(), "sdl");
    testing_support::ScopedLogCapture log;
    // The dummy driver is still available, so the false argument alone leads to the silent device.
    EXPECT_EQ(engine::CreateAudioDevice("content", false)->Name(), "null");
    EXPECT_TRUE(log.Sink().Contains("sound is off"));
}

}  // namespace
