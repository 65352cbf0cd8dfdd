#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/ChildAlignment.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/RectOffset.h"

namespace engine {

class GameObject;

// Base of the layout groups: arranges the object's active children (those not marked
// ignoreLayout) inside its rectangle less the padding. Children it places get their anchors set
// to the parent's top-left corner. Its own preferred size, from its children, lets a content
// size fitter or an outer group size it.
class LayoutGroup : public LayoutController, public ILayoutElement {
  public:
    RectOffset padding;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;

    bool Apply(bool force) override;

    float MinWidth() const override { return Totals(0).min; }
    float MinHeight() const override { return Totals(1).min; }
    float PreferredWidth() const override { return Totals(0).preferred; }
    float PreferredHeight() const override { return Totals(1).preferred; }
    float FlexibleWidth() const override { return Totals(0).flexible; }
    float FlexibleHeight() const override { return Totals(1).flexible; }

  protected:
    struct AxisTotals {
        float min = 0, preferred = 0, flexible = 0;
    };
    // Where a child's rectangle goes: its top-left corner, from the parent's top-left (y down),
    // and its size (its current size on axes the group does not control).
    struct Placement {
        GameObject* child = nullptr;
        Vec2 position;
        Vec2 size;
        bool operator==(const Placement&) const = default;
    };

    virtual AxisTotals Totals(int axis) const = 0;
    virtual void Arrange(std::vector<Placement>& out) const = 0;

    std::vector<GameObject*> LayoutChildren() const;
    Vec2 InnerSize() const;
    Vec2 OwnSize() const;
    float AlignmentOnAxis(int axis) const;
    // Offset from the top-left to where content of that size starts on the axis, given the
    // alignment and the room left over.
    float StartOffset(int axis, float requiredWithoutPadding) const;
    float PaddingOn(int axis) const {
        return axis == 0 ? padding.Horizontal() : padding.Vertical();
    }
    float LeadingPadding(int axis) const { return axis == 0 ? padding.left : padding.top; }

  private:
    std::vector<Placement> _applied;
    std::vector<Placement> _scratch;
};

}  // namespace engine
