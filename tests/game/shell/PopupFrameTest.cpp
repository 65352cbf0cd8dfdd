#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Png.h"
#include "engine/render/SdlRenderer.h"
#include "engine/resources/PageTexture.h"
#include "engine/resources/Resources.h"
#include "game/shell/popups/PopupLayout.h"

// The popup frame's solid part lets the screen below go undrawn: both looks of the built frame
// must have no see-through pixel there, or a doll behind a popup would leave a hole.
TEST(PopupFrame, BothLooksAreSolidFromTheInsetTheLayoutGives) {
    auto renderer = engine::SdlRenderer::CreateHeadless(4, 4);
    engine::Resources resources(SWEET_CONTENT_DIR, *renderer);
    const engine::Vec2 inset = PopupLayout::kFrameSolidInset;
    for (const char* name : {"Ui/Popup/Frame", "Ui/Christmas/PopupFrame"}) {
        SCOPED_TRACE(name);
        const std::shared_ptr<engine::Sprite> sprite = resources.LoadSprite(name);
        ASSERT_NE(sprite, nullptr);
        const float* border = sprite->border;
        EXPECT_LE(inset.x, std::min(border[0], border[2]));
        EXPECT_LE(inset.y, std::min(border[1], border[3]));
        const auto* page = dynamic_cast<const engine::PageTexture*>(sprite->texture.get());
        ASSERT_NE(page, nullptr);
        const engine::Bitmap image = engine::LoadPng(page->Source().png);
        ASSERT_FALSE(image.Empty());
        const engine::Rect& r = sprite->rect;
        int seeThrough = 0;
        for (int y = static_cast<int>(r.y + inset.y);
             y < static_cast<int>(r.y + r.height - inset.y); ++y) {
            for (int x = static_cast<int>(r.x + inset.x);
                 x < static_cast<int>(r.x + r.width - inset.x); ++x) {
                const size_t at = (static_cast<size_t>(y) * image.width + x) * 4 + 3;
                seeThrough += image.rgba[at] < 255 ? 1 : 0;
            }
        }
        EXPECT_EQ(seeThrough, 0);
        // Not solid everywhere: the inset is where the rounded, shadowed edge ends.
        const size_t corner = (static_cast<size_t>(r.y) * image.width + static_cast<int>(r.x)) * 4;
        EXPECT_LT(image.rgba[corner + 3], 255);
    }
}
