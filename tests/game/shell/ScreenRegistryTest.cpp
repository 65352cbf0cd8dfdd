/*
 * Exercises the registry that ties a screen id to a live component: lookups by id and requested
 * type, the choice of front screen, and the clearing of both between worlds. The registry is
 * called through static functions, so each test first builds a TestWorld and installs the registry
 * on its engine. Two small components stand in for screens, one carrying the interface that
 * lookups ask for and one lacking it. Log lines and root objects are counted as well, so unwanted
 * side effects of a lookup show up.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/shell/screens/ScreenRegistry.h"
#include "tests/support/TestWorld.h"

namespace {

// Deliberately unrelated to engine::Component, so a lookup can ask for a screen by something other
// than its component type.
class IShowable {
  public:
    virtual ~IShowable() = default;
    virtual void Show(bool isShow) = 0;
};

class ShowableScreen : public engine::Component, public IShowable {
  public:
    void Show(bool isShow) override { shown = isShow; }
    bool shown = false;
};

class PlainScreen : public engine::Component {};

TEST(ScreenRegistry, AMissingScreenLogsOneLineAndAnUnaskedOneIsQuiet) {
    testing_support::TestWorld world;
    world.Engine().Install<ScreenRegistry>();  // as the run set-up does
    EXPECT_EQ(ScreenRegistry::Find<IShowable>(ScreenId::Gallery), nullptr);
    // This count has to come before the Require calls, whose messages contain the same words.
    EXPECT_EQ(world.Logs().Count("not available"), 0u) << "Find is quiet";
    EXPECT_EQ(ScreenRegistry::Require<IShowable>(ScreenId::Gallery), nullptr);
    EXPECT_EQ(world.Logs().Count("The gallery screen is not available yet."), 1u);
    EXPECT_EQ(ScreenRegistry::Require<IShowable>(ScreenId::BattleChooser), nullptr);
    EXPECT_EQ(world.Logs().Count("The battle background chooser is not available yet."), 1u);
    EXPECT_EQ(ScreenRegistry::ObjectOf(ScreenId::Gallery), nullptr);
    int roots = 0;
    // The bare world has no root objects of its own, so a single one here would have come from the
    // lookups above.
    world.Engine().ForEachRoot([&](engine::GameObject&) { ++roots; });
    EXPECT_EQ(roots, 0) << "asking for a screen makes none";
}

TEST(ScreenRegistry, FindsTheRegisteredScreenByItsInterfaceUntilItIsGone) {
    testing_support::TestWorld world;
    world.Engine().Install<ScreenRegistry>();  // as the run set-up does
    auto* gallery = world.Create("Gallery")->AddComponent<ShowableScreen>();
    auto* plain = world.Create("Plain")->AddComponent<PlainScreen>();
    ScreenRegistry::Register(ScreenId::Gallery, gallery);
    ScreenRegistry::Register(ScreenId::CosplayList, plain);

    EXPECT_EQ(ScreenRegistry::Find<IShowable>(ScreenId::Gallery), gallery);
    EXPECT_EQ(ScreenRegistry::ObjectOf(ScreenId::Gallery), &gallery->Object());
    // The slot is filled, but PlainScreen does not implement IShowable, so the result is null.
    // Asking for the same id by its own type succeeds.
    EXPECT_EQ(ScreenRegistry::Find<IShowable>(ScreenId::CosplayList), nullptr)
        << "a screen without the interface asked for counts as missing";
    EXPECT_EQ(ScreenRegistry::Find<PlainScreen>(ScreenId::CosplayList), plain);
    EXPECT_EQ(ScreenRegistry::Find<IShowable>(ScreenId::Capture), nullptr) << "by identity";

    auto* later = world.Create("Gallery2")->AddComponent<ShowableScreen>();
    // Registering under an id already in use needs no Unregister first; the newer component takes
    // the slot.
    ScreenRegistry::Register(ScreenId::Gallery, later);
    EXPECT_EQ(ScreenRegistry::Find<IShowable>(ScreenId::Gallery), later) << "replaced";

    engine::GameObject::Destroy(&later->Object());
    // A frame is run so that the destruction has taken effect before the lookup. The first gallery
    // is still alive at this point, yet it does not return to the slot: a replaced registration is
    // forgotten.
    world.Frames(1);
    EXPECT_EQ(ScreenRegistry::Find<IShowable>(ScreenId::Gallery), nullptr);
    ScreenRegistry::Unregister(ScreenId::CosplayList);
    EXPECT_EQ(ScreenRegistry::Find<PlainScreen>(ScreenId::CosplayList), nullptr);
}

TEST(ScreenRegistry, TheFrontTellsWhichMainScreenCountsAsShown) {
    testing_support::TestWorld world;
    world.Engine().Install<ScreenRegistry>();  // as the run set-up does
    EXPECT_EQ(ScreenRegistry::Front(), ScreenId::None);
    EXPECT_FALSE(ScreenRegistry::IsShown(ScreenId::Home));
    struct Step {
        ScreenId front;
        bool home, session;
    };
    // Home's own screens count as home; the photo screen counts as what it was opened over.
    const Step steps[] = {
        {ScreenId::Home, true, false},           {ScreenId::Gallery, true, false},
        {ScreenId::Capture, true, false},        {ScreenId::DressUp, false, true},
        {ScreenId::Capture, false, true},        {ScreenId::Versus, false, false},
        {ScreenId::BattleResult, false, false},  {ScreenId::BattleChooser, true, false},
        {ScreenId::CosplayResult, false, false},
    };
    // The rows depend on their order, because they share one registry. Capture follows Gallery in
    // the third row and counts as home, but follows DressUp in the fifth and counts as session.
    // Moving either row changes its expected result.
    for (const Step& step : steps) {
        ScreenRegistry::SetFront(step.front);
        EXPECT_EQ(ScreenRegistry::Front(), step.front);
        EXPECT_EQ(ScreenRegistry::IsShown(ScreenId::Home), step.home) << InfoOf(step.front).name;
        EXPECT_EQ(ScreenRegistry::IsShown(ScreenId::DressUp), step.session)
            << InfoOf(step.front).name;
    }
}

TEST(ScreenRegistry, EveryScreenStartsAfreshWithEachRun) {
    {
        // The inner scope ends this world before the next one starts, leaving behind a registered
        // screen and a front id that a fresh install must not show.
        testing_support::TestWorld world;
    world.Engine().Install<ScreenRegistry>();  // as the run set-up does
        world.Engine().Install<ScreenRegistry>();  // as the run set-up does
        auto* gallery = world.Create("Gallery")->AddComponent<ShowableScreen>();
        ScreenRegistry::Register(ScreenId::Gallery, gallery);
        ScreenRegistry::SetFront(ScreenId::Gallery);
    }
    testing_support::TestWorld world;
    world.Engine().Install<ScreenRegistry>();  // as the run set-up does
    EXPECT_EQ(ScreenRegistry::Find<IShowable>(ScreenId::Gallery), nullptr);
    EXPECT_EQ(ScreenRegistry::Front(), ScreenId::None);
}

}  // namespace
