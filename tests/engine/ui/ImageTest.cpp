#include <gtest/gtest.h>

#include <array>

#include "engine/ui/Image.h"
#include "tests/engine/ui/HeadlessUi.h"
#include "tests/engine/ui/SpriteFixture.h"

using engine::Color;
using engine::Image;
using engine::Vec2;
using testing_support::HeadlessUi;
using testing_support::Near;
using testing_support::PixelAt;
using testing_support::Rgba;

namespace {

using Px = std::array<uint8_t, 4>;

// 12x12: a 3-pixel red frame around a blue centre (border 3 on every side).
std::shared_ptr<engine::Sprite> FramedSprite(engine::Renderer& r) {
    auto sprite = testing_support::PaintedSprite(r, 12, 12, [](int x, int y) {
        const bool edge = x < 3 || y < 3 || x >= 9 || y >= 9;
        return edge ? Px{255, 0, 0, 255} : Px{0, 0, 255, 255};
    });
    for (float& b : sprite->border) b = 3;
    return sprite;
}

// Left half green, right half yellow; top rows white: shows which part of a sprite is drawn.
std::shared_ptr<engine::Sprite> HalvesSprite(engine::Renderer& r) {
    return testing_support::PaintedSprite(r, 10, 10, [](int x, int y) {
        if (y < 2) return Px{255, 255, 255, 255};
        return x < 5 ? Px{0, 255, 0, 255} : Px{255, 255, 0, 255};
    });
}

}  // namespace

TEST(Image, WithoutSpriteIsARectangleOfItsColour) {
    HeadlessUi ui;
    auto* image = ui.Box("Box", {-50, 50}, {40, 20})->AddComponent<Image>();
    image->color = Color::Hex(0x3366ccff);
    const auto frame = ui.Frame();
    // Canvas (-50, 50) is pixel (50, 50); the box spans x 30..70, y 40..60.
    EXPECT_TRUE(Near(PixelAt(frame, 50, 50), {0x33, 0x66, 0xcc, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, 31, 41), {0x33, 0x66, 0xcc, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, 29, 50), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, 50, 61), {0, 0, 0, 255}));
}

TEST(Image, SlicedKeepsBordersWhileSimpleStretchesThem) {
    HeadlessUi ui;
    auto sprite = FramedSprite(*ui.renderer);
    auto* sliced = ui.Box("Sliced", {0, 50}, {120, 60})->AddComponent<Image>();
    sliced->sprite = sprite;
    sliced->type = Image::Type::Sliced;
    auto* simple = ui.Box("Simple", {0, -50}, {120, 60})->AddComponent<Image>();
    simple->sprite = sprite;
    const auto frame = ui.Frame();
    // Sliced spans x 40..160, y 20..80: 3 red pixels at each edge, blue right inside.
    EXPECT_TRUE(Near(PixelAt(frame, 41, 50), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, 46, 50), {0, 0, 255, 255}, 8));
    EXPECT_TRUE(Near(PixelAt(frame, 158, 50), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, 153, 50), {0, 0, 255, 255}, 8));
    EXPECT_TRUE(Near(PixelAt(frame, 100, 21), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, 100, 26), {0, 0, 255, 255}, 8));
    // Simple: the 3-pixel border becomes 30 pixels wide (x 40..70).
    EXPECT_TRUE(Near(PixelAt(frame, 60, 150), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, 100, 150), {0, 0, 255, 255}));
}

TEST(Image, SlicedBordersShrinkWhenTheRectangleIsTooSmall) {
    HeadlessUi ui;
    auto* image = ui.Box("Tiny", {0, 0}, {4, 40})->AddComponent<Image>();
    image->sprite = FramedSprite(*ui.renderer);
    image->type = Image::Type::Sliced;
    const auto frame = ui.Frame();
    // 4 units for two 3-pixel borders: each gets 2, no centre is left, nothing spills outside.
    // (Stretched simply, the middle two columns would be blue.)
    for (int x = 98; x < 102; ++x)
        EXPECT_TRUE(Near(PixelAt(frame, x, 100), {255, 0, 0, 255}, 60)) << x;
    EXPECT_TRUE(Near(PixelAt(frame, 97, 100), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, 102, 100), {0, 0, 0, 255}));
}

