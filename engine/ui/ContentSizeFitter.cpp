/*
 * Resizes an object to the minimum or preferred size its layout reports, and returns true only
 * when that called for a new rectangle size.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

bool ContentSizeFitter::Apply(bool force) {
    if (!GetGameObject()) {
        return false;
    }
    RectTransform& rt = Transform();
    Vec2 size = rt.Size();
    const FitMode modes[2] = {horizontalFit, verticalFit};
    for (int axis = 0; axis < 2; ++axis) {
        float wanted;
        switch (modes[axis]) {
            case FitMode::MinSize:
                wanted = layout::MinSize(Object(), axis);
                break;
            case FitMode::PreferredSize:
                wanted = layout::PreferredSize(Object(), axis);
                break;
            default:
                // Moves on to the next axis; this one keeps the current size that was read into
                // size above.
                continue;
        }
        (axis == 0 ? size.x : size.y) = wanted;
    }
    if (!force && size == _applied) {
        return false;
    }
    // Recorded even when the rectangle already matches, so the next unforced call can stop early.
    _applied = size;
    if (size == rt.Size()) {
        return false;
    }
    rt.SetSize(size);
    return true;
}

}  // namespace engine
