/*
 * Exercises the pool that hands out copies of a template and takes them back for reuse. Copies are
 * counted under the template's name, and a counter in the builder shows whether a spawn built or
 * reused. The world comes first in each test, since ObjectPool::Get() needs an engine.
 */
#include <gtest/gtest.h>

#include "engine/core/ObjectPool.h"
#include "tests/support/TestWorld.h"

using engine::GameObject;
using engine::ObjectPool;

TEST(ObjectPoolTest, RecycledCopiesAreReusedBeforeNewOnesAreBuilt) {
    testing_support::TestWorld world;
    int built = 0;
    engine::ObjectTemplate heart{"Heart", [&](GameObject* parent) {
                                     ++built;
                                     return GameObject::Create("Heart", parent);
                                 }};
    GameObject* parent = world.Create("Canvas");
    GameObject* a = ObjectPool::Get().Spawn(heart, parent);
    GameObject* b = ObjectPool::Get().Spawn(heart, parent);
    EXPECT_EQ(built, 2);
    ObjectPool::Get().Recycle(a);
    // Were the copy stored twice, two later spawns would hand out the same object to two users.
    ObjectPool::Get().Recycle(a);  // twice is harmless
    EXPECT_FALSE(a->ActiveInHierarchy());
    EXPECT_EQ(ObjectPool::Get().FreeCount("Heart"), 1u);
    GameObject* c = ObjectPool::Get().Spawn(heart, parent);
    EXPECT_EQ(c, a);
    EXPECT_EQ(built, 2);
    EXPECT_TRUE(c->ActiveInHierarchy());
    EXPECT_EQ(c->Parent(), parent);
    EXPECT_EQ(parent->Child(parent->ChildCount() - 1), c) << "spawned copies go last";
    (void)b;

    // The only free copy was taken again above, so three are built: 2 + 3 = 5.
    ObjectPool::Get().Preload(heart, 3);
    EXPECT_EQ(ObjectPool::Get().FreeCount("Heart"), 3u);
    EXPECT_EQ(built, 5);
}

TEST(ObjectPoolTest, ForeignObjectsAreDestroyedAndSceneChangesDropFreeCopies) {
    testing_support::TestWorld world;
    engine::ObjectTemplate fx{"Fx",
                              [](GameObject* parent) { return GameObject::Create("Fx", parent); }};
    // The pool did not spawn this object, so Recycle destroys it. That takes a frame to show, and
    // the ref can be read afterwards.
    engine::Ref<GameObject> stranger = world.Create("Stranger");
    ObjectPool::Get().Recycle(stranger.Get());
    world.Frames(1);
    EXPECT_FALSE(stranger);

    ObjectPool::Get().Recycle(ObjectPool::Get().Spawn(fx, nullptr));
    EXPECT_EQ(ObjectPool::Get().FreeCount("Fx"), 1u);
    world.Engine().Scenes().Register(1, "Main", [](engine::Scene&) {});
    // The free copies are gone as soon as this returns, without a frame; the next spawn must still
    // deliver an object.
    world.Engine().Scenes().LoadScene(1);
    EXPECT_EQ(ObjectPool::Get().FreeCount("Fx"), 0u);
    EXPECT_NE(ObjectPool::Get().Spawn(fx, nullptr), nullptr);
}
