#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in cells of one size, `spacing` apart, filling rows (or columns) from a corner. The
// number of columns is fixed, or the number of rows, or (flexible) as many columns as fit the
// width. Every child is sized to the cell. The block of used cells is aligned in the padded
// rectangle by childAlignment.
class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    // Columns and rows the children take at the group's current size.
    void CellCounts(int childCount, int& columns, int& rows) const;

  protected:
    AxisTotals Totals(int axis) const override;
    void Arrange(std::vector<Placement>& out) const override;

  private:
    int Count() const { return constraintCount < 1 ? 1 : constraintCount; }
};

}  // namespace engine
