/*
 * Checks easing curves, single tweens, sequences and shakes by driving a simulated world forward
 * in frames or seconds and reading the animated properties afterwards. Tweens are created through
 * free functions and then advance only as the world does, so each test controls exactly how much
 * time has passed. Values read in mid-flight get a tolerance of about a frame's movement, while
 * end values must be exact. Callbacks write to local counters, flags or a journal, which shows
 * whether and in what order they ran.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/TestWorld.h"

using engine::Ease;
using engine::GameObject;
using testing_support::TestWorld;
namespace tw = engine::tweens;

TEST(Easing, CurvesHitTheirEndsAndKnownMidpoints) {
    struct Case {
        Ease ease;
        float mid;
    };
    // Midpoints follow from the formulas: InQuad is 0.5 squared, InSine is 1 - cos(45°), and
    // InCirc is 1 - sqrt(0.75). Each Out curve mirrors its In curve, so the pair adds up to 1.
    const Case cases[] = {
        {Ease::Linear, 0.5f},     {Ease::InQuad, 0.25f},     {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},  {Ease::InSine, 0.29289f},  {Ease::OutSine, 0.70711f},
        {Ease::InCirc, 0.13397f}, {Ease::OutCirc, 0.86603f}, {Ease::InOutSine, 0.5f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(engine::EaseValue(c.ease, 0), 0) << static_cast<int>(c.ease);
        EXPECT_FLOAT_EQ(engine::EaseValue(c.ease, 1), 1) << static_cast<int>(c.ease);
        EXPECT_NEAR(engine::EaseValue(c.ease, 0.5f), c.mid, 1e-4) << static_cast<int>(c.ease);
    }
    EXPECT_GT(engine::EaseValue(Ease::OutBack, 0.7f), 1.0f) << "back overshoots";
    EXPECT_LT(engine::EaseValue(Ease::InBack, 0.2f), 0.0f);
}

TEST(Tweens, DefaultEaseIsOutQuadAndStartValueIsReadWhenTheTweenStarts) {
    TestWorld world;
    GameObject* go = world.Create("A");
    go->Transform().anchoredPosition = {0, 0};
    tw::DOAnchorPosX(go, 100, 1.0f).SetDelay(0.5f);
    go->Transform().anchoredPosition.x = 20;  // moved before the delay ends: the tween starts here
    world.Advance(0.5);
    world.Advance(0.5);
    // Half of the one-second run has passed after the delay, and OutQuad gives 0.75 there: 20 + 60
    // = 80. A start value read at creation would give 75 and a linear ease 60, both outside the
    // tolerance.
    EXPECT_NEAR(go->Transform().anchoredPosition.x, 20 + 80 * 0.75f, 1.5f);
    // Total time is now 1.6 s, past the end at 1.5 s.
    world.Advance(0.6);
    EXPECT_FLOAT_EQ(go->Transform().anchoredPosition.x, 100);
}

TEST(Tweens, FirstStepComesOnTheFrameAfterCreation) {
    TestWorld world;
    GameObject* go = world.Create("A");
    bool done = false;
    tw::DOScale(go, 2.0f, 0.2f).SetEase(Ease::Linear).OnComplete([&] { done = true; });
    world.Frames(11);
    EXPECT_FALSE(done) << "0.2 s is 12 frames";
    world.Frames(1);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(go->Transform().localScale.x, 2.0f);

    // One made inside a frame waits for the next frame before its first step.
    bool lateDone = false;
    // The tween lasts one frame, so a single step finishes it. The first frame below runs the
    // posted call and only creates it; the second one steps it.
    world.Engine().Post(
        [&] { tw::DOScale(go, 1.0f, 1.0f / 60.0f).OnComplete([&] { lateDone = true; }); });
    world.Frames(1);
    EXPECT_FALSE(lateDone);
    world.Frames(1);
    EXPECT_TRUE(lateDone);
}

TEST(Tweens, UnscaledTweensRunAtTimeScaleZero) {
    TestWorld world;
    GameObject* go = world.Create("A");
    auto* group = go->AddComponent<engine::CanvasGroup>();
    group->alpha = 0;
    tw::DOFade(group, 1.0f, 0.3f).SetUpdate(true);
    // Serves as the control: without SetUpdate(true) it must not move while time is stopped.
    tw::DOScale(go, 3.0f, 0.3f);
    world.Engine().SetTimeScale(0);
    world.Advance(0.5);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_FLOAT_EQ(go->Transform().localScale.x, 1.0f);
}

TEST(Tweens, KillByHandleAndByTargetOptionallyCompleting) {
    TestWorld world;
    GameObject* go = world.Create("A");
    int completes = 0;
    auto t = tw::DOAnchorPosX(go, 100, 1).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    world.Advance(0.25);
    t.Kill();
    // Read after the kill, so a jump to the end would show up in the final value as 100 only if it
    // came later; the callback count covers completion.
    const float stoppedAt = go->Transform().anchoredPosition.x;
    world.Advance(1);
    EXPECT_FLOAT_EQ(go->Transform().anchoredPosition.x, stoppedAt);
    EXPECT_EQ(completes, 0);

    tw::DOAnchorPosY(go, 50, 1).OnComplete([&] { ++completes; });
    tw::DOScale(go, 2.0f, 1);
    world.Frames(2);
    // Counts just the two live tweens, as the X tween is already dead. Passing true moves both to
    // their end values, although only two frames have run, and fires the one callback attached.
    EXPECT_EQ(tw::Kill(go, true), 2);
    EXPECT_FLOAT_EQ(go->Transform().anchoredPosition.y, 50);
    EXPECT_FLOAT_EQ(go->Transform().localScale.x, 2.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(engine::TweenManager::Get().IsTweening(go));
}

TEST(Tweens, TweenOfADestroyedObjectStopsQuietly) {
    TestWorld world;
    GameObject* go = world.Create("A");
    bool completed = false;
    auto t = tw::DOScale(go, 2.0f, 1).OnComplete([&] { completed = true; });
    world.Frames(2);
    GameObject::Destroy(go);
    world.Advance(2);
    EXPECT_FALSE(completed);
    // The handle outlives its target and can still be asked about its state.
    EXPECT_FALSE(t.IsActive());
}

TEST(Sequences, AppendJoinInsertIntervalsAndCallbacks) {
    TestWorld world;
    GameObject* a = world.Create("A");
    GameObject* b = world.Create("B");
    std::vector<std::string> journal;
    auto seq = tw::NewSequence();
    // Timeline: both moves run from 0 to 0.5, the interval to 0.75, then the callback fires and
    // the scale runs to 1.25. The inserted callback sits at an absolute 0.1 and adds no length.
    seq.Append(tw::DOAnchorPosX(a, 100, 0.5f).SetEase(Ease::Linear))
        .Join(tw::DOAnchorPosX(b, 200, 0.5f).SetEase(Ease::Linear))
        .AppendInterval(0.25f)
        .AppendCallback([&] { journal.push_back("after-interval"); })
        .Append(tw::DOScale(a, 2.0f, 0.5f))
        .InsertCallback(0.1f, [&] { journal.push_back("at-0.1"); });
    seq.OnComplete([&] { journal.push_back("done"); });
    EXPECT_FLOAT_EQ(seq.Duration(), 1.25f);

    world.Advance(0.25);
    EXPECT_NEAR(a->Transform().anchoredPosition.x, 50, 4);
    EXPECT_NEAR(b->Transform().anchoredPosition.x, 100, 8);
    EXPECT_EQ(journal, (std::vector<std::string>{"at-0.1"}));
    // At 0.65 s the moves are over but the interval is not.
    world.Advance(0.4);
    EXPECT_FLOAT_EQ(a->Transform().anchoredPosition.x, 100);
    EXPECT_FLOAT_EQ(a->Transform().localScale.x, 1.0f) << "the scale waits for the interval";
    EXPECT_EQ(journal.size(), 1u);
    // At 0.8 s the callback at 0.75 has fired and the scale has begun.
    world.Advance(0.15);
    EXPECT_EQ(journal.back(), "after-interval");
    world.Advance(0.5);
    EXPECT_FLOAT_EQ(a->Transform().localScale.x, 2.0f);
    EXPECT_EQ(journal.back(), "done");
}

TEST(Sequences, LoopingSequenceReplaysChildrenFromTheirStart) {
    TestWorld world;
    GameObject* go = world.Create("A");
    int ticks = 0;
    auto seq = tw::NewSequence();
    seq.Append(tw::DOScale(go, 2.0f, 0.5f).SetEase(Ease::Linear)).AppendCallback([&] { ++ticks; });
    // -1 repeats without end, so the sequence stays active until it is killed.
    seq.SetLoops(-1);
    world.Advance(0.25);
    EXPECT_NEAR(go->Transform().localScale.x, 1.5f, 0.05f);
    world.Advance(0.5);
    EXPECT_NEAR(go->Transform().localScale.x, 1.5f, 0.05f) << "second loop halfway again";
    // At 1.75 s, loops have ended at 0.5, 1.0 and 1.5, hence three ticks.
    world.Advance(1.0);
    EXPECT_EQ(ticks, 3);
    seq.Kill();
    EXPECT_FALSE(seq.IsActive());
}

TEST(Sequences, DelayedCallFollowsScaledTime) {
    TestWorld world;
    bool called = false;
    tw::DelayedCall(0.5f, [&] { called = true; });
    world.Engine().SetTimeScale(0);
    // A full second at scale zero must use up none of the 0.5 s delay.
    world.Advance(1);
    EXPECT_FALSE(called);
    world.Engine().SetTimeScale(1);
    world.Advance(0.55);
    EXPECT_TRUE(called);
}

TEST(Shakes, ReturnToTheStartAndStayWithinStrength) {
    TestWorld world;
    GameObject* go = world.Create("A");
    go->Transform().anchoredPosition = {10, 10};
    tw::DOShakePosition(go, 0.5f, {20, 20}, 10, 90, true);
    float maxOffset = 0;
    // Forty frames are about 0.67 s, which outlasts the 0.5 s shake, so the loop sees both its
    // peak and its return.
    for (int i = 0; i < 40; ++i) {
        world.Frames(1);
        maxOffset =
            std::max(maxOffset, (go->Transform().anchoredPosition - engine::Vec2{10, 10}).Length());
    }
    EXPECT_GT(maxOffset, 2.0f) << "it did shake";
    // Both axes at full strength give a length of 20 times the square root of 2, about 28.28, just
    // under this bound.
    EXPECT_LE(maxOffset, 20.0f * 1.42f);
    // Exact equality demands that the start position is restored, not merely approached.
    EXPECT_EQ(go->Transform().anchoredPosition, (engine::Vec2{10, 10}));

    tw::DOShakeRotation(go, 0.3f, 15);
    world.Advance(0.5);
    EXPECT_FLOAT_EQ(go->Transform().localRotation, 0);
}
