/*
 * Exercises three static helpers of Kurisu: choosing an index by weight, running a number inside a
 * text, and measuring a rect. The weighted choice is tested at two levels: WeightedIndexForDraw
 * with a given draw, so results are exact, and GetRandomWeightedIndex with random draws, so they
 * are judged by bounds and frequencies. The number tests start the routine on a plain component
 * and move the world's clock by hand, reading the text between moves. The size test compares a
 * rect with a size of its own against rects whose sizeDelta is zero.
 */
#include "game/shell/ui/Kurisu.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/support/TestWorld.h"

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(KurisuWeightedIndex, ChoosesByTheRunningShareOfTheDraw) {
    struct Case {
        std::vector<float> weights;
        float r;
        int expected;
    };
    // Weights are summed in order and the draw is compared with the running share. With 0.2, 0.4,
    // 0.3, 0.1 and a draw of 0.5 the shares run 0.2, 0.6, so index 1 is taken; a draw equal to a
    // share, 0.2, still belongs to index 0. Zero, negative and NaN entries are passed over, even
    // at a draw of 0. An infinite weight wins outright, and -1 means nothing can be chosen.
    const std::vector<Case> cases = {
        {{0.2f, 0.4f, 0.3f, 0.1f}, 0.5f, 1},
        {{0.2f, 0.4f, 0.3f, 0.1f}, 0.0f, 0},
        {{0.2f, 0.4f, 0.3f, 0.1f}, 0.2f, 0},
        {{0.2f, 0.4f, 0.3f, 0.1f}, 0.95f, 3},
        {{0.2f, 0.4f, 0.3f, 0.1f}, 1.0f, 3},
        {{0, 0}, 0.5f, -1},
        {{}, 0.5f, -1},
        {{-1, 0, -3}, 0.0f, -1},
        {{1, kInf, 1}, 0.0f, 1},
        {{kNaN, 0, 2}, 0.0f, 2},
        {{0, 3, 1}, 0.0f, 1},
        {{-5, 1, 1}, 0.5f, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Kurisu::WeightedIndexForDraw(c.weights, c.r), c.expected) << "r=" << c.r;
    }
}

TEST(KurisuWeightedIndex, InfinityAndEmptyNeedNoDraw) {
    testing_support::TestWorld world;
    const std::array<float, 3> withInfinity{1, kInf, 1};
    EXPECT_EQ(Kurisu::GetRandomWeightedIndex(withInfinity), 1);
    EXPECT_EQ(Kurisu::GetRandomWeightedIndex({}), -1);
    const std::array<float, 2> zeros{0, 0};
    EXPECT_EQ(Kurisu::GetRandomWeightedIndex(zeros), -1);
}

TEST(KurisuWeightedIndex, DrawsInProportionToTheWeights) {
    testing_support::TestWorld world(engine::DateTime{2026, 1, 1, 0, 0, 0}, 7);
    const std::array<float, 4> weights{0.2f, 0.4f, 0.0f, 0.4f};
    std::array<int, 4> counts{};
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) {
        const int index = Kurisu::GetRandomWeightedIndex(weights);
        // ASSERT leaves the test here, before an index of -1 could write outside counts.
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 4);
        ++counts[static_cast<size_t>(index)];
    }
    EXPECT_EQ(counts[2], 0) << "a zero weight is never drawn";
    // For 20000 draws the standard deviation of a 0.4 share is about 0.0035, so a band of 0.02 is
    // wide enough not to trip on chance.
    EXPECT_NEAR(counts[0] / double(kDraws), 0.2, 0.02);
    EXPECT_NEAR(counts[1] / double(kDraws), 0.4, 0.02);
    EXPECT_NEAR(counts[3] / double(kDraws), 0.4, 0.02);
}

TEST(KurisuRunNumber, CountsDownOneStepPerStepTime) {
    testing_support::TestWorld world;
    auto* owner = world.Create("Owner")->AddComponent<engine::Component>();
    auto* text = world.Create("Number")->AddComponent<engine::Text>();
    text->SetText("10%");
    // Three seconds for three steps make one second a step: 9% at once, 8% after 1 s, 7% after 2
    // s, and the routine ends after 3 s.
    const engine::RoutineId id = owner->StartRoutine(Kurisu::RunNumber(text, 10, 7, "%", 3));
    EXPECT_EQ(text->GetText(), "9%") << "the first step shows at once";
    // 0.98 and then 0.04 straddle the one-second mark, so the check does not depend on the exact
    // frame in which the step falls.
    world.Advance(0.98);
    EXPECT_EQ(text->GetText(), "9%");
    world.Advance(0.04);
    EXPECT_EQ(text->GetText(), "8%");
    world.Advance(1.0);
    EXPECT_EQ(text->GetText(), "7%");
    EXPECT_TRUE(world.Engine().Routines().IsRunning(id)) << "one more step time passes";
    world.Advance(1.0);
    EXPECT_FALSE(world.Engine().Routines().IsRunning(id));
    EXPECT_EQ(text->GetText(), "7%");
}

TEST(KurisuRunNumber, CountsUpAndLeavesEqualNumbersAlone) {
    testing_support::TestWorld world;
    auto* owner = world.Create("Owner")->AddComponent<engine::Component>();
    auto* text = world.Create("Number")->AddComponent<engine::Text>();
    text->SetText("untouched");
    // Id 0 says that no routine is left running: with equal numbers it ends without waiting and
    // without writing the text.
    EXPECT_EQ(owner->StartRoutine(Kurisu::RunNumber(text, 5, 5, "", 1)), 0u);
    EXPECT_EQ(text->GetText(), "untouched");

    // Four steps in 0.4 s take 0.1 s each: 999 at once, then 1000, 1001 and 1002 at 0.1, 0.2 and
    // 0.3 s, so 0.32 s is enough to see the last.
    owner->StartRoutine(Kurisu::RunNumber(text, 998, 1002, "", 0.4f));
    EXPECT_EQ(text->GetText(), "999");
    world.Advance(0.32);
    EXPECT_EQ(text->GetText(), "1002") << "plain integers, no separators";
}

TEST(KurisuProperSize, FallsBackToTheLayoutsPreferredSize) {
    testing_support::TestWorld world;
    engine::GameObject* sized = world.Create("Sized");
    sized->Transform().sizeDelta = {300, 120};
    EXPECT_EQ(Kurisu::GetProperSize(sized->Transform()), (engine::Vec2{300, 120}));

    engine::GameObject* list = world.Create("List");
    // A zero sizeDelta is what sends the measurement to the layout group.
    list->Transform().sizeDelta = {0, 0};
    auto* group = list->AddComponent<engine::VerticalLayoutGroup>();
    group->spacing = 10;
    group->childControlWidth = true;
    group->childControlHeight = true;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* row = world.Create("Row", list);
        auto* element = row->AddComponent<engine::LayoutElement>();
        element->preferredWidth = 200;
        element->preferredHeight = 50;
    }
    // Three rows of 50 with two gaps of 10 make 170 high; the width is the rows' shared 200.
    EXPECT_EQ(Kurisu::GetProperSize(list->Transform()), (engine::Vec2{200, 170}));

    // With neither a size nor a layout the answer is zero.
    engine::GameObject* empty = world.Create("Empty");
    empty->Transform().sizeDelta = {0, 0};
    EXPECT_EQ(Kurisu::GetProperSize(empty->Transform()), (engine::Vec2{0, 0}));
}

}  // namespace