TEST(Image, FillAmountShowsThatPartFromItsOrigin) {
    struct Case {
        Image::FillMethod method;
        int origin;
        Vec2 shownPixel, hiddenPixel;
    };
    // A 100x100 image centred on the frame (pixels 50..150) filled to one half.
    const Case cases[] = {
        {Image::FillMethod::Horizontal, Image::Left, {60, 100}, {140, 100}},
        {Image::FillMethod::Horizontal, Image::Right, {140, 100}, {60, 100}},
        {Image::FillMethod::Vertical, Image::Bottom, {100, 140}, {100, 60}},
        {Image::FillMethod::Vertical, Image::Top, {100, 60}, {100, 140}},
        // From the bottom, clockwise: the left half first.
        {Image::FillMethod::Radial360, Image::Start360Bottom, {60, 100}, {140, 100}},
        {Image::FillMethod::Radial360, Image::Start360Top, {140, 100}, {60, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.method) * 10 + c.origin);
        HeadlessUi ui;
        auto* image = ui.Box("Fill", {0, 0}, {100, 100})->AddComponent<Image>();
        image->type = Image::Type::Filled;
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillAmount = 0.5f;
        image->color = Color(1, 1, 1, 1);
        const auto frame = ui.Frame();
        EXPECT_TRUE(
            Near(PixelAt(frame, int(c.shownPixel.x), int(c.shownPixel.y)), {255, 255, 255, 255}));
        EXPECT_TRUE(
            Near(PixelAt(frame, int(c.hiddenPixel.x), int(c.hiddenPixel.y)), {0, 0, 0, 255}));
    }
}

TEST(Image, HorizontalFillCutsTheSpriteNotSqueezesIt) {
    HeadlessUi ui;
    auto* image = ui.Box("Fill", {0, 0}, {100, 100})->AddComponent<Image>();
    image->sprite = HalvesSprite(*ui.renderer);
    image->type = Image::Type::Filled;
    image->fillAmount = 0.5f;
    const auto frame = ui.Frame();
    // Only the green half shows, at its own width, and the top rows stay at the top.
    EXPECT_TRUE(Near(PixelAt(frame, 95, 120), {0, 255, 0, 255}, 10));
    EXPECT_TRUE(Near(PixelAt(frame, 60, 52), {255, 255, 255, 255}, 10));
    EXPECT_TRUE(Near(PixelAt(frame, 110, 120), {0, 0, 0, 255}));
}

TEST(Image, RadialQuarterFillsOneQuadrant) {
    HeadlessUi ui;
    auto* image = ui.Box("Fill", {0, 0}, {100, 60})->AddComponent<Image>();
    image->type = Image::Type::Filled;
    image->fillMethod = Image::FillMethod::Radial360;
    image->fillOrigin = Image::Start360Top;
    image->fillClockwise = true;
    image->fillAmount = 0.25f;
    const auto frame = ui.Frame();
    // From the top, clockwise a quarter turn: the top-right quadrant (x 100..150, y 70..100).
    EXPECT_TRUE(Near(PixelAt(frame, 140, 75), {255, 255, 255, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, 110, 95), {255, 255, 255, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, 60, 75), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, 140, 125), {0, 0, 0, 255}));
}

TEST(Image, PreserveAspectFitsInsideAndNativeSizeUsesPixels) {
    HeadlessUi ui;
    auto sprite = HalvesSprite(*ui.renderer);
    auto* image = ui.Box("Aspect", {0, 0}, {160, 40})->AddComponent<Image>();
    image->sprite = sprite;
    image->preserveAspect = true;
    const auto frame = ui.Frame();
    // 10x10 into 160x40: a 40x40 square in the middle (x 80..120).
    EXPECT_TRUE(Near(PixelAt(frame, 90, 110), {0, 255, 0, 255}, 10));
    EXPECT_TRUE(Near(PixelAt(frame, 75, 110), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, 125, 110), {0, 0, 0, 255}));
    image->SetNativeSize();
    EXPECT_EQ(image->Transform().Size(), (Vec2{10, 10}));
}

TEST(Image, RotatedAndMirroredImagesStillShowTheRightSide) {
    HeadlessUi ui;
    auto sprite = HalvesSprite(*ui.renderer);
    auto* mirrored = ui.Box("Mirrored", {-50, 0}, {60, 60})->AddComponent<Image>();
    mirrored->sprite = sprite;
    mirrored->Transform().localScale = {-1, 1, 1};
    auto* turned = ui.Box("Turned", {50, 0}, {60, 60})->AddComponent<Image>();
    turned->sprite = sprite;
    turned->Transform().localRotation = 180;
    const auto frame = ui.Frame();
    // Mirrored (pixels 20..80): yellow now on the left.
    EXPECT_TRUE(Near(PixelAt(frame, 30, 110), {255, 255, 0, 255}, 10));
    EXPECT_TRUE(Near(PixelAt(frame, 70, 110), {0, 255, 0, 255}, 10));
    // Turned half a turn (pixels 120..180): yellow left, white rows at the bottom.
    EXPECT_TRUE(Near(PixelAt(frame, 130, 100), {255, 255, 0, 255}, 10));
    EXPECT_TRUE(Near(PixelAt(frame, 170, 100), {0, 255, 0, 255}, 10));
    EXPECT_TRUE(Near(PixelAt(frame, 150, 127), {255, 255, 255, 255}, 10));
}
