/*
 * Checks how screens are registered, found by id and type, and switched, by reading back the front
 * screen and the shown state. Each test builds its own world and installs the registry in its
 * engine first, because what the static calls remember belongs to one run. The test screens only
 * set a flag and append to a log, so a switch can be judged by its end state and by the order of
 * callbacks, hides and shows. Screens enter through Register, and Show then picks them by id.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/shell/links/ShellLinks.h"
#include "game/shell/screens/ScreenRegistry.h"
#include "tests/support/TestWorld.h"

namespace {

// Lets the lookups ask by interface instead of by component class. ShowableScreen has it and
// PlainScreen does not, which separates a type mismatch from a missing screen.
class IShowable : public IScreen {};

// Records the order of what the registry asks of the screens in one shared log.
class ShowableScreen : public engine::Component, public IShowable {
  public:
    void Show(bool isShow) override {
        shown = isShow;
        // Screens made straight through AddComponent have no log, so the pointer is checked first.
        if (log) log->push_back(Object().Name() + (isShow ? " shown" : " hidden"));
    }
    bool IsShown() const override { return shown; }
    // Read directly by the tests, since the registry's IsShown can go by the front screen and
    // differ from this flag.
    bool shown = false;
    std::vector<std::string>* log = nullptr;
};

// The screens hold the address of log, so this struct must not be copied or moved once a screen
// has been added.
struct ScreensWorld {
    ScreensWorld() { world.Engine().Install<ScreenRegistry>(); }  // as the run set-up does
    ShowableScreen* Add(ScreenId id) {
        // The object takes its name from the screen's entry, so log lines such as "home screen
        // shown" can be compared with fixed text.
        auto* screen = world.Create(std::string(InfoOf(id).name))->AddComponent<ShowableScreen>();
        screen->log = &log;
        ScreenRegistry::Register(id, screen);
        return screen;
    }
    testing_support::TestWorld world;
    std::vector<std::string> log;
};

class PlainScreen : public engine::Component {};

TEST(ScreenRegistry, AMissingScreenLogsOneLineAndAnUnaskedOneIsQuiet) {
    testing_support::TestWorld world;
    world.Engine().Install<ScreenRegistry>();  // as the run set-up does
    // Find has to come before Require, because a count of zero proves nothing once Require has
    // written its line.
    EXPECT_EQ(ScreenRegistry::Find<IShowable>(ScreenId::Gallery), nullptr);
    EXPECT_EQ(world.Logs().Count("not available"), 0u) << "Find is quiet";
    EXPECT_EQ(ScreenRegistry::Require<IShowable>(ScreenId::Gallery), nullptr);
    EXPECT_EQ(world.Logs().Count("The gallery screen is not available yet."), 1u);
    EXPECT_EQ(ScreenRegistry::Require<IShowable>(ScreenId::BattleChooser), nullptr);
    EXPECT_EQ(world.Logs().Count("The battle background chooser is not available yet."), 1u);
    EXPECT_EQ(ScreenRegistry::ObjectOf(ScreenId::Gallery), nullptr);
    int roots = 0;
    world.Engine().ForEachRoot([&](engine::GameObject&) { ++roots; });
    EXPECT_EQ(roots, 0) << "asking for a screen makes none";
}

TEST(ScreenRegistry, FindsTheRegisteredScreenByItsInterfaceUntilItIsGone) {
    testing_support::TestWorld world;
    world.Engine().Install<ScreenRegistry>();  // as the run set-up does
    auto* gallery = world.Create("Gallery")->AddComponent<ShowableScreen>();
    auto* plain = world.Create("Plain")->AddComponent<PlainScreen>();
    ScreenRegistry::Register(ScreenId::Gallery, gallery);
    // Registering a component without the interface is accepted; the mismatch only shows when
    // someone asks for that interface.
    ScreenRegistry::Register(ScreenId::CosplayList, plain);

    EXPECT_EQ(ScreenRegistry::Find<IShowable>(ScreenId::Gallery), gallery);
    EXPECT_EQ(ScreenRegistry::ObjectOf(ScreenId::Gallery), &gallery->Object());
    EXPECT_EQ(ScreenRegistry::Find<IShowable>(ScreenId::CosplayList), nullptr)
        << "a screen without the interface asked for counts as missing";
    // The same id answers for the right type, so the null above came from the type and not from a
    // lost registration.
    EXPECT_EQ(ScreenRegistry::Find<PlainScreen>(ScreenId::CosplayList), plain);
    EXPECT_EQ(ScreenRegistry::Find<IShowable>(ScreenId::Capture), nullptr) << "by identity";

    // The first gallery is still alive here, so the answer must follow the latest registration and
    // not the oldest living screen.
    auto* later = world.Create("Gallery2")->AddComponent<ShowableScreen>();
    ScreenRegistry::Register(ScreenId::Gallery, later);
    EXPECT_EQ(ScreenRegistry::Find<IShowable>(ScreenId::Gallery), later) << "replaced";

    // Nobody calls Unregister for this screen: the entry must go dead with its object, and the
    // replaced first gallery must not come back.
    engine::GameObject::Destroy(&later->Object());
    world.Frames(1);
    EXPECT_EQ(ScreenRegistry::Find<IShowable>(ScreenId::Gallery), nullptr);
    ScreenRegistry::Unregister(ScreenId::CosplayList);
    EXPECT_EQ(ScreenRegistry::Find<PlainScreen>(ScreenId::CosplayList), nullptr);
}

TEST(ScreenRegistry, TheFrontTellsWhichMainScreenCountsAsShown) {
    ScreensWorld w;
    for (ScreenId id :
         {ScreenId::Home, ScreenId::Gallery, ScreenId::Capture, ScreenId::DressUp, ScreenId::Versus,
          ScreenId::BattleResult, ScreenId::BattleChooser, ScreenId::CosplayResult}) {
        w.Add(id);
    }
    // Registering alone puts nothing in front.
    EXPECT_EQ(ScreenRegistry::Front(), ScreenId::None);
    EXPECT_FALSE(ScreenRegistry::IsShown(ScreenId::Home));
    // The steps share one world and their order matters. Capture appears twice: after Gallery it
    // counts as home, after DressUp as the session.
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
    for (const Step& step : steps) {
        ScreenRegistry::Show(step.front, {.over = step.front == ScreenId::Capture});
        EXPECT_EQ(ScreenRegistry::Front(), step.front);
        // This goes by the front screen, not by the object's own flag. At the Gallery step Home
        // itself has just been hidden, yet it must still count as shown.
        EXPECT_EQ(ScreenRegistry::IsShown(ScreenId::Home), step.home) << InfoOf(step.front).name;
        EXPECT_EQ(ScreenRegistry::IsShown(ScreenId::DressUp), step.session)
            << InfoOf(step.front).name;
    }
}

TEST(ScreenRegistry, EveryScreenStartsAfreshWithEachRun) {
    {
        ScreensWorld w;
        w.Add(ScreenId::Gallery);
        // Puts a screen in front, so that None in the second world proves a reset and not merely a
        // value that was never set.
        ScreenRegistry::Show(ScreenId::Gallery);
    }
    testing_support::TestWorld world;
    world.Engine().Install<ScreenRegistry>();  // as the run set-up does
    EXPECT_EQ(ScreenRegistry::Find<IShowable>(ScreenId::Gallery), nullptr);
    EXPECT_EQ(ScreenRegistry::Front(), ScreenId::None);
}

TEST(ScreenRegistryShow, HidesWhatWasInFrontThenShowsAndFillsTheNewScreen) {
    ScreensWorld w;
    w.Add(ScreenId::Home);
    ShowableScreen* session = w.Add(ScreenId::DressUp);
    w.Add(ScreenId::CosplayResult);
    // Builds a callback that appends its word to the same log the screens write to, which places
    // it among the hides and shows.
    auto mark = [&w](const char* what) { return [&w, what] { w.log.push_back(what); }; };

    ScreenRegistry::Show(ScreenId::Home, {.then = mark("home filled")});
    // The before callback must run ahead of the hide of Home, and the then callback after the new
    // screen is shown and already in front.
    ScreenRegistry::Show(ScreenId::DressUp, {.before = mark("mode set"), .then = [&] {
                                                 w.log.push_back("session filled");
                                                 EXPECT_EQ(ScreenRegistry::Front(),
                                                           ScreenId::DressUp);
                                             }});
    // Shown over the session, so no hide is logged for it, although the front moves to the result.
    ScreenRegistry::Show(ScreenId::CosplayResult, {.over = true});
    EXPECT_TRUE(session->shown) << "a result is shown over the session";
    EXPECT_EQ(ScreenRegistry::Front(), ScreenId::CosplayResult);
    // Leaving takes down both layers, the covered session first and then the result, before Home
    // is shown.
    ScreenRegistry::Show(ScreenId::Home);
    // The whole log is compared, so a repeated show or a needless hide fails as well as a wrong
    // order.
    EXPECT_EQ(w.log, (std::vector<std::string>{
                         "home screen shown", "home filled",                          //
                         "mode set", "home screen hidden", "dress-up session shown",  //
                         "session filled",                                            //
                         "cosplay result screen shown",                               //
                         "dress-up session hidden", "cosplay result screen hidden",   //
                         "home screen shown"}));
    EXPECT_EQ(ScreenRegistry::Front(), ScreenId::Home);
    EXPECT_TRUE(ScreenRegistry::ShownOutsideShow().empty());
}

TEST(ScreenRegistryShow, AScreenShownOverKeepingTheFrontGoesWithWhatItCovers) {
    ScreensWorld w;
    ShowableScreen* session = w.Add(ScreenId::DressUp);
    ShowableScreen* photo = w.Add(ScreenId::Capture);
    ShowableScreen* home = w.Add(ScreenId::Home);
    ScreenRegistry::Show(ScreenId::DressUp);
    // With keepFront the photo screen is visible while the session stays the front, unlike a plain
    // over, which moves the front.
    ScreenRegistry::Show(ScreenId::Capture, {.over = true, .keepFront = true});
    EXPECT_TRUE(session->shown);
    EXPECT_TRUE(photo->shown);
    EXPECT_EQ(ScreenRegistry::Front(), ScreenId::DressUp);
    EXPECT_TRUE(ScreenRegistry::ShownOutsideShow().empty());
    // The photo was never the front, so hiding the front alone would leave it on top of Home.
    ScreenRegistry::Show(ScreenId::Home);
    EXPECT_FALSE(session->shown);
    EXPECT_FALSE(photo->shown);
    EXPECT_TRUE(home->shown);
}

TEST(ScreenRegistryShow, AScreenShownAnyOtherWayIsNamed) {
    ScreensWorld w;
    ShowableScreen* home = w.Add(ScreenId::Home);
    ShowableScreen* gallery = w.Add(ScreenId::Gallery);
    ScreenRegistry::Show(ScreenId::Home);
    gallery->Show(true);  // what a screen switching by hand would do
    // Gallery reports itself shown without having gone through Show, so it is named, and the front
    // does not follow it.
    EXPECT_EQ(ScreenRegistry::ShownOutsideShow(), std::vector<ScreenId>{ScreenId::Gallery});
    EXPECT_EQ(ScreenRegistry::Front(), ScreenId::Home);

    // Going through Show accounts for Gallery from now on and hides Home, so nothing is left to
    // name.
    ScreenRegistry::Show(ScreenId::Gallery);
    EXPECT_TRUE(ScreenRegistry::ShownOutsideShow().empty());
    home->Show(true);  // shown again by hand after the switch hid it
    EXPECT_EQ(ScreenRegistry::ShownOutsideShow(), std::vector<ScreenId>{ScreenId::Home});
}

TEST(ScreenRegistryShow, BehindTheCoverTheChangeWaitsForTheCoverToClose) {
    ScreensWorld w;
    w.world.Engine().Install<ShellLinks>();
    std::function<void()> closed;
    // Keeps the change instead of running it, so the test decides when the cover has closed.
    ShellLinks::Get()->moveIn = [&closed](std::function<void()> change) {
        closed = std::move(change);
    };
    ShowableScreen* home = w.Add(ScreenId::Home);
    ShowableScreen* gallery = w.Add(ScreenId::Gallery);
    ScreenRegistry::Show(ScreenId::Home);
    bool filled = false;
    ScreenRegistry::Show(ScreenId::Gallery,
                         {.behindCover = true, .then = [&filled] { filled = true; }});
    // Until the cover closes, the old screen stays shown and in front, and the new one stays
    // hidden.
    EXPECT_TRUE(home->shown);
    EXPECT_FALSE(gallery->shown);
    EXPECT_EQ(ScreenRegistry::Front(), ScreenId::Home);
    // Calling an empty std::function throws, so the test stops here if no change was handed over.
    ASSERT_TRUE(closed);
    closed();
    EXPECT_FALSE(home->shown);
    EXPECT_TRUE(gallery->shown);
    EXPECT_TRUE(filled);
    EXPECT_EQ(ScreenRegistry::Front(), ScreenId::Gallery);
}

TEST(ScreenRegistryShow, AMissingScreenChangesNothing) {
    ScreensWorld w;
    ShowableScreen* home = w.Add(ScreenId::Home);
    ScreenRegistry::Show(ScreenId::Home);
    bool filled = false;
    // The missing target has to be noticed before the front is hidden; otherwise Home would vanish
    // with nothing to replace it. The then callback is dropped too.
    ScreenRegistry::Show(ScreenId::Gallery, {.then = [&filled] { filled = true; }});
    EXPECT_EQ(w.world.Logs().Count("The gallery screen is not available yet."), 1u);
    EXPECT_TRUE(home->shown);
    EXPECT_FALSE(filled);
    EXPECT_EQ(ScreenRegistry::Front(), ScreenId::Home);
}

}  // namespace
