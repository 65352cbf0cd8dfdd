/*
 * Checks how Text labels and TextLayout break, size, align, colour and cache text, mostly by
 * drawing into a headless frame and measuring the lit pixels. MakeText puts one label at the
 * centre of a black 200 x 200 frame, and InkOf reduces the drawn frame to a pixel count, a mean
 * position and a row span to compare with the label's box. Canvas positions count from the centre
 * with y upwards, while pixel rows count downwards from the top. Tests of the breaking itself call
 * TextLayout::Build directly and need no frame.
 */
#include <gtest/gtest.h>

#include "engine/ui/FontLibrary.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "tests/engine/ui/HeadlessUi.h"

using engine::Color;
using engine::Text;
using testing_support::HeadlessUi;
using testing_support::PixelAt;

namespace {

// What InkOf found in a frame. Without ink the count and both means are 0, minY stays at 1 << 30
// and maxY at -1, so the rows mean something only when count is above 0.
struct Ink {
    int count = 0;
    float meanX = 0, meanY = 0;
    int minY = 1 << 30, maxY = -1;
};

// Pixels that differ from the black background inside [x0, x1) x [y0, y1).
Ink InkOf(const engine::Bitmap& frame, int x0 = 0, int y0 = 0, int x1 = 1 << 30, int y1 = 1 << 30) {
    Ink ink;
    // Clamping to the frame lets the 1 << 30 defaults stand for the whole picture, and lets a
    // caller pass an area that reaches past an edge.
    for (int y = std::max(0, y0); y < std::min(frame.height, y1); ++y) {
        for (int x = std::max(0, x0); x < std::min(frame.width, x1); ++x) {
            const auto p = PixelAt(frame, x, y);
            // Faint antialiased edges are left out: {19, 19, 19} sums to 57 and is skipped, {20,
            // 20, 20} counts. Pure red reaches 255 through one channel and counts too.
            if (p[0] + p[1] + p[2] < 60) continue;
            ++ink.count;
            ink.meanX += static_cast<float>(x);
            ink.meanY += static_cast<float>(y);
            ink.minY = std::min(ink.minY, y);
            ink.maxY = std::max(ink.maxY, y);
        }
    }
    // The means hold plain sums up to here. Dividing them by a count of 0 would give NaN.
    if (ink.count > 0) {
        ink.meanX /= static_cast<float>(ink.count);
        ink.meanY /= static_cast<float>(ink.count);
    }
    return ink;
}

// White on black puts the glyphs far above InkOf's threshold. Tests change alignment, wrapping or
// colour on the returned component before they ask for a frame.
Text* MakeText(HeadlessUi& ui, const std::string& s, engine::Vec2 size, int fontSize = 20) {
    auto* text = ui.Box("Text", {0, 0}, size)->AddComponent<Text>();
    text->SetText(s);
    text->fontSize = fontSize;
    text->color = Color::White();
    return text;
}

}  // namespace

// A skip in SetUp also keeps the test body from running, so the tests below may assume that some
// font can be loaded. Tests that need a certain face check for it themselves.
class TextTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!engine::FontLibrary::Shared().Available()) GTEST_SKIP() << "no font installed";
    }
};

TEST_F(TextTest, FindsTheRoundedFontFirst) {
    const auto file = engine::FontLibrary::Shared().FileOf(engine::FontLibrary::Face::Regular);
    if (file.empty()) GTEST_SKIP() << "Comfortaa is not installed here";
    EXPECT_EQ(file.filename(), "Comfortaa-Regular.ttf");
}

TEST_F(TextTest, DrawsInkInsideItsRectangleInItsColour) {
    HeadlessUi ui;
    Text* text = MakeText(ui, "Hello", {180, 40});
    text->color = Color(1, 0, 0, 1);
    const auto frame = ui.Frame();
    const Ink ink = InkOf(frame);
    EXPECT_GT(ink.count, 50);
    // Centred both ways on the frame's centre, within the 40-unit-high box.
    EXPECT_NEAR(ink.meanX, 100, 12);
    EXPECT_GE(ink.minY, 80);
    EXPECT_LE(ink.maxY, 120);
    // Antialiased edges are dimmer than the text colour, so the row through the middle of the ink
    // is searched for one pixel of nearly pure red.
    bool sawRed = false;
    for (int x = 0; x < 200 && !sawRed; ++x) {
        const auto p = PixelAt(frame, x, static_cast<int>(ink.meanY));
        sawRed = p[0] > 200 && p[1] < 40 && p[2] < 40;
    }
    EXPECT_TRUE(sawRed);
}

