/*
 * Runs a recording audio device on the clock of a test world and checks that the end of a one-shot
 * follows world time. The test shares ownership of the device, so it outlives the world and can
 * still be asked to play once the engine has gone.
 */
#include "engine/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "tests/support/TestWorld.h"

namespace {

TEST(AudioSystem, IsFoundThroughTheCurrentEngineAndRunsSilentDevicesOnItsClock) {
    auto device = std::make_shared<engine::RecordingAudioDevice>();
    device->SetDefaultClipLength(0.5);
    {
        testing_support::TestWorld world;
        EXPECT_EQ(engine::AudioSystem::Get(), nullptr);
        engine::AudioSystem::Install(world.Engine(), device);
        ASSERT_NE(engine::AudioSystem::Get(), nullptr);
        EXPECT_EQ(engine::AudioSystem::Get()->Device(), device);

        engine::AudioSource effects(engine::AudioSystem::Get()->Device());
        const auto clip = device->LoadClip("Audio/Sound/GIFTOPEN");
        world.Advance(1.0);
        // Started at 1.0 with a length of 0.5, so the voice is due to end at 1.5: still playing at
        // 1.4, over at 1.6.
        effects.PlayOneShot(*clip);
        const engine::AudioVoice voice = device->Calls().back().voice;
        EXPECT_NEAR(device->Calls().back().time, 1.0, 1e-6);
        world.Advance(0.4);
        EXPECT_TRUE(device->IsPlaying(voice));
        world.Advance(0.2);
        EXPECT_FALSE(device->IsPlaying(voice));
    }
    // The engine is gone; the device no longer reads its clock.
    const auto clip = device->LoadClip("Audio/Sound/GIFTOPEN");
    device->PlayOneShot(*clip, 1.0f);
    EXPECT_DOUBLE_EQ(device->Calls().back().time, 0.0);
}

}  // namespace
