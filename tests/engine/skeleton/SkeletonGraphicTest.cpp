#include "engine/skeleton/SkeletonGraphic.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Png.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/HeadlessUi.h"

using engine::Color;
using engine::SkeletonGraphic;
using engine::Vec2;
using testing_support::HeadlessUi;
using testing_support::Near;
using testing_support::PixelAt;
using testing_support::Rgba;

namespace {

// A tiny doll on one 32x8 page: "Body" (top half red, bottom half blue) above the origin,
// "Side" (white, tinted orange) to the right, "Tilted" (white, its bone turned 45°) to the left,
// and a "Hat" that only the skin "Hat" fills.
constexpr const char* kTinyJson = R"json({
  "name": "Tiny",
  "bounds": { "x": -50, "y": -100, "width": 100, "height": 100 },
  "bones": [
    { "name": "root" },
    { "name": "tilt", "parent": "root", "x": -40, "y": -20, "rotation": 45 }
  ],
  "slots": [
    { "name": "Body", "bone": "root", "attachment": "Body" },
    { "name": "Side", "bone": "root", "attachment": "Side" },
    { "name": "Tilted", "bone": "tilt", "attachment": "Tilted" },
    { "name": "Hat", "bone": "root", "attachment": "Hat" }
  ],
  "skins": {
    "default": {
      "Body": { "Body": { "region": "Halves", "x": 0, "y": -50, "width": 20, "height": 20 } },
      "Side": { "Side": { "region": "White", "x": 40, "y": -20, "width": 10, "height": 10,
                          "color": "ff8000ff" } },
      "Tilted": { "Tilted": { "region": "White", "width": 20, "height": 20 } }
    },
    "Hat": {
      "Hat": { "Hat": { "region": "Green", "x": 0, "y": -90, "width": 10, "height": 10 } }
    }
  },
  "animations": {
    "Sway": {
      "duration": 2,
      "bones": { "tilt": { "translate": [ { "time": 0, "x": 0 }, { "time": 2, "x": 20 } ] } },
      "events": [ { "time": 0.5, "name": "EventHeart" } ]
    },
    "Blink": {
      "duration": 2,
      "slots": { "Side": { "attachment": [ { "time": 0, "name": "Side" },
                                           { "time": 1.55, "name": null },
                                           { "time": 1.65, "name": "Side" } ] } }
    }
  },
  "atlas": {
    "pages": [ { "file": "Tiny_0.png", "width": 32, "height": 8 } ],
    "regions": {
      "Halves": { "page": 0, "x": 0, "y": 0, "width": 8, "height": 8 },
      "White": { "page": 0, "x": 8, "y": 0, "width": 8, "height": 8 },
      "Green": { "page": 0, "x": 16, "y": 0, "width": 8, "height": 8 }
    }
  }
})json";

engine::Bitmap TinyPage() {
    engine::Bitmap page;
    page.width = 32;
    page.height = 8;
    page.rgba.assign(static_cast<size_t>(32) * 8 * 4, 0);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 32; ++x) {
            uint8_t* p = &page.rgba[static_cast<size_t>(y * 32 + x) * 4];
            if (x < 8) {
                const bool top = y < 4;
                p[0] = top ? 255 : 0;
                p[2] = top ? 0 : 255;
            } else if (x < 16) {
                p[0] = p[1] = p[2] = 255;
            } else if (x < 24) {
                p[1] = 255;
            }
            p[3] = x < 24 ? 255 : 0;
        }
    }
    return page;
}

// A headless UI with a content folder holding Skeleton/Tiny, and one doll graphic whose origin
// sits at the frame's centre (pixel 100, 100).
class SkeletonGraphicTest : public ::testing::Test {
  protected:
    void SetUp() override {
        content = ui.world->DataDir() / "content";
        const auto folder = content / "Skeleton" / "Tiny";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "Tiny.json") << kTinyJson;
        ASSERT_TRUE(engine::SavePng(TinyPage(), folder / "Tiny_0.png", true));
        ui.world->Engine().AddSystem(std::make_unique<engine::Resources>(content, *ui.renderer));
        doll = ui.Box("Doll", {0, 0}, {200, 200})->AddComponent<SkeletonGraphic>();
        ASSERT_TRUE(doll->Load("Tiny"));
    }

    Rgba At(int x, int y) { return PixelAt(ui.Frame(), x, y); }

    HeadlessUi ui;
    std::filesystem::path content;
    SkeletonGraphic* doll = nullptr;
};

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kOrange{255, 128, 0, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlack{0, 0, 0, 255};

}  // namespace

