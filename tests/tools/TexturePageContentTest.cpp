/*
 * Checks that texture pages and PNGs match. The first test starts from the page files and compares
 * the decoded pixels with the PNG of the same name; the second starts from the PNGs of chosen
 * folders and looks for a page beside each large one. The last test makes sure the contact sheets
 * lie next to the content folder and not inside it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/Png.h"
#include "engine/resources/TexturePageFile.h"
#include "tests/tools/ContentFiles.h"

using content_test::ContentDir;

// A texture page must hold exactly the pixels of the PNG beside it: screens drawn from pages
// look as they did when the PNGs were decoded.
TEST(TexturePageContent, EveryPageHoldsThePixelsOfItsPng) {
    size_t pages = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(ContentDir())) {
        if (e.path().extension() != ".tpage") continue;
        ++pages;
        std::filesystem::path png = e.path();
        png.replace_extension(".png");
        const engine::PictureSource source = engine::ProbePicture(png);
        // The probe is given the PNG's path but has to answer with the page, which is the file
        // decoded below.
        ASSERT_EQ(source.page, e.path());
        const engine::Bitmap reference = engine::LoadPng(png);
        ASSERT_FALSE(reference.Empty()) << png;
        ASSERT_EQ(source.width, reference.width) << e.path();
        ASSERT_EQ(source.height, reference.height) << e.path();
        // Sized from the PNG, which is sound because width and height were just found equal. A row
        // takes four bytes per pixel without padding, so 256 pixels need 1024 bytes.
        std::vector<uint8_t> pixels(reference.rgba.size());
        std::string error;
        ASSERT_TRUE(engine::DecodeTexturePage(source.page, source.width, source.height,
                                              engine::PixelLayout::RGBA8, pixels.data(),
                                              source.width * 4, error))
            << e.path() << " " << error;
        // Compared inside EXPECT_TRUE so that a failure prints the path and not the pixel arrays.
        EXPECT_TRUE(pixels == reference.rgba) << e.path() << " differs from its PNG";
    }
    EXPECT_GT(pages, 0u) << "the content has no texture pages";
}

// The large pictures the game reads (atlas pages, backgrounds) all have their page.
TEST(TexturePageContent, EveryAtlasPageAndBackgroundHasAPage) {
    for (const char* folder : {"Background", "Battle/Background", "ItemDoll3", "Skeleton", "Ui"}) {
        for (const auto& e : std::filesystem::recursive_directory_iterator(ContentDir() / folder)) {
            if (e.path().extension() != ".png") continue;
            // A PNG's 8-byte signature and its 25-byte header chunk, which holds the size, make 33
            // bytes, so the picture need not be decoded. A shorter file leaves zeros at the end.
            uint8_t head[33] = {};
            std::ifstream(e.path(), std::ios::binary).read(reinterpret_cast<char*>(head), 33);
            const engine::PngInfo info = engine::ReadPngInfo(head, sizeof head);
            ASSERT_TRUE(info.valid) << e.path();
            // The limit is on area, not on either side: 512 x 128 has 65536 pixels and needs a
            // page, while 256 x 255 has 65280 and is skipped.
            if (static_cast<long>(info.width) * info.height < 256 * 256) continue;
            std::filesystem::path page = e.path();
            page.replace_extension(".tpage");
            EXPECT_TRUE(std::filesystem::exists(page)) << e.path() << " has no texture page";
        }
    }
}

TEST(TexturePageContent, ReviewSheetsAreNotShipped) {
    EXPECT_FALSE(std::filesystem::exists(ContentDir() / "Review"));
    const std::filesystem::path review = ContentDir().parent_path() / "review";
    EXPECT_TRUE(std::filesystem::exists(review / "ContactSheetInterface.png"));
    EXPECT_TRUE(std::filesystem::exists(review / "ContactSheetGirl.png"));
}
