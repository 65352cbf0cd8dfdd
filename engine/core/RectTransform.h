#pragma once
#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Every GameObject's placement, in canvas units with y up (as the game's layouts are written).
// The rectangle follows the usual anchor rules: with both anchors at one point the object sits
// at that point of its parent's rectangle plus anchoredPosition and has sizeDelta as its size;
// with spread anchors its size stretches with the parent. Objects without a parent rectangle
// (roots) take their size from sizeDelta.
class RectTransform {
  public:
    explicit RectTransform(GameObject& owner) : _owner(owner) {}

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};
    Vec3 localScale{1, 1, 1};
    float localRotation = 0;  // degrees, counter-clockwise

    // Helpers for the common layouts.
    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    void SetAnchor(Vec2 point) { anchorMin = anchorMax = point; }
    void StretchToParent() {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        sizeDelta = {0, 0};
        anchoredPosition = {0, 0};
    }

    // The rectangle in the object's own space (pivot at the origin).
    Rect LocalRect() const;
    Vec2 Size() const { return LocalRect().Size(); }
    void SetSize(Vec2 size);

    // Position of the pivot in the parent's space.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 p);

    // World space is the space of the root objects (the canvas), y up.
    Affine LocalToWorld() const;
    Affine WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vec2 Position() const { return LocalToWorld().Apply({0, 0}); }
    void SetPosition(Vec2 world);
    Vec2 LossyScale() const;
    // The four corners in world space: bottom-left, top-left, top-right, bottom-right.
    void WorldCorners(Vec2 out[4]) const;
    bool ContainsWorldPoint(Vec2 world) const;

    GameObject& Owner() const { return _owner; }

  private:
    Rect ParentRect() const;
    GameObject& _owner;
};

}  // namespace engine
