/*
 * Checks that the factory joins a doll to its own graphic, parent and scale, and that asking for a
 * skeleton when there is no content gives null and logs the reason a single time.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "game/dressing/DollController.h"
#include "game/dressing/DollFactory.h"
#include "tests/game/dressing/DollFixture.h"
#include "tests/support/TestWorld.h"

namespace {

TEST(DollFactory, MakesADollWiredToTheGraphicThatDrawsIt) {
    doll_test::DollWorld w;
    // Start fills w.data, so it has to run before the skeleton is passed to Make.
    w.Start();
    engine::GameObject* parent = engine::GameObject::Create("Couple");
    DollController* doll = DollFactory::Make(parent, DollType::BOY, "DollBoy", w.data, 0.5f);
    ASSERT_NE(doll, nullptr);
    EXPECT_EQ(doll->Object().Name(), "DollBoy");
    EXPECT_EQ(doll->Object().Parent(), parent);
    EXPECT_EQ(doll->dollType, DollType::BOY);
    engine::SkeletonGraphic* anim = doll->GetAnim();
    ASSERT_NE(anim, nullptr);
    // The same component, not merely an equal one: the pointers are compared.
    EXPECT_EQ(anim, doll->Object().GetComponent<engine::SkeletonGraphic>());
    EXPECT_FLOAT_EQ(anim->skeletonScale, 0.5f);
    ASSERT_NE(anim->GetSkeleton(), nullptr);
    // Dressed through the graphic it was given.
    doll->ResetSkin();
    EXPECT_TRUE(doll->IsDefaultSkin());
    EXPECT_NE(anim->GetSkeleton()->GetSkin(), nullptr);
}

TEST(DollFactory, WithoutContentThereIsNoSkeletonAndItIsSaidOnce) {
    testing_support::TestWorld world;
    EXPECT_EQ(DollFactory::Skeleton(DollType::GIRL), nullptr);
    // The second request must give null again without adding to the log, which is why the count
    // below stays at 1.
    EXPECT_EQ(DollFactory::Skeleton(DollType::GIRL), nullptr);
    EXPECT_EQ(world.Logs().Count("There is no content to read the Girl skeleton from."), 1u)
        << "read once per run";
}

}  // namespace