TEST_F(SkeletonGraphicTest, OriginAtPivotWithSkeletonDownDrawnUp) {
    const auto frame = ui.Frame();
    // Body spans skeleton y -60..-40: 40..60 units above the origin, pixels y 40..60; the
    // region's top rows (red) are the attachment's top, so red is above blue on screen.
    EXPECT_TRUE(Near(PixelAt(frame, 100, 44), kRed));
    EXPECT_TRUE(Near(PixelAt(frame, 100, 56), kBlue));
    EXPECT_TRUE(Near(PixelAt(frame, 100, 150), kBlack));
    // Side: x +40, y -20 → pixel (140, 80), white tinted by its attachment colour.
    EXPECT_TRUE(Near(PixelAt(frame, 140, 80), kOrange));
    EXPECT_TRUE(Near(PixelAt(frame, 60, 120), kBlack));
}

TEST_F(SkeletonGraphicTest, RotatedAttachmentsAreDrawnAsTurnedQuads) {
    const auto frame = ui.Frame();
    // Tilted: a 20-unit square turned 45° around pixel (60, 80): a diamond reaching 14 pixels
    // along the axes, so its centre and the tips are white and the square's corners are not.
    EXPECT_TRUE(Near(PixelAt(frame, 60, 80), kWhite));
    EXPECT_TRUE(Near(PixelAt(frame, 60, 68), kWhite, 8));
    EXPECT_TRUE(Near(PixelAt(frame, 72, 80), kWhite, 8));
    EXPECT_TRUE(Near(PixelAt(frame, 51, 71), kBlack));
    EXPECT_TRUE(Near(PixelAt(frame, 69, 89), kBlack));
}

TEST_F(SkeletonGraphicTest, SkeletonScaleMapsUnitsToCanvasUnits) {
    doll->skeletonScale = 2;
    const auto frame = ui.Frame();
    // Side moves to (+80, +40) units: pixel (180, 60).
    EXPECT_TRUE(Near(PixelAt(frame, 180, 60), kOrange));
    EXPECT_TRUE(Near(PixelAt(frame, 140, 80), kBlack));
    // Body: 80..120 units up, clipped at the frame's top edge: red only at y 0..20.
    EXPECT_TRUE(Near(PixelAt(frame, 100, 10), kBlue));
}

TEST_F(SkeletonGraphicTest, MirroredObjectFlipsTheDollAcrossItsPivot) {
    doll->Transform().localScale = {-1, 1, 1};
    const auto frame = ui.Frame();
    EXPECT_TRUE(Near(PixelAt(frame, 60, 80), kOrange));
    EXPECT_TRUE(Near(PixelAt(frame, 140, 80), kWhite));
    EXPECT_TRUE(Near(PixelAt(frame, 100, 44), kRed));
    EXPECT_TRUE(Near(PixelAt(frame, 100, 56), kBlue));
}

TEST_F(SkeletonGraphicTest, TintIsAttachmentTimesGraphicColourTimesGroupAlpha) {
    doll->color = Color(0.5f, 1, 1, 1);
    EXPECT_TRUE(Near(At(140, 80), {128, 128, 0, 255}));
    EXPECT_TRUE(Near(At(60, 80), {128, 255, 255, 255}));
    // Half alpha from the group above, over the black frame.
    auto* group = doll->Object().Parent()->AddComponent<engine::CanvasGroup>();
    group->alpha = 0.5f;
    EXPECT_TRUE(Near(At(140, 80), {64, 64, 0, 255}, 4));
    EXPECT_TRUE(Near(At(60, 80), {64, 128, 128, 255}, 4));
    // The skeleton's own tint goes in too.
    group->alpha = 1;
    doll->GetSkeleton()->SetColor({1, 0.5f, 1, 1});
    doll->SetSlotsToSetupPose();  // any pose change rebuilds what is drawn
    EXPECT_TRUE(Near(At(60, 80), {128, 128, 255, 255}));
}

