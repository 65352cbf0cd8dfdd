/*
 * Runs real scripts against the showcase scene and checks what they do to it. The fixture draws to
 * a headless 540 by 960 renderer and adds the systems the scene needs before loading it. Play
 * parses a script and then alternates between one frame of the world and one call to the runner
 * until the runner stops. The tests read the final state, the error text, the scene's objects and
 * the picture files. Scene state carries over from one Play to the next within a test.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/ScriptRunner.h"
#include "app/Showcase.h"
#include "engine/platform/Platform.h"
#include "engine/render/SdlRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/UiRenderSystem.h"
#include "tests/support/TestWorld.h"

namespace {

// The showcase scene on a headless renderer, driven by scripts as the executable does.
class ShowcaseTest : public ::testing::Test {
  protected:
    // The renderer comes first because two of the systems are built on it, and the scene has to be
    // registered under index 0 before that index can be loaded.
    void SetUp() override {
        renderer = engine::SdlRenderer::CreateHeadless(540, 960);
        ASSERT_NE(renderer, nullptr);
        auto& e = world.Engine();
        e.AddSystem(std::make_unique<engine::Resources>(SWEET_CONTENT_DIR, *renderer));
        e.AddSystem(std::make_unique<engine::EventSystem>());
        e.AddSystem(std::make_unique<engine::LayoutSystem>());
        e.AddSystem(std::make_unique<engine::UiRenderSystem>(*renderer));
        app::RegisterShowcaseScene(e, 0);
        ASSERT_TRUE(e.Scenes().LoadScene(0));
    }
    void TearDown() override { std::filesystem::remove_all(world.DataDir() / "shots"); }

    // Returns the state the runner stopped in, and fills the error only then. A script that has
    // not ended after 1800 frames (60 * 30) comes back as Running, so a stuck step fails the test
    // instead of hanging it.
    app::ScriptRunner::State Play(const std::string& script, std::string* error = nullptr,
                                  const std::filesystem::path& outputDir = {}) {
        auto parsed = app::ParseScript(script);
        EXPECT_FALSE(parsed.error);
        app::ScriptRunner runner(std::move(parsed.steps));
        runner.outputDir = outputDir;
        for (int frame = 0; frame < 60 * 30; ++frame) {
            // The world moves first, so the scene has had a frame before the first step looks at
            // it, and the effects of a step get a frame before the next call.
            world.Frames(1);
            const auto state = runner.Advance(world.Engine().Time().unscaledTime);
            if (state != app::ScriptRunner::State::Running) {
                if (error) *error = runner.Error();
                return state;
            }
        }
        return app::ScriptRunner::State::Running;
    }

    // Declared before the world so that it is destroyed after it: members go in reverse order, and
    // the systems in the world were given a reference to this renderer.
    std::unique_ptr<engine::SdlRenderer> renderer;
    testing_support::TestWorld world;
};

}  // namespace

// The two taps must both arrive for the counter to show 2. The typed name is checked in the field
// itself and in the label that repeats it.
TEST_F(ShowcaseTest, TapsTypingAndScreenshotsWork) {
    const auto shot = (world.DataDir() / "shots" / "typed.png").string();
    const auto state = Play(
        "wait 0.2\n"
        "tap OnClickPulse\n"
        "tap OnClickPulse\n"
        "expect-text CounterText Taps: 2\n"
        "tap NameField\n"
        "type Mimi\n"
        "expect-text NameEcho Mimi\n"
        "expect-text NameField Mimi\n"
        "screenshot " +
        shot + "\n");
    EXPECT_EQ(state, app::ScriptRunner::State::Done);
    EXPECT_TRUE(std::filesystem::exists(shot));
    // A file of more than 1000 bytes rules out one that was created but left nearly empty.
    EXPECT_GT(std::filesystem::file_size(shot), 1000u);
}

TEST_F(ShowcaseTest, FailuresNameTheirLine) {
    std::string error;
    EXPECT_EQ(Play("wait 0.1\ntap OnClickNowhere\n", &error), app::ScriptRunner::State::Failed);
    EXPECT_EQ(error, "line 2: no visible tappable object named 'OnClickNowhere'");
    EXPECT_EQ(Play("expect-text CounterText Taps: 9\n", &error), app::ScriptRunner::State::Failed);
    // The counter is still at 0 because the tap in the script before it found no object.
    EXPECT_EQ(error, "line 1: expected 'CounterText' to show 'Taps: 9', it shows 'Taps: 0'");
}

TEST_F(ShowcaseTest, OnlyRowsInViewAreAliveAndListButtonsNamesThem) {
    const std::string listing = app::DescribeTappables();
    EXPECT_NE(listing.find("Canvas/OnClickPulse"), std::string::npos) << listing;
    EXPECT_NE(listing.find("Canvas/NameField"), std::string::npos) << listing;
    int rows = 0;
    world.Engine().ForEachRoot([&](engine::GameObject& root) {
        if (auto* content = root.Find("List/Viewport/Content")) {
            // Children that exist but are switched off are left out of the count, so a pool of
            // spare rows would not raise it.
            for (const auto& c : content->Children()) rows += c->ActiveInHierarchy() ? 1 : 0;
        }
    });
    EXPECT_GT(rows, 4);
    EXPECT_LT(rows, 20) << "200 rows, only those near the view are alive";
}

TEST_F(ShowcaseTest, DragScrollsTheList) {
    // Looks the object up again on each call, so no pointer is kept while frames run. It gives 0
    // if the list is not found.
    auto contentY = [&] {
        float y = 0;
        world.Engine().ForEachRoot([&](engine::GameObject& root) {
            if (auto* content = root.Find("List/Viewport/Content")) {
                y = content->Transform().anchoredPosition.y;
            }
        });
        return y;
    };
    const float before = contentY();
    // 300 pixels up is 600 canvas units; the list follows the finger, then may coast a little.
    ASSERT_EQ(Play("drag 270 850 270 550\nwait 3\n"), app::ScriptRunner::State::Done);
    const float after = contentY();
    // The finger covers 600 units; asking for more than 570 leaves 30 for movement that the list
    // does not follow.
    EXPECT_GT(after - before, 570);
    // Another half second may shift the list by no more than 1 unit, which shows that the wait in
    // the script was long enough for it to stop.
    world.Advance(0.5);
    EXPECT_NEAR(contentY(), after, 1) << "the list has come to rest";
    // A drag the other way brings it back towards the start.
    ASSERT_EQ(Play("drag 270 550 270 850\nwait 3\n"), app::ScriptRunner::State::Done);
    EXPECT_LT(contentY(), after - 570);
}

TEST_F(ShowcaseTest, RelativeScreenshotNamesLandInTheOutputFolderAndAbsoluteOnesWhereTheySay) {
    // Neither this folder nor its sub folder is made here, so the screenshot step has to create
    // the folders it needs.
    const auto out = world.DataDir() / "shots" / "out";
    const auto elsewhere = world.DataDir() / "shots" / "elsewhere.png";
    const auto state =
        Play("wait 0.1\nscreenshot sub/relative.png\nscreenshot " + elsewhere.string() + "\n",
             nullptr, out);
    EXPECT_EQ(state, app::ScriptRunner::State::Done);
    EXPECT_TRUE(std::filesystem::is_regular_file(out / "sub" / "relative.png"));
    EXPECT_TRUE(std::filesystem::is_regular_file(elsewhere));
    // The absolute name must not leave a second copy in the output folder.
    EXPECT_FALSE(std::filesystem::exists(out / "elsewhere.png"));
}

TEST_F(ShowcaseTest, ClipboardStepsFillTheClipboardAndFailNamingWhatItHolds) {
    // The clipboard belongs to Platform, which the fixture leaves out, so it is added before the
    // first clipboard step.
    world.Engine().AddSystem(std::make_unique<engine::Platform>());
    std::string error;
    EXPECT_EQ(Play("clipboard-set SD1-ABC def\nexpect-clipboard SD1-ABC def\n"
                   "expect-clipboard-prefix SD1-\nquit\n",
                   &error),
              app::ScriptRunner::State::Quit)
        << error;
    EXPECT_EQ(engine::Platform::Get()->clipboard->Text(), "SD1-ABC def");
    struct Case {
        const char* script;
        const char* fragment;
    };
    // Each script fills the clipboard itself, because the text from the one before is still there.
    // A plain expectation needs the whole text, so 'ab' fails against 'abc', and a bare
    // clipboard-set empties it.
    const Case cases[] = {
        {"clipboard-set abc\nexpect-clipboard abd\n", "to hold 'abd', it holds 'abc'"},
        {"clipboard-set abc\nexpect-clipboard ab\n", "to hold 'ab', it holds 'abc'"},
        {"clipboard-set abc\nexpect-clipboard-prefix abcd\n", "to start with 'abcd'"},
        {"clipboard-set\nexpect-clipboard-prefix SD1-\n", "it holds ''"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Play(c.script, &error), app::ScriptRunner::State::Failed) << c.script;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    }
}
