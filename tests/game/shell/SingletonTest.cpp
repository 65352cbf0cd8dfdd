/*
 * Covers how the singleton base finds an instance in the scene, creates one when there is none,
 * and returns null after the instance is destroyed. Each test starts its own world, and the second
 * relies on the destroyed state of the first not carrying over.
 */
#include <gtest/gtest.h>

#include "engine/core/Singleton.h"
#include "tests/support/TestWorld.h"

namespace {
class ScreenService : public Singleton<ScreenService> {
  public:
    void OnDestroy() override { destroyed = true; }  // does not call up: the base still notices
    bool destroyed = false;
};
}  // namespace

TEST(SingletonPattern, FindsCreatesAndYieldsNothingOnceDestroyed) {
    testing_support::TestWorld world;
    auto* placed = world.Create("Placed")->AddComponent<ScreenService>();
    EXPECT_EQ(ScreenService::Instance(), placed) << "an instance in the scene is found";
    ScreenService::Reset();
    // After the reset the placed component is found again, and no second one is created.
    EXPECT_EQ(ScreenService::Instance(), placed);

    engine::GameObject::Destroy(placed->GetGameObject());
    world.Frames(1);
    EXPECT_EQ(ScreenService::Instance(), nullptr);
    EXPECT_FALSE(ScreenService::Exists());
}

TEST(SingletonPattern, CreatesAnObjectNamedAfterTheTypeAndStartsAfreshPerWorld) {
    testing_support::TestWorld world;
    ScreenService* made = ScreenService::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetGameObject()->Name(), "ScreenService");
    EXPECT_EQ(ScreenService::Instance(), made);
}