TEST_F(SkeletonGraphicTest, GreyDrawsDesaturatedPagesThatTintCannotMake) {
    doll->grey = true;
    ui.world->Frames(1);  // the first grey frame prepares the shared grey pages
    const auto frame = ui.Frame();
    // Rec. 601 luma: red 76, blue 29, white 255; the orange tint of a white picture turns
    // grey too (151), as hair drawn grey and coloured by its attachment must.
    EXPECT_TRUE(Near(PixelAt(frame, 100, 44), {76, 76, 76, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, 100, 56), {29, 29, 29, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, 140, 80), {151, 151, 151, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, 60, 80), kWhite));
    // A second grey doll of the same pages, and back to colour.
    auto* other = ui.Box("Other", {0, -100}, {200, 200})->AddComponent<SkeletonGraphic>();
    other->SetSkeletonData(doll->GetSkeletonData());
    other->grey = true;
    doll->grey = false;
    const auto after = ui.Frame();
    EXPECT_TRUE(Near(PixelAt(after, 100, 44), kRed));
    EXPECT_TRUE(Near(PixelAt(after, 100, 144), {76, 76, 76, 255}));
}

TEST_F(SkeletonGraphicTest, RecolouredSlotsKeepTheirShadingAndTheirTintedDrawingsTakeTheColour) {
    // Slots: 0 Body (red over blue, untinted), 1 Side (white tinted orange), 2 Tilted (white).
    doll->SetSlotRecolor(0, {0.5f, 1, 0.5f, 1}, true);
    doll->SetSlotRecolor(1, {0, 0.5f, 1, 1}, true);
    doll->SetSlotRecolor(2, {0, 0.5f, 1, 1}, false);
    doll->SetSlotRecolor(99, {0, 0, 0, 1}, true);  // no such slot: nothing
    ASSERT_TRUE(doll->HasSlotRecolors());
    ui.world->Frames(1);  // the first frame in colour prepares the shared grey pages
    const auto frame = ui.Frame();
    // Drawn in its own colours: its luma (red 76, blue 29) times the colour, so the red and
    // the blue part keep their difference in lightness.
    EXPECT_TRUE(Near(PixelAt(frame, 100, 44), {38, 76, 38, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, 100, 56), {15, 29, 15, 255}));
    // A neutral drawing under its own tint takes the colour in place of the tint (not orange
    // times blue, which would be dark green).
    EXPECT_TRUE(Near(PixelAt(frame, 140, 80), {0, 128, 255, 255}));
    // Untinted, and not to be drawn through its luma: left as it is (the shine over hair).
    EXPECT_TRUE(Near(PixelAt(frame, 60, 80), kWhite));

    doll->ClearSlotRecolor(1);
    EXPECT_TRUE(Near(At(140, 80), kOrange));
    EXPECT_TRUE(Near(At(100, 44), {38, 76, 38, 255}));
    doll->ClearSlotRecolors();
    EXPECT_FALSE(doll->HasSlotRecolors());
    const auto plain = ui.Frame();
    EXPECT_TRUE(Near(PixelAt(plain, 100, 44), kRed));
    EXPECT_TRUE(Near(PixelAt(plain, 100, 56), kBlue));
    // New data drops the colours with the slots they were for.
    doll->SetSlotRecolor(0, {0.5f, 1, 0.5f, 1}, true);
    doll->SetSkeletonData(doll->GetSkeletonData());
    EXPECT_FALSE(doll->HasSlotRecolors());
}

TEST_F(SkeletonGraphicTest, SkinsFillSlotsAndSetupPoseClearsThem) {
    EXPECT_TRUE(Near(At(100, 10), kBlack));
    const engine::Skin* hat = doll->FindSkin("Hat");
    ASSERT_NE(hat, nullptr);
    EXPECT_EQ(doll->FindSkin("hat"), nullptr);
    doll->SetSkin(hat);
    doll->SetSlotsToSetupPose();
    EXPECT_TRUE(Near(At(100, 10), kGreen));
    doll->SetSkin(nullptr);
    doll->SetSlotsToSetupPose();
    EXPECT_TRUE(Near(At(100, 10), kBlack));
}

