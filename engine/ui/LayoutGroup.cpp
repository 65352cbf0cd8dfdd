/*
 * Collects the children that take part in layout and writes the placements a concrete group
 * computes. Apply lets Arrange fill _scratch, compares it with _applied and touches the children
 * only on a difference or when forced. The alignment helpers serve the derived groups.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

std::vector<GameObject*> LayoutGroup::LayoutChildren() const {
    std::vector<GameObject*> children;
    if (!GetGameObject()) {
        return children;
    }
    for (const auto& child : Object().Children()) {
        if (layout::TakesPart(*child)) {
            children.push_back(child.get());
        }
    }
    return children;
}

Vec2 LayoutGroup::OwnSize() const {
    return Transform().Size();
}

Vec2 LayoutGroup::InnerSize() const {
    const Vec2 size = OwnSize();
    return {size.x - padding.Horizontal(), size.y - padding.Vertical()};
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // The alignment value counts row by row, three to a row: 5 is column 2, row 1, giving 1
    // horizontally and 0.5 vertically.
    const int a = static_cast<int>(childAlignment);
    const int column = a % 3, row = a / 3;
    return static_cast<float>(axis == 0 ? column : row) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const {
    const float required = requiredWithoutPadding + PaddingOn(axis);
    const float available = axis == 0 ? OwnSize().x : OwnSize().y;
    return LeadingPadding(axis) + (available - required) * AlignmentOnAxis(axis);
}

bool LayoutGroup::Apply(bool force) {
    _scratch.clear();
    Arrange(_scratch);
    if (!force && _scratch == _applied) {
        return false;
    }
    for (const Placement& p : _scratch) {
        RectTransform& rt = p.child->Transform();
        rt.SetAnchor({0, 1});
        rt.sizeDelta = p.size;
        // Placements measure down from the top-left corner, anchored positions up and to the
        // pivot: a height of 40 at y 10 with pivot 0.5 gives -30.
        rt.anchoredPosition = {p.position.x + p.size.x * rt.pivot.x,
                               -p.position.y - p.size.y * (1 - rt.pivot.y)};
    }
    // Swapping keeps both buffers' memory for the next frame.
    _applied.swap(_scratch);
    return true;
}

}  // namespace engine
