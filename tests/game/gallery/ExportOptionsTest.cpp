#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Png.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "game/dressing/BackgroundController.h"
#include "game/gallery/CaptureFrame.h"
#include "game/gallery/CaptureLayout.h"
#include "game/gallery/PhotoName.h"
#include "tests/game/gallery/GalleryWorld.h"
#include "tests/support/FakePlatform.h"

// The photo screen's export options: the picture's size (1x, 2x, 4x the frame, drawn at that
// size), the transparent background (RGBA without the backdrop and the filter) and who is in the
// picture; the toast naming the album's folder and the button that shows it.

namespace {

using gallery_tests::GalleryWorld;

// The photo frame's own backdrop colour.
constexpr int kBackdrop[3] = {255, 237, 245};

struct Picture {
    engine::PngInfo info;
    engine::Bitmap pixels;
    int Alpha(int x, int y) const {
        return pixels.rgba[static_cast<size_t>((y * pixels.width + x) * 4 + 3)];
    }
    const uint8_t* At(int x, int y) const {
        return &pixels.rgba[static_cast<size_t>((y * pixels.width + x) * 4)];
    }
};

// The photo screen open on a new couple, dolls and tweens standing still so that two exports
// draw the same couple.
struct ExportWorld : GalleryWorld {
    ExportWorld() {
        OpenPhotoScreen();
        run.Engine().SetTimeScale(0);
        Frames(1);
    }
    Picture Export() {
        const size_t before = run.platform.album->saved.size();
        EXPECT_TRUE(Tap("OnClickButtonCapture"));
        Frames(2);
        const auto& saved = run.platform.album->saved;
        EXPECT_EQ(saved.size(), before + 1);
        if (saved.size() != before + 1) return {};
        const std::vector<uint8_t>& bytes = saved.back().bytes;
        return {engine::ReadPngInfo(bytes.data(), bytes.size()), engine::DecodePng(bytes)};
    }
};

struct SizeCase {
    const char* scaleButton;
    bool transparent;
    int scale;
    int channels;
};

TEST(ExportOptions, ThePictureIsTheChosenMultipleOfTheFrameAndRgbaWhenTransparent) {
    ExportWorld game;
    const SizeCase cases[] = {
        {"OnClickExportScale2", false, 2, 3},
        {"OnClickExportScale2", true, 2, 4},
        {"OnClickExportScale4", true, 4, 4},
        {"OnClickExportScale1", false, 1, 3},
    };
    for (const SizeCase& c : cases) {
        CaptureController* capture = game.Capture();
        ASSERT_TRUE(game.Tap(c.scaleButton));
        if (capture->exportTransparent != c.transparent) {
            ASSERT_TRUE(game.Tap("OnClickTransparentBackground"));
        }
        game.Frames(1);
        const Picture picture = game.Export();
        ASSERT_TRUE(picture.info.valid) << c.scaleButton;
        EXPECT_EQ(picture.info.width, static_cast<int>(CaptureLayout::kFrameSize.x) * c.scale);
        EXPECT_EQ(picture.info.height, static_cast<int>(CaptureLayout::kFrameSize.y) * c.scale);
        EXPECT_EQ(picture.info.channels, c.channels) << c.scaleButton << " " << c.transparent;
        EXPECT_EQ(capture->LastPictureWidth(), picture.info.width);
    }
    // The photo frame at 4x is 2960 x 3920.
    EXPECT_EQ(static_cast<int>(CaptureLayout::kFrameSize.x) * 4, 2960);
    EXPECT_EQ(static_cast<int>(CaptureLayout::kFrameSize.y) * 4, 3920);
}

// Laid over the frame's backdrop, the transparent picture is the opaque one: the dolls are
// there in full (straight colours, soft edges included), everything else is see-through.
TEST(ExportOptions, TheTransparentPictureOverTheBackdropIsTheOpaquePicture) {
    ExportWorld game;
    CaptureController* capture = game.Capture();
    // A flat backdrop for the opaque picture: no background layers, no filter.
    capture->_backgroundController->GetGameObject()->SetActive(false);
    ASSERT_TRUE(game.Tap("FilterNone"));
    ASSERT_TRUE(game.Tap("OnClickExportScale2"));
    const Picture opaque = game.Export();
    ASSERT_TRUE(game.Tap("OnClickTransparentBackground"));
    const Picture clear = game.Export();
    ASSERT_EQ(opaque.info.channels, 3);
    ASSERT_EQ(clear.info.channels, 4);
    ASSERT_EQ(clear.pixels.width, opaque.pixels.width);
    ASSERT_EQ(clear.pixels.height, opaque.pixels.height);

    const int w = clear.pixels.width;
    const int h = clear.pixels.height;
    for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}, {w / 2, 2}}) {
        EXPECT_EQ(clear.Alpha(x, y), 0) << x << "," << y;
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(opaque.At(x, y)[c], kBackdrop[c], 2);
    }
    size_t solid = 0, soft = 0, worst = 0, total = 0, channels = 0;
    for (int y = 0; y < h; y += 3) {
        for (int x = 0; x < w; x += 3) {
            const uint8_t* p = clear.At(x, y);
            const double a = p[3] / 255.0;
            solid += p[3] == 255 ? 1 : 0;
            soft += p[3] > 0 && p[3] < 255 ? 1 : 0;
            for (int c = 0; c < 3; ++c) {
                const double over = p[c] * a + kBackdrop[c] * (1 - a);
                const auto off =
                    static_cast<size_t>(std::lround(std::fabs(over - opaque.At(x, y)[c])));
                worst = std::max(worst, off);
                total += off;
                ++channels;
            }
        }
    }
    const size_t samples = static_cast<size_t>((w + 2) / 3) * static_cast<size_t>((h + 2) / 3);
    // Blending onto a clear target and laying that over the backdrop rounds differently from
    // blending over the backdrop at once, by a few levels where several soft layers meet;
    // colours left multiplied by their coverage would be off by tens.
    EXPECT_LE(worst, 6u) << "a pixel differs from the opaque picture";
    EXPECT_LT(static_cast<double>(total) / static_cast<double>(channels), 0.5);
    EXPECT_GT(solid, samples / 20) << "the dolls are opaque";
    EXPECT_LT(solid, samples * 3 / 4) << "the backdrop is not";
    EXPECT_GT(soft, 0u) << "the dolls' edges are soft";
}

