#pragma once
#include <cstddef>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

// A piece of a texture (src, in texture pixels, y down) laid over a rectangle of an object's own
// space (local, y up: the src's top row lands on the local rectangle's top edge).
struct TexturedRect {
    Rect src;
    Rect local;
};

// Whether a map keeps rectangles axis-aligned (no rotation or shear), within rounding.
bool KeepsAxes(const Affine& m);

// Draws the pieces through toTarget (local space to target pixels). When the map keeps axes each
// piece is one fast copy (flips included); otherwise all pieces go out as one batch of triangles.
// A null texture fills the pieces with the colour.
void DrawTexturedRects(Renderer& renderer, const Texture* texture, const TexturedRect* pieces,
                       size_t count, const Affine& toTarget, const Color& color,
                       BlendMode blend = BlendMode::Blend);
inline void DrawTexturedRect(Renderer& renderer, const Texture* texture, const TexturedRect& piece,
                             const Affine& toTarget, const Color& color,
                             BlendMode blend = BlendMode::Blend) {
    DrawTexturedRects(renderer, texture, &piece, 1, toTarget, color, blend);
}

}  // namespace engine
