/*
 * Draws a texture region across the object's local rectangle, converting uvRect from fractions to
 * pixels and skipping the draw when colour, rectangle or region leaves nothing to show.
 */
#include "engine/ui/RawImage.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/TexturedRect.h"

namespace engine {

void RawImage::SetNativeSize() {
    if (!texture) return;
    Transform().SetSize({static_cast<float>(texture->Width()) * std::fabs(uvRect.width),
                         static_cast<float>(texture->Height()) * std::fabs(uvRect.height)});
}

void RawImage::Draw(DrawContext& context) {
    const Color c = color.WithAlpha(color.a * context.alpha);
    if (c.a <= 0) return;
    const Rect rect = Transform().LocalRect();
    if (rect.width <= 0 || rect.height <= 0) return;
    Rect src{};
    if (texture) {
        const float w = static_cast<float>(texture->Width());
        const float h = static_cast<float>(texture->Height());
        // Only the source is clipped, so what remains still fills the whole rectangle: on a 200
        // pixel wide texture, x 0.5 with width 1 asks for 100 to 300 and gets 100 to 200.
        src = Rect{uvRect.x * w, uvRect.y * h, uvRect.width * w, uvRect.height * h}.Intersect(
            {0, 0, w, h});
        if (src.width <= 0 || src.height <= 0) return;
    }
    DrawTexturedRect(context.renderer, texture.get(), {src, rect}, context.ToTarget(Transform()), c,
                     blend);
}

}  // namespace engine