TEST_F(TextTest, WrapsIntoMoreLinesWhenNarrower) {
    HeadlessUi ui;
    const std::string words = "one two three four five six seven";
    Text* wide = MakeText(ui, words, {190, 100}, 16);
    // The lines are counted before a frame is drawn, and again right after the box changes, so
    // LineCount has to answer for the present width and not for the last drawing.
    const int wideLines = wide->LineCount();
    wide->Transform().sizeDelta = {70, 100};
    const int narrowLines = wide->LineCount();
    EXPECT_EQ(wideLines, 2);
    EXPECT_GT(narrowLines, wideLines + 1);
    // A span above 3 * 16 = 48 rows is too tall for the two lines of the wide box, so the drawn
    // picture must have followed the narrower wrapping as well.
    const Ink narrowInk = InkOf(ui.Frame());
    EXPECT_GT(narrowInk.maxY - narrowInk.minY, 3 * 16) << "the drawn text is several lines tall";
    wide->wrap = false;
    EXPECT_EQ(wide->LineCount(), 1);
    EXPECT_GT(wide->PreferredWidth(), 190);
}

TEST_F(TextTest, WordsWiderThanTheLineBreakBetweenCharacters) {
    HeadlessUi ui;
    Text* text = MakeText(ui, "abcdefghijklmnopqrstuvwxyz", {60, 200}, 16);
    EXPECT_GE(text->LineCount(), 3);
    const Ink ink = InkOf(ui.Frame());
    EXPECT_GE(ink.count, 50);
    // The box covers columns 70 to 130. The areas searched end at 68 and start at 132, which
    // leaves two pixels of slack on either side for soft edges.
    const Ink outside = InkOf(ui.Frame(), 0, 0, 68, 200);
    const Ink outsideRight = InkOf(ui.Frame(), 132, 0, 200, 200);
    EXPECT_EQ(outside.count + outsideRight.count, 0) << "nothing drawn beyond the 60-unit width";
}

TEST_F(TextTest, ExplicitLineBreaksAlwaysBreak) {
    HeadlessUi ui;
    Text* text = MakeText(ui, "a\nb\n\nc", {190, 190}, 16);
    // With wrapping off the three newlines alone make the lines: "a", "b", an empty one and "c".
    text->wrap = false;
    EXPECT_EQ(text->LineCount(), 4);
}

TEST_F(TextTest, HorizontalAlignmentMovesTheInk) {
    HeadlessUi ui;
    Text* text = MakeText(ui, "Hi", {180, 40});
    text->horizontalAlign = engine::HorizontalAlign::Left;
    const float left = InkOf(ui.Frame()).meanX;
    text->horizontalAlign = engine::HorizontalAlign::Right;
    const float right = InkOf(ui.Frame()).meanX;
    // The box runs from column 10 to 190. Centred ink would average about 100, so the limits 40
    // and 160 tell both alignments from it and from each other.
    EXPECT_LT(left, 40);
    EXPECT_GT(right, 160);
    text->verticalAlign = engine::VerticalAlign::Top;
    // In a box 180 high, rows 10 to 190, a line at the top ends well above row 40, while a
    // vertically centred one would lie around row 100.
    text->Transform().sizeDelta = {180, 180};
    EXPECT_LT(InkOf(ui.Frame()).maxY, 40);
}

TEST_F(TextTest, UnchangedTextIsNotRasterisedAgain) {
    HeadlessUi ui;
    Text* text = MakeText(ui, "Cached", {180, 40});
    // The counter is a running total, so the expected values below add up over the whole test:
    // three equal frames cost one rasterisation.
    ui.Frame();
    ui.Frame();
    ui.Frame();
    EXPECT_EQ(text->RasterizeCount(), 1);
    text->color = Color(0, 1, 0, 1);  // a tint is applied when drawing, not baked in
    text->Transform().anchoredPosition = {5, 5};
    ui.Frame();
    EXPECT_EQ(text->RasterizeCount(), 1);
    // Unlike tint and position, the string and the font size change the glyph picture itself, and
    // each change costs one more rasterisation at the next frame.
    text->SetText("Changed");
    ui.Frame();
    EXPECT_EQ(text->RasterizeCount(), 2);
    text->fontSize = 30;
    ui.Frame();
    EXPECT_EQ(text->RasterizeCount(), 3);
}

