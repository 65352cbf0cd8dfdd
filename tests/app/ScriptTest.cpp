#include <gtest/gtest.h>

#include "app/Script.h"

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
    EXPECT_EQ(parsed.steps[7].target, "TextName");
    EXPECT_EQ(parsed.steps[7].text, "Hello there");
    EXPECT_EQ(parsed.steps[9].kind, Kind::Quit);
}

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
    };
    for (const auto& c : cases) {
        const auto parsed = ParseScript(c.script);
        ASSERT_TRUE(parsed.error) << c.script;
        EXPECT_EQ(parsed.error->line, c.line) << c.script;
        EXPECT_NE(parsed.error->message.find(c.fragment), std::string::npos)
            << parsed.error->message;
    }
}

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
