/*
 * Pins down what the fingerprint renderer counts as a change of the frame. It wraps a headless
 * renderer, takes the same drawing calls and sums up a pass in one 64-bit value. A pass is Begin,
 * then the draws, then Fingerprint. The first test compares a reference pass with slightly varied
 * ones; the second shows that draws into a render texture reach the wrapped renderer and leave the
 * fingerprint alone, while draws to the output change the fingerprint and no pixels.
 */
#include "engine/render/FingerprintRenderer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/SdlRenderer.h"

using engine::Color;
using engine::FingerprintRenderer;
using engine::Rect;

namespace {

engine::Bitmap Plain(int w, int h, uint8_t red) {
    engine::Bitmap b;
    b.width = w;
    b.height = h;
    // Filling with 255 leaves green, blue and alpha full; the loop then changes only the red byte
    // of each pixel.
    b.rgba.assign(static_cast<size_t>(w) * h * 4, 255);
    for (size_t i = 0; i < b.rgba.size(); i += 4) b.rgba[i] = red;
    return b;
}

}  // namespace

// Two passes that put the same pixels on the screen must agree, and any visible difference
// must tell them apart.
TEST(FingerprintRenderer, TellsFramesApartByWhatTheScreenWouldShow) {
    auto real = engine::SdlRenderer::CreateHeadless(64, 64);
    ASSERT_TRUE(real);
    FingerprintRenderer fingerprint(*real);
    auto picture = fingerprint.CreateTexture(Plain(8, 8, 200), "a");
    // Same size and pixels as `picture`, so a different fingerprint can come only from the texture
    // itself or its name.
    auto twin = fingerprint.CreateTexture(Plain(8, 8, 200), "b");
    ASSERT_TRUE(picture && twin);
    using Draw = std::function<void(FingerprintRenderer&)>;
    auto pass = [&](const Draw& draw) {
        fingerprint.Begin();
        fingerprint.Clear(Color::Black());
        draw(fingerprint);
        return fingerprint.Fingerprint();
    };
    const Rect src{0, 0, 8, 8};
    const Draw base = [&](FingerprintRenderer& r) {
        r.DrawTexture(*picture, src, {10, 10, 8, 8}, Color::White());
    };
    const uint64_t reference = pass(base);
    // An equal value here also shows that Begin drops what the pass before left behind. Without
    // that, no later comparison would mean anything.
    EXPECT_EQ(pass(base), reference);

    struct Case {
        std::string name;
        Draw draw;
        bool same;
    };
    const Case cases[] = {
        {"moved by a fifth of a pixel: the same pixels",
         [&](FingerprintRenderer& r) {
             // Rounded to whole pixels, 10.2 and 9.9 both give 10. The far edges, 18.2 and 17.9,
             // both give 18.
             r.DrawTexture(*picture, src, {10.2f, 9.9f, 8, 8}, Color::White());
         },
         true},
        {"a tint below one step of a byte",
         [&](FingerprintRenderer& r) {
             // 0.999 * 255 is about 254.7, which rounds to 255, the same byte as full blue.
             r.DrawTexture(*picture, src, {10, 10, 8, 8}, Color(1, 1, 0.999f, 1));
         },
         true},
        {"moved by a pixel",
         [&](FingerprintRenderer& r) {
             r.DrawTexture(*picture, src, {11, 10, 8, 8}, Color::White());
         },
         false},
        {"a pixel wider",
         [&](FingerprintRenderer& r) {
             r.DrawTexture(*picture, src, {10, 10, 9, 8}, Color::White());
         },
         false},
        {"another texture of the same size and pixels",
         [&](FingerprintRenderer& r) {
             r.DrawTexture(*twin, src, {10, 10, 8, 8}, Color::White());
         },
         false},
        {"half transparent",
         [&](FingerprintRenderer& r) {
             r.DrawTexture(*picture, src, {10, 10, 8, 8}, Color(1, 1, 1, 0.5f));
         },
         false},
        {"flipped",
         [&](FingerprintRenderer& r) {
             // The picture has a single colour, so its mirror image shows the same pixels. The
             // flip still counts, because the fingerprint goes by the draw call and not by the
             // texture's content.
             r.DrawTexture(*picture, src, {10, 10, 8, 8}, Color::White(), engine::BlendMode::Blend,
                           true);
         },
         false},
        {"clipped",
         [&](FingerprintRenderer& r) {
             // The clip ends at x = 14 and the picture spans 10 to 18, so only its left four
             // columns remain.
             r.PushClip({0, 0, 14, 64});
             r.DrawTexture(*picture, src, {10, 10, 8, 8}, Color::White());
             r.PopClip();
         },
         false},
        {"a rectangle besides",
         [&](FingerprintRenderer& r) {
             r.DrawTexture(*picture, src, {10, 10, 8, 8}, Color::White());
             r.FillRect({0, 0, 2, 2}, Color::White());
         },
         false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pass(c.draw) == reference, c.same) << c.name;
    }

    const engine::Vertex triangle[3] = {{{1, 1}, Color::White(), {0, 0}},
                                        {{20, 1}, Color::White(), {1, 0}},
                                        {{1, 20}, Color::White(), {0, 1}}};
    engine::Vertex moved[3] = {triangle[0], triangle[1], triangle[2]};
    // 20 becomes 20.25, which would still round to 20. The rectangle case above forgives a move of
    // this size; geometry must not.
    moved[1].position.x += 0.25f;
    const int indices[3] = {0, 1, 2};
    const uint64_t drawn = pass(
        [&](FingerprintRenderer& r) { r.DrawGeometry(picture.get(), triangle, 3, indices, 3); });
    const uint64_t shifted =
        pass([&](FingerprintRenderer& r) { r.DrawGeometry(picture.get(), moved, 3, indices, 3); });
    // Triangles are rasterised from their exact corners: any move may show.
    EXPECT_NE(drawn, shifted);
}

