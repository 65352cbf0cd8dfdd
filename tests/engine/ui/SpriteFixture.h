/*
 * Paints a bitmap pixel by pixel from a callback and wraps it in a sprite whose rectangle covers
 * the whole texture.
 */
#pragma once
#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace testing_support {

// A sprite over a whole picture painted by fn(x, y) -> RGBA.
template <class Fn>
std::shared_ptr<engine::Sprite> PaintedSprite(engine::Renderer& renderer, int w, int h, Fn fn) {
    engine::Bitmap b;
    b.width = w;
    b.height = h;
    b.rgba.resize(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const auto c = fn(x, y);
            // Rows are stored one after another, four bytes a pixel: at w = 10, pixel (3, 2)
            // starts at byte (2 * 10 + 3) * 4 = 92.
            for (int k = 0; k < 4; ++k) b.rgba[(static_cast<size_t>(y) * w + x) * 4 + k] = c[k];
        }
    }
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = sprite->path = "Painted";
    sprite->texture = renderer.CreateTexture(b, "Painted");
    sprite->rect = {0, 0, static_cast<float>(w), static_cast<float>(h)};
    return sprite;
}

}  // namespace testing_support