// The girl's backgrounds and the filter change nothing in a transparent picture.
TEST(ExportOptions, TheBackgroundsAndTheFilterAreLeftOutOfATransparentPicture) {
    ExportWorld game;
    ASSERT_TRUE(game.Tap("FilterNone"));
    ASSERT_TRUE(game.Tap("OnClickTransparentBackground"));
    const Picture plain = game.Export();
    ASSERT_TRUE(game.Tap("GirlScenery04"));
    ASSERT_TRUE(game.Tap("FilterPurple"));
    game.Frames(60);  // the scenery's change effect is over
    const Picture decorated = game.Export();
    EXPECT_EQ(decorated.pixels.rgba, plain.pixels.rgba);
    // They are still on the screen and in an opaque picture.
    CaptureController* capture = game.Capture();
    EXPECT_TRUE(capture->_backgroundController->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(capture->_frameBackdrop->ActiveSelf());
    EXPECT_GT(capture->_captureFrame->_filterImage->color.a, 0.0f);
    ASSERT_TRUE(game.Tap("OnClickTransparentBackground"));
    const Picture opaque = game.Export();
    EXPECT_EQ(opaque.info.channels, 3);
    EXPECT_NE(opaque.At(0, 0)[0] * 65536 + opaque.At(0, 0)[1] * 256 + opaque.At(0, 0)[2],
              kBackdrop[0] * 65536 + kBackdrop[1] * 256 + kBackdrop[2]);
}

// The columns holding opaque pixels of a transparent picture.
struct Extent {
    int left = -1, right = -1;
    int Centre() const { return (left + right) / 2; }
    int Width() const { return right - left + 1; }
};
Extent SolidColumns(const Picture& picture) {
    Extent e;
    for (int x = 0; x < picture.pixels.width; ++x) {
        for (int y = 0; y < picture.pixels.height; y += 2) {
            if (picture.Alpha(x, y) == 255) {
                if (e.left < 0) e.left = x;
                e.right = x;
                break;
            }
        }
    }
    return e;
}

TEST(ExportOptions, GirlOnlyAndBoyOnlyShowOneDollInTheMiddleAndPutTheCoupleBack) {
    ExportWorld game;
    CaptureController* capture = game.Capture();
    ASSERT_TRUE(game.Tap("OnClickTransparentBackground"));
    ASSERT_EQ(capture->exportSubject, ExportSubject::Couple);
    const Extent couple = SolidColumns(game.Export());
    ASSERT_GT(couple.Width(), 0);
    CoupleDollController* frameCouple = capture->_captureFrame->coupleDollCapture.Get();
    DollController* girl = frameCouple->GetDollGirl();
    DollController* boy = frameCouple->GetDollBoy();
    const engine::Vec2 girlAt = girl->Transform().anchoredPosition;
    const engine::Vec2 boyAt = boy->Transform().anchoredPosition;

    // One button goes round: couple, girl only, boy only, couple.
    struct Case {
        const char* label;
        ExportSubject subject;
    };
    std::vector<std::vector<uint8_t>> pictures;
    for (const Case& c :
         {Case{"Girl only", ExportSubject::Girl}, Case{"Boy only", ExportSubject::Boy}}) {
        ASSERT_TRUE(game.Tap("OnClickExportSubject"));
        EXPECT_EQ(capture->exportSubject, c.subject);
        EXPECT_EQ(capture->_subjectLabel->GetText(), c.label);
        const Picture picture = game.Export();
        const Extent one = SolidColumns(picture);
        ASSERT_GT(one.Width(), 0) << c.label;
        EXPECT_LT(one.Width(), couple.Width() * 3 / 4) << c.label << ": one doll only";
        EXPECT_NEAR(one.Centre(), picture.pixels.width / 2, picture.pixels.width / 12) << c.label;
        pictures.push_back(picture.pixels.rgba);
        // The frame shows the couple again, each doll where it stood.
        EXPECT_TRUE(girl->GetGameObject()->ActiveSelf());
        EXPECT_TRUE(boy->GetGameObject()->ActiveSelf());
        EXPECT_EQ(girl->Transform().anchoredPosition, girlAt);
        EXPECT_EQ(boy->Transform().anchoredPosition, boyAt);
    }
    EXPECT_NE(pictures[0], pictures[1]) << "the girl's picture is not the boy's";
    ASSERT_TRUE(game.Tap("OnClickExportSubject"));
    EXPECT_EQ(capture->exportSubject, ExportSubject::Couple);
    EXPECT_EQ(capture->_subjectLabel->GetText(), "Couple");
    EXPECT_EQ(SolidColumns(game.Export()).Width(), couple.Width()) << "both again";
}

TEST(ExportOptions, TheChosenOptionsAreMarked) {
    ExportWorld game;
    auto face = [&](const std::string& name) -> std::shared_ptr<engine::Sprite> {
        for (const auto& option : game.Capture()->_optionFaces) {
            if (option.face && option.face->Object().Name() == name) return option.face->sprite;
        }
        ADD_FAILURE() << "no option " << name;
        return nullptr;
    };
    const auto on = face("OnClickExportScale1");
    const auto off = face("OnClickExportScale2");
    ASSERT_NE(on, off);
    EXPECT_EQ(face("OnClickTransparentBackground"), off);
    ASSERT_TRUE(game.Tap("OnClickExportScale4"));
    ASSERT_TRUE(game.Tap("OnClickTransparentBackground"));
    for (const char* name : {"OnClickExportScale4", "OnClickTransparentBackground"}) {
        EXPECT_EQ(face(name), on) << name;
    }
    for (const char* name : {"OnClickExportScale1", "OnClickExportScale2"}) {
        EXPECT_EQ(face(name), off) << name;
    }
    ASSERT_TRUE(game.Tap("OnClickTransparentBackground"));
    EXPECT_EQ(face("OnClickTransparentBackground"), off) << "a switch: off again";
}

TEST(ExportOptions, TheToastNamesTheFolderAndItsButtonOpensThatFolder) {
    ExportWorld game;
    CaptureController* capture = game.Capture();
    EXPECT_FALSE(capture->_btnOpenFolder->ActiveSelf()) << "nothing exported yet";
    game.Export();
    const std::filesystem::path folder =
        std::filesystem::path("/fake/Pictures") / engine::Platform::Get()->info.displayName;
    EXPECT_EQ(game.ToastText(), CaptureController::kToastSavedTo + folder.string());
    ASSERT_TRUE(capture->_btnOpenFolder->ActiveInHierarchy());
    game.Frames(1);
    ASSERT_TRUE(game.Tap("OnClickOpenFolder"));
    const auto& opened = game.run.platform.folderOpener->opened;
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], folder);

    // An opener that fails says so (once the toast before it has had its time).
    game.Advance(2.0);
    game.run.platform.folderOpener->succeed = false;
    ASSERT_TRUE(game.Tap("OnClickOpenFolder"));
    game.Frames(1);
    EXPECT_EQ(game.ToastText(), CaptureController::kToastNoFolder);
}

