/*
 * Checks scene loading and how systems join a running frame. Scenes are registered as an index, a
 * name and a builder that fills the scene when it is loaded. An asynchronous load hands back an
 * operation object, through which the test holds back, watches and completes the switch. The last
 * test adds systems from within a frame callback.
 */
#include <gtest/gtest.h>

#include "tests/support/TestWorld.h"

using engine::GameObject;
using testing_support::TestWorld;

TEST(Scenes, AsyncLoadCompletesOnALaterFrameAndKeepsPersistentObjects) {
    TestWorld world;
    auto& scenes = world.Engine().Scenes();
    scenes.Register(0, "Loading", [](engine::Scene& s) {
        s.AddRoot(std::make_shared<GameObject>("LoadingCanvas"));
    });
    scenes.Register(
        1, "Main", [](engine::Scene& s) { s.AddRoot(std::make_shared<GameObject>("MainCanvas")); });
    ASSERT_TRUE(scenes.LoadScene(0));
    GameObject* keeper = world.Create("GameManager");
    // Takes the object out of the fate of the loading scene, where it was made; it is found in the
    // persistent scene after the switch.
    keeper->MarkPersistent();
    engine::Ref<GameObject> loadingCanvas = world.Engine().ActiveScene().Find("LoadingCanvas");
    ASSERT_TRUE(loadingCanvas);

    auto op = scenes.LoadSceneAsync(1);
    // Holds the load at 0.9 with the old scene still alive, however many frames pass. Setting it
    // to true lets the next frame make the switch.
    op->allowSceneActivation = false;
    bool completed = false;
    op->completed.push_back([&] { completed = true; });
    world.Frames(3);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_TRUE(loadingCanvas);

    op->allowSceneActivation = true;
    world.Frames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(loadingCanvas);
    EXPECT_EQ(world.Engine().ActiveScene().Index(), 1);
    EXPECT_NE(world.Engine().ActiveScene().Find("MainCanvas"), nullptr);
    EXPECT_EQ(world.Engine().PersistentScene().Find("GameManager"), keeper);
    EXPECT_FALSE(keeper->IsDestroyed());
}

TEST(Scenes, UnknownSceneIsLoggedAndReportedDone) {
    TestWorld world;
    auto op = world.Engine().Scenes().LoadSceneAsync(7);
    // Done at once and without a frame, so a caller that waits for isDone does not wait forever.
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(world.Logs().Contains("Scene 7 is not registered."));
}

namespace {
// Adds a second system from inside its own frame callback, as a pool made on first use does.
class GrowingSystem : public engine::EngineSystem {
  public:
    void OnFrame(engine::Engine& engine, engine::FramePhase phase) override {
        // OnFrame is called for each phase, so the flag is needed to add the systems only once.
        if (phase != engine::FramePhase::Early || added) return;
        added = true;
        // The engine is in the middle of calling its systems here, so its collection grows while
        // in use.
        for (int i = 0; i < 8; ++i) engine.AddSystem(std::make_unique<CountingSystem>());
    }
    struct CountingSystem : engine::EngineSystem {
        void OnFrame(engine::Engine&, engine::FramePhase) override { ++calls; }
        int calls = 0;
    };
    bool added = false;
};
}  // namespace

TEST(Systems, ASystemAddedDuringAFrameRunsFromTheNextPhase) {
    TestWorld world;
    world.Engine().AddSystem(std::make_unique<GrowingSystem>());
    world.Frames(1);
    auto* counting = world.Engine().GetSystem<GrowingSystem::CountingSystem>();
    ASSERT_NE(counting, nullptr);
    EXPECT_GE(counting->calls, 2) << "it joined the frame's later phases";
}
