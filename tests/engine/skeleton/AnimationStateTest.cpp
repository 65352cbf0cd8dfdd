/*
 * Tests the player that runs skeletal animations on numbered tracks. Update moves the time of the
 * tracks on, starts queued animations and reports events and completions to listeners; Apply
 * writes the resulting pose to a skeleton, so a test that reads bones calls Pose after Update. The
 * expected numbers rest on the fixture's animations: Wave lasts 2 s, Loop 1 s, VSOpen2 0.5 s, and
 * Default takes no time. Many steps are binary fractions, which add up exactly as floats.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "tests/engine/skeleton/SkeletonFixture.h"
#include "tests/support/TestLog.h"

namespace {

using engine::AnimationState;
using engine::Skeleton;
using engine::SkeletonEvent;
using engine::TrackEntry;
using skeleton_test::LoadFixture;
using skeleton_test::Shown;

// Writes down every report of the state: event names as they are, completions as "#" plus
// the animation's name.
struct Recorder {
    // Both lambdas hold this, so a Recorder must stay where it is and the state must not be
    // updated after it is gone. Both kinds of report go into one log, which keeps their relative
    // order.
    explicit Recorder(AnimationState& state) {
        state.onEvent.Add(
            [this](const TrackEntry&, const SkeletonEvent& event) { log.push_back(event.name); });
        state.onComplete.Add(
            [this](const TrackEntry& entry) { log.push_back("#" + entry.AnimationName()); });
    }
    size_t Count(const std::string& what) const {
        return static_cast<size_t>(std::count(log.begin(), log.end(), what));
    }
    std::vector<std::string> log;
};

class AnimationStateTest : public ::testing::Test {
  protected:
    // Members are initialised in the order of their declaration below, so data comes first.
    // Skeleton and state share it, as Apply does not pose a skeleton of other data.
    AnimationStateTest() : data(LoadFixture()), skeleton(data), state(data) {}

    void Pose() {
        state.Apply(skeleton);
        skeleton.UpdateWorldTransform();
    }
    engine::Bone& BoneNamed(const char* name) { return *skeleton.FindBone(name); }

    std::shared_ptr<const engine::SkeletonData> data;
    Skeleton skeleton;
    AnimationState state;
};

struct WavePose {
    float time;
    float armRotation;
    float hipsX, hipsY;
    float handScaleX, handScaleY;
    float armColorFactor;  // keyed colour: all four channels
    const char* blush;
};

TEST_F(AnimationStateTest, KeysInterpolateLinearlyAsOffsetsFromTheSetupPose) {
    ASSERT_TRUE(skeleton.SetSkin("Cheeks/GirlCheeks01"));
    // Wave turns the arm from its setup 90 degrees to 120 at 1 s and back by 2 s, so 0.5 s gives
    // 90 + 15 = 105. The hips' x grows by 5 and their y falls by 10 a second, and the colour
    // factor falls from 1 to 0 over the 2 s. The blush doesn't blend: it is shown in full at 0.5 s
    // and gone at 1 s.
    const std::vector<WavePose> poses = {
        // Before the hand's only key (at 1 s) its value already holds.
        {0.0f, 90.0f, 0.0f, -100.0f, 2.0f, 3.0f, 1.0f, "Blush01"},
        {0.5f, 105.0f, 2.5f, -105.0f, 2.0f, 3.0f, 0.75f, "Blush01"},
        {1.0f, 120.0f, 5.0f, -110.0f, 2.0f, 3.0f, 0.5f, ""},
        {1.5f, 105.0f, 7.5f, -115.0f, 2.0f, 3.0f, 0.25f, ""},
        {2.0f, 90.0f, 10.0f, -120.0f, 2.0f, 3.0f, 0.0f, ""},
        // Not looping: the last pose holds.
        {7.0f, 90.0f, 10.0f, -120.0f, 2.0f, 3.0f, 0.0f, ""},
    };
    const engine::SkeletonColor armSetup = data->Slots()[2].color;
    for (const WavePose& pose : poses) {
        SCOPED_TRACE(pose.time);
        // Setting the animation again restarts it from 0, so each time in the table counts from
        // the start and not from the row before.
        ASSERT_NE(state.SetAnimation(0, "Wave", false), nullptr);
        state.Update(pose.time);
        Pose();
        EXPECT_NEAR(BoneNamed("arm").rotation, pose.armRotation, 1e-4);
        EXPECT_NEAR(BoneNamed("hips").x, pose.hipsX, 1e-4);
        EXPECT_NEAR(BoneNamed("hips").y, pose.hipsY, 1e-4);
        EXPECT_NEAR(BoneNamed("hand").scaleX, pose.handScaleX, 1e-6);
        EXPECT_NEAR(BoneNamed("hand").scaleY, pose.handScaleY, 1e-6);
        const engine::SkeletonColor arm = skeleton.FindSlot("Arm")->color;
        EXPECT_NEAR(arm.r, armSetup.r * pose.armColorFactor, 1e-5);
        EXPECT_NEAR(arm.a, armSetup.a * pose.armColorFactor, 1e-5);
        EXPECT_EQ(Shown(skeleton, "Blush"), pose.blush);
    }
}

TEST_F(AnimationStateTest, LoopingWrapsTheTimeAndTimeScaleSpeedsItUp) {
    state.SetAnimation(0, "Loop", true);
    state.Update(2.25f);
    // Loop lasts 1 s, so 2.25 s leave it 0.25 s into the third pass, and its hips turn 10 degrees
    // a second, which gives 2.5.
    EXPECT_NEAR(state.GetCurrent(0)->AnimationTime(), 0.25f, 1e-6);
    Pose();
    EXPECT_NEAR(BoneNamed("hips").rotation, 2.5f, 1e-4);

    state.SetTimeScale(2.0f);
    state.Update(0.25f);
    EXPECT_NEAR(state.GetCurrent(0)->AnimationTime(), 0.75f, 1e-6);
    EXPECT_TRUE(state.GetCurrent(0)->IsComplete());
}

TEST_F(AnimationStateTest, ANewAnimationPutsBackWhatTheOldOneKeyedAndTheNewOneDoesNot) {
    // The versus emblem: "VSOpen2" hides the hat while it plays, "Default" keys nothing.
    ASSERT_TRUE(skeleton.SetSkin("Outfit/GirlOutfit01"));
    skeleton.SetSlotsToSetupPose();
    state.SetAnimation(0, "Loop", true);
    state.Update(0.5f);
    Pose();
    EXPECT_NEAR(BoneNamed("hips").rotation, 5.0f, 1e-4);

    state.SetAnimation(0, "VSOpen2", false);
    state.Update(0.1f);
    Pose();
    EXPECT_EQ(Shown(skeleton, "Hat"), "");
    // VSOpen2 has no key for the hips' rotation, so the 5 degrees left by Loop must be undone and
    // not stay.
    EXPECT_NEAR(BoneNamed("hips").rotation, 0.0f, 1e-6);

    state.SetAnimation(0, "Default", false);
    Pose();
    EXPECT_EQ(Shown(skeleton, "Hat"), "OutfitHat");

    state.ClearTrack(0);
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    state.Update(1.0f);
    Pose();
    EXPECT_NEAR(BoneNamed("arm").rotation, 90.0f, 1e-6);
}

TEST_F(AnimationStateTest, HigherTracksWinWhereBothKeyTheSameBone) {
    state.SetAnimation(0, "Wave", false);
    state.Update(0.5f);
    // Track 1 starts half a second after track 0 so that they disagree: track 0 alone would put
    // the arm at 120 and the hips at 5.
    state.SetAnimation(1, "Wave", false);
    state.SetAnimation(2, "Loop", true);
    state.Update(0.5f);  // track 0 at 1.0 s, tracks 1 and 2 at 0.5 s
    Pose();
    EXPECT_NEAR(BoneNamed("arm").rotation, 105.0f, 1e-4);  // track 1
    EXPECT_NEAR(BoneNamed("hips").x, 2.5f, 1e-4);          // track 1
    EXPECT_NEAR(BoneNamed("hips").rotation, 5.0f, 1e-4);   // track 2 keys the rotation only
}

TEST_F(AnimationStateTest, AQueuedAnimationStartsWhenThePreviousCompletes) {
    Recorder recorder(state);
    state.SetAnimation(0, "VSOpen2", false);
    auto loop = state.AddAnimation(0, "Loop", true, 0.0f);
    ASSERT_NE(loop, nullptr);
    EXPECT_DOUBLE_EQ(loop->Delay(), 0.5);
    state.Update(0.375f);
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "VSOpen2");
    // 0.375 + 0.25 = 0.625 passes the queued start at 0.5 and leaves 0.125 for Loop. That is
    // enough for its event at 0 but not for Quarter at 0.25.
    state.Update(0.25f);
    EXPECT_EQ(state.GetCurrent(0), loop);
    // The rest of the step went to the queued animation.
    EXPECT_NEAR(loop->TrackTime(), 0.125, 1e-9);
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"Opened", "#VSOpen2", "Tick0"}));
}

struct DelayCase {
    const char* label;
    float playedFirst;  // seconds of "Loop" before queueing
    float delay;
    double startsAt;  // on Loop's clock
};

TEST_F(AnimationStateTest, QueueDelaysCountFromThePreviousStartOrItsCompletion) {
    const std::vector<DelayCase> cases = {
        {"positive delay counts from the previous start", 0.0f, 0.25f, 0.25},
        {"zero waits for the end of the pass in progress", 1.25f, 0.0f, 2.0},
        {"negative starts that much before it", 1.25f, -0.25f, 1.75},
        {"a positive delay already passed starts at once", 1.25f, 0.5f, 1.25},
    };
    for (const DelayCase& c : cases) {
        SCOPED_TRACE(c.label);
        state.SetAnimation(0, "Loop", true);
        state.Update(c.playedFirst);
        auto wave = state.AddAnimation(0, "Wave", false, c.delay);
        ASSERT_NE(wave, nullptr);
        // The first step stops 1/16 s short of the expected start and the second goes 1/16 s past
        // it, which pins the start from both sides. For a start at 2.0 after 1.25 s played, that
        // is 0.6875 s, then 0.125 s. When the start is already due, there is no earlier moment to
        // check and a single step of 1/16 s is taken.
        const double untilStart = c.startsAt - c.playedFirst;
        if (untilStart > 0.0625) {
            state.Update(static_cast<float>(untilStart - 0.0625));
            EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "Loop");
            state.Update(0.125f);
        } else {
            state.Update(static_cast<float>(untilStart + 0.0625));
        }
        EXPECT_EQ(state.GetCurrent(0), wave);
        EXPECT_NEAR(wave->TrackTime(), 0.0625, 1e-6);
    }
}

TEST_F(AnimationStateTest, AnAnimationQueuedOnAnEmptyTrackWaitsForItsDelay) {
    auto wave = state.AddAnimation(0, "Wave", false, 0.5f);
    // The entry is current from the moment it is queued, though its delay still has to run out
    // before it plays.
    ASSERT_EQ(state.GetCurrent(0), wave);
    state.Update(0.25f);
    Pose();
    EXPECT_NEAR(BoneNamed("arm").rotation, 90.0f, 1e-6);  // not started: setup pose
    state.Update(0.75f);
    Pose();
    EXPECT_NEAR(wave->AnimationTime(), 0.5f, 1e-6);
    EXPECT_NEAR(BoneNamed("arm").rotation, 105.0f, 1e-4);
}

TEST_F(AnimationStateTest, OneBigStepRunsThroughEveryQueuedAnimationAndReportsAllOfIt) {
    Recorder recorder(state);
    state.SetAnimation(0, "VSOpen2", false);
    state.AddAnimation(0, "Default", false, 0.0f);
    auto loop = state.AddAnimation(0, "Loop", true, 0.0f);
    state.Update(10.0f);
    EXPECT_EQ(state.GetCurrent(0), loop);
    // VSOpen2 uses 0.5 s of the ten and Default none, which leaves 9.5 s for Loop: nine full
    // passes and half of a tenth. The tenth has fired Tick0 and Quarter but not the end of its
    // pass.
    EXPECT_NEAR(loop->TrackTime(), 9.5, 1e-9);
    ASSERT_GE(recorder.log.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(recorder.log.begin(), recorder.log.begin() + 4),
              (std::vector<std::string>{"Opened", "#VSOpen2", "#Default", "Tick0"}));
    EXPECT_EQ(recorder.Count("Tick0"), 10u);  // at 0, 1, ..., 9
    EXPECT_EQ(recorder.Count("Quarter"), 10u);
    EXPECT_EQ(recorder.Count("EndOfPass"), 9u);
    EXPECT_EQ(recorder.Count("#Loop"), 9u);
}

// However the 3.5 s are cut into steps, the reports are the same, in the same order.
TEST_F(AnimationStateTest, LoopEventsFireOncePerPassAcrossTheLoopPointForAnyStep) {
    const std::vector<std::string> expected = {
        "Tick0", "Quarter", "EndOfPass", "#Loop",     "Tick0", "Quarter", "EndOfPass",
        "#Loop", "Tick0",   "Quarter",   "EndOfPass", "#Loop", "Tick0",   "Quarter"};
    for (double step : {1.0 / 60.0, 0.1, 0.125, 0.25, 0.3, 0.875, 1.0, 1.7, 3.5}) {
        SCOPED_TRACE(step);
        AnimationState fresh(data);
        Recorder recorder(fresh);
        fresh.SetAnimation(0, "Loop", true);
        fresh.Update(0.0f);  // a zero step first reports the events at time 0, once
        fresh.Update(0.0f);
        double played = 0.0;
        while (played < 3.5) {
            // The last step is cut to end at 3.5. That time lies between the event at 3.25 and the
            // end of the pass at 4, so the rounding of steps such as 0.1 can't add or lose a
            // report.
            const double next = std::min(3.5, played + step);
            fresh.Update(static_cast<float>(next - played));
            played = next;
        }
        EXPECT_EQ(recorder.log, expected);
    }
}

TEST_F(AnimationStateTest, EventsOfAnAnimationThatDoesNotLoopFireOnceHoweverLongItHolds) {
    Recorder recorder(state);
    state.SetAnimation(0, "Wave", false);
    state.Update(100.0f);
    for (int i = 0; i < 5; ++i) {
        state.Update(1.0f);
    }
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"EventHeart", "WaveEnd", "#Wave"}));

    // Setting the same animation again plays it, and reports it, anew.
    state.SetAnimation(0, "Wave", false);
    // The step ends exactly on the heart's time, 0.5 s, and the event is expected: the end of a
    // step belongs to that step.
    state.Update(0.5f);
    EXPECT_EQ(recorder.Count("EventHeart"), 2u);
    EXPECT_EQ(recorder.Count("WaveEnd"), 1u);
}

TEST_F(AnimationStateTest, ListenersGetTheEntryAndTheEventName) {
    std::vector<std::string> hearts;
    state.onEvent.Add([&](const TrackEntry& entry, const SkeletonEvent& event) {
        if (event.name == "EventHeart") {
            hearts.push_back(entry.AnimationName() + "@" + std::to_string(entry.TrackIndex()));
            EXPECT_FLOAT_EQ(event.time, 0.5f);
        }
    });
    state.SetAnimation(3, "Wave", true);
    state.Update(2.5f);
    EXPECT_EQ(hearts, (std::vector<std::string>{"Wave@3", "Wave@3"}));
}

TEST_F(AnimationStateTest, ListenersMaySetAnimationsAndAddOrRemoveListenersWhileCalled) {
    std::vector<std::string> log;
    engine::Connection once;
    once = state.onEvent.Connect([&](const TrackEntry&, const SkeletonEvent& event) {
        log.push_back("once:" + event.name);
        once.Disconnect();
        state.SetAnimation(0, "Loop", true);
        state.onEvent.Add(
            [&](const TrackEntry&, const SkeletonEvent& e) { log.push_back("late:" + e.name); });
    });
    state.SetAnimation(0, "VSOpen2", false);
    state.Update(1.0f);  // Opened fires; the listener swaps in Loop
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "Loop");
    state.Update(0.0f);  // Loop's events at time 0
    // Loop got nothing of the earlier step, or Quarter would be here too, and the listener added
    // during the call didn't hear Opened.
    EXPECT_EQ(log, (std::vector<std::string>{"once:Opened", "late:Tick0"}));
}

TEST_F(AnimationStateTest, BadRequestsAreLoggedAndChangeNothing) {
    state.SetAnimation(0, "Loop", true);
    testing_support::ScopedLogCapture capture;
    EXPECT_EQ(state.SetAnimation(0, "Missing", false), nullptr);
    EXPECT_TRUE(capture.Sink().Contains("no animation 'Missing'"));
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "Loop");
    EXPECT_EQ(state.AddAnimation(0, "Missing", false, 0.0f), nullptr);
    EXPECT_EQ(state.SetAnimation(-1, "Loop", true), nullptr);
    EXPECT_EQ(state.SetAnimation(AnimationState::kMaxTracks, "Loop", true), nullptr);
    EXPECT_TRUE(capture.Sink().Contains("track -1 is out of range"));
    EXPECT_EQ(state.GetCurrent(-1), nullptr);
    EXPECT_EQ(state.GetCurrent(1000), nullptr);
    state.ClearTrack(-4);

    // A negative, NaN or infinite step is dropped as a whole; a NaN let into the track time would
    // stay in each later sum.
    state.Update(-1.0f);
    state.Update(std::numeric_limits<float>::quiet_NaN());
    state.Update(std::numeric_limits<float>::infinity());
    EXPECT_DOUBLE_EQ(state.GetCurrent(0)->TrackTime(), 0.0);

    // A skeleton of other data is not posed by this state's indices.
    auto other = engine::SkeletonData::LoadFromJson(R"({ "bones": [ { "name": "x" } ] })", "other");
    Skeleton stranger(other);
    // The state finds bones by index, and in other data the same index may mean another bone or
    // none, as this skeleton has just one.
    state.Apply(stranger);
    EXPECT_TRUE(capture.Sink().Contains("applied to a skeleton of other data"));
    EXPECT_FLOAT_EQ(stranger.Bones()[0].rotation, 0.0f);
}

}  // namespace
