#pragma once
#include <memory>

#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Shows a whole texture (a photo's render texture, a picture made at run time) or a part of it
// given by uvRect, in 0..1 of the texture with y down from its top. Without a texture it is a
// plain rectangle of its colour.
class RawImage : public Graphic {
  public:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};
    BlendMode blend = BlendMode::Blend;

    // Sizes the rectangle to the texture's pixel size times the uv rectangle.
    void SetNativeSize();
    void Draw(DrawContext& context) override;
};

}  // namespace engine
