#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in a row or a column, `spacing` apart. Sizes along each axis are the children's own
// unless the group controls them: then each gets between its minimum and preferred size as room
// allows, plus a share of any room left over by its flexible size (force expand makes every
// child at least 1 flexible). Across the line a controlled child fills the inner size (up to
// its preferred size unless flexible); otherwise it is aligned in it.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    // Lays the children out last to first.
    bool reverseArrangement = false;

  protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}
    AxisTotals Totals(int axis) const override;
    void Arrange(std::vector<Placement>& out) const override;

  private:
    struct ChildSize {
        float min, preferred, flexible;
    };
    ChildSize SizeOf(const GameObject& child, int axis) const;
    bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool Expands(int axis) const {
        return axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    }
    void ArrangeAxis(int axis, const std::vector<GameObject*>& children,
                     std::vector<Placement>& out) const;

    bool _vertical;
};

}  // namespace engine
