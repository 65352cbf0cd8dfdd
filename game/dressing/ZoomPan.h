#pragma once
#include "engine/core/Math.h"

// The zoom and pan of a picture shown in a view: a point q of the picture (measured from the
// view's centre) is shown at q * scale + offset. Bounded so that the picture never leaves the
// view: the scale stays within [kMinScale, kMaxScale], nothing pans at scale 1, and the focus
// (the couple's centre) is always shown within kKeepInside of the view's half size from its
// centre.
struct ZoomPan {
    static constexpr float kMinScale = 1.0f;
    static constexpr float kMaxScale = 3.0f;
    static constexpr float kKeepInside = 0.4f;

    float scale = 1;
    engine::Vec2 offset{};
    // Half the view's size, and the focus in picture coordinates.
    engine::Vec2 halfView{100, 100};
    engine::Vec2 focus{};

    // Zooms by factor keeping the picture point under `point` (view coordinates) where it is.
    void ZoomAt(float factor, engine::Vec2 point);
    void Pan(engine::Vec2 delta);
    void Reset();
    bool IsReset() const { return scale == 1 && offset == engine::Vec2{}; }
    engine::Vec2 Show(engine::Vec2 picturePoint) const { return picturePoint * scale + offset; }
    // Applies the bounds (after the view or the focus changed).
    void Clamp();
};