TEST_F(TextTest, BestFitShrinksUntilTheTextFits) {
    HeadlessUi ui;
    Text* text = MakeText(ui, "A rather long caption", {100, 30}, 40);
    // With bestFit on, the fontSize of 40 is the upper limit and bestFitMinSize the lower one.
    // UsedFontSize is read after a frame, when the size has been chosen. The 30-unit box covers
    // rows 85 to 115.
    text->bestFit = true;
    text->bestFitMinSize = 6;
    const Ink ink = InkOf(ui.Frame());
    EXPECT_LT(text->UsedFontSize(), 40);
    EXPECT_GE(text->UsedFontSize(), 6);
    EXPECT_GE(ink.minY, 85);
    EXPECT_LE(ink.maxY, 115);
}

TEST_F(TextTest, OutlineAndShadowDrawInTheirOwnColours) {
    HeadlessUi ui;
    Text* text = MakeText(ui, "OO", {180, 60}, 40);
    text->color = Color(1, 1, 1, 1);
    text->outline = true;
    text->outlineColor = Color(0, 0, 1, 1);
    text->outlineWidth = 3;
    const auto frame = ui.Frame();
    int blue = 0, white = 0;
    // Each pixel is four bytes, RGBA. White has a full blue channel too, so the outline test also
    // asks for little red; blended pixels between the two colours count for neither.
    for (size_t i = 0; i < frame.rgba.size(); i += 4) {
        if (frame.rgba[i + 2] > 200 && frame.rgba[i] < 40) ++blue;
        if (frame.rgba[i] > 220 && frame.rgba[i + 1] > 220 && frame.rgba[i + 2] > 220) ++white;
    }
    EXPECT_GT(blue, 40);
    EXPECT_GT(white, 40);
}

TEST_F(TextTest, TextsThatTheRoundedFaceCannotShowUseTheFallback) {
    auto& fonts = engine::FontLibrary::Shared();
    if (fonts.FileOf(engine::FontLibrary::Face::Regular).empty() ||
        fonts.FileOf(engine::FontLibrary::Face::FallbackRegular).empty()) {
        GTEST_SKIP() << "needs both faces";
    }
    // FaceFor names one face for a whole string, so a single character the rounded face lacks
    // turns the answer for all of "Snow" plus snowman into the fallback.
    EXPECT_EQ(fonts.FaceFor("Hello", false), engine::FontLibrary::Face::Regular);
    EXPECT_EQ(fonts.FaceFor("Hello", true), engine::FontLibrary::Face::Bold);
    // U+2603 SNOWMAN is in DejaVu Sans, not in Comfortaa.
    EXPECT_EQ(fonts.FaceFor("Snow \xE2\x98\x83", false),
              engine::FontLibrary::Face::FallbackRegular);
}

// A name with one character the rounded face lacks keeps the rounded face for the others.
TEST_F(TextTest, OnlyTheCharactersTheRoundedFaceLacksUseTheFallback) {
    auto& fonts = engine::FontLibrary::Shared();
    if (fonts.FileOf(engine::FontLibrary::Face::Regular).empty() ||
        fonts.FileOf(engine::FontLibrary::Face::FallbackRegular).empty()) {
        GTEST_SKIP() << "needs both faces";
    }
    const char* kSnowman = "\xE2\x98\x83";  // in DejaVu Sans, not in Comfortaa
    for (bool bold : {false, true}) {
        engine::TextLayoutOptions o;
        o.pixelSize = 40;
        o.bold = bold;
        o.wrap = false;
        // The two parts are measured alone first. With wrapping off the joined label is one line,
        // so its width should be their sum, give or take a pixel of rounding.
        const int name = engine::TextLayout::Build("Mimi", o).Width();
        const int mark = engine::TextLayout::Build(kSnowman, o).Width();
        const auto both = engine::TextLayout::Build(std::string("Mimi") + kSnowman, o);
        // Whole-label fallback would draw "Mimi" in the wider DejaVu face.
        EXPECT_NEAR(both.Width(), name + mark, 1) << "bold " << bold;
        // Both parts are drawn, side by side on one baseline.
        const engine::Bitmap picture = both.Rasterize(engine::HorizontalAlign::Left);
        // inkIn below reads columns up to both.Width(). In a narrower picture that index would run
        // into the next row and finally past the buffer, hence an ASSERT.
        ASSERT_EQ(picture.width, both.Width());
        // Counts the pixels in columns [x0, x1) that are more than half opaque, judged by alpha,
        // the fourth byte.
        auto inkIn = [&](int x0, int x1) {
            int n = 0;
            for (int y = 0; y < picture.height; ++y)
                for (int x = x0; x < x1; ++x)
                    n += picture.rgba[(static_cast<size_t>(y) * picture.width + x) * 4 + 3] > 128;
            return n;
        };
        EXPECT_GT(inkIn(0, name), 50);
        EXPECT_GT(inkIn(name, both.Width()), 50) << "the snowman is drawn after the name";
    }
}

