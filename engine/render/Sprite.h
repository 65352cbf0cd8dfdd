#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

// A named rectangle of a texture (from an atlas or a loose picture).
struct Sprite {
    std::string name;  // last part of its resource path ("GirlOutfit05")
    std::string path;  // full resource path ("ItemDoll3/Girl/Outfit/GirlOutfit05")
    std::shared_ptr<Texture> texture;
    Rect rect;                       // pixels on the texture, y down from its top-left
    Vec2 pivot{0.5f, 0.5f};          // 0..1 of the sprite, y down
    float border[4] = {0, 0, 0, 0};  // left, top, right, bottom, for sliced drawing
    Vec2 NativeSize() const { return {rect.width, rect.height}; }
    bool HasBorder() const {
        return border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0;
    }
};

}  // namespace engine