TEST(ExportOptions, AnAlbumThatIsNoFolderKeepsTheOldToastAndOffersNoFolder) {
    ExportWorld game;
    game.run.platform.album->folderRoot.clear();
    game.Export();
    EXPECT_EQ(game.ToastText(), CaptureController::kToastSaved);
    EXPECT_FALSE(game.Capture()->_btnOpenFolder->ActiveSelf());
}

TEST(ExportOptions, TheToastShortensTheHomeFolder) {
    const char* home = std::getenv("HOME");
    if (!home || !*home) GTEST_SKIP() << "no home folder";
    const std::filesystem::path folder = std::filesystem::path(home) / "Pictures" / "Sweet Duo";
    EXPECT_EQ(CaptureController::SavedToast(folder), "Photo saved to ~/Pictures/Sweet Duo");
    EXPECT_EQ(CaptureController::SavedToast("/srv/pics"), "Photo saved to /srv/pics");
    EXPECT_EQ(CaptureController::SavedToast({}), CaptureController::kToastSaved);
}

}  // namespace

namespace {

// The 4x picture, each 4 x 4 block averaged, is the 1x picture: the same couple drawn larger,
// every part of it where it belongs (a rotated part sampled from the wrong texels, as SDL's
// software rasterizer does with big triangles, would change whole blocks of the face).
TEST(ExportOptions, TheFourTimesPictureAveragedDownIsTheOneTimesPicture) {
    ExportWorld game;
    ASSERT_TRUE(game.Tap("OnClickExportScale1"));
    const Picture small = game.Export();
    ASSERT_TRUE(game.Tap("OnClickExportScale4"));
    const Picture large = game.Export();
    ASSERT_EQ(large.pixels.width, small.pixels.width * 4);
    ASSERT_EQ(large.pixels.height, small.pixels.height * 4);
    // Mean differences over 20 x 20 pixel areas of the small picture.
    constexpr int kArea = 20;
    double worst = 0;
    for (int ay = 0; ay + kArea <= small.pixels.height; ay += kArea) {
        for (int ax = 0; ax + kArea <= small.pixels.width; ax += kArea) {
            double sum = 0;
            for (int y = ay; y < ay + kArea; ++y) {
                for (int x = ax; x < ax + kArea; ++x) {
                    for (int c = 0; c < 3; ++c) {
                        int block = 0;
                        for (int dy = 0; dy < 4; ++dy) {
                            for (int dx = 0; dx < 4; ++dx) {
                                block += large.At(x * 4 + dx, y * 4 + dy)[c];
                            }
                        }
                        sum += std::fabs(block / 16.0 - small.At(x, y)[c]);
                    }
                }
            }
            worst = std::max(worst, sum / (kArea * kArea * 3));
        }
    }
    // The two are sampled differently (the small one from a halved page, the large one texel by
    // texel), which moves the fine outlines of the hair by up to half a texel: some 25 levels
    // over such an area. Parts drawn from the wrong texels are off by well over 100.
    EXPECT_LT(worst, 45.0) << "an area of the large picture is not the small one's";
}

}  // namespace