TEST_F(TextTest, CaretPositionFollowsTheEndOfTheText) {
    HeadlessUi ui;
    Text* text = MakeText(ui, "", {180, 40});
    text->horizontalAlign = engine::HorizontalAlign::Left;
    const float empty = text->EndOfTextPosition().x;
    // The position is relative to the centre of the box, so the left edge of 180 units is -90.
    // Empty text must still give a caret there.
    EXPECT_NEAR(empty, -90, 1);
    text->SetText("abc");
    const float three = text->EndOfTextPosition().x;
    text->SetText("abcdef");
    EXPECT_GT(three, empty + 10);
    EXPECT_GT(text->EndOfTextPosition().x, three + 10);
    EXPECT_GT(text->LineHeight(), 15);
}

TEST_F(TextTest, AGrowingTextIsStretchedUntilItsScaleHoldsStill) {
    HeadlessUi ui;
    auto* popup = ui.Box("Popup", {0, 0}, {180, 60});
    // The label is a child of the popup, so the scale it is drawn at changes without a change to
    // the label itself.
    auto* text = ui.Box("Label", {0, 0}, {180, 60}, popup)->AddComponent<Text>();
    text->SetText("Congratulations");
    text->fontSize = 24;
    ui.Frame();
    EXPECT_EQ(text->RasterizeCount(), 1);
    // Each of these frames has another scale than the frame before it, so the picture made at
    // scale 1 is stretched instead of being rasterised at every step.
    for (float scale : {0.7f, 0.8f, 0.9f, 1.1f}) {
        popup->Transform().localScale = {scale, scale, 1};
        const auto ink = InkOf(ui.Frame());
        EXPECT_GT(ink.count, 50) << "still drawn while stretched";
    }
    EXPECT_EQ(text->RasterizeCount(), 1);
    // This repeats the last scale of the loop. It is the first frame whose scale equals the one
    // before, and that is what brings the new rasterisation.
    popup->Transform().localScale = {1.1f, 1.1f, 1};
    ui.Frame();
    EXPECT_EQ(text->RasterizeCount(), 2) << "sharp again at the final scale";
    ui.Frame();
    EXPECT_EQ(text->RasterizeCount(), 2);
}

TEST_F(TextTest, LayoutsAskTheTextForItsSize) {
    HeadlessUi ui;
    Text* text = MakeText(ui, "Short", {150, 40}, 20);
    // Axis 0 asks for the width and axis 1 for the height. No frame is drawn in between, so the
    // answer must follow SetText at once.
    const float shortWidth = engine::layout::PreferredSize(text->Object(), 0);
    text->SetText("A much longer label");
    const float longWidth = engine::layout::PreferredSize(text->Object(), 0);
    EXPECT_GT(shortWidth, 20);
    EXPECT_GT(longWidth, shortWidth * 2);
    // Wrapped to 150 units the long label takes two lines.
    EXPECT_GT(engine::layout::PreferredSize(text->Object(), 1), 1.5f * 20);
}