TEST_F(SkeletonGraphicTest, RaycastHitsWhatIsDrawnNotTheWholeRect) {
    const engine::Affine toWorld = doll->Transform().LocalToWorld();
    EXPECT_TRUE(doll->Raycast(toWorld.Apply({0, 50})));     // Body
    EXPECT_TRUE(doll->Raycast(toWorld.Apply({40, 20})));    // Side
    EXPECT_TRUE(doll->Raycast(toWorld.Apply({-40, 32})));   // a tip of the diamond
    EXPECT_FALSE(doll->Raycast(toWorld.Apply({-48, 28})));  // the square's corner, not drawn
    EXPECT_FALSE(doll->Raycast(toWorld.Apply({0, 90})));    // inside the rect, nothing drawn
    EXPECT_FALSE(doll->Raycast(toWorld.Apply({0, -10})));
    doll->skeletonScale = 2;
    EXPECT_TRUE(doll->Raycast(toWorld.Apply({80, 40})));
    const engine::Rect bounds = doll->LocalBounds();
    EXPECT_NEAR(bounds.y + bounds.height, 120, 0.01);
}

TEST_F(SkeletonGraphicTest, UpdateAdvancesTheAnimationOnScaledTimeAndReportsEvents) {
    std::vector<std::string> events;
    doll->onEvent.Add([&](const engine::TrackEntry&, const engine::SkeletonEvent& e) {
        events.push_back(e.name);
    });
    ASSERT_NE(doll->GetAnimationState()->SetAnimation(0, "Sway", false), nullptr);
    doll->timeScale = 0.5f;
    ui.world->Advance(0.5);  // 0.25 s of animation: before the event
    EXPECT_TRUE(events.empty());
    ui.world->Engine().SetTimeScale(2);
    ui.world->Advance(0.5);  // 0.5 s more of animation
    EXPECT_EQ(events, std::vector<std::string>{"EventHeart"});
    const engine::Bone* tilt = doll->GetSkeleton()->FindBone("tilt");
    ASSERT_NE(tilt, nullptr);
    EXPECT_NEAR(tilt->world.tx, -40 + 20 * 0.75f / 2, 0.2);
    // What is drawn follows the pose: the diamond moved 7.5 pixels right.
    EXPECT_TRUE(Near(At(68, 70), kWhite, 8));
    EXPECT_TRUE(Near(At(48, 80), kBlack));
}

TEST_F(SkeletonGraphicTest, ListenersStaySubscribedWhenTheDataChanges) {
    int hearts = 0;
    engine::Connection connection =
        doll->onEvent.Connect([&](const engine::TrackEntry&, const engine::SkeletonEvent& e) {
            hearts += e.name == "EventHeart";
        });
    doll->SetSkeletonData(doll->GetSkeletonData());
    doll->GetAnimationState()->SetAnimation(0, "Sway", true);
    ui.world->Advance(2.5);  // two passes over 0.5 s
    EXPECT_EQ(hearts, 2);
    connection.Disconnect();
    ui.world->Advance(2);
    EXPECT_EQ(hearts, 2);
}

TEST_F(SkeletonGraphicTest, StartingAnimationPlaysWhenDataIsSet) {
    auto* other = ui.Box("Other", {0, 0}, {100, 100})->AddComponent<SkeletonGraphic>();
    other->startingAnimation = "Sway";
    other->SetSkeletonData(doll->GetSkeletonData());
    ASSERT_NE(other->GetAnimationState()->GetCurrent(0), nullptr);
    EXPECT_EQ(other->GetAnimationState()->GetCurrent(0)->AnimationName(), "Sway");
    EXPECT_TRUE(other->GetAnimationState()->GetCurrent(0)->Loop());
}

TEST_F(SkeletonGraphicTest, ScaleToFitRectKeepsAspect) {
    doll->Transform().sizeDelta = {50, 200};
    doll->ScaleToFitRect();
    EXPECT_FLOAT_EQ(doll->skeletonScale, 0.5f);
}

TEST_F(SkeletonGraphicTest, BadNamesAndPagesAreLoggedAndDrawNothing) {
    const auto data = doll->GetSkeletonData();
    EXPECT_FALSE(doll->Load("Missing"));
    EXPECT_EQ(doll->GetSkeletonData(), data);  // the previous data stays
    EXPECT_FALSE(doll->Load("../Tiny"));

    std::string broken = kTinyJson;
    broken.replace(broken.find("Tiny_0.png"), 10, "NoPage.png");
    std::filesystem::create_directories(content / "Skeleton" / "Broken");
    std::ofstream(content / "Skeleton" / "Broken" / "Broken.json") << broken;
    ASSERT_TRUE(doll->Load("Broken"));
    ui.world->Logs().Clear();
    EXPECT_TRUE(Near(At(140, 80), kBlack));
    EXPECT_TRUE(ui.world->Logs().Contains("NoPage.png"));

    doll->SetSkeletonData(nullptr);
    EXPECT_TRUE(Near(At(100, 44), kBlack));
    EXPECT_FALSE(doll->Raycast(doll->Transform().LocalToWorld().Apply({0, 50})));
    EXPECT_EQ(doll->FindSkin("Hat"), nullptr);
}

