/*
 * Checks how script text is turned into a list of steps, and how mistakes in it are reported. The
 * first tests hand text straight to ParseScript and look at the kind of each step and the fields
 * that kind fills. The include tests write small files into a temporary folder and load them with
 * LoadScriptFile, which puts the steps of an included file in place of the include line. A failure
 * comes back as an error with a file, a line and a message. The last test loads the game's own
 * tours from the source folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <tuple>
#include <vector>

#include "app/Script.h"
#include "tests/engine/storage/TempFolder.h"

using app::ParseScript;
using Kind = app::ScriptStep::Kind;

TEST(ScriptParse, ReadsEveryCommand) {
    const auto parsed = ParseScript(
        "# tour\n"
        "wait 1.5\n"
        "\n"
        "tap OnClickBattle\n"
        "tap Canvas/Home/OnClickDressUp\n"
        "tap-at 270 480\n"
        "drag 480 900 60 905.5\n"
        "type Hello there\n"
        "screenshot shots/home.png\n"
        "expect-text TextName Hello there\n"
        "list-buttons buttons.txt\n"
        "quit\n");
    ASSERT_FALSE(parsed.error);
    ASSERT_EQ(parsed.steps.size(), 10u);
    EXPECT_EQ(parsed.steps[0].kind, Kind::Wait);
    EXPECT_DOUBLE_EQ(parsed.steps[0].seconds, 1.5);
    EXPECT_EQ(parsed.steps[0].line, 2);
    EXPECT_EQ(parsed.steps[2].target, "Canvas/Home/OnClickDressUp");
    EXPECT_EQ(parsed.steps[3].kind, Kind::TapAt);
    EXPECT_FLOAT_EQ(parsed.steps[3].y, 480);
    EXPECT_EQ(parsed.steps[4].kind, Kind::Drag);
    EXPECT_FLOAT_EQ(parsed.steps[4].x, 480);
    EXPECT_FLOAT_EQ(parsed.steps[4].toX, 60);
    EXPECT_FLOAT_EQ(parsed.steps[4].toY, 905.5f);
    EXPECT_EQ(parsed.steps[5].text, "Hello there");
    // The first word after expect-text is the object and the rest of the line is the text, spaces
    // included.
    EXPECT_EQ(parsed.steps[7].target, "TextName");
    EXPECT_EQ(parsed.steps[7].text, "Hello there");
    EXPECT_EQ(parsed.steps[9].kind, Kind::Quit);
}

// The size is a whole number of at least 1; the table of bad lines below refuses 11.5 and 0.
TEST(ScriptParse, ExpectLabelsAtLeastTakesAPixelSize) {
    const auto parsed = ParseScript("expect-labels-at-least 14\n");
    ASSERT_FALSE(parsed.error);
    ASSERT_EQ(parsed.steps.size(), 1u);
    EXPECT_EQ(parsed.steps[0].kind, app::ScriptStep::Kind::ExpectLabelsAtLeast);
    EXPECT_EQ(parsed.steps[0].pixels, 14);
}

TEST(ScriptParse, BadLinesAreReportedWithTheirNumber) {
    struct Case {
        const char* script;
        int line;
        const char* fragment;
    };
    // Besides missing words, these cover values that look usable but are not: a negative wait,
    // "nan" as a coordinate, a fifth number after drag, a wheel amount of 0 and amounts that are
    // too large.
    const Case cases[] = {
        {"wait 1\njump 3\n", 2, "unknown command 'jump'"},
        {"wait soon\n", 1, "wait needs a number"},
        {"wait -1\n", 1, "wait needs a number"},
        {"\n\ntap\n", 3, "tap needs an object"},
        {"tap-at 10\n", 1, "tap-at needs two"},
        {"tap-at 10 nan\n", 1, "tap-at needs two"},
        {"screenshot\n", 1, "screenshot needs"},
        {"expect-text\n", 1, "expect-text needs"},
        {"drag 1 2 3\n", 1, "drag needs four"},
        {"drag 1 2 3 4 5\n", 1, "drag needs four"},
        {"drag 1 2 x 4\n", 1, "drag needs four"},
        {"expect-labels-at-least\n", 1, "expect-labels-at-least needs"},
        {"expect-labels-at-least 11.5\n", 1, "expect-labels-at-least needs"},
        {"expect-labels-at-least 0\n", 1, "expect-labels-at-least needs"},
        {"expect-clipboard-prefix\n", 1, "expect-clipboard-prefix needs"},
        {"wheel 10 20\n", 1, "wheel needs"},
        {"wheel 10 20 0\n", 1, "wheel needs"},
        {"wheel 10 20 50\n", 1, "wheel needs"},
        {"pinch 10 20 9\n", 1, "pinch needs"},
        {"pinch 10 20 2 3\n", 1, "pinch needs"},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseScript(c.script);
        // This has to stop the test, because the lines after it read through the error.
        ASSERT_TRUE(parsed.error) << c.script;
        EXPECT_EQ(parsed.error->line, c.line) << c.script;
        EXPECT_NE(parsed.error->message.find(c.fragment), std::string::npos)
            << parsed.error->message;
    }
}

TEST(ScriptParse, WheelAndPinchTakeAPixelAndAnAmount) {
    const auto parsed = ParseScript("wheel 270 330 -2.5\npinch 100 200 1.5\n");
    // The message is only read when the check fails, which is when there is an error to read it
    // from.
    ASSERT_FALSE(parsed.error) << parsed.error->message;
    ASSERT_EQ(parsed.steps.size(), 2u);
    EXPECT_EQ(parsed.steps[0].kind, Kind::Wheel);
    EXPECT_FLOAT_EQ(parsed.steps[0].x, 270);
    EXPECT_FLOAT_EQ(parsed.steps[0].y, 330);
    EXPECT_FLOAT_EQ(parsed.steps[0].amount, -2.5f);
    EXPECT_EQ(parsed.steps[1].kind, Kind::Pinch);
    EXPECT_FLOAT_EQ(parsed.steps[1].amount, 1.5f);
}

// Everything after the command word is kept, inner spaces too. A bare clipboard-set or
// expect-clipboard means empty text, whereas a bare expect-clipboard-prefix is refused in the
// table above, since every text starts with an empty one.
TEST(ScriptParse, ClipboardStepsKeepTheirTextAsWritten) {
    const auto parsed = ParseScript(
        "clipboard-set SD1-ABC def\nexpect-clipboard SD1-ABC\nexpect-clipboard-prefix SD1-\n"
        "clipboard-set\nexpect-clipboard\n");
    ASSERT_FALSE(parsed.error) << parsed.error->message;
    ASSERT_EQ(parsed.steps.size(), 5u);
    const std::tuple<Kind, std::string> expected[] = {
        {Kind::ClipboardSet, "SD1-ABC def"},   {Kind::ExpectClipboard, "SD1-ABC"},
        {Kind::ExpectClipboardPrefix, "SD1-"}, {Kind::ClipboardSet, ""},
        {Kind::ExpectClipboard, ""},
    };
    for (size_t i = 0; i < parsed.steps.size(); ++i) {
        EXPECT_EQ(parsed.steps[i].kind, std::get<0>(expected[i])) << i;
        EXPECT_EQ(parsed.steps[i].text, std::get<1>(expected[i])) << i;
    }
}

// Modifiers are written before the key with a plus sign and end up in their own flags, so
// Shift+Tab gives the key Tab with shift set and alt clear.
TEST(ScriptParse, KeyAndResizeSteps) {
    using Key = engine::InputEvent::Key;
    const auto parsed = ParseScript(
        "key Escape\nkey F11\nkey Alt+Enter\nresize 1200 900\nkey Shift+Tab\nkey PageDown\n"
        "key Space\n");
    ASSERT_FALSE(parsed.error) << parsed.error->message;
    ASSERT_EQ(parsed.steps.size(), 7u);
    EXPECT_EQ(parsed.steps[0].kind, Kind::Key);
    EXPECT_EQ(parsed.steps[0].key, Key::Escape);
    EXPECT_FALSE(parsed.steps[0].alt);
    EXPECT_EQ(parsed.steps[1].key, Key::F11);
    // Scripts say Enter, while the engine's key is called Return.
    EXPECT_EQ(parsed.steps[2].key, Key::Return);
    EXPECT_TRUE(parsed.steps[2].alt);
    EXPECT_EQ(parsed.steps[3].kind, Kind::Resize);
    EXPECT_EQ(parsed.steps[3].width, 1200);
    EXPECT_EQ(parsed.steps[3].height, 900);
    EXPECT_EQ(parsed.steps[4].key, Key::Tab);
    EXPECT_TRUE(parsed.steps[4].shift);
    EXPECT_FALSE(parsed.steps[4].alt);
    EXPECT_FALSE(parsed.steps[2].shift);
    EXPECT_EQ(parsed.steps[5].key, Key::PageDown);
    EXPECT_EQ(parsed.steps[6].key, Key::Space);

    // A modifier needs a key after it, so both "Shift+" and "Tab+Shift" are refused. A window size
    // takes two whole numbers, and 63 is too small while 9000 is too large.
    const std::pair<const char*, const char*> bad[] = {
        {"key\n", "key needs"},
        {"key Spacebar\n", "key needs"},
        {"key Shift+\n", "key needs"},
        {"key Tab+Shift\n", "key needs"},
        {"key Alt+\n", "key needs"},
        {"resize 1200\n", "resize needs"},
        {"resize 1200 x\n", "resize needs"},
        {"resize 63 900\n", "resize needs"},
        {"resize 1200 9000\n", "resize needs"},
        {"resize 1200.5 900\n", "resize needs"},
        {"resize -1200 900\n", "resize needs"},
    };
    for (const auto& [script, fragment] : bad) {
        const auto result = ParseScript(script);
        ASSERT_TRUE(result.error) << script;
        EXPECT_NE(result.error->message.find(fragment), std::string::npos) << result.error->message;
    }
}

namespace {

// A folder of script files for the include tests.
class ScriptFiles : public ::testing::Test {
  protected:
    void Write(const std::string& name, const std::string& text) {
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before Load reads it.
        std::ofstream(folder.File(name)) << text;
    }
    app::ParsedScript Load(const std::string& name) {
        return app::LoadScriptFile(folder.File(name));
    }
    // Each test gets its own folder, so file names can repeat between tests.
    storage_test::TempFolder folder;
};

}  // namespace

TEST_F(ScriptFiles, IncludesAreReplacedByTheirStepsInOrderAndEachStepKnowsItsFile) {
    Write("tour.txt", "wait 1\ninclude part.txt\n# a comment\ntap After\ninclude part.txt\n");
    Write("part.txt", "tap First\ninclude leaf.txt\n");
    Write("leaf.txt", "\nscreenshot leaf.png\n");
    const auto parsed = Load("tour.txt");
    ASSERT_FALSE(parsed.error) << parsed.error->message;
    const std::vector<std::tuple<Kind, std::string, int>> expected = {
        {Kind::Wait, "tour.txt", 1}, {Kind::Tap, "part.txt", 1}, {Kind::Screenshot, "leaf.txt", 2},
        {Kind::Tap, "tour.txt", 4},  {Kind::Tap, "part.txt", 1}, {Kind::Screenshot, "leaf.txt", 2}};
    ASSERT_EQ(parsed.steps.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(parsed.steps[i].kind, std::get<0>(expected[i])) << i;
        EXPECT_EQ(parsed.steps[i].file, std::get<1>(expected[i])) << i;
        EXPECT_EQ(parsed.steps[i].line, std::get<2>(expected[i])) << i;
    }
    EXPECT_EQ(parsed.steps[3].target, "After");
}

TEST_F(ScriptFiles, ABadIncludeNamesTheFileAndLineItIsIn) {
    Write("self.txt", "wait 1\ninclude self.txt\n");
    Write("a.txt", "include b.txt\n");
    Write("b.txt", "wait 1\ninclude a.txt\n");
    Write("missing.txt", "wait 1\n\ninclude nowhere.txt\n");
    Write("outer.txt", "include broken.txt\n");
    Write("broken.txt", "wait 1\njump\n");
    Write("climb.txt", "include ../tour.txt\n");
    Write("deep.txt", "include deep1.txt\n");
    // Each file includes the next one, and the file written after the loop ends the chain. Every
    // file named exists, so depth is the only thing that can go wrong.
    for (int i = 1; i <= app::kMaxIncludeDepth; ++i) {
        Write("deep" + std::to_string(i) + ".txt",
              "include deep" + std::to_string(i + 1) + ".txt\n");
    }
    Write("deep" + std::to_string(app::kMaxIncludeDepth + 1) + ".txt", "wait 1\n");
    struct Case {
        const char* script;
        const char* file;
        int line;
        const char* fragment;
    };
    // The deep case counts the first script too: deep.txt and deep1.txt to deep7.txt are eight
    // files, and the include in deep7.txt asks for a ninth. A script that cannot be read at all
    // has no line to point to, so its line is 0.
    const Case cases[] = {
        {"self.txt", "self.txt", 2, "already being read"},
        {"a.txt", "b.txt", 2, "already being read"},
        {"missing.txt", "missing.txt", 3, "cannot read the included script nowhere.txt"},
        {"outer.txt", "broken.txt", 2, "unknown command 'jump'"},
        {"climb.txt", "climb.txt", 1, "a script file in the same folder"},
        {"deep.txt", "deep7.txt", 1, "nested deeper than 8"},
        {"absent.txt", "absent.txt", 0, "cannot read the script"},
    };
    for (const Case& c : cases) {
        const auto parsed = Load(c.script);
        ASSERT_TRUE(parsed.error) << c.script;
        EXPECT_EQ(parsed.error->file, c.file) << c.script;
        EXPECT_EQ(parsed.error->line, c.line) << c.script;
        EXPECT_NE(parsed.error->message.find(c.fragment), std::string::npos)
            << c.script << ": " << parsed.error->message;
    }
}

// The tours the game ships: every include resolves and no screenshot name is written twice.
TEST(DemoScripts, TheShippedToursLoadWholeWithDistinctScreenshotNames) {
    for (const char* tour : {"tour.txt", "showcase.txt"}) {
        const auto parsed =
            app::LoadScriptFile(std::filesystem::path(SWEET_SOURCE_DIR) / "app" / "demo" / tour);
        ASSERT_FALSE(parsed.error) << tour << ": " << parsed.error->file << ":"
                                   << parsed.error->line << ": " << parsed.error->message;
        // Starts empty for each tour, so the two tours may use the same name.
        std::set<std::string> shots;
        for (const auto& step : parsed.steps) {
            // Loading replaces includes with the steps they stand for, so none may be left in the
            // list.
            EXPECT_NE(step.kind, Kind::Include);
            if (step.kind != Kind::Screenshot) continue;
            // A relative name lets the runner place the picture in its output folder; an absolute
            // one would go around it.
            EXPECT_FALSE(std::filesystem::path(step.text).is_absolute()) << step.text;
            // insert reports false when the name is already in the set, which is how a repeated
            // name shows up.
            EXPECT_TRUE(shots.insert(step.text).second)
                << tour << " writes " << step.text << " twice";
        }
        EXPECT_FALSE(shots.empty()) << tour;
        // Ending with quit makes the run report that it quit rather than merely run out of steps.
        EXPECT_EQ(parsed.steps.back().kind, Kind::Quit) << tour;
    }
}
