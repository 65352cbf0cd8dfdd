/*
 * Runs coroutines on the engine's frames and checks at which frame each kind of wait resumes, who
 * may stop a routine and when posted work is run. Routines write numbers or counts into variables
 * of the test, which compares them after stepping a known number of frames. Starting a routine
 * already runs it up to its first wait, so counts begin one ahead of the frames.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "tests/support/TestWorld.h"

using engine::Component;
using engine::GameObject;
using engine::Routine;
using testing_support::TestWorld;

namespace {

// Adds no behaviour; it only gives routines a component to belong to.
class Host : public Component {};

// The references are kept across the waits, so log and flag must live until the routine has ended
// or been stopped.
Routine Steps(std::vector<int>& log, bool& flag) {
    log.push_back(1);
    co_await engine::NextFrame();
    log.push_back(2);
    co_await engine::WaitSeconds(0.5);
    log.push_back(3);
    co_await engine::WaitUntil([&] { return flag; });
    log.push_back(4);
    co_await engine::EndOfFrame();
    log.push_back(5);
}

Routine Child(std::vector<int>& log) {
    log.push_back(10);
    co_await engine::WaitSeconds(0.1);
    log.push_back(11);
}

Routine Parent(std::vector<int>& log) {
    co_await Child(log);
    log.push_back(12);
    co_await Child(log);
    log.push_back(13);
}

// Has no end of its own and goes on until its owner or the test stops it. The count is 1 right
// after the start and grows by one with each frame that resumes it.
Routine CountFrames(int& frames) {
    for (;;) {
        ++frames;
        co_await engine::NextFrame();
    }
}

}  // namespace

TEST(Routines, EveryWaitKindResumesAtItsMoment) {
    TestWorld world;
    auto* host = world.Create("Host")->AddComponent<Host>();
    std::vector<int> log;
    bool flag = false;
    host->StartRoutine(Steps(log, flag));
    EXPECT_EQ(log, (std::vector<int>{1})) << "runs synchronously to its first wait";
    world.Frames(1);
    EXPECT_EQ(log, (std::vector<int>{1, 2}));
    // The half second starts in the frame that logged 2, so 29 more frames fall one short and the
    // 30th logs 3.
    world.Frames(29);
    EXPECT_EQ(log.size(), 2u) << "0.5 s are 30 frames";
    world.Frames(1);
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3}));
    world.Frames(5);
    EXPECT_EQ(log.size(), 3u);
    flag = true;
    world.Frames(1);
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3, 4, 5})) << "end of frame comes within the same frame";
    EXPECT_EQ(world.Engine().Routines().Count(), 0u);
}

TEST(Routines, ScaledWaitsStopAtTimeScaleZeroRealWaitsDoNot) {
    TestWorld world;
    auto* host = world.Create("Host")->AddComponent<Host>();
    bool scaledDone = false, realDone = false;
    // The flag is a parameter and not a capture: the lambda object is a temporary that dies with
    // this statement, while the coroutine goes on. Parameters are kept in the coroutine itself;
    // captures would be read from the dead lambda.
    host->StartRoutine([](bool& done) -> Routine {
        co_await engine::WaitSeconds(1);
        done = true;
    }(scaledDone));
    host->StartRoutine([](bool& done) -> Routine {
        co_await engine::WaitRealSeconds(1);
        done = true;
    }(realDone));
    world.Engine().SetTimeScale(0);
    world.Advance(2);
    EXPECT_FALSE(scaledDone);
    EXPECT_TRUE(realDone);
    EXPECT_FLOAT_EQ(world.Engine().Time().deltaTime, 0.0f);
    world.Engine().SetTimeScale(1);
    // The scaled wait made no headway while time stood still, so it takes time at scale 1 to
    // finish it.
    world.Advance(1.05);
    EXPECT_TRUE(scaledDone);
}

TEST(Routines, NestedRoutinesRunInline) {
    TestWorld world;
    auto* host = world.Create("Host")->AddComponent<Host>();
    std::vector<int> log;
    host->StartRoutine(Parent(log));
    world.Advance(0.5);
    EXPECT_EQ(log, (std::vector<int>{10, 11, 12, 10, 11, 13}));
}

TEST(Routines, StopWhenTheOwnerIsDisabledDestroyedOrStopped) {
    TestWorld world;
    GameObject* go = world.Create("Host");
    auto* host = go->AddComponent<Host>();
    int a = 0, b = 0, c = 0;
    host->StartRoutine(CountFrames(a));
    world.Frames(3);
    go->SetActive(false);
    world.Frames(3);
    // One count from the start and one for each of the three frames before the object was switched
    // off.
    EXPECT_EQ(a, 4) << "disabling stops the routine for good";
    go->SetActive(true);
    world.Frames(2);
    EXPECT_EQ(a, 4);

    auto id = host->StartRoutine(CountFrames(b));
    world.Frames(2);
    host->StopRoutine(id);
    world.Frames(2);
    EXPECT_EQ(b, 3);

    host->StartRoutine(CountFrames(c));
    GameObject::Destroy(go);
    world.Frames(3);
    // Destruction waits for the end of the frame, so the routine is resumed once more: 1 at the
    // start plus 1.
    EXPECT_EQ(c, 2);
    EXPECT_EQ(world.Engine().Routines().Count(), 0u);
}

TEST(Routines, AsyncStepsOutliveObjectsAndWaitInMilliseconds) {
    TestWorld world;
    bool done = false;
    world.Engine().Routines().RunAsync([](bool& d) -> Routine {
        co_await engine::Delay(250);
        d = true;
    }(done));
    // 250 ms are 15 frames at 60 a second; checking after 14 and 16 leaves a frame of room for
    // rounding on either side.
    world.Frames(14);
    EXPECT_FALSE(done);
    world.Frames(2);
    EXPECT_TRUE(done);
}

TEST(Routines, PostedWorkRunsOnTheNextFrame) {
    TestWorld world;
    int calls = 0;
    world.Engine().Post([&] { ++calls; });
    EXPECT_EQ(calls, 0);
    world.Frames(1);
    EXPECT_EQ(calls, 1);
}

TEST(Routines, WaitingForPostedWorkEndsWhenAWorkerPostsOrAtTheDeadline) {
    TestWorld world;
    engine::Engine& e = world.Engine();
    // A deadline already over turns the wait into a plain question whether work is queued.
    const auto past = std::chrono::steady_clock::now() - std::chrono::seconds(1);
    EXPECT_FALSE(e.WaitForPosted(past)) << "nothing posted";
    int calls = 0;
    std::thread worker([&e, &calls] { e.Post([&calls] { ++calls; }); });
    // The minute is only an upper bound; the wait ends as soon as the worker has posted.
    const bool posted =
        e.WaitForPosted(std::chrono::steady_clock::now() + std::chrono::seconds(60));
    worker.join();
    EXPECT_TRUE(posted);
    EXPECT_EQ(calls, 0) << "the frame runs it, not the wait";
    EXPECT_TRUE(e.WaitForPosted(past)) << "still there for the next frame";
    world.Frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(e.WaitForPosted(past)) << "run, so no longer waiting";
}