// A doll far smaller than its page (a gallery thumbnail) averages the page's pixels: sampling
// the full page picks single stripes and the picture turns blocky. The 256-pixel page repeats
// six white and two black columns, drawn at 32 pixels, so each shown pixel covers one period:
// 6/8 white, grey 191. Upright it is a plain copy, turned it goes through the triangles.
TEST_F(SkeletonGraphicTest, DrawnFarSmallerThanItsPageItAveragesInsteadOfPicking) {
    engine::Bitmap page;
    page.width = page.height = 256;
    page.rgba.assign(static_cast<size_t>(256) * 256 * 4, 255);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            if (x % 8 >= 6) {
                uint8_t* p = &page.rgba[static_cast<size_t>(y * 256 + x) * 4];
                p[0] = p[1] = p[2] = 0;
            }
        }
    }
    for (const int rotation : {0, 30}) {
        SCOPED_TRACE(rotation);
        const std::string name = "Stripes" + std::to_string(rotation);
        const auto folder = content / "Skeleton" / name;
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(engine::SavePng(page, folder / (name + "_0.png"), true));
        std::ofstream(folder / (name + ".json")) << R"json({
  "name": ")json" << name << R"json(",
  "bounds": { "x": -128, "y": -256, "width": 256, "height": 256 },
  "bones": [ { "name": "root" },
             { "name": "mid", "parent": "root", "y": -128, "rotation": )json"
                                                 << rotation << R"json( } ],
  "slots": [ { "name": "Body", "bone": "mid", "attachment": "Body" } ],
  "skins": { "default": {
    "Body": { "Body": { "region": "Stripes", "width": 256, "height": 256 } } } },
  "animations": {},
  "atlas": {
    "pages": [ { "file": ")json" << name << R"json(_0.png", "width": 256, "height": 256 } ],
    "regions": { "Stripes": { "page": 0, "x": 0, "y": 0, "width": 256, "height": 256 } }
  }
})json";
        doll->GetGameObject()->SetActive(false);
        auto* small = ui.Box(name, {0, 0}, {200, 200})->AddComponent<SkeletonGraphic>();
        ASSERT_TRUE(small->Load(name));
        small->skeletonScale = 1.0f / 8;
        const auto frame = ui.Frame();
        // The square's middle, around its centre 16 pixels above the origin (100, 100).
        for (int y = 78; y <= 90; y += 3) {
            for (int x = 94; x <= 106; x += 3) {
                EXPECT_TRUE(Near(PixelAt(frame, x, y), {191, 191, 191, 255}, 16))
                    << "at " << x << ", " << y;
            }
        }
        small->GetGameObject()->SetActive(false);
    }
}

TEST_F(SkeletonGraphicTest, AnnouncesItsNextAttachmentKeyOnTheRealClock) {
    ASSERT_NE(doll->GetAnimationState()->SetAnimation(0, "Blink", true), nullptr);
    doll->timeScale = 0.5f;
    ui.world->Advance(3.04);  // 1.52 s of animation: the side blinks 0.03 s of it later
    const engine::Engine& e = ui.world->Engine();
    const double now = e.Time().unscaledTime;
    const double animation = doll->GetAnimationState()->GetCurrent(0)->AnimationTime();
    // Half speed: the key comes twice as late on the real clock; the pose checks of the
    // slow grid (a sixth of a second) come after it.
    EXPECT_NEAR(e.Demand().NextChange(), now + (1.55 - animation) / 0.5, 1e-4);
    EXPECT_LT(e.Demand().NextChange() - now, 1.0 / 6);
    EXPECT_FALSE(e.Demand().IsMoving()) << "a doll at rest between keys needs no full rate";
}

