#pragma once
#include <deque>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/RectOffset.h"

namespace engine {

class GameObject;
class ScrollRect;

// A long vertical list or grid inside a ScrollRect that keeps only the cells in view (plus a
// margin) alive: cells come from `cellTemplate` through the object pool, are bound to their
// index by `bind`, and go back to the pool when they scroll out of reach. The cost of a frame
// depends on the cells in view, not on the length of the list.
//
// The list owns its content's height and places the cells itself (no layout group on the
// content): rows from the top, `columns` cells per row, from the left after the padding, the
// grid centred across the content when `centerColumns` is set.
class RecyclingList : public Component {
  public:
    using BindFn = std::function<void(int index, GameObject* cell)>;

    int columns = 1;
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    RectOffset padding;
    bool centerColumns = true;
    // Scroll-space units kept alive beyond each edge of the view.
    float margin = 100;
    BindFn bind;
    // Called as a cell leaves, before it goes back to the pool (optional).
    BindFn unbind;

    // Wires the list to a scroll view (its content gets anchored at the top) and a cell factory.
    void Setup(ScrollRect* scroll, ObjectTemplate cellTemplate, BindFn bindFn);
    // Sets the number of entries, resizes the content and binds the cells in view again.
    void SetCount(int count);
    int Count() const { return _count; }
    // Binds every live cell again (the data behind them changed).
    void Refresh();
    // Re-places every cell (after a change of columns, sizes, spacing or padding).
    void Relayout();

    // Scrolls so that the entry's row is at the top of the view, as far as the ends allow.
    void ScrollToIndex(int index);
    // The live cell of that entry, or nothing when it is out of reach.
    GameObject* CellAt(int index) const;
    int FirstLiveIndex() const { return _first; }
    int LiveCount() const { return static_cast<int>(_cells.size()); }
    int RowCount() const;
    // Where the entry's cell sits: its anchored position, the content's top-left as origin.
    Vec2 CellPosition(int index) const;
    float ContentHeight() const;

    // Brings the live cells in line with the scroll position; cheap when nothing changed.
    void UpdateCells();

    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

  private:
    void Release(GameObject* cell, int index);
    GameObject* Acquire(int index);
    void ReleaseAll();
    void PlaceCell(GameObject* cell, int index) const;
    int Columns() const { return columns < 1 ? 1 : columns; }

    Ref<ScrollRect> _scroll;
    ObjectTemplate _template;
    Connection _listener;
    int _count = 0;
    int _first = 0;
    std::deque<Ref<GameObject>> _cells;  // entries _first, _first + 1, ...
};

}  // namespace engine