TEST(FingerprintRenderer, DrawsIntoRenderTexturesForRealAndNeverIntoTheOutput) {
    auto real = engine::SdlRenderer::CreateHeadless(32, 32);
    ASSERT_TRUE(real);
    // The output is made black through the real renderer, so the pixel read at the end can show
    // whether anything else reached it.
    real->SetTarget(nullptr);
    real->Clear(Color::Black());
    FingerprintRenderer fingerprint(*real);
    // Textures belong to the wrapped renderer, which is why `target` can be given to `real`
    // directly further down.
    EXPECT_EQ(&fingerprint.TextureOwner(), real.get());
    auto target = fingerprint.CreateRenderTexture(16, 16);
    ASSERT_TRUE(target);
    fingerprint.Begin();
    // The value with nothing drawn yet. It is taken before the target changes, so it can be
    // compared after the work on the render texture.
    const uint64_t empty = fingerprint.Fingerprint();
    fingerprint.SetTarget(target);
    fingerprint.Clear(Color(0, 0, 1, 1));
    fingerprint.FillRect({0, 0, 8, 8}, Color(1, 0, 0, 1));
    fingerprint.SetTarget(nullptr);
    EXPECT_EQ(fingerprint.Fingerprint(), empty) << "what a graphic prepares is not the frame";
    fingerprint.FillRect({0, 0, 32, 32}, Color::White());
    EXPECT_NE(fingerprint.Fingerprint(), empty);

    real->SetTarget(target);
    // An empty rectangle reads the whole current target, here 16 by 16.
    const engine::Bitmap prepared = real->ReadPixels({});
    ASSERT_EQ(prepared.width, 16);
    EXPECT_EQ(prepared.rgba[0], 255) << "the red square was drawn into the render texture";
    EXPECT_EQ(prepared.rgba[2], 0);
    // Pixel (12, 12) lies outside the 8 by 8 red square. Its bytes start at (12 * 16 + 12) * 4 =
    // 816, and two further on is blue.
    const size_t far = (static_cast<size_t>(12) * 16 + 12) * 4;
    EXPECT_EQ(prepared.rgba[far + 2], 255) << "and the blue clear around it";
    real->SetTarget(nullptr);
    const engine::Bitmap output = real->ReadPixels({});
    EXPECT_EQ(output.rgba[0], 0) << "the white rectangle never reached the output";
}