namespace {

// Exports leave only the newest few scratch copies in the cache folder, earlier names included,
// and nothing else there is touched.
TEST(ExportOptions, TheCacheKeepsTheNewestCopiesOfEitherNameForm) {
    ExportWorld game;
    const std::filesystem::path cache = engine::Platform::Get()->info.cacheDir;
    std::filesystem::create_directories(cache);
    // Ten copies from December 2026 in the earlier form, the oldest first, and a stranger.
    for (int day = 1; day <= 10; ++day) {
        const std::string name =
            "Photo" + std::string(day < 10 ? "0" : "") + std::to_string(day) + "122026120000.png";
        std::ofstream(cache / name) << "old";
    }
    std::ofstream(cache / "notes.txt") << "mine";
    game.Export();
    const std::string fresh = std::filesystem::path(game.Capture()->imagePath).filename().string();
    std::vector<std::string> pictures;
    for (const auto& entry : std::filesystem::directory_iterator(cache)) {
        const std::string name = entry.path().filename().string();
        if (PhotoName::Read(name)) pictures.push_back(name);
    }
    std::sort(pictures.begin(), pictures.end());
    EXPECT_EQ(pictures.size(), CaptureController::kCacheCopiesKept);
    EXPECT_NE(std::find(pictures.begin(), pictures.end(), fresh), pictures.end()) << fresh;
    // The three oldest went: 1, 2 and 3 December.
    for (const char* gone :
         {"Photo01122026120000.png", "Photo02122026120000.png", "Photo03122026120000.png"}) {
        EXPECT_FALSE(std::filesystem::exists(cache / gone)) << gone;
    }
    EXPECT_TRUE(std::filesystem::exists(cache / "Photo04122026120000.png"));
    EXPECT_TRUE(std::filesystem::exists(cache / "notes.txt"));
}

}  // namespace
