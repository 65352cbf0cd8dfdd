#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderSystem.h"
#include "game/data/UserData.h"
#include "game/progression/PopupSettingController.h"
#include "game/shell/popups/UIManager.h"
#include "game/shell/ui/TextSize.h"
#include "tests/game/progression/ProgressionWorld.h"

namespace {

// A label as drawn on the window: its box and the size of its text, in window pixels.
struct Label {
    std::string path;
    engine::Rect box;
    engine::Vec2 drawn;  // the text's own size
    float growth = 0;    // font size used over the size it was laid out at
    engine::Rect ink;    // where the text itself is, by its alignment in the box
};

engine::Rect InkBox(const engine::Text& text, const engine::Rect& box, engine::Vec2 drawn) {
    engine::Rect ink{box.x, box.y, drawn.x, drawn.y};
    switch (text.horizontalAlign) {
        case engine::HorizontalAlign::Left:
            break;
        case engine::HorizontalAlign::Center:
            ink.x += (box.width - drawn.x) * 0.5f;
            break;
        case engine::HorizontalAlign::Right:
            ink.x += box.width - drawn.x;
            break;
    }
    // Pixels run down the window: the top of the box is its smallest y.
    switch (text.verticalAlign) {
        case engine::VerticalAlign::Top:
            break;
        case engine::VerticalAlign::Middle:
            ink.y += (box.height - drawn.y) * 0.5f;
            break;
        case engine::VerticalAlign::Bottom:
            ink.y += box.height - drawn.y;
            break;
    }
    return ink;
}

// Every label shown on the window under `root` (texts scrolled out of view and empty ones left
// out).
std::vector<Label> ShownLabels(engine::GameObject& root, engine::Vec2 window) {
    std::vector<engine::Text*> texts;
    root.GetComponentsInChildren<engine::Text>(texts);
    std::vector<Label> labels;
    for (engine::Text* text : texts) {
        if (text->GetText().empty() || !text->Enabled() || text->color.a <= 0) continue;
        engine::Rect box;
        if (!engine::EventSystem::PixelBounds(text->Object(), box)) continue;
        if (box.x + box.width <= 0 || box.y + box.height <= 0 || box.x >= window.x ||
            box.y >= window.y) {
            continue;
        }
        const engine::Vec2 units = text->Transform().Size();
        const float perUnit = units.x > 0 ? box.width / units.x : 0;
        const engine::Vec2 drawn{text->DrawnSize().x * perUnit, text->DrawnSize().y * perUnit};
        labels.push_back({text->Object().Path(), box, drawn,
                          text->UsedFontSize() / static_cast<float>(text->fontSize),
                          InkBox(*text, box, drawn)});
    }
    return labels;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > 1 && h > 1;
}

// Each label's text fits its box and is on the window, and no two texts share pixels.
void ExpectNothingCutOrOverlapping(const std::vector<Label>& labels, engine::Vec2 window,
                                   const char* where) {
    SCOPED_TRACE(where);
    ASSERT_FALSE(labels.empty());
    for (size_t i = 0; i < labels.size(); ++i) {
        const Label& a = labels[i];
        EXPECT_LE(a.drawn.x, a.box.width + 1) << a.path << " is cut at the sides";
        EXPECT_LE(a.drawn.y, a.box.height + 1) << a.path << " is cut at the top or bottom";
        EXPECT_TRUE(a.ink.x >= -1 && a.ink.y >= -1 && a.ink.x + a.ink.width <= window.x + 1 &&
                    a.ink.y + a.ink.height <= window.y + 1)
            << a.path << " runs off the window";
        for (size_t j = i + 1; j < labels.size(); ++j) {
            EXPECT_FALSE(Overlap(a.ink, labels[j].ink)) << a.path << " over " << labels[j].path;
        }
    }
}

float MostGrowth(const std::vector<Label>& labels) {
    float most = 0;
    for (const Label& l : labels) most = std::max(most, l.growth);
    return most;
}

struct SmallWindow : progression_tests::ProgressionWorld {
    static constexpr engine::Vec2 kWindow{360, 640};
    SmallWindow() : ProgressionWorld(360, 640) { StartAtHome(); }
    // Drawn first: a text takes the player's size when it is drawn.
    std::vector<Label> Labels(engine::GameObject& root) {
        Frames(2);
        run.ui->Screenshot();
        return ShownLabels(root, kWindow);
    }
    engine::GameObject& Front() { return Find<MainView>()->Object(); }
};

TEST(TextSize, TheSettingsButtonStepsThroughTheThreeSizesAndKeepsTheChoice) {
    SmallWindow game;
    ASSERT_TRUE(game.Tap("OnClickBtnSetting"));
    game.Advance(0.5);
    auto* settings = game.LoadedPopup<PopupSettingController>("PopupSetting");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->_txtTextSize->GetText(), "100%");
    struct Step {
        int stored;
        const char* shown;
        float scale;
    } steps[] = {{125, "125%", 1.25f}, {150, "150%", 1.5f}, {100, "100%", 1.0f}};
    for (const Step& step : steps) {
        ASSERT_TRUE(game.Tap("OnClickTextSize"));
        EXPECT_EQ(UserData::Instance()->TextSize(), step.stored);
        EXPECT_EQ(settings->_txtTextSize->GetText(), step.shown);
        EXPECT_FLOAT_EQ(game.run.ui->TextScale(), step.scale);
    }
}

TEST(TextSize, AStoredSizeOutsideTheThreeReadsAsOneHundred) {
    SmallWindow game;
    for (int stored : {0, 120, 151, -150}) {
        UserData::Instance()->SetTextSize(stored);
        EXPECT_EQ(TextSize::Current(), 100) << stored;
    }
    TextSize::Set(137);
    EXPECT_EQ(UserData::Instance()->TextSize(), -150) << "an odd size is not stored";
}

// At 150 % on the smallest window the labels of home, the dress-up session and the settings
// popup grow, and none is cut, off the window or over another.
TEST(TextSize, AtOneHundredFiftyNoLabelIsCutOrOverlapsOnASmallWindow) {
    SmallWindow game;
    TextSize::Set(150);
    const std::vector<Label> home = game.Labels(game.Front());
    ExpectNothingCutOrOverlapping(home, SmallWindow::kWindow, "home");
    // Most boxes are one line tall at the size they were made for, so labels grow by about a
    // third there; the growth shows the size took effect.
    EXPECT_GE(MostGrowth(home), 1.25f) << "home's labels grew";

    ASSERT_TRUE(game.Tap("OnClickBtnSetting"));
    game.Advance(0.5);
    Popup* settings = UIManager::Instance()->LoadedPopup("PopupSetting");
    ASSERT_NE(settings, nullptr);
    const std::vector<Label> popup = game.Labels(settings->Object());
    ExpectNothingCutOrOverlapping(popup, SmallWindow::kWindow, "settings");
    EXPECT_GE(MostGrowth(popup), 1.45f) << "the settings' labels grew";
    settings->OnClickClose();
    game.Advance(0.5);

    ASSERT_TRUE(game.EnterDressUp());
    const std::vector<Label> session = game.Labels(game.Front());
    ExpectNothingCutOrOverlapping(session, SmallWindow::kWindow, "dress-up session");
}

}  // namespace
