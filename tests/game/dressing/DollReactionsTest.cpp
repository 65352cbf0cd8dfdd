/*
 * Drives dolls through touch reactions in a running test world: voices, a temporary reaction face,
 * a sparkle, a scale pop and theme-coloured hearts. The fixture starts the world and dresses a
 * girl and a boy in their default skins, and each test then triggers a reaction and steps
 * simulated frames until its timed effect is due. Voices are read from a recording audio device,
 * faces from the doll's worn skins, and sparkles and hearts from particle systems the test hands
 * to the doll. Hearts are raised by a skeleton animation event, so those tests also cover the
 * doll's subscription to its skeleton.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/skeleton/SkeletonEvent.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/ui/particles/ParticleSystem.h"
#include "game/shell/audio/SFXManager.h"
#include "tests/game/dressing/DollFixture.h"

using doll_test::DollWorld;
using doll_test::T;
using doll_test::Worn;

namespace {

// The world has to be started before dolls are made in it. ResetSkin gives both dolls a known
// face, so tests can name default parts such as GirlEye01 or BoyNose05 without setting them first.
class DollReactions : public ::testing::Test {
  protected:
    void SetUp() override {
        world.Start();
        girl = world.MakeDoll(DollType::GIRL, "Girl");
        boy = world.MakeDoll(DollType::BOY, "Boy");
        girl->ResetSkin();
        boy->ResetSkin();
    }
    // Steps at the world's default rate of 60 frames per second, so 6 frames are 0.1 s and 60 are
    // one second.
    void Frames(int count) { world.game.World().Frames(count); }

    DollWorld world;
    DollController* girl = nullptr;
    DollController* boy = nullptr;
};

}  // namespace

TEST_F(DollReactions, TouchVoicesAlternateForEachDoll) {
    auto audio = std::make_shared<engine::RecordingAudioDevice>();
    engine::AudioSystem::Install(world.game.Engine(), audio);
    ASSERT_NE(SFXManager::Instance(), nullptr);
    // Drops whatever was recorded while the audio system was installed, so the Play calls read
    // below come from the touches alone.
    audio->Clear();
    for (int i = 0; i < 4; ++i) {
        girl->PlaySoundWhenTouch();
    }
    // The boy starts at his own first voice although the girl has already been touched four times:
    // the alternation is kept per doll.
    boy->PlaySoundWhenTouch();
    boy->PlaySoundWhenTouch();
    std::vector<std::string> played;
    std::vector<float> volumes;
    for (const engine::AudioCall& call : audio->CallsOf(engine::AudioCall::Kind::Play)) {
        played.push_back(call.clipPath);
        volumes.push_back(call.volume);
    }
    const std::vector<std::string> expected = {
        "Audio/Sound/HOMEGIRLSOUND1", "Audio/Sound/HOMEGIRLSOUND2", "Audio/Sound/HOMEGIRLSOUND1",
        "Audio/Sound/HOMEGIRLSOUND2", "Audio/Sound/HOMEBOYSOUND1",  "Audio/Sound/HOMEBOYSOUND2"};
    EXPECT_EQ(played, expected);
    EXPECT_EQ(volumes, std::vector<float>(6, 1.0f));
    // Each touch flips the doll's flag, so an even number of touches (four for the girl, two for
    // the boy) leaves it false again.
    EXPECT_FALSE(girl->isPlaySoundGirl1);
    EXPECT_FALSE(boy->isPlaySoundBoy1);
}

TEST_F(DollReactions, ReactionFaceShowsForOneSecondThenTheFaceComesBack) {
    // A non-default eye tells the two possible endings apart: putting back the remembered face
    // gives GirlEye03, while a reset to defaults would give GirlEye01.
    girl->ChangeSkin("Eye/GirlEye03", T::EYE, false);
    int calls = 0;
    bool value = false;
    girl->SetEffectCharracter([&](bool ok) {
        ++calls;
        value = ok;
    });
    EXPECT_EQ(girl->eye(), "Eye/GirlEye50");
    EXPECT_EQ(girl->eyebrow(), "Eyebrow/GirlEyebrow50");
    EXPECT_EQ(girl->mouth(), "Mouth/GirlMouth50");
    // The iris is not set separately here. It follows the eye by number: eye 50 brings iris 50,
    // and eye 03 brings iris 03 back after the restore.
    EXPECT_EQ(Worn(*girl).count("RightIris/GirlRightIris50"), 1u);
    // Steps that add up exactly in binary, so the second is up on the dot. During the
    // reaction an outfit change stays, a mouth change is overwritten by the restore.
    world.game.World().Frames(2, 0.25f);
    girl->ChangeSkin("Outfit/GirlOutfit02", T::OUTFIT, false);
    girl->ChangeSkin("Mouth/GirlMouth02", T::MOUTH, false);
    world.game.World().Frames(1, 0.25f);
    world.game.World().Frames(1, 0.125f);
    world.game.World().Frames(1, 0.0625f);  // 0.9375 s
    // 0.5 + 0.25 + 0.125 + 0.0625 = 0.9375 s have passed, one step short of the full second, so
    // neither the callback nor the restore may have run.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(girl->eye(), "Eye/GirlEye50");
    world.game.World().Frames(1, 0.0625f);  // 1.0 s
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(value);
    EXPECT_EQ(girl->eye(), "Eye/GirlEye03");
    EXPECT_EQ(girl->eyebrow(), "Eyebrow/GirlEyebrow01");
    // The mouth was 01 when the reaction began, so the restore replaces the GirlMouth02 chosen in
    // between. The outfit is not part of the remembered face and keeps its change.
    EXPECT_EQ(girl->mouth(), "Mouth/GirlMouth01");
    EXPECT_EQ(girl->outfit(), "Outfit/GirlOutfit02");
    const auto worn = Worn(*girl);
    EXPECT_EQ(worn.count("RightIris/GirlRightIris03"), 1u);
    EXPECT_EQ(worn.count("Mouth/GirlMouth01"), 1u);
    EXPECT_FALSE(girl->IsDefaultSkin());
    // Two more seconds would expose a reaction that repeats or reports twice.
    Frames(120);
    EXPECT_EQ(calls, 1);
}

TEST_F(DollReactions, OverlappingReactionsRestoreInTheOrderTheyStarted) {
    // A null callback is accepted; the face still changes and comes back. The first reaction runs
    // from 0 to 1.0 s and the second from 0.5 to 1.5 s, so the checks below fall exactly on the
    // two ends.
    girl->SetEffectCharracter(nullptr);
    world.game.World().Frames(2, 0.25f);
    girl->SetEffectCharracter(nullptr);  // remembers the reaction face
    world.game.World().Frames(2, 0.25f);
    EXPECT_EQ(girl->eye(), "Eye/GirlEye01") << "the first restore";
    world.game.World().Frames(2, 0.25f);
    // The second reaction began while GirlEye50 was showing, so that is the face it remembered,
    // and the doll ends on it instead of on GirlEye01.
    EXPECT_EQ(girl->eye(), "Eye/GirlEye50") << "the second puts back what it saw";
}

TEST_F(DollReactions, SparkleMovesToTheCategoryAnchorOnlyForWornCategories) {
    engine::GameObject* anchors = engine::GameObject::Create("BlinkPos");
    // The anchor's child index is the category number, so children must be created in category
    // order. The growing x makes each anchor's position distinct, and a wrong index shows up as a
    // wrong place.
    for (int i = 0; i < Configs::DOLL_ITEM_TYPE_COUNT; ++i) {
        engine::GameObject* anchor =
            engine::GameObject::Create("Anchor" + std::to_string(i), anchors);
        anchor->Transform().anchoredPosition = {10.0f * static_cast<float>(i), -5};
    }
    auto* sparkle = engine::GameObject::Create("FxTouch")->AddComponent<engine::ParticleSystem>();
    // Emission of 0.5 s plus a particle life of 0.2 s ends after 0.7 s, well inside the 60 frames
    // waited below. Starting stopped and cleared means that playing can only come from
    // ShowBlinkEffect.
    sparkle->playOnAwake = false;
    sparkle->looping = false;
    sparkle->duration = 0.5f;
    sparkle->startLifetime = {0.2f, 0.2f};
    sparkle->Stop(true, engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
    girl->blinskPos = anchors;
    girl->fxTouch = sparkle;

    girl->ShowBlinkEffect(T::OUTFIT);
    EXPECT_TRUE(sparkle->IsPlaying());
    const engine::Vec2 at = sparkle->Transform().Position();
    const engine::Vec2 expected = anchors->Child(10)->Transform().Position();
    EXPECT_NEAR(at.x, expected.x, 1e-3);
    EXPECT_NEAR(at.y, expected.y, 1e-3);
    Frames(60);  // the one-shot sparkle is over
    ASSERT_FALSE(sparkle->IsPlaying());

    // For these values the call must leave both the playing state and the position alone. The
    // sparkle therefore still stands at the outfit anchor after each one.
    for (int type : {19, 22, 23, -1}) {
        girl->ShowBlinkEffect(static_cast<T>(type));
        EXPECT_FALSE(sparkle->IsPlaying()) << type;
        EXPECT_EQ(sparkle->Transform().Position(), at) << type;
    }
    girl->ShowBlinkEffect(T::WINGS);
    EXPECT_TRUE(sparkle->IsPlaying());
    EXPECT_NEAR(sparkle->Transform().Position().x, anchors->Child(18)->Transform().Position().x,
                1e-3);
}

TEST_F(DollReactions, PopScalesUpAndBackInTwoFifthsOfASecond) {
    engine::GameObject* object = engine::GameObject::Create("Small");
    // The scale has to be set before the controller is added, because the doll takes its base
    // scale from the transform as it is then. The pop is relative to that base: 0.8 grows by a
    // tenth to 0.88.
    object->Transform().localScale = {0.8f, 0.8f, 1};
    auto* doll = object->AddComponent<DollController>();
    EXPECT_EQ(doll->BaseScale(), engine::Vec3(0.8f, 0.8f, 1));
    doll->RunFxScale();
    Frames(6);  // 0.1 s: on the way up, eased out
    // Half of the 0.2 s rise has passed. A quadratic ease-out has by then covered 1 - 0.5 * 0.5 =
    // 0.75 of the way, so the scale is 0.8 + 0.08 * 0.75 = 0.86.
    EXPECT_NEAR(object->Transform().localScale.x, 0.8f + 0.08f * 0.75f, 1e-3);
    Frames(6);  // 0.2 s: at the top
    EXPECT_NEAR(object->Transform().localScale.x, 0.88f, 1e-4);
    EXPECT_NEAR(object->Transform().localScale.y, 0.88f, 1e-4);
    EXPECT_TRUE(doll->SeqScale().IsActive());
    // A second pop while the first runs does not stop it.
    const engine::Sequence first = doll->SeqScale();
    doll->RunFxScale();
    EXPECT_TRUE(first.IsActive());
    // 12 + 11 = 23 frames, one short of the 24 that make up the first pop's 0.4 s.
    Frames(11);
    EXPECT_TRUE(first.IsActive());
    Frames(1);  // 0.4 s: the first is back at the base scale and done
    EXPECT_FALSE(first.IsActive());
    // The second pop began at 0.2 s and needs these 12 frames to reach its own end at 0.6 s.
    // Overlapping pops must still leave the doll at its base scale, not at an enlarged one.
    Frames(12);
    EXPECT_NEAR(object->Transform().localScale.x, 0.8f, 1e-4);
    EXPECT_FALSE(doll->SeqScale().IsActive());
}

TEST_F(DollReactions, EventHeartPlaysTheHomeHeartsInTheThemesColour) {
    engine::GameObject* home = engine::GameObject::Create("Hearts");
    auto* hearts = home->AddComponent<engine::ParticleSystem>();
    auto* inner = engine::GameObject::Create("Inner", home)->AddComponent<engine::ParticleSystem>();
    for (engine::ParticleSystem* system : {hearts, inner}) {
        system->looping = false;
        system->duration = 0.2f;
        system->Stop(true, engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
    }
    girl->homeHeartParticle = hearts;
    // Through the skeleton: the fixture's Idle animation raises EventHeart at 0.5 s.
    girl->GetAnim()->GetAnimationState()->SetAnimation(0, "Idle", true);
    // 20 frames are about 0.33 s, before the event; the next 20 bring the time to about 0.67 s,
    // past it.
    Frames(20);
    EXPECT_FALSE(hearts->IsPlaying());
    Frames(20);
    EXPECT_TRUE(hearts->IsPlaying());
    EXPECT_TRUE(inner->IsPlaying()) << "played with its children";
    EXPECT_EQ(hearts->startColor, DollController::kHeartColor);
    EXPECT_EQ(hearts->startColor, (engine::Color{0.993123f, 0.437736f, 1.0f, 1.0f}));

    // The preference changes after the hearts have already played once, so the new colour proves
    // that it is read at each event rather than once at the start.
    world.game.Prefs().SetInt(DollController::kRemoteThemeChristmas, 1);
    Frames(60);  // the next pass's EventHeart
    EXPECT_EQ(hearts->startColor, (engine::Color{1.0f, 0.460951f, 0.460951f, 1.0f}));

    // White is neither of the theme colours, so it would be overwritten if the event were handled.
    // The name EventHeartBeat begins with EventHeart, which means only a match of the whole name
    // passes.
    hearts->startColor = engine::Color::White();
    girl->HandleEvent(*girl->GetAnim()->GetAnimationState()->GetCurrent(0),
                      engine::SkeletonEvent{"EventHeartBeat", 0.5f});
    EXPECT_EQ(hearts->startColor, engine::Color::White()) << "other events are ignored";

    // A doll that is gone hears nothing, and the skeleton plays on.
    engine::GameObject::Destroy(girl);
    // The girl pointer must not be used from here on. The Idle animation keeps looping and raising
    // events, and the white marker shows that none of them reaches the hearts.
    Frames(60);
    EXPECT_EQ(hearts->startColor, engine::Color::White());
}

TEST_F(DollReactions, TheEventHandlerFollowsTheSkeletonItIsGiven) {
    auto* heartSystem =
        engine::GameObject::Create("Hearts")->AddComponent<engine::ParticleSystem>();
    // With no particles allowed, the system serves purely as a flag: only its playing state
    // matters to the count below.
    heartSystem->maxParticles = 0;
    heartSystem->Stop();
    int hearts = 0;
    boy->homeHeartParticle = heartSystem;
    engine::SkeletonGraphic* other =
        engine::GameObject::Create("Other")->AddComponent<engine::SkeletonGraphic>();
    other->SetSkeletonData(world.data);
    engine::SkeletonGraphic* old = boy->GetAnim();
    boy->SetAnim(other);
    old->GetAnimationState()->SetAnimation(0, "Idle", false);
    other->GetAnimationState()->SetAnimation(0, "Idle", false);
    for (int frame = 0; frame < 40; ++frame) {
        Frames(1);
        if (heartSystem->IsPlaying()) {
            ++hearts;
            // Stopping at once rearms the flag, so a later Play would be counted as a new one
            // instead of merging with this one.
            heartSystem->Stop();
        }
    }
    EXPECT_EQ(hearts, 1) << "only the new skeleton's event reaches the doll";
    EXPECT_EQ(Worn(*boy).size(), 0u) << "the new skeleton wears nothing until the next change";
    // Clothes live on the skeleton, not on the doll's controller, so a swapped-in skeleton has to
    // be dressed again; this puts the default parts on it.
    boy->ResetSkin();
    EXPECT_EQ(Worn(*boy).count("Nose/BoyNose05"), 1u);
}
