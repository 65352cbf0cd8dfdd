/*
 * Tests music, effects and vibration in SFXManager, and the volume fades in Miku, against a device
 * that records calls instead of sounding them. The shell world supplies the user settings, the
 * device and a clock that tests advance by hand, so fades and waits can be checked partway
 * through. SFXManager is built on first use and starts the home music at once, so that play is
 * already in the record when a test makes its own calls. The Miku tests use separate audio sources
 * and leave the manager alone.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "game/shell/audio/Miku.h"
#include "game/shell/audio/SFXManager.h"
#include "tests/game/shell/ShellFixture.h"

namespace {

using Kind = engine::AudioCall::Kind;
using MUSIC_TYPE = Configs::MUSIC_TYPE;
using SOUND_INDEX = Configs::SOUND_INDEX;

const std::string kHome = "Audio/Music/HOMEGAMEPLAY";
const std::string kBattle = "Audio/Music/BATTLE";

// The clip of the music voice playing now, or "" when none plays.
std::string PlayingMusic(SFXManager& sfx, engine::RecordingAudioDevice& audio) {
    // Playing is checked before the clip, so a clip still assigned to a stopped voice does not
    // count as music.
    if (!sfx.BgMusic()->IsPlaying()) return "";
    (void)audio;
    return sfx.BgMusic()->Clip() ? sfx.BgMusic()->Clip()->Path() : "";
}

TEST(SFXManagerStart, LoadsEveryClipAndStartsTheHomeMusicLooping) {
    shell_tests::ShellWorld w;
    // This first access builds the manager, which triggers the loads and the play counted below.
    SFXManager* sfx = SFXManager::Instance();
    ASSERT_NE(sfx, nullptr);
    EXPECT_EQ(SFXManager::SoundPath(SOUND_INDEX::ROULETTEFINISH), "Audio/Sound/ROULETTEFINISH");
    // A value with no sound behind it gives an empty path.
    EXPECT_EQ(SFXManager::SoundPath(static_cast<SOUND_INDEX>(14)), "");
    EXPECT_EQ(w.audio->CallsOf(Kind::Load).size(), 16u);
    const auto plays = w.audio->CallsOf(Kind::Play);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clipPath, kHome);
    EXPECT_TRUE(plays[0].loop);
    EXPECT_EQ(PlayingMusic(*sfx, *w.audio), kHome);
}

TEST(SFXManagerEffects, PlayOnlyWithSoundOnAtTheGivenVolume) {
    shell_tests::ShellWorld w;
    SFXManager* sfx = SFXManager::Instance();
    sfx->PlaySound(SOUND_INDEX::BUTTON, 1);
    sfx->PlaySound(SOUND_INDEX::BUTTON, 0.5f);
    sfx->PlaySound(SOUND_INDEX::DIAMOND, 1);
    EXPECT_EQ(w.Plays("Audio/Sound/BUTTON"), 2u);
    EXPECT_EQ(w.Plays("Audio/Sound/DIAMOND"), 1u);
    const auto plays = w.audio->CallsOf(Kind::Play);
    // Index 0 is the home music from start-up and index 1 the first button sound, so index 2 is
    // the button played at half volume.
    EXPECT_FLOAT_EQ(plays[2].volume, 0.5f);
    EXPECT_FALSE(plays[2].loop);

    w.Data().SetIsSound(false);
    sfx->PlaySound(SOUND_INDEX::WIN, 1);
    EXPECT_EQ(w.Plays("Audio/Sound/WIN"), 0u);

    w.Data().SetIsSound(true);
    // Sound is on again by now, so the setting cannot be what silences this call; the invalid
    // index itself is logged.
    sfx->PlaySound(static_cast<SOUND_INDEX>(-1), 1);
    EXPECT_TRUE(w.world.Logs().Contains("has no sound -1"));
}

TEST(SFXManagerMusic, MusicOffStopsAndPlayMusicSwitchesTracks) {
    shell_tests::ShellWorld w;
    SFXManager* sfx = SFXManager::Instance();
    sfx->PlayMusic(MUSIC_TYPE::BATTLE);
    EXPECT_EQ(PlayingMusic(*sfx, *w.audio), kBattle);
    w.Data().SetIsMusic(false);
    sfx->PlayMusic(MUSIC_TYPE::HOMEGAMEPLAY);
    // With music off, asking for another track ends in silence: the battle track does not play on
    // and the home track does not start.
    EXPECT_EQ(PlayingMusic(*sfx, *w.audio), "");
    EXPECT_EQ(w.Plays(kHome), 1u) << "only the start played the home track";
    w.Data().SetIsMusic(true);
    sfx->PlayMusic(MUSIC_TYPE::HOMEGAMEPLAY);
    sfx->StopMusic();
    EXPECT_EQ(PlayingMusic(*sfx, *w.audio), "");
}

TEST(SFXManagerMusic, CrossFadeFadesOutWaitsHalfASecondAndFadesTheNewTrackIn) {
    shell_tests::ShellWorld w;
    SFXManager* sfx = SFXManager::Instance();
    w.Frames(1);
    sfx->ReplaceMusicBg(MUSIC_TYPE::BATTLE);
    // The type is stored as soon as the request is made, while the old track is still fading.
    EXPECT_EQ(sfx->musicType, MUSIC_TYPE::BATTLE);
    w.Advance(0.25);
    EXPECT_LT(sfx->BgMusic()->Volume(), 1.0f) << "fading out";
    EXPECT_EQ(w.Plays(kBattle), 0u);
    // 0.25 + 0.3 = 0.55 s since the request, just past the half-second wait, so the new track has
    // only begun to fade in.
    w.Advance(0.3);
    EXPECT_GE(w.Plays(kBattle), 1u) << "the battle track starts after 500 ms";
    EXPECT_EQ(PlayingMusic(*sfx, *w.audio), kBattle);
    EXPECT_LT(sfx->BgMusic()->Volume(), 0.5f) << "and fades in from silence";
    w.Advance(3);
    EXPECT_FLOAT_EQ(sfx->BgMusic()->Volume(), 1.0f);
    EXPECT_TRUE(sfx->BgMusic()->Loop());
}

TEST(SFXManagerMusic, TheTypeAskedForLastWinsAndMusicOffOnlyRemembers) {
    shell_tests::ShellWorld w;
    SFXManager* sfx = SFXManager::Instance();
    w.Frames(1);
    sfx->ReplaceMusicBg(MUSIC_TYPE::BATTLE);
    w.Advance(0.2);
    // The first wait is still running: it ends at 0.5 s and this one at 0.7 s. Each reads the
    // stored type when it ends, so even the first one plays the home track.
    sfx->ReplaceMusicBg(MUSIC_TYPE::HOMEGAMEPLAY);
    w.Advance(3);
    EXPECT_EQ(PlayingMusic(*sfx, *w.audio), kHome);
    EXPECT_EQ(w.Plays(kBattle), 0u) << "both waits play the type stored last";

    w.Data().SetIsMusic(false);
    sfx->StopMusic();
    // Emptying the record drops the start-up play, so a play found later could only come from the
    // request below.
    w.audio->Clear();
    sfx->ReplaceMusicBg(MUSIC_TYPE::BATTLE);
    w.Advance(2);
    EXPECT_EQ(sfx->musicType, MUSIC_TYPE::BATTLE);
    EXPECT_TRUE(w.audio->CallsOf(Kind::Play).empty());
}

TEST(SFXManagerMusic, MusicSwitchedOffDuringTheWaitStaysOff) {
    shell_tests::ShellWorld w;
    SFXManager* sfx = SFXManager::Instance();
    w.Frames(1);
    sfx->ReplaceMusicBg(MUSIC_TYPE::BATTLE);
    w.Advance(0.2);
    // The switch goes off 0.2 s into the half-second wait. The setting therefore has to count when
    // the wait ends, not just when the change was requested.
    w.Data().SetIsMusic(false);
    sfx->StopMusic();
    w.Advance(2);
    EXPECT_EQ(PlayingMusic(*sfx, *w.audio), "");
}

TEST(SFXManagerHaptics, VibratesOneHundredMillisecondsOnlyWhenOn) {
    shell_tests::ShellWorld w;
    SFXManager* sfx = SFXManager::Instance();
    sfx->Vibrate();
    w.Data().SetIsVibrate(false);
    sfx->Vibrate();
    w.Data().SetIsVibrate(true);
    sfx->Vibrate();
    // Three calls but two pulses: the middle one fell while vibration was off.
    EXPECT_EQ(w.platform.haptics->pulses, (std::vector<int>{100, 100}));
}

TEST(MikuFades, FadeInStartsFromSilenceAndStepsByFrameTime) {
    shell_tests::ShellWorld w;
    auto* miku = w.world.Create("Miku")->AddComponent<Miku>();
    auto clip = w.audio->LoadClip("Audio/Music/BATTLE");
    auto source = std::make_shared<engine::AudioSource>(w.audio);
    source->SetClip(clip);
    // A start of 0.6 tells the two behaviours apart: a fade continuing from it would be near full
    // volume after one second, not near 0.5.
    source->SetVolume(0.6f);
    w.Frames(1);
    miku->FadeInAudio(source, 1);
    EXPECT_TRUE(source->IsPlaying());
    // One frame's time per step, a step at most every 0.02 s: at 60 frames a second that is
    // every second frame, so a one-second fade takes about two seconds.
    w.Advance(1.0);
    // A frame is about 0.0167 s, below the 0.02 s limit, so a step comes every second frame. That
    // makes about 30 steps of 1/60 in one second, or 0.5.
    EXPECT_NEAR(source->Volume(), 0.5f, 0.05f);
    w.Advance(1.2);
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
    EXPECT_FALSE(miku->IsFadingIn());
}

TEST(MikuFades, FadeOutStopsTheSourceAndRestoresItsVolume) {
    shell_tests::ShellWorld w;
    auto* miku = w.world.Create("Miku")->AddComponent<Miku>();
    auto source = std::make_shared<engine::AudioSource>(w.audio);
    source->SetClip(w.audio->LoadClip("Audio/Music/BATTLE"));
    source->SetVolume(0.8f);
    source->Play();
    w.Frames(1);
    miku->FadeOutAudio(source, 0.5f);
    w.Advance(0.4);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_LT(source->Volume(), 0.8f);
    // The half-second fade is stretched in the same way to about one second, so 1.4 s in total is
    // enough to finish it.
    w.Advance(1.0);
    EXPECT_FALSE(source->IsPlaying());
    // The volume from before the fade is put back after the stop, so the source is not left silent
    // for its next play.
    EXPECT_FLOAT_EQ(source->Volume(), 0.8f);
}

TEST(MikuFades, SilentSourceStopsAtOnceAndANewFadeStopsTheOld) {
    shell_tests::ShellWorld w;
    auto* miku = w.world.Create("Miku")->AddComponent<Miku>();
    auto source = std::make_shared<engine::AudioSource>(w.audio);
    source->SetClip(w.audio->LoadClip("Audio/Music/BATTLE"));
    source->SetVolume(0);
    source->Play();
    miku->FadeOutAudio(source, 1);
    // No time has passed since the call, so a source already at zero is stopped inside
    // FadeOutAudio itself.
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Volume(), 0.0f);

    // A fade-out cut short by a fade-in leaves the reduced volume to the fade-in, which starts
    // from silence anyway.
    source->SetVolume(1);
    source->SetLoop(true);
    source->Play();
    w.Frames(1);
    miku->FadeOutAudio(source, 1);
    w.Advance(0.3);
    miku->FadeInAudio(source, 1);
    // Only one of the two fades runs at a time; starting the fade-in ends the fade-out.
    EXPECT_FALSE(miku->IsFadingOut());
    EXPECT_TRUE(miku->IsFadingIn());
    // The first step happens within the call. With a duration of 1 s it adds exactly one frame's
    // time, whatever volume the fade-out had reached.
    EXPECT_FLOAT_EQ(source->Volume(), testing_support::TestWorld::kFrame) << "one step from 0";
    w.Advance(3);
    // Still playing after three seconds shows that the cancelled fade-out does not stop the source
    // later on.
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
}

}  // namespace
