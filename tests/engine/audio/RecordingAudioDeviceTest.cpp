/*
 * Drives the two silent audio devices and checks what they report. A clip is loaded, played as a
 * voice and then steered by that voice's id, while the recording device logs the calls for later
 * inspection. Time comes from a lambda that reads a local variable, so a test moves the clock by
 * assignment and does not sleep. A device without a content folder accepts well-formed paths; one
 * with a folder needs the file to exist.
 */
#include "engine/audio/RecordingAudioDevice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/engine/audio/TestWav.h"
#include "tests/support/TestLog.h"

namespace {

using engine::AudioCall;
using Kind = engine::AudioCall::Kind;

TEST(RecordingAudioDevice, RecordsEveryCallWithClipVolumeLoopAndClockTime) {
    engine::RecordingAudioDevice device;
    double now = 0.0;
    device.SetClock([&now] { return now; });

    const auto button = device.LoadClip("Audio/Sound/BUTTON");
    ASSERT_TRUE(button);
    now = 1.0;
    const engine::AudioVoice shot = device.PlayOneShot(*button, 0.5f);
    now = 2.0;
    const auto music = device.LoadClip("Audio/Music/BATTLE");
    const engine::AudioVoice loop = device.Play(*music, 3.0f, true);
    now = 2.5;
    device.SetVolume(loop, 0.25f);
    device.Pause(loop);
    now = 3.0;
    device.Resume(loop);
    device.Stop(loop);

    const std::vector<AudioCall>& calls = device.Calls();
    ASSERT_EQ(calls.size(), 8u);
    struct Expected {
        Kind kind;
        const char* clip;
        float volume;
        bool loop;
        engine::AudioVoice voice;
        double time;
    };
    // Fields a call does not carry are expected at zero, false or kNoVoice. The loop flag is
    // therefore true just on the looping Play, not on the later calls to that same voice.
    const Expected expected[] = {
        {Kind::Load, "Audio/Sound/BUTTON", 0.0f, false, engine::kNoVoice, 0.0},
        {Kind::Play, "Audio/Sound/BUTTON", 0.5f, false, shot, 1.0},
        {Kind::Load, "Audio/Music/BATTLE", 0.0f, false, engine::kNoVoice, 2.0},
        {Kind::Play, "Audio/Music/BATTLE", 1.0f, true, loop, 2.0},  // volume clamped
        {Kind::SetVolume, "Audio/Music/BATTLE", 0.25f, false, loop, 2.5},
        {Kind::Pause, "Audio/Music/BATTLE", 0.0f, false, loop, 2.5},
        {Kind::Resume, "Audio/Music/BATTLE", 0.0f, false, loop, 3.0},
        {Kind::Stop, "Audio/Music/BATTLE", 0.0f, false, loop, 3.0},
    };
    for (size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(calls[i].kind, expected[i].kind);
        EXPECT_EQ(calls[i].clipPath, expected[i].clip);
        EXPECT_FLOAT_EQ(calls[i].volume, expected[i].volume);
        EXPECT_EQ(calls[i].loop, expected[i].loop);
        EXPECT_EQ(calls[i].voice, expected[i].voice);
        EXPECT_DOUBLE_EQ(calls[i].time, expected[i].time);
        EXPECT_TRUE(calls[i].succeeded);
    }
    EXPECT_NE(shot, loop);
    EXPECT_EQ(device.PlayCount("Audio/Sound/BUTTON"), 1u);
    EXPECT_EQ(device.CallsOf(Kind::Play).size(), 2u);
    device.Clear();
    EXPECT_TRUE(device.Calls().empty());
}

TEST(RecordingAudioDevice, OneShotsEndAfterTheirLengthAndPausingHoldsTheirPlace) {
    engine::RecordingAudioDevice device;
    device.SetDefaultClipLength(1.5);
    double now = 0.0;
    device.SetClock([&now] { return now; });
    const auto clip = device.LoadClip("Audio/Sound/WIN");
    const engine::AudioVoice shot = device.PlayOneShot(*clip, 1.0f);
    const engine::AudioVoice loop = device.Play(*clip, 1.0f, true);

    // The shot has used 1.0 of its 1.5 seconds when it is paused, so 0.5 remain. Resumed at 9.0 it
    // ends at 9.5, which is why it plays at 9.4 and is over at 9.6.
    now = 1.0;
    EXPECT_TRUE(device.IsPlaying(shot));
    device.Pause(shot);
    now = 9.0;  // time spent paused does not count
    EXPECT_FALSE(device.IsPlaying(shot));
    EXPECT_TRUE(device.IsPaused(shot));
    device.Resume(shot);
    now = 9.4;
    EXPECT_TRUE(device.IsPlaying(shot));
    now = 9.6;
    EXPECT_FALSE(device.IsPlaying(shot));
    EXPECT_FALSE(device.IsPaused(shot));
    // A finished voice ignores further calls.
    device.SetVolume(shot, 0.5f);
    EXPECT_FALSE(device.VoiceVolume(shot));

    EXPECT_TRUE(device.IsPlaying(loop));
    device.SetVolume(loop, 0.4f);
    // The -1 fallback lies outside the volume range, so a missing voice fails the comparison
    // instead of passing by chance.
    EXPECT_FLOAT_EQ(device.VoiceVolume(loop).value_or(-1.0f), 0.4f);
    device.Stop(loop);
    EXPECT_FALSE(device.IsPlaying(loop));
}

TEST(RecordingAudioDevice, WithAContentFolderLoadsOnlyRealClipsAndReportsAMissingOneOnce) {
    testing_support::ScopedLogCapture log;
    audio_test::TempDir dir("recording_content");
    audio_test::WavSpec spec;
    spec.samples = audio_test::Tone(0.25);
    audio_test::WriteFile(dir.Path() / "Audio/Sound/BUTTON.wav", audio_test::WavBytes(spec));
    engine::RecordingAudioDevice device(dir.Path());

    const auto clip = device.LoadClip("Audio/Sound/BUTTON");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Path(), "Audio/Sound/BUTTON");
    EXPECT_NEAR(clip->Length(), 0.25, 1e-6);
    // A repeated load returns the same clip object rather than a second copy.
    EXPECT_EQ(device.LoadClip("Audio/Sound/BUTTON"), clip);

