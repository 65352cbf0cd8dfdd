#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"

namespace engine {

Affine DrawContext::ToTarget(const RectTransform& rt) const {
    return canvasToTarget * rt.LocalToWorld();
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

}  // namespace engine
