/*
 * Works out how much room a row or column asks for and which rectangle each child gets in it.
 * SizeOf reduces a child to a minimum, preferred and flexible size on one axis; Totals folds these
 * into the group's own sizes, and ArrangeAxis uses both to place the children. Along the line
 * sizes add up, across it the largest one counts. Children are only read here: the results go into
 * the caller's placement list.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

HorizontalOrVerticalLayoutGroup::ChildSize HorizontalOrVerticalLayoutGroup::SizeOf(
    const GameObject& child, int axis) const {
    ChildSize s;
    if (Controls(axis)) {
        s.min = layout::MinSize(child, axis);
        s.preferred = layout::PreferredSize(child, axis);
        s.flexible = layout::FlexibleSize(child, axis);
    } else {
        const Vec2 size = child.Transform().Size();
        // Minimum and preferred are equal, so a lack of room does not shrink a child the group
        // does not control.
        s.min = s.preferred = axis == 0 ? size.x : size.y;
        s.flexible = 0;
    }
    if (Expands(axis)) {
        s.flexible = std::max(s.flexible, 1.0f);
    }
    return s;
}

LayoutGroup::AxisTotals HorizontalOrVerticalLayoutGroup::Totals(int axis) const {
    const std::vector<GameObject*> children = LayoutChildren();
    const float pad = PaddingOn(axis);
    AxisTotals t{pad, pad, 0};
    // True for the axis perpendicular to the line: axis 0 of a column, axis 1 of a row.
    const bool across = _vertical != (axis == 1);
    for (const GameObject* child : children) {
        const ChildSize s = SizeOf(*child, axis);
        if (across) {
            t.min = std::max(t.min, s.min + pad);
            t.preferred = std::max(t.preferred, s.preferred + pad);
            t.flexible = std::max(t.flexible, s.flexible);
        } else {
            t.min += s.min + spacing;
            t.preferred += s.preferred + spacing;
            t.flexible += s.flexible;
        }
    }
    // Each child brought one gap with it, but n children have n - 1 gaps. An empty group has none
    // to take back and stays at its padding.
    if (!across && !children.empty()) {
        t.min -= spacing;
        t.preferred -= spacing;
    }
    t.preferred = std::max(t.preferred, t.min);
    return t;
}

void HorizontalOrVerticalLayoutGroup::Arrange(std::vector<Placement>& out) const {
    std::vector<GameObject*> children = LayoutChildren();
    if (reverseArrangement) {
        std::reverse(children.begin(), children.end());
    }
    out.resize(children.size());
    for (size_t i = 0; i < children.size(); ++i) {
        out[i].child = children[i];
    }
    ArrangeAxis(0, children, out);
    ArrangeAxis(1, children, out);
}

void HorizontalOrVerticalLayoutGroup::ArrangeAxis(int axis,
                                                  const std::vector<GameObject*>& children,
                                                  std::vector<Placement>& out) const {
    const float size = axis == 0 ? OwnSize().x : OwnSize().y;
    const bool across = _vertical != (axis == 1);
    auto set = [&](size_t i, float position, float length) {
        (axis == 0 ? out[i].position.x : out[i].position.y) = position;
        (axis == 0 ? out[i].size.x : out[i].size.y) = length;
    };
    auto current = [&](size_t i) {
        const Vec2 s = children[i]->Transform().Size();
        return axis == 0 ? s.x : s.y;
    };

    if (across) {
        const float inner = size - PaddingOn(axis);
        for (size_t i = 0; i < children.size(); ++i) {
            const ChildSize s = SizeOf(*children[i], axis);
            // With an inner size of 100, a child of minimum 20 and preferred 60 gets 60, or 100
            // when it is flexible.
            const float required = std::clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
            const float start = StartOffset(axis, required);
            if (Controls(axis)) {
                set(i, start, required);
            } else {
                const float own = current(i);
                set(i, start + (required - own) * AlignmentOnAxis(axis), own);
            }
        }
        return;
    }

    const AxisTotals totals = Totals(axis);
    float position = LeadingPadding(axis);
    float flexibleShare = 0;
    const float surplus = size - totals.preferred;
    if (surplus > 0) {
        if (totals.flexible == 0) {
            // Nobody takes the surplus, so the children move as one block by the alignment.
            // StartOffset adds the padding itself, hence the subtraction.
            position = StartOffset(axis, totals.preferred - PaddingOn(axis));
        } else {
            flexibleShare = surplus / totals.flexible;
        }
    }
    float minToPreferred = 0;
    if (totals.min != totals.preferred) {
        // Size 150 between totals of 100 and 200 gives 0.5: each child lies halfway between its
        // own two sizes. Below the minimum it stays 0 and the children overflow. Equal totals
        // would divide by zero.
        minToPreferred = Clamp01((size - totals.min) / (totals.preferred - totals.min));
    }
    for (size_t i = 0; i < children.size(); ++i) {
        const ChildSize s = SizeOf(*children[i], axis);
        const float length = Lerp(s.min, s.preferred, minToPreferred) + s.flexible * flexibleShare;
        if (Controls(axis)) {
            set(i, position, length);
        } else {
            // The child keeps its size inside its slot: 50 in a slot of 80, aligned to the middle,
            // starts 15 further on.
            const float own = current(i);
            set(i, position + (length - own) * AlignmentOnAxis(axis), own);
        }
        position += length + spacing;
    }
}

}  // namespace engine
