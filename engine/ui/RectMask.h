#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class GameObject;

// Clips everything below its object to the object's rectangle (scroll views, windows). The clip
// is axis-aligned on the target: under a rotated parent it is the rectangle's bounding box.
// The object's own graphics are not clipped, only its children. Pointer events follow what is
// seen: outside the rectangle nothing below the mask is hit.
class RectMask : public Component, public IRaycastFilter {
  public:
    // The clip in target pixels for a canvas-to-target map.
    Rect ClipOnTarget(const Affine& canvasToTarget) const;
    // Whether a world point lies inside this mask's rectangle.
    bool Contains(Vec2 worldPoint) const;
    bool IsRaycastLocationValid(Vec2 worldPoint) const override { return Contains(worldPoint); }
};

}  // namespace engine