TEST_F(SkeletonGraphicTest, ASlowGlideChangesTheFrameOnlyOnTheSlowGridWhileABlinkShowsAtOnce) {
    auto changesOver = [&](bool reduced, const char* animation, int frames) {
        ui.world->Engine().Demand().SetReducedRates(reduced);
        doll->GetAnimationState()->SetAnimation(0, animation, true);
        ui.world->Frames(1);
        uint64_t last = ui.ui->FrameFingerprint();
        int changes = 0;
        for (int i = 0; i < frames; ++i) {
            ui.world->Frames(1);
            const uint64_t now = ui.ui->FrameFingerprint();
            changes += now != last ? 1 : 0;
            last = now;
        }
        return changes;
    };
    // "Sway" glides the tilted square 10 pixels a second: a pixel every six frames.
    const int everyPixel = changesOver(false, "Sway", 60);
    EXPECT_GE(everyPixel, 8);
    EXPECT_LE(everyPixel, 11);
    const int slow = changesOver(true, "Sway", 60);
    EXPECT_GE(slow, 4);
    EXPECT_LE(slow, 7) << "at most one change per slot of the slow grid";

    // The blink: the side goes at 1.55 s and comes back at 1.65 s, each seen in its frame.
    changesOver(true, "Blink", 90);  // to 1.52 s
    int blinkChanges = 0;
    for (int i = 0; i < 10; ++i) {
        const uint64_t before = ui.ui->FrameFingerprint();
        ui.world->Frames(1);
        blinkChanges += ui.ui->FrameFingerprint() != before ? 1 : 0;
    }
    EXPECT_EQ(blinkChanges, 2);
}

// Attachments wholly behind something solid drawn later are left out before their page is asked
// for: a doll whose legs (page 1) hide behind a panel never decodes that page, while its head
// (page 0), above the panel, is drawn. A panel reaching one pixel short of the legs hides none.
TEST_F(SkeletonGraphicTest, AttachmentsBehindALaterSolidPanelLeaveTheirPageUndecoded) {
    const auto folder = content / "Skeleton" / "TwoPages";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(engine::SavePng(TinyPage(), folder / "TwoPages_0.png", true));
    ASSERT_TRUE(engine::SavePng(TinyPage(), folder / "TwoPages_1.png", true));
    // Head: skeleton y -90..-70 (pixels 10..30); legs: y -40..0 (pixels 60..100), x -10..10.
    std::ofstream(folder / "TwoPages.json") << R"json({
  "name": "TwoPages",
  "bounds": { "x": -50, "y": -100, "width": 100, "height": 100 },
  "bones": [ { "name": "root" } ],
  "slots": [ { "name": "Head", "bone": "root", "attachment": "Head" },
             { "name": "Legs", "bone": "root", "attachment": "Legs" } ],
  "skins": { "default": {
    "Head": { "Head": { "region": "Green", "x": 0, "y": -80, "width": 20, "height": 20 } },
    "Legs": { "Legs": { "region": "White", "x": 0, "y": -20, "width": 20, "height": 40 } } } },
  "animations": {},
  "atlas": {
    "pages": [ { "file": "TwoPages_0.png", "width": 32, "height": 8 },
               { "file": "TwoPages_1.png", "width": 32, "height": 8 } ],
    "regions": { "Green": { "page": 0, "x": 16, "y": 0, "width": 8, "height": 8 },
                 "White": { "page": 1, "x": 8, "y": 0, "width": 8, "height": 8 } }
  }
})json";
    doll->GetGameObject()->SetActive(false);
    auto* twoPages = ui.Box("TwoPages", {0, 0}, {200, 200})->AddComponent<SkeletonGraphic>();
    ASSERT_TRUE(twoPages->Load("TwoPages"));
    // A solid blue panel drawn after the doll over pixels 80..120 x 50..110 (canvas y up).
    auto* panel = ui.Box("Panel", {0, 20}, {40, 60})->AddComponent<engine::Image>();
    panel->color = engine::Color(0, 0, 1, 1);
    engine::PageCache& pages = engine::Resources::Current()->Pages();

    const auto frame = ui.Frame();
    EXPECT_TRUE(Near(PixelAt(frame, 100, 20), kGreen)) << "the head shows";
    EXPECT_TRUE(Near(PixelAt(frame, 100, 80), kBlue)) << "the panel hides the legs";
    EXPECT_EQ(pages.DecodeCount(), 1u) << "only the head's page";

    // Short of the legs' top by a few pixels: they are drawn, their page decoded.
    panel->Transform().sizeDelta = {40, 40};
    panel->Transform().anchoredPosition = {0, 15};
    const auto partly = ui.Frame();
    EXPECT_TRUE(Near(PixelAt(partly, 100, 62), kWhite)) << "the legs' top shows";
    EXPECT_EQ(pages.DecodeCount(), 2u);
}
