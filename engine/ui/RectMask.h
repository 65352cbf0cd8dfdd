#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Clips everything below its object to the object's rectangle (scroll views, windows). The clip
// is axis-aligned on the target: under a rotated parent it is the rectangle's bounding box.
// The object's own graphics are not clipped, only its children.
class RectMask : public Component {
  public:
    // The clip in target pixels for a canvas-to-target map.
    Rect ClipOnTarget(const Affine& canvasToTarget) const;
    // Whether a world point lies inside this mask's rectangle.
    bool Contains(Vec2 worldPoint) const;
    // False when some enabled mask above `object` hides that world point: pointer events must not
    // reach what the user can't see.
    static bool IsVisibleAt(const GameObject& object, Vec2 worldPoint);
};

}  // namespace engine
