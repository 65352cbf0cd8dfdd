/*
 * Checks an audio source through a recording device, which keeps a list of the calls it receives
 * instead of being judged by ear. The tests act on a source, then read the calls, volumes and
 * voices the device noted. Time is a plain number that the tests set themselves, so fades and
 * loops need no waiting. The last test has no device at all and checks the source's own state.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/RecordingAudioDevice.h"

namespace {

using Kind = engine::AudioCall::Kind;

class AudioSourceTest : public ::testing::Test {
  protected:
    AudioSourceTest() : device(std::make_shared<engine::RecordingAudioDevice>()) {
        // The device reads the fixture's now through this pointer at each call, so setting now
        // moves the device's time.
        device->SetClock([this] { return now; });
        home = device->LoadClip("Audio/Music/HOMEGAMEPLAY");
        battle = device->LoadClip("Audio/Music/BATTLE");
        button = device->LoadClip("Audio/Sound/BUTTON");
        // Forgets what was recorded while loading the clips, so each test starts with an empty
        // list of calls.
        device->Clear();
    }
    double now = 0.0;
    std::shared_ptr<engine::RecordingAudioDevice> device;
    std::shared_ptr<const engine::AudioClip> home, battle, button;
};

TEST_F(AudioSourceTest, PlayStartsTheClipWithTheSourceVolumeAndLoopFlag) {
    engine::AudioSource music(device);
    // Without a clip, Play must not reach the device.
    music.Play();  // no clip yet: nothing happens
    EXPECT_TRUE(device->Calls().empty());
    EXPECT_FALSE(music.IsPlaying());

    music.SetClip(home);
    music.SetLoop(true);
    music.SetVolume(0.6f);
    music.Play();
    ASSERT_EQ(device->Calls().size(), 1u);
    const engine::AudioCall& play = device->Calls()[0];
    EXPECT_EQ(play.kind, Kind::Play);
    EXPECT_EQ(play.clipPath, "Audio/Music/HOMEGAMEPLAY");
    EXPECT_FLOAT_EQ(play.volume, 0.6f);
    EXPECT_TRUE(play.loop);
    now = 100.0;  // a loop outlasts its clip
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(AudioSourceTest, VolumeChangesReachThePlayingVoiceEveryFrameForFades) {
    engine::AudioSource music(device);
    music.SetClip(battle);
    music.SetLoop(true);
    music.SetVolume(0.0f);
    music.Play();
    // Fetched right after Play, so the last recorded call is the one that started this voice.
    const engine::AudioVoice voice = device->Calls().back().voice;
    // A one-second fade-in at 50 frames per second.
    for (int frame = 1; frame <= 50; ++frame) {
        now = frame * 0.02;
        // Fifty steps of 0.025 add up to 1.25, so full volume is reached after about 40 and the
        // remaining steps are held at 1.
        music.SetVolume(music.Volume() + 0.025f);
    }
    EXPECT_FLOAT_EQ(music.Volume(), 1.0f);  // steps past full volume are clamped
    EXPECT_FLOAT_EQ(device->VoiceVolume(voice).value_or(-1.0f), 1.0f);
    const auto steps = device->CallsOf(Kind::SetVolume);
    // The volume set before Play is not among these, as there was no voice to send it to. Clamped
    // steps are still sent, which makes the count 50.
    ASSERT_EQ(steps.size(), 50u);
    for (size_t i = 1; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].voice, voice);
        // Volumes may repeat once clamped, so they must only not fall, whereas the times must rise
        // strictly.
        EXPECT_GE(steps[i].volume, steps[i - 1].volume);
        EXPECT_GT(steps[i].time, steps[i - 1].time);
    }

    // A fade-out ends with a stop and the start volume restored for the next play.
    music.SetVolume(0.0f);
    music.Stop();
    music.SetVolume(1.0f);
    EXPECT_FALSE(music.IsPlaying());
    // The drop to 0 before the stop is call 51; the reset to 1 after it is kept in the source and
    // goes out with the next Play.
    EXPECT_EQ(device->CallsOf(Kind::SetVolume).size(), 51u);  // no voice: nothing sent
    music.Play();
    EXPECT_FLOAT_EQ(device->Calls().back().volume, 1.0f);
}

TEST_F(AudioSourceTest, PlayAgainRestartsAndANewClipStopsTheOldOne) {
    engine::AudioSource music(device);
    music.SetClip(home);
    music.SetLoop(true);
    music.Play();
    const engine::AudioVoice first = device->Calls().back().voice;
    music.Play();
    const engine::AudioVoice second = device->Calls().back().voice;
    // Playing again takes a new voice and ends the old one, so a voice number kept from before is
    // stale.
    EXPECT_NE(first, second);
    EXPECT_FALSE(device->IsPlaying(first));
    EXPECT_TRUE(device->IsPlaying(second));

    music.SetClip(home);  // the same clip keeps playing
    EXPECT_TRUE(music.IsPlaying());
    music.SetClip(battle);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_FALSE(device->IsPlaying(second));
    // One stop came from the restart and one from the change of clip; setting the same clip added
    // none.
    EXPECT_EQ(device->CallsOf(Kind::Stop).size(), 2u);
}

TEST_F(AudioSourceTest, PauseAndResumeKeepTheVoice) {
    engine::AudioSource music(device);
    music.SetClip(home);
    music.SetLoop(true);
    music.Play();
    music.Pause();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_TRUE(music.IsPaused());
    music.Resume();
    EXPECT_TRUE(music.IsPlaying());
    // Still a single Play, so resuming continued the paused voice instead of starting the clip
    // over.
    EXPECT_EQ(device->CallsOf(Kind::Play).size(), 1u);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndScaleWithTheSourceVolume) {
    engine::AudioSource effects(device);
    effects.SetVolume(0.5f);
    effects.SetClip(home);
    effects.SetLoop(true);
    effects.Play();
    effects.PlayOneShot(*button, 0.8f);
    effects.PlayOneShot(*button);
    EXPECT_TRUE(effects.IsPlaying());  // one-shots never stop the source's own voice
    const auto plays = device->CallsOf(Kind::Play);
    ASSERT_EQ(plays.size(), 3u);
    // The one-shot's scale multiplies the source volume: 0.5 times 0.8 is 0.4. Without a scale it
    // plays at the source's 0.5. Index 0 is the source's own looping clip.
    EXPECT_FLOAT_EQ(plays[1].volume, 0.4f);
    EXPECT_FLOAT_EQ(plays[2].volume, 0.5f);
    EXPECT_FALSE(plays[1].loop);
    // Each one-shot gets its own voice, so a second one does not cut off the first.
    EXPECT_NE(plays[1].voice, plays[2].voice);
    EXPECT_EQ(device->PlayCount("Audio/Sound/BUTTON"), 2u);
}

TEST_F(AudioSourceTest, DestroyingOrMovingASourceLeavesNoVoiceBehind) {
    // Kept outside the block, so the voice can be checked after both sources are gone.
    engine::AudioVoice voice = engine::kNoVoice;
    {
        engine::AudioSource music(device);
        music.SetClip(home);
        music.SetLoop(true);
        music.Play();
        voice = device->Calls().back().voice;
        // The move hands over the running voice without a stop or a restart.
        engine::AudioSource moved(std::move(music));
        EXPECT_TRUE(moved.IsPlaying());
        EXPECT_FALSE(music.IsPlaying());  // NOLINT(bugprone-use-after-move): the moved-from state
                                          // is the point
    }
    EXPECT_FALSE(device->IsPlaying(voice));
    // Two sources were destroyed but one stop was sent: the moved-from source no longer owns a
    // voice to end.
    EXPECT_EQ(device->CallsOf(Kind::Stop).size(), 1u);
}

// With no device, playing does nothing and must not crash, yet the clip and volume are kept, and a
// volume of 2 is still clamped to 1.
TEST(AudioSource, WithoutADeviceKeepsItsStateSilently) {
    engine::AudioSource source;
    auto clip = std::make_shared<const engine::AudioClip>("Audio/Sound/BUTTON", 0.1, 1, 44100);
    source.SetClip(clip);
    source.SetVolume(2.0f);
    source.Play();
    source.PlayOneShot(*clip);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Volume(), 1.0f);
    EXPECT_EQ(source.Clip(), clip);
}

}  // namespace
