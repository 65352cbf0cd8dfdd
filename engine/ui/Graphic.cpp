/*
 * Places drawing on the target, tests areas against hidden ones, and gives graphics cautious
 * defaults that claim to cover nothing.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"

namespace engine {

Affine DrawContext::ToTarget(const RectTransform& rt) const {
    return canvasToTarget * rt.LocalToWorld();
}

// The area must fit inside a single hidden area, shared edges included. One covered only by two of
// them together counts as visible, so it is drawn needlessly rather than lost.
bool DrawContext::Hidden(const Rect& area) const {
    for (size_t i = 0; i < hiddenAreaCount; ++i) {
        const Rect& a = hiddenAreas[i];
        if (area.x >= a.x && area.y >= a.y && area.x + area.width <= a.x + a.width &&
            area.y + area.height <= a.y + a.height) {
            return true;
        }
    }
    return false;
}

bool Graphic::Raycast(Vec2 worldPoint) const {
    return Transform().ContainsWorldPoint(worldPoint);
}

void Graphic::DrawFingerprint(DrawContext& context, FingerprintRenderer&) {
    Draw(context);
}

bool Graphic::HidesTarget(const DrawContext&, const Rect&) const {
    return false;
}

bool Graphic::OpaqueArea(const DrawContext&, Rect&) const {
    return false;
}

bool Graphic::AreaOnTarget(const DrawContext&, Rect&) const {
    return false;
}

}  // namespace engine
