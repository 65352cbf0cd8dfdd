#include "game/dressing/ZoomPan.h"

#include <algorithm>
#include <cmath>

namespace {

// The offset in [lo1, hi1] (the picture still covers the view) nearest to `value`, inside
// [lo2, hi2] (the focus in view) too; the focus wins when the two do not meet.
float Bound(float value, float lo1, float hi1, float lo2, float hi2) {
    const float lo = std::max(lo1, lo2);
    const float hi = std::min(hi1, hi2);
    if (lo > hi) return std::clamp(value, lo2, hi2);
    return std::clamp(value, lo, hi);
}

}  // namespace

void ZoomPan::ZoomAt(float factor, engine::Vec2 point) {
    if (!(factor > 0) || !std::isfinite(factor)) return;
    const float next = std::clamp(scale * factor, kMinScale, kMaxScale);
    const engine::Vec2 under = (point - offset) / scale;
    scale = next;
    offset = point - under * scale;
    Clamp();
}

void ZoomPan::Pan(engine::Vec2 delta) {
    if (!std::isfinite(delta.x) || !std::isfinite(delta.y)) return;
    offset += delta;
    Clamp();
}

void ZoomPan::Reset() {
    scale = 1;
    offset = {};
}

void ZoomPan::Clamp() {
    if (!std::isfinite(scale)) scale = 1;
    scale = std::clamp(scale, kMinScale, kMaxScale);
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y)) offset = {};
    const engine::Vec2 spare = halfView * (scale - 1);
    const engine::Vec2 keep = halfView * kKeepInside;
    const engine::Vec2 shown = focus * scale;
    offset.x = Bound(offset.x, -spare.x, spare.x, -keep.x - shown.x, keep.x - shown.x);
    offset.y = Bound(offset.y, -spare.y, spare.y, -keep.y - shown.y, keep.y - shown.y);
    // Exactly at rest at scale 1, so a reset view and a zoomed-out one are the same.
    if (scale == 1 && std::fabs(offset.x) < 1e-3f && std::fabs(offset.y) < 1e-3f) offset = {};
}