TEST_F(TextTest, BreakingAMegabyteTextMeasuresEachByteABoundedNumberOfTimes) {
    struct Case {
        const char* what;
        std::string_view piece;  // repeated to the size
    };
    // 3000 letters and a space. The cases hold a string_view of this string, so it has to outlive
    // them and must not change afterwards.
    std::string longWord(3001, 'w');
    longWord.back() = ' ';
    const Case cases[] = {
        {"one word of letters", "x"},
        {"one word of two-byte letters", "\xC3\xA9"},
        {"words as long as a line", "abcdefghijklmno "},
        {"long words between spaces", longWord},
        {"lines", "a few words on a line\n"},
    };
    engine::TextLayoutOptions options;
    options.pixelSize = 20;
    options.maxWidth = 300;
    // Small first, so that a quadratic breaking fails quickly instead of running for hours.
    for (const size_t size : {size_t{64} * 1024, size_t{1024} * 1024}) {
        for (const Case& c : cases) {
            std::string text;
            text.reserve(size + c.piece.size());
            while (text.size() < size) text += c.piece;
            const engine::TextLayout layout = engine::TextLayout::Build(text, options);
            ASSERT_TRUE(layout.Valid());
            // The limit grows in step with the text: 64 KiB may cost about 2 MiB of measuring,
            // where measuring the rest of the text again for each byte would take gigabytes. The
            // ASSERT ends the test before the larger size is tried.
            ASSERT_LE(layout.MeasuredBytes(), 32 * text.size()) << c.what << ", " << size;
            EXPECT_GT(layout.Lines().size(), 10u) << c.what;
            for (int width : layout.LineWidths()) ASSERT_LE(width, 300) << c.what;
        }
    }
}

TEST_F(TextTest, AWordWiderThanTheLineBreaksWhereThePrefixStopsFitting) {
    engine::TextLayoutOptions options;
    options.pixelSize = 20;
    options.maxWidth = 120;
    const std::string word = "abcdefghijklmnopqrstuvwxyz0123456789";
    const engine::TextLayout layout = engine::TextLayout::Build(word, options);
    ASSERT_GE(layout.Lines().size(), 2u);
    std::string joined;
    for (size_t i = 0; i < layout.Lines().size(); ++i) {
        const std::string& line = layout.Lines()[i];
        joined += line;
        if (i + 1 == layout.Lines().size()) break;
        // One more character would not have fitted.
        const std::string longer = line + word[joined.size()];
        engine::TextLayoutOptions oneLine;
        oneLine.pixelSize = 20;
        oneLine.wrap = false;
        EXPECT_GT(engine::TextLayout::Build(longer, oneLine).Width(), 120) << line;
    }
    EXPECT_EQ(joined, word);
}

// The player's text size grows a label as far as its box holds it and never shrinks it below
// the size it was laid out at; a best-fit label still fits.
TEST_F(TextTest, ATextScaleGrowsLabelsOnlyAsFarAsTheirBoxes) {
    struct Case {
        const char* what;
        const char* text;
        engine::Vec2 box;
        bool bestFit;
        float scale;
        float lowest, highest;  // the font size used, bounds included
    };
    // Labels start at size 20. Scale 1.5 asks for 30, which the large box holds; a box 26 high
    // stops the growth earlier, and a caption that overflows at 20 stays at 20. With best fit the
    // result must end below 30.
    const Case cases[] = {
        {"room to grow", "Play", {300, 120}, false, 1.5f, 30, 30},
        {"room at 125 %", "Play", {300, 120}, false, 1.25f, 25, 25},
        {"one line tall", "Play", {300, 26}, false, 1.5f, 21, 26},
        {"already cut", "A much longer caption than fits", {60, 20}, false, 1.5f, 20, 20},
        {"best fit", "A rather long caption", {100, 30}, true, 1.5f, 6, 29},
        {"unscaled", "Play", {300, 120}, false, 1.0f, 20, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessUi ui;
        Text* text = MakeText(ui, c.text, c.box, 20);
        text->bestFit = c.bestFit;
        text->bestFitMinSize = 6;
        ui.ui->SetTextScale(c.scale);
        ui.Frame();
        EXPECT_GE(text->UsedFontSize(), c.lowest);
        EXPECT_LE(text->UsedFontSize(), c.highest);
        // The cut caption is already larger than its box at size 20, so the box limits cannot hold
        // for it. The half unit allows for rounding.
        if (std::string(c.what) != "already cut") {
            EXPECT_LE(text->DrawnSize().x, c.box.x + 0.5f);
            EXPECT_LE(text->DrawnSize().y, c.box.y + 0.5f);
        }
    }
}
