/*
 * Checks what the UI render system draws, skips and captures, by reading pixels from a headless
 * frame and by counting Draw calls. Most tests build coloured boxes on a 200 x 200 canvas at one
 * pixel per unit, so canvas point (x, y) lands at pixel (100 + x, 100 - y). Drawing follows the
 * tree, later siblings on top, which makes the order of creation part of each scene. CoveredScreen
 * and DollUnderPanel set up scenes for the skipping of hidden graphics, where the counters show
 * what the pixels cannot. The capture tests also check that the output target is back in place
 * afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/render/Png.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "tests/engine/ui/HeadlessUi.h"
#include "tests/engine/ui/SpriteFixture.h"

using engine::CanvasGroup;
using engine::Color;
using engine::Image;
using testing_support::HeadlessUi;
using testing_support::Near;
using testing_support::PixelAt;

namespace {

// Makes a box filled with one flat colour and no sprite, so a pixel read back tells directly which
// box was drawn last there. The position is relative to the parent's centre.
Image* Colored(HeadlessUi& ui, const std::string& name, engine::Vec2 center, engine::Vec2 size,
               Color color, engine::GameObject* parent = nullptr) {
    auto* image = ui.Box(name, center, size, parent)->AddComponent<Image>();
    image->color = color;
    return image;
}

}  // namespace

TEST(UiRenderSystem, LaterSiblingsDrawOnTopAndInactiveOrDisabledAreSkipped) {
    HeadlessUi ui;
    Colored(ui, "Back", {0, 0}, {100, 100}, Color(1, 0, 0, 1));
    Colored(ui, "Front", {0, 0}, {50, 50}, Color(0, 1, 0, 1));
    // The hidden and the disabled box both lie over the centre and come after Front, so either of
    // them would show at pixel (100, 100) if it were drawn.
    Colored(ui, "Hidden", {0, 0}, {20, 20}, Color(0, 0, 1, 1))->GetGameObject()->SetActive(false);
    Colored(ui, "Disabled", {0, 0}, {10, 10}, Color(1, 1, 1, 1))->SetEnabled(false);
    // Canvas (60, 60) is pixel (160, 40), outside the 100-unit Back, so the background shows there
    // unless the child of the inactive parent is drawn.
    auto* parentOff = ui.Box("ParentOff", {60, 60}, {30, 30});
    Colored(ui, "ChildOfInactive", {0, 0}, {30, 30}, Color(1, 1, 1, 1), parentOff);
    parentOff->SetActive(false);
    const auto frame = ui.Frame();
    EXPECT_TRUE(Near(PixelAt(frame, 100, 100), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, 60, 60), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, 160, 40), {0, 0, 0, 255}));
}

TEST(UiRenderSystem, CanvasGroupAlphasMultiplyUnlessIgnoringParents) {
    HeadlessUi ui;
    auto* outer = ui.Box("Outer", {0, 0}, {200, 200});
    // Half gets 0.5 * 255 = 128 on black. Quarter sits in a second group of 0.5, which gives 0.25
    // * 255 = 64. Full is below the outer group as well but stays at 255, because its own group
    // ignores the parents.
    outer->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Colored(ui, "Half", {-50, 0}, {40, 40}, Color(1, 1, 1, 1), outer);
    auto* inner = ui.Box("Inner", {50, 50}, {40, 40}, outer);
    inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Colored(ui, "Quarter", {0, 0}, {40, 40}, Color(1, 1, 1, 1), inner);
    auto* own = ui.Box("Own", {50, -50}, {40, 40}, outer);
    auto* ownGroup = own->AddComponent<CanvasGroup>();
    ownGroup->alpha = 1;
    ownGroup->ignoreParentGroups = true;
    Colored(ui, "Full", {0, 0}, {40, 40}, Color(1, 1, 1, 1), own);
    const auto frame = ui.Frame();
    EXPECT_TRUE(Near(PixelAt(frame, 50, 100), {128, 128, 128, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, 150, 50), {64, 64, 64, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, 150, 150), {255, 255, 255, 255}));
    // The group's alpha is read again for the next frame, so a change after the first drawing
    // takes effect without rebuilding anything.
    outer->GetComponent<CanvasGroup>()->alpha = 0;
    const auto faded = ui.Frame();
    EXPECT_TRUE(Near(PixelAt(faded, 50, 100), {0, 0, 0, 255}));
}

TEST(UiRenderSystem, CanvasesDrawInSortingOrder) {
    HeadlessUi ui;
    Colored(ui, "OnFirst", {0, 0}, {100, 100}, Color(1, 0, 0, 1));
    engine::GameObject* second = ui.world->Create("Overlay");
    auto* overlay = second->AddComponent<engine::Canvas>();
    // The same reference size as the frame keeps this second root canvas at one unit per pixel, so
    // both boxes cover the same 100 x 100 pixels and the order alone decides the colour.
    overlay->referenceResolution = {200, 200};
    auto* top = ui.world->Create("OnOverlay", second)->AddComponent<Image>();
    top->Transform().sizeDelta = {100, 100};
    top->color = Color(0, 0, 1, 1);
    overlay->sortingOrder = -1;  // created later but drawn first
    EXPECT_TRUE(Near(PixelAt(ui.Frame(), 100, 100), {255, 0, 0, 255}));
    // The first canvas keeps its default order throughout. Going from -1 to 1 moves the overlay
    // from below it to above it, between two frames and without creating anything.
    overlay->sortingOrder = 1;
    EXPECT_TRUE(Near(PixelAt(ui.Frame(), 100, 100), {0, 0, 255, 255}));
}

TEST(UiRenderSystem, HeadlessDrawsOnlyWhenAFrameIsRequested) {
    HeadlessUi ui;
    Colored(ui, "Box", {0, 0}, {50, 50}, Color(1, 1, 1, 1));
    EXPECT_FALSE(ui.ui->Continuous());
    ui.world->Frames(5);
    EXPECT_EQ(ui.ui->FramesDrawn(), 0u);
    // A request is good for one drawing: of the three world frames that follow, one draws.
    // Continuous mode then adds one for each of its two frames, 1 + 2 = 3.
    ui.ui->RequestFrame();
    ui.world->Frames(3);
    EXPECT_EQ(ui.ui->FramesDrawn(), 1u);
    // The pixels are read straight from the renderer, since ui.Frame() would ask for a drawing of
    // its own and blur the count.
    EXPECT_TRUE(Near(PixelAt(ui.renderer->ReadPixels({}), 100, 100), {255, 255, 255, 255}));
    ui.ui->SetContinuous(true);
    ui.world->Frames(2);
    EXPECT_EQ(ui.ui->FramesDrawn(), 3u);
}

TEST(UiRenderSystem, RootCanvasesFollowTheOutputEveryFrame) {
    HeadlessUi ui(540, 960);
    ui.canvas->referenceResolution = {1080, 1920};
    // Fits the canvas to a wrong size on purpose. The next world frame has to put back the scale
    // of the real output, 540 / 1080 = 0.5, and with it a height of 960 / 0.5 = 1920 units.
    ui.canvas->Fit(10, 10);
    ui.world->Frames(1);
    EXPECT_FLOAT_EQ(ui.canvas->ScaleFactor(), 0.5f);
    EXPECT_FLOAT_EQ(ui.root->Transform().Size().y, 1920);
}

TEST(UiRenderSystem, AreaCaptureRendersCanvasUnitsIntoATextureOfThatSize) {
    HeadlessUi ui;
    Colored(ui, "Frame", {20, 10}, {60, 40}, Color(1, 0, 0, 1));
    Colored(ui, "Dot", {40, 20}, {10, 10}, Color(0, 1, 0, 1));
    Colored(ui, "Elsewhere", {-80, -80}, {20, 20}, Color(0, 0, 1, 1));
    // The frame's own rectangle: canvas x -10..50, y -10..30, at one pixel per unit.
    const engine::Bitmap photo = ui.ui->CaptureArea({-10, -10, 60, 40}, 60, 40);
    ASSERT_EQ(photo.width, 60);
    ASSERT_EQ(photo.height, 40);
    // Photo row r shows canvas y = 30 - r, so (2, 38) is canvas (-8, -8), just inside the lower
    // left corner of the red frame.
    EXPECT_TRUE(Near(PixelAt(photo, 2, 38), {255, 0, 0, 255}));
    // The dot (canvas 35..45, 15..25) is at photo x 45..55, rows 5..15 from the top.
    EXPECT_TRUE(Near(PixelAt(photo, 50, 10), {0, 255, 0, 255}));
    // The same column ten rows further down is canvas (40, 10), below the dot, so red shows again.
    // A picture captured upside down would fail here or at the dot.
    EXPECT_TRUE(Near(PixelAt(photo, 50, 20), {255, 0, 0, 255}));
    // Twice the resolution: the same picture, scaled.
    const engine::Bitmap sharp = ui.ui->CaptureArea({-10, -10, 60, 40}, 120, 80);
    EXPECT_TRUE(Near(PixelAt(sharp, 100, 20), {0, 255, 0, 255}));
    // The output frame is untouched by a capture.
    EXPECT_EQ(ui.renderer->TargetWidth(), 200);
    // And the photo survives PNG as 24-bit RGB.
    const auto png = engine::EncodePng(photo, false);
    EXPECT_EQ(engine::ReadPngInfo(png.data(), png.size()).channels, 3);
    EXPECT_TRUE(Near(PixelAt(engine::DecodePng(png), 50, 10), {0, 255, 0, 255}));
}

TEST(UiRenderSystem, SubtreeCaptureDrawsOnlyThatTree) {
    HeadlessUi ui;
    auto* photoFrame = ui.Box("PhotoFrame", {0, 0}, {100, 100});
    auto* group = photoFrame->AddComponent<CanvasGroup>();
    Colored(ui, "InFrame", {0, 0}, {20, 20}, Color(0, 1, 0, 1), photoFrame);
    Colored(ui, "Button", {0, 0}, {200, 200}, Color(1, 0, 0, 1));  // drawn over everything
    EXPECT_TRUE(Near(PixelAt(ui.Frame(), 100, 100), {255, 0, 0, 255}));
    // The last argument limits the capture to photoFrame and its children. The button covers
    // everything on screen but is a sibling, so it must be absent from the photo.
    const engine::Bitmap photo = ui.ui->CaptureArea({-50, -50, 100, 100}, 100, 100, photoFrame);
    EXPECT_TRUE(Near(PixelAt(photo, 50, 50), {0, 255, 0, 255}));
    // The subtree has nothing at this corner, so the background shows: opaque black when no colour
    // is passed.
    EXPECT_TRUE(Near(PixelAt(photo, 10, 10), {0, 0, 0, 255}));
    group->alpha = 0.5f;  // its own group still applies
    EXPECT_TRUE(
        Near(PixelAt(ui.ui->CaptureArea({-50, -50, 100, 100}, 100, 100, photoFrame), 50, 50),
             {0, 128, 0, 255}));
}

TEST(UiRenderSystem, RawImageShowsARenderTextureWithItsUvRect) {
    HeadlessUi ui;
    Colored(ui, "Left", {-50, 0}, {100, 200}, Color(1, 0, 0, 1));
    Colored(ui, "Right", {50, 0}, {100, 200}, Color(0, 0, 1, 1));
    // Both halves are captured into a texture first and their boxes are then switched off, so
    // whatever the frame shows later can come only from the texture.
    auto texture = ui.ui->RenderArea({-100, -100, 200, 200}, 200, 200, nullptr, Color::Black());
    ASSERT_TRUE(texture);
    // Left and Right are children 0 and 1 because they were the first boxes created under the
    // root. A box added before them would shift these indices.
    ui.root->Children()[0]->SetActive(false);
    ui.root->Children()[1]->SetActive(false);
    auto* raw = ui.Box("Raw", {0, 0}, {200, 200})->AddComponent<engine::RawImage>();
    raw->texture = texture;
    raw->uvRect = {0.5f, 0, 0.5f, 1};  // only the right (blue) half, stretched over everything
    const auto frame = ui.Frame();
    EXPECT_TRUE(Near(PixelAt(frame, 10, 100), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, 190, 100), {0, 0, 255, 255}));
    // The native size counts only the part the uvRect selects: half of 200 across and the full 200
    // down, so 100 x 200.
    raw->SetNativeSize();
    EXPECT_EQ(raw->Transform().Size(), (engine::Vec2{100, 200}));
}

TEST(UiRenderSystem, ScreenshotIsWrittenAsPng) {
    HeadlessUi ui;
    Colored(ui, "Box", {0, 0}, {50, 50}, Color(1, 1, 0, 1));
    // The path lies in the world's data directory. The picture is loaded back from disk, so this
    // covers the drawing, the encoding and the writing together.
    const auto path = ui.world->DataDir() / "shot.png";
    ASSERT_TRUE(ui.ui->SaveScreenshot(path));
    const engine::Bitmap shot = engine::LoadPng(path);
    EXPECT_EQ(shot.width, 200);
    EXPECT_TRUE(Near(PixelAt(shot, 100, 100), {255, 255, 0, 255}));
}

namespace {

// Counts its draws and paints nothing.
class DrawCounter final : public engine::Graphic {
  public:
    void Draw(engine::DrawContext&) override { ++draws; }
    int draws = 0;
};

// A red square and a counter under a blue cover over the whole frame with a green badge on it.
struct CoveredScreen {
    // The order of creation is the order of drawing: the screen with its square and counter, then
    // the holder with the cover and the badge. The pointers refer to objects made in ui, so a test
    // declares the scene after it.
    explicit CoveredScreen(HeadlessUi& ui) {
        auto* screen = ui.Box("Screen", {0, 0}, {200, 200});
        Colored(ui, "Back", {0, 0}, {100, 100}, Color(1, 0, 0, 1), screen);
        under = screen->AddComponent<DrawCounter>();
        holder = ui.Box("Holder", {0, 0}, {200, 200});
        coverObject = ui.Box("Cover", {0, 0}, {200, 200}, holder);
        // Added before the Image on the same object, so it draws just before the cover. It shows
        // whether skipping works per graphic and not per object.
        beforeCover = coverObject->AddComponent<DrawCounter>();
        cover = coverObject->AddComponent<Image>();
        cover->color = Color(0, 0, 1, 1);
        Colored(ui, "Badge", {0, 0}, {40, 40}, Color(0, 1, 0, 1), coverObject);
        // The badge is the cover's only child. A counter on it draws after the cover and has to
        // run in every case.
        above = coverObject->Child(0)->AddComponent<DrawCounter>();
    }
    DrawCounter* under;
    DrawCounter* beforeCover;
    DrawCounter* above;
    engine::GameObject* holder;
    engine::GameObject* coverObject;
    Image* cover;
};

}  // namespace

TEST(UiRenderSystem, NothingUnderAFullScreenOpaqueCoverIsDrawnAndThePixelsStayTheSame) {
    HeadlessUi ui;
    CoveredScreen scene(ui);
    const auto frame = ui.Frame();
    EXPECT_EQ(scene.under->draws, 0);
    EXPECT_EQ(scene.beforeCover->draws, 0) << "drawn before the cover on its own object";
    EXPECT_EQ(scene.above->draws, 1);
    EXPECT_TRUE(Near(PixelAt(frame, 100, 100), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, 60, 60), {0, 0, 255, 255}));

    // A mask as large as the frame keeps the cover from being recognised without changing a
    // pixel: the frame drawn in full is the same picture.
    scene.holder->AddComponent<engine::RectMask>();
    const auto full = ui.Frame();
    // The counters add up over both frames. A value of 1 means the first frame skipped them and
    // the second drew them.
    EXPECT_EQ(scene.under->draws, 1);
    EXPECT_EQ(scene.beforeCover->draws, 1);
    // Compares every byte of the two frames: skipping what is hidden may save work but must not
    // change the picture at all.
    EXPECT_EQ(frame.rgba, full.rgba);
}

TEST(UiRenderSystem, ACoverThatLetsAnythingThroughHidesNothing) {
    struct Case {
        const char* what;
        // Spoils one property of a freshly built scene. Each case gets its own ui and scene, so
        // changes do not pile up.
        std::function<void(CoveredScreen&, HeadlessUi&)> change;
    };
    const Case cases[] = {
        {"see-through by a hair", [](CoveredScreen& s, HeadlessUi&) { s.cover->color.a = 0.99f; }},
        {"two pixels short",
         [](CoveredScreen& s, HeadlessUi&) {
             // Centred in 200 columns, a cover 198 wide leaves one column free on each side, and
             // the red screen below could show there.
             s.coverObject->Transform().sizeDelta = {198, 200};
         }},
        {"turned",
         [](CoveredScreen& s, HeadlessUi&) { s.coverObject->Transform().localRotation = 1; }},
        {"faded by a group",
         [](CoveredScreen& s, HeadlessUi&) {
             s.holder->AddComponent<CanvasGroup>()->alpha = 0.5f;
         }},
        {"added, not blended",
         [](CoveredScreen& s, HeadlessUi&) { s.cover->blend = engine::BlendMode::Add; }},
        {"a picture that may have see-through pixels",
         [](CoveredScreen& s, HeadlessUi& ui) {
             // Every pixel of this sprite is opaque, yet the cover must not count as one: having a
             // sprite without a known solid part is enough to keep what lies below.
             s.cover->sprite = testing_support::PaintedSprite(*ui.renderer, 2, 2, [](int, int) {
                 return std::array<uint8_t, 4>{0, 0, 255, 255};
             });
         }},
    };
    for (const Case& c : cases) {
        HeadlessUi ui;
        CoveredScreen scene(ui);
        c.change(scene, ui);
        ui.Frame();
        EXPECT_EQ(scene.under->draws, 1) << c.what;
        EXPECT_EQ(scene.above->draws, 1) << c.what;
    }
}

namespace {

// Counts its draws, paints nothing, and tells where it would draw: its rectangle.
class BoundedCounter final : public engine::Graphic {
  public:
    void Draw(engine::DrawContext&) override { ++draws; }
    // Gives the rectangle in target pixels and returns true to say that it is known, which lets
    // the render system compare it with opaque areas drawn later.
    bool AreaOnTarget(const engine::DrawContext& context, engine::Rect& area) const override {
        const engine::Rect r = Transform().LocalRect();
        const engine::Vec2 p0 = context.ToTarget(Transform()).Apply({r.x, r.y});
        const engine::Vec2 p1 =
            context.ToTarget(Transform()).Apply({r.x + r.width, r.y + r.height});
        // The mapping to pixels can flip the y axis, so neither corner is sure to be the smaller
        // one. For corners (80, 120) and (120, 80) the result is x 80, y 80, 40 x 40. Two opposite
        // corners are enough as long as the box is not rotated.
        area = {std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::fabs(p1.x - p0.x),
                std::fabs(p1.y - p0.y)};
        return true;
    }
    int draws = 0;
};

// A 40 x 40 doll at the centre of the frame and, drawn after it, a 100 x 100 panel over it.
struct DollUnderPanel {
    // The popup is created after the screen and so draws later, with the panel on top. On the
    // frame the doll spans 80 to 120 and the panel 50 to 150 both ways, which leaves 30 pixels of
    // cover around the doll.
    explicit DollUnderPanel(HeadlessUi& ui) {
        screen = ui.Box("Screen", {0, 0}, {200, 200});
        dollObject = ui.Box("Doll", {0, 0}, {40, 40}, screen);
        doll = dollObject->AddComponent<BoundedCounter>();
        popup = ui.Box("Popup", {0, 0}, {200, 200});
        panelObject = ui.Box("Panel", {0, 0}, {100, 100}, popup);
        panel = panelObject->AddComponent<Image>();
        panel->color = Color(1, 1, 1, 1);
    }
    // A 20 x 20 frame with borders of 8, see-through outside its middle 12 x 12.
    void SlicedFrame(HeadlessUi& ui, engine::Vec2 solidInset) {
        // Replaces the plain panel by a nine-part sprite. The borders keep their size when the
        // panel is stretched to 100 x 100, so the 4 clear pixels at the rim stay 4 wide while the
        // middle grows.
        panel->sprite = testing_support::PaintedSprite(*ui.renderer, 20, 20, [](int x, int y) {
            const bool solid = x >= 4 && x < 16 && y >= 4 && y < 16;
            return std::array<uint8_t, 4>{255, 255, 255, static_cast<uint8_t>(solid ? 255 : 0)};
        });
        for (float& b : panel->sprite->border) b = 8;
        panel->type = Image::Type::Sliced;
        // Tells the panel how far in from its edges it is solid. The cases pass a true value, a
        // negative one for unknown and one larger than the border.
        panel->solidInset = solidInset;
    }
    engine::GameObject* screen;
    engine::GameObject* dollObject;
    BoundedCounter* doll;
    engine::GameObject* popup;
    engine::GameObject* panelObject;
    Image* panel;
};

}  // namespace

TEST(UiRenderSystem, AGraphicWhollyUnderALaterOpaqueAreaIsNotDrawn) {
    struct Case {
        const char* what;
        std::function<void(DollUnderPanel&, HeadlessUi&)> change;
        // How often the doll is drawn in one frame: 0 when the panel hides it, 1 when some of it
        // might show.
        int draws;
    };
    const Case cases[] = {
        {"wholly under a plain panel", [](DollUnderPanel&, HeadlessUi&) {}, 0},
        {"reaching two pixels past the panel",
         [](DollUnderPanel& s, HeadlessUi&) {
             // Moved by 32 the doll spans 112 to 152, while the panel ends at 150.
             s.dollObject->Transform().anchoredPosition = {32, 0};
         },
         1},
        {"under a panel faded by a hair",
         [](DollUnderPanel& s, HeadlessUi&) { s.panel->color.a = 0.99f; }, 1},
        {"under a panel its group fades",
         [](DollUnderPanel& s, HeadlessUi&) { s.popup->AddComponent<CanvasGroup>()->alpha = 0.9f; },
         1},
        {"with the panel drawn first",
         [](DollUnderPanel& s, HeadlessUi&) { s.popup->SetParent(s.screen, 0); }, 1},
        {"under a panel behind a mask",
         [](DollUnderPanel& s, HeadlessUi&) { s.popup->AddComponent<engine::RectMask>(); }, 1},
        {"under a picture that may have see-through pixels",
         [](DollUnderPanel& s, HeadlessUi& ui) {
             // An opaque picture again, but without a solid inset to vouch for it, so the doll has
             // to be drawn.
             s.panel->sprite = testing_support::PaintedSprite(*ui.renderer, 2, 2, [](int, int) {
                 return std::array<uint8_t, 4>{0, 0, 255, 255};
             });
         },
         1},
        // 100 x 100 from 50 to 150 on the frame, solid from 4 in: from 54 to 146 (less a pixel
        // each side for the snapped edges); the doll spans 80 to 120, moved by 29 it reaches 149.
        {"inside the solid part of a sliced frame",
         [](DollUnderPanel& s, HeadlessUi& ui) {
             s.SlicedFrame(ui, {4, 4});
         },
         0},
        {"reaching into the see-through edge of a sliced frame",
         [](DollUnderPanel& s, HeadlessUi& ui) {
             s.SlicedFrame(ui, {4, 4});
             // The doll now ends at 149, still inside the panel's own 150 but beyond the solid
             // part, so comparing with the panel's rectangle alone would hide it wrongly.
             s.dollObject->Transform().anchoredPosition = {29, 0};
         },
         1},
        {"under a sliced frame whose solid part is not known",
         [](DollUnderPanel& s, HeadlessUi& ui) {
             s.SlicedFrame(ui, {-1, -1});
         },
         1},
        {"under a sliced frame said to be solid past its borders",
         [](DollUnderPanel& s, HeadlessUi& ui) {
             // An inset of 9 lies beyond the 8-unit border, in the part that is stretched, where
             // it no longer measures a fixed distance on the target. Such a value is not used.
             s.SlicedFrame(ui, {9, 4});
         },
         1},
        // The panel is hidden by a cover drawn after it and before the doll: it never paints.
        {"after a full cover that hides the panel",
         [](DollUnderPanel& s, HeadlessUi& ui) {
             auto* cover = ui.Box("Cover", {0, 0}, {200, 200}, s.popup)->AddComponent<Image>();
             cover->color = Color(0, 0, 1, 1);
             // Index 2 puts the screen behind Panel and Cover in the popup's list, so the doll is
             // drawn after both and is visible on top.
             s.screen->SetParent(s.popup, 2);
         },
         1},
    };
    for (const Case& c : cases) {
        HeadlessUi ui;
        DollUnderPanel scene(ui);
        c.change(scene, ui);
        ui.Frame();
        EXPECT_EQ(scene.doll->draws, c.draws) << c.what;
    }
}

TEST(UiRenderSystem, StripCaptureCoversEveryRowOnceInOrderAndMatchesTheWholeCapture) {
    HeadlessUi ui;
    // Bands and a dot at different heights, so a strip read from the wrong rows shows.
    Colored(ui, "Top", {20, 25}, {60, 10}, Color(1, 0, 0, 1));
    Colored(ui, "Middle", {20, 10}, {60, 6}, Color(0, 1, 0, 0.5f));
    Colored(ui, "Dot", {40, -5}, {4, 3}, Color(0, 0, 1, 1));
    const engine::Rect area{-10, -10, 60, 40};
    // 40 units spread over 41 rows are not one row per unit, so the strips agree with the whole
    // only if they use the same scale and offset. The clear background and the half-transparent
    // band bring alpha into the comparison.
    const engine::Bitmap whole = ui.ui->CaptureArea(area, 60, 41, nullptr, Color::Clear());
    ASSERT_EQ(whole.height, 41);
    // Covers single rows, a height that does not divide 41, exactly the whole and more than the
    // whole. With 7 rows the strips start at 0, 7, 14, 21, 28 and 35, and the last one has 6 rows.
    for (const int stripRows : {1, 7, 41, 64}) {
        SCOPED_TRACE(stripRows);
        std::vector<int> firstRows;
        std::vector<uint8_t> joined;
        const bool complete = ui.ui->CaptureAreaInStrips(
            area, 60, 41, nullptr, Color::Clear(), stripRows,
            [&](engine::Bitmap& strip, int firstRow) {
                EXPECT_EQ(strip.width, 60);
                EXPECT_EQ(strip.height, std::min(stripRows, 41 - firstRow));
                firstRows.push_back(firstRow);
                // Strips arrive from the top down and hold plain rows, so appending their bytes
                // rebuilds the whole picture. A repeated, missing or swapped strip shows in the
                // final comparison.
                joined.insert(joined.end(), strip.rgba.begin(), strip.rgba.end());
                // Returning true asks for the next strip.
                return true;
            });
        EXPECT_TRUE(complete);
        std::vector<int> expected;
        for (int y = 0; y < 41; y += stripRows) expected.push_back(y);
        EXPECT_EQ(firstRows, expected);
        EXPECT_TRUE(joined == whole.rgba);
    }
    // The output frame is drawn into again afterwards, not the picture's target.
    EXPECT_EQ(ui.renderer->TargetWidth(), 200);
}

TEST(UiRenderSystem, StripCaptureStopsWhenTheTakerRefuses) {
    HeadlessUi ui;
    Colored(ui, "Box", {0, 0}, {40, 40}, Color(1, 0, 0, 1));
    int strips = 0;
    EXPECT_FALSE(ui.ui->CaptureAreaInStrips({-20, -20, 40, 40}, 40, 40, nullptr, Color::Black(), 10,
                                            [&](engine::Bitmap&, int firstRow) {
                                                ++strips;
                                                // Accepts the strip at row 0 and refuses the one at
                                                // row 10. The two strips at 20 and 30 are then never
                                                // delivered, and the capture returns false.
                                                return firstRow < 10;
                                            }));
    EXPECT_EQ(strips, 2);
    // Stopping early must put the output target back just as a complete capture does.
    EXPECT_EQ(ui.renderer->TargetWidth(), 200);
}