    EXPECT_FALSE(device.LoadClip("Audio/Sound/BUTTTON"));
    EXPECT_FALSE(device.LoadClip("Audio/Sound/BUTTTON"));
    // The log names the missing clip a single time, yet both failed attempts stay in the call
    // record: two good loads plus two failed ones give four, and index 2 is the first failure.
    EXPECT_EQ(log.Sink().Count("BUTTTON"), 1u);
    const auto loads = device.CallsOf(Kind::Load);
    ASSERT_EQ(loads.size(), 4u);
    EXPECT_TRUE(loads[0].succeeded);
    EXPECT_FALSE(loads[2].succeeded);
}

TEST(RecordingAudioDevice, RejectsPathsThatLeaveTheContentFolder) {
    testing_support::ScopedLogCapture log;
    engine::RecordingAudioDevice device;
    // Covers an empty path, an absolute one, and two that climb out with "..", one of them after
    // first going down a level. They are refused even though this device has no folder to check
    // against.
    for (const char* path : {"", "/etc/passwd", "../secret", "Audio/../../secret"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(device.LoadClip(path));
    }
    EXPECT_EQ(log.Sink().Count("not a valid clip path"), 4u);
    EXPECT_TRUE(device.LoadClip("Audio/Sound/DIAMOND"));
}

TEST(RecordingAudioDevice, RefusesToPlayAClipItNeverLoaded) {
    testing_support::ScopedLogCapture log;
    engine::RecordingAudioDevice device;
    // Built directly instead of through LoadClip, so the device has no record of it. The refused
    // play is still recorded as failed, but PlayCount leaves it out.
    const engine::AudioClip stranger("Audio/Sound/LOSE", 1.0, 1, 44100);
    EXPECT_EQ(device.PlayOneShot(stranger, 1.0f), engine::kNoVoice);
    ASSERT_EQ(device.CallsOf(Kind::Play).size(), 1u);
    EXPECT_FALSE(device.CallsOf(Kind::Play)[0].succeeded);
    EXPECT_EQ(device.PlayCount("Audio/Sound/LOSE"), 0u);
    EXPECT_TRUE(log.Sink().Contains("was not loaded"));
}

TEST(RecordingAudioDevice, ClampsVolumesFromOutside) {
    engine::RecordingAudioDevice device;
    const auto clip = device.LoadClip("Audio/Music/HOMEGAMEPLAY");
    const engine::AudioVoice voice = device.Play(*clip, 0.5f, true);
    // NaN compares false with both limits, so a plain range check would let it through; the device
    // must turn it into 0, which is silence.
    const float inputs[] = {-0.5f, 1.5f, std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::infinity(), 0.75f};
    const float clamped[] = {0.0f, 1.0f, 0.0f, 1.0f, 0.75f};
    for (size_t i = 0; i < std::size(inputs); ++i) {
        device.SetVolume(voice, inputs[i]);
        EXPECT_FLOAT_EQ(device.VoiceVolume(voice).value_or(-1.0f), clamped[i]) << i;
        EXPECT_FLOAT_EQ(device.Calls().back().volume, clamped[i]) << i;
    }
}

TEST(NullAudioDevice, WithoutAClockOneShotsEndAtOnceAndLoopsPlayUntilStopped) {
    audio_test::TempDir dir("null_device");
    audio_test::WavSpec spec;
    spec.samples = audio_test::Tone(0.1);
    audio_test::WriteFile(dir.Path() / "Audio/Music/BATTLE.wav", audio_test::WavBytes(spec));
    engine::NullAudioDevice device(dir.Path());
    EXPECT_EQ(device.Name(), "null");
    const auto clip = device.LoadClip("Audio/Music/BATTLE");
    ASSERT_TRUE(clip);
    // With no clock set, the 0.1 second one-shot counts as finished at once. It still gets a real
    // voice id, so callers can tell it from a refused play.
    const engine::AudioVoice shot = device.PlayOneShot(*clip, 1.0f);
    EXPECT_NE(shot, engine::kNoVoice);
    EXPECT_FALSE(device.IsPlaying(shot));
    const engine::AudioVoice loop = device.Play(*clip, 1.0f, true);
    EXPECT_TRUE(device.IsPlaying(loop));
    device.Pause(loop);
    EXPECT_TRUE(device.IsPaused(loop));
    device.Resume(loop);
    EXPECT_TRUE(device.IsPlaying(loop));
    device.Stop(loop);
    EXPECT_FALSE(device.IsPlaying(loop));
    EXPECT_FALSE(device.IsPaused(loop));
}

}  // namespace
