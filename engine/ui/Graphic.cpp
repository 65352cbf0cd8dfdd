#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"

namespace engine {

Affine DrawContext::ToTarget(const RectTransform& rt) const {
    return canvasToTarget * rt.LocalToWorld();
}

bool Graphic::Raycast(Vec2 worldPoint) const {
    return Transform().ContainsWorldPoint(worldPoint);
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
