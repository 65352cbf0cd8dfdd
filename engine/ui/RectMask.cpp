/*
 * Maps the mask's four world corners to the target and takes their extremes as the clip, while
 * point tests go straight to the transform.
 */
#include "engine/ui/RectMask.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

Rect RectMask::ClipOnTarget(const Affine& canvasToTarget) const {
    Vec2 corners[4];
    Transform().WorldCorners(corners);
    // Starting from a real corner keeps the origin out of the box.
    Vec2 lo = canvasToTarget.Apply(corners[0]), hi = lo;
    for (const Vec2& corner : corners) {
        const Vec2 p = canvasToTarget.Apply(corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool RectMask::Contains(Vec2 worldPoint) const {
    return Transform().ContainsWorldPoint(worldPoint);
}

}  // namespace engine
