/*
 * Draws pieces of a texture through an affine map by one of two routes, chosen by KeepsAxes. An
 * upright map gives one DrawTexture or FillRect per piece; a turned or sheared one gathers the
 * pieces into a single DrawGeometry call. Both routes skip empty pieces and turn local y up into
 * texture y down.
 */
#include "engine/render/TexturedRect.h"

#include <cmath>
#include <vector>

namespace engine {

bool KeepsAxes(const Affine& m) {
    // The tolerance grows with the scale: at a = 100, d = -100 a shear up to 0.002 still counts as
    // none. A quarter turn has a and d near 0, so it fails and goes to triangles.
    const float tolerance = 1e-5f * (std::fabs(m.a) + std::fabs(m.d));
    return std::fabs(m.b) <= tolerance && std::fabs(m.c) <= tolerance;
}

void DrawTexturedRects(Renderer& renderer, const Texture* texture, const TexturedRect* pieces,
                       size_t count, const Affine& toTarget, const Color& color, BlendMode blend) {
    if (!pieces || count == 0 || color.a <= 0) return;
    if (KeepsAxes(toTarget)) {
        const bool flipX = toTarget.a < 0;
        // Local y points up and target y down, so an upright picture has a negative d; a positive
        // one means it is mirrored.
        const bool flipY = toTarget.d > 0;
        for (size_t i = 0; i < count; ++i) {
            const Rect& l = pieces[i].local;
            if (l.width <= 0 || l.height <= 0) continue;
            const Vec2 p0 = toTarget.Apply({l.x, l.y});
            const Vec2 p1 = toTarget.Apply({l.x + l.width, l.y + l.height});
            const Rect dst{std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::fabs(p1.x - p0.x),
                           std::fabs(p1.y - p0.y)};
            if (texture) {
                renderer.DrawTexture(*texture, pieces[i].src, dst, color, blend, flipX, flipY);
            } else {
                renderer.FillRect(dst, color);
            }
        }
        return;
    }
    // Rotated or sheared: triangles, one batch for all pieces.
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(count * 4);
    indices.reserve(count * 6);
    const float invW =
        texture && texture->Width() > 0 ? 1.0f / static_cast<float>(texture->Width()) : 0;
    const float invH =
        texture && texture->Height() > 0 ? 1.0f / static_cast<float>(texture->Height()) : 0;
    for (size_t i = 0; i < count; ++i) {
        const Rect& l = pieces[i].local;
        const Rect& s = pieces[i].src;
        if (l.width <= 0 || l.height <= 0) continue;
        const float u0 = s.x * invW, u1 = (s.x + s.width) * invW;
        const float v0 = s.y * invH, v1 = (s.y + s.height) * invH;
        // Taken from the vertices so far, not from i * 4, because skipped pieces add none. For a
        // second drawn piece base is 4 and the indices are 4, 5, 6, 4, 6, 7.
        const int base = static_cast<int>(vertices.size());
        // The local bottom edge takes v1, the lower row of src.
        vertices.push_back({toTarget.Apply({l.x, l.y}), color, {u0, v1}});
        vertices.push_back({toTarget.Apply({l.x, l.y + l.height}), color, {u0, v0}});
        vertices.push_back({toTarget.Apply({l.x + l.width, l.y + l.height}), color, {u1, v0}});
        vertices.push_back({toTarget.Apply({l.x + l.width, l.y}), color, {u1, v1}});
        for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
    }
    if (vertices.empty()) return;
    renderer.DrawGeometry(texture, vertices.data(), static_cast<int>(vertices.size()),
                          indices.data(), static_cast<int>(indices.size()), blend);
}

}  // namespace engine
