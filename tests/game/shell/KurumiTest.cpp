/*
 * Tests the countdown, the delay routine and the block screen of Kurumi. A countdown writes its
 * prefix and the remaining time to a text, steps once a second of scaled time and calls back on
 * reaching zero. The tests start it, advance the world's clock to just before or after a step, and
 * then read the text and a call counter. One component runs one countdown at a time, so a new
 * start replaces the old one.
 */
#include "game/shell/timing/Kurumi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "tests/support/TestWorld.h"

namespace {

// The world is declared first because the initialisers of the members below it create objects in
// it.
struct CountdownWorld {
    testing_support::TestWorld world;
    Kurumi* kurumi = world.Create("Kurumi")->AddComponent<Kurumi>();
    engine::Text* text = world.Create("Time")->AddComponent<engine::Text>();
    int calls = 0;
    // The returned function holds this, so the CountdownWorld must stay in place for as long as a
    // countdown may still call back.
    std::function<void()> Counter() {
        return [this] { ++calls; };
    }
};

TEST(KurumiCountdown, ShowsMinutesAndSecondsAfterTheBonusText) {
    struct Case {
        int total;
        std::string first;
        std::string afterOneSecond;
    };
    // 245 s is 4 * 60 + 5, shown as 04:05. Minutes are padded to two digits but do not roll over
    // into hours, so 6000 s shows 100:00.
    const std::vector<Case> cases = {
        {1, "Bonus 00:01", "Bonus 00:00"},
        {60, "Bonus 01:00", "Bonus 00:59"},
        {245, "Bonus 04:05", "Bonus 04:04"},
        {6000, "Bonus 100:00", "Bonus 99:59"},
    };
    for (const Case& c : cases) {
        CountdownWorld w;
        w.kurumi->StartCD(c.total, w.text, "Bonus ", w.Counter());
        EXPECT_EQ(w.text->GetText(), c.first) << c.total;
        w.world.Advance(0.98);
        EXPECT_EQ(w.text->GetText(), c.first) << "nothing changes before a full second";
        w.world.Advance(0.04);
        EXPECT_EQ(w.text->GetText(), c.afterOneSecond) << c.total;
    }
}

TEST(KurumiCountdown, CallsBackOnceWhenItReachesZero) {
    CountdownWorld w;
    w.kurumi->StartCD(2, w.text, "", w.Counter());
    // After 1.5 s one of the two steps has been taken, leaving 1; the next advance reaches 2.5 s,
    // past the second step.
    w.world.Advance(1.5);
    EXPECT_EQ(w.calls, 0);
    EXPECT_EQ(w.kurumi->TimeRemaining(), 1);
    w.world.Advance(1.0);
    EXPECT_EQ(w.text->GetText(), "00:00");
    EXPECT_EQ(w.calls, 1);
    w.world.Advance(3);
    EXPECT_EQ(w.calls, 1) << "the countdown ends at zero";
    EXPECT_TRUE(w.world.Logs().Contains("Start countdown timer !!"));
}

TEST(KurumiCountdown, ZeroSecondsShowsZeroAndNeverCallsBack) {
    CountdownWorld w;
    // Starting at zero still writes the text, but the callback belongs to the step that reaches
    // zero, and here there is none.
    w.kurumi->StartCD(0, w.text, "x", w.Counter());
    EXPECT_EQ(w.text->GetText(), "x00:00");
    w.world.Advance(2);
    EXPECT_EQ(w.calls, 0);
}

TEST(KurumiCountdown, RunsOnScaledTime) {
    CountdownWorld w;
    w.world.Engine().SetTimeScale(0);
    w.kurumi->StartCD(5, w.text, "", w.Counter());
    // At time scale 0 these three seconds count for nothing, so the first step comes one scaled
    // second after the scale returns to 1.
    w.world.Advance(3);
    EXPECT_EQ(w.text->GetText(), "00:05");
    w.world.Engine().SetTimeScale(1);
    w.world.Advance(1.02);
    EXPECT_EQ(w.text->GetText(), "00:04");
}

TEST(KurumiCountdown, ASecondStartLeavesOnlyTheSecondRunning) {
    CountdownWorld w;
    engine::Text* other = w.world.Create("Other")->AddComponent<engine::Text>();
    int firstCalls = 0;
    w.kurumi->StartCD(3, w.text, "A", [&] { ++firstCalls; });
    w.world.Advance(0.5);
    w.kurumi->StartCD(2, other, "B", w.Counter());
    // 3.2 s would carry both countdowns to their end: the first would be 3.7 s old by then. Its
    // text keeps 00:03 because it was replaced after 0.5 s, before its first step.
    w.world.Advance(3.2);
    EXPECT_EQ(w.text->GetText(), "A00:03") << "the first countdown stopped";
    EXPECT_EQ(other->GetText(), "B00:00");
    EXPECT_EQ(firstCalls, 0);
    EXPECT_EQ(w.calls, 1);
}

TEST(KurumiCountdown, StopTimerRoutineStopsTheCountdown) {
    CountdownWorld w;
    w.kurumi->StartCD(3, w.text, "", w.Counter());
    w.kurumi->StopTimerRoutine();
    // 0 is the id that stands for no running routine.
    EXPECT_EQ(w.kurumi->myRoutine, 0u);
    w.world.Advance(4);
    EXPECT_EQ(w.text->GetText(), "00:03");
    EXPECT_EQ(w.calls, 0);
}

TEST(KurumiDelay, CallsBackAfterScaledSecondsOnTheCallersComponent) {
    testing_support::TestWorld world;
    auto* owner = world.Create("Owner")->AddComponent<Kurumi>();
    int calls = 0;
    owner->StartRoutine(Kurumi::DelayRoutine(0.1f, [&] { ++calls; }));
    // At 60 frames a second 0.1 s is six frames: five are too few, seven are enough.
    world.Frames(5);
    EXPECT_EQ(calls, 0);
    world.Frames(2);
    EXPECT_EQ(calls, 1);

    // Stopped with the component that runs it.
    owner->StartRoutine(Kurumi::DelayRoutine(0.1f, [&] { ++calls; }));
    owner->GetGameObject()->SetActive(false);
    world.Advance(1);
    EXPECT_EQ(calls, 1);
}

TEST(KurumiBlock, ShowsAndHidesTheBlockScreen) {
    testing_support::TestWorld world;
    auto* kurumi = world.Create("Kurumi")->AddComponent<Kurumi>();
    EXPECT_EQ(Kurumi::Instance(), kurumi);
    engine::GameObject* block = world.Create("BlockScreen", kurumi->GetGameObject());
    // Hidden to begin with, so that BlockUI(true) has a visible effect to check.
    block->SetActive(false);
    kurumi->SetBlockScreen(block);
    kurumi->BlockUI(true);
    EXPECT_TRUE(block->ActiveSelf());
    kurumi->BlockUI(false);
    EXPECT_FALSE(block->ActiveSelf());
}

}  // namespace
