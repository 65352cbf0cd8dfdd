/*
 * Computes a grid's size totals and the place of each child in it. Totals reports the minimum and
 * preferred extent on an axis, and Arrange turns child indexes into cells and positions. Both use
 * CellCounts, though Totals needs it only for the flexible vertical case, where the row count
 * follows from the current width. The group's width therefore has to be settled before its
 * vertical totals are asked for.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {
namespace {
int CeilDiv(int a, int b) {
    // Rounds up for a non-negative a: 7 children in lines of 3 give 9 / 3 = 3 lines.
    return b <= 0 ? 0 : (a + b - 1) / b;
}
}  // namespace

void GridLayoutGroup::CellCounts(int childCount, int& columns, int& rows) const {
    const Vec2 size = OwnSize();
    if (constraint == Constraint::FixedColumnCount) {
        columns = Count();
        rows = std::max(1, CeilDiv(childCount, columns));
    } else if (constraint == Constraint::FixedRowCount) {
        rows = Count();
        columns = std::max(1, CeilDiv(childCount, rows));
    } else {
        const float pitchX = cellSize.x + spacing.x, pitchY = cellSize.y + spacing.y;
        // A row of n cells has only n - 1 gaps, so one gap is added before dividing: width 320
        // without padding, cells of 100 and spacing 10 give 330 / 110 = 3 columns. The 0.001 keeps
        // float error from turning an exact fit into 2.
        columns = pitchX > 0 ? static_cast<int>(std::floor(
                                   (size.x - padding.Horizontal() + spacing.x + 0.001f) / pitchX))
                             : 1;
        rows = pitchY > 0 ? static_cast<int>(std::floor(
                                (size.y - padding.Vertical() + spacing.y + 0.001f) / pitchY))
                          : 1;
        columns = std::max(1, columns);
        rows = std::max(1, rows);
    }
}

LayoutGroup::AxisTotals GridLayoutGroup::Totals(int axis) const {
    const int n = static_cast<int>(LayoutChildren().size());
    int minCount = 1, preferredCount = 1;
    if (axis == 0) {
        if (constraint == Constraint::FixedColumnCount) {
            minCount = preferredCount = Count();
        } else if (constraint == Constraint::FixedRowCount) {
            minCount = preferredCount = CeilDiv(n, Count());
        } else {
            // Aims for a roughly square block: 10 children prefer 4 columns, while the minimum
            // stays 1.
            preferredCount = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        }
    } else {
        if (constraint == Constraint::FixedColumnCount) {
            minCount = CeilDiv(n, Count());
        } else if (constraint == Constraint::FixedRowCount) {
            minCount = Count();
        } else {
            int columns = 1, rows = 1;
            CellCounts(n, columns, rows);
            minCount = CeilDiv(n, columns);
        }
        preferredCount = minCount;
    }
    const float cell = axis == 0 ? cellSize.x : cellSize.y;
    const float gap = axis == 0 ? spacing.x : spacing.y;
    auto extent = [&](int count) {
        return PaddingOn(axis) + (count > 0 ? count * cell + (count - 1) * gap : 0);
    };
    return {extent(minCount), extent(std::max(minCount, preferredCount)), 0};
}

void GridLayoutGroup::Arrange(std::vector<Placement>& out) const {
    const std::vector<GameObject*> children = LayoutChildren();
    const int n = static_cast<int>(children.size());
    out.resize(children.size());
    // The clamps below need an upper bound of at least 1, which zero children would break.
    if (n == 0) {
        return;
    }
    int columns = 1, rows = 1;
    CellCounts(n, columns, rows);
    // Fill along the start axis first.
    int perLine, usedColumns, usedRows;
    if (startAxis == Axis::Horizontal) {
        perLine = columns;
        // Columns left empty do not count towards alignment: 3 children in 4 columns are aligned
        // as a block 3 wide.
        usedColumns = std::clamp(columns, 1, n);
        usedRows = std::clamp(rows, 1, CeilDiv(n, perLine));
    } else {
        perLine = rows;
        usedRows = std::clamp(rows, 1, n);
        usedColumns = std::clamp(columns, 1, CeilDiv(n, perLine));
    }
    const Vec2 required{usedColumns * cellSize.x + (usedColumns - 1) * spacing.x,
                        usedRows * cellSize.y + (usedRows - 1) * spacing.y};
    const Vec2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        int x, y;
        if (startAxis == Axis::Horizontal) {
            x = i % perLine;
            y = i / perLine;
        } else {
            x = i / perLine;
            y = i % perLine;
        }
        if (fromRight) {
            // Mirrors within the used block: with 3 used columns, index 0 lands in column 2.
            x = usedColumns - 1 - x;
        }
        if (fromBottom) {
            y = usedRows - 1 - y;
        }
        out[i].child = children[i];
        out[i].position = {start.x + x * (cellSize.x + spacing.x),
                           start.y + y * (cellSize.y + spacing.y)};
        out[i].size = cellSize;
    }
}

}  // namespace engine
