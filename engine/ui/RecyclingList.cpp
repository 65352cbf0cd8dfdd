/*
 * Shows a long list through a sliding window of pooled cells. UpdateCells turns the scroll
 * position into a range of entries, then releases and acquires cells at both ends until the window
 * matches it; it runs on scroll events, on enabling and in every Update. The deque and _first
 * describe the window together: slot i holds entry _first + i, so a change to one end must keep
 * both in step. Setup comes first, since without a scroll view and content no cell is made.
 */
#include "engine/ui/RecyclingList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

void RecyclingList::Setup(ScrollRect* scroll, ObjectTemplate cellTemplate, BindFn bindFn) {
    // The old cells belong to the previous content and template, so they leave before either is
    // replaced.
    ReleaseAll();
    _listener.Disconnect();
    _scroll = scroll;
    _template = std::move(cellTemplate);
    bind = std::move(bindFn);
    if (!scroll) {
        return;
    }
    if (GameObject* content = scroll->content.Get()) {
        RectTransform& rt = content->Transform();
        const float width = rt.Size().x;
        // With anchor and pivot at the top edge, a new height grows the content downwards and
        // leaves its top in place.
        rt.anchorMin.y = rt.anchorMax.y = 1;
        rt.pivot.y = 1;
        rt.SetSize({width, ContentHeight()});
    }
    _listener = scroll->onValueChanged.Connect([this](Vec2) { UpdateCells(); });
}

int RecyclingList::RowCount() const {
    // Rounds up so that a partly filled last row counts: 10 entries in 3 columns give (10 + 2) / 3
    // = 4.
    return (_count + Columns() - 1) / Columns();
}

float RecyclingList::ContentHeight() const {
    const int rows = RowCount();
    float height = padding.Vertical();
    if (rows > 0) {
        height += rows * cellSize.y + (rows - 1) * spacing.y;
    }
    return height;
}

// Gives the cell's centre, with y negative because rows run down from the top. With 3 columns,
// cells of 100, spacing 10 and no padding or centring, entry 4 is row 1, column 1, at (160, -160).
Vec2 RecyclingList::CellPosition(int index) const {
    const int cols = Columns();
    const int row = index / cols;
    const int col = index % cols;
    float left = padding.left;
    if (centerColumns) {
        const ScrollRect* scroll = _scroll.Get();
        const GameObject* content = scroll ? scroll->content.Get() : nullptr;
        if (content) {
            const float gridWidth = cols * cellSize.x + (cols - 1) * spacing.x;
            const float room = content->Transform().Size().x - padding.Horizontal();
            // A grid wider than the room would give a negative shift; the floor of 0 keeps it
            // starting at the left padding.
            left += std::max(0.0f, (room - gridWidth) * 0.5f);
        }
    }
    return {left + col * (cellSize.x + spacing.x) + cellSize.x * 0.5f,
            -(padding.top + row * (cellSize.y + spacing.y) + cellSize.y * 0.5f)};
}

void RecyclingList::PlaceCell(GameObject* cell, int index) const {
    RectTransform& rt = cell->Transform();
    rt.SetAnchor({0, 1});
    rt.pivot = {0.5f, 0.5f};
    rt.sizeDelta = cellSize;
    rt.anchoredPosition = CellPosition(index);
}

// May return null when there is no content or the pool gives nothing. Callers store the null all
// the same, so that later slots keep their index, and Refresh tries such a slot again.
GameObject* RecyclingList::Acquire(int index) {
    ScrollRect* scroll = _scroll.Get();
    GameObject* content = scroll ? scroll->content.Get() : nullptr;
    if (!content) {
        return nullptr;
    }
    GameObject* cell = ObjectPool::Get().Spawn(_template, content);
    if (!cell) {
        return nullptr;
    }
    PlaceCell(cell, index);
    if (bind) {
        bind(index, cell);
    }
    return cell;
}

void RecyclingList::Release(GameObject* cell, int index) {
    if (!cell) {
        return;
    }
    if (unbind) {
        unbind(index, cell);
    }
    ObjectPool::Get().Recycle(cell);
}

void RecyclingList::ReleaseAll() {
    while (!_cells.empty()) {
        Release(_cells.back().Get(), _first + static_cast<int>(_cells.size()) - 1);
        _cells.pop_back();
    }
    _first = 0;
}

void RecyclingList::SetCount(int count) {
    _count = std::max(0, count);
    // Releasing everything makes UpdateCells bind and place each visible cell anew, even if the
    // visible range stays the same. Relayout relies on this.
    ReleaseAll();
    if (ScrollRect* scroll = _scroll.Get()) {
        if (GameObject* content = scroll->content.Get()) {
            RectTransform& rt = content->Transform();
            rt.SetSize({rt.Size().x, ContentHeight()});
        }
    }
    UpdateCells();
}

void RecyclingList::Refresh() {
    for (size_t i = 0; i < _cells.size(); ++i) {
        const int index = _first + static_cast<int>(i);
        GameObject* cell = _cells[i].Get();
        if (!cell) {
            _cells[i] = Acquire(index);  // destroyed by someone else: build a fresh one
        } else if (bind) {
            bind(index, cell);
        }
    }
}

void RecyclingList::Relayout() {
    SetCount(_count);
}

GameObject* RecyclingList::CellAt(int index) const {
    if (index < _first || index >= _first + static_cast<int>(_cells.size())) {
        return nullptr;
    }
    return _cells[index - _first].Get();
}

void RecyclingList::ScrollToIndex(int index) {
    ScrollRect* scroll = _scroll.Get();
    if (!scroll || _count == 0) {
        return;
    }
    index = std::clamp(index, 0, _count - 1);
    const int row = index / Columns();
    const float top = padding.top + static_cast<float>(row) * (cellSize.y + spacing.y);
    // Only this height can be scrolled away, so the row's top is capped by it. With content 1000
    // and view 400 it is 600: a row at 300 gives 1 - 300 / 600 = 0.5, and one at 800 gives 0, the
    // bottom.
    const float hidden = ContentHeight() - scroll->ViewBounds().height;
    scroll->StopMovement();
    scroll->SetVerticalNormalizedPosition(hidden > 0 ? 1 - std::min(top, hidden) / hidden : 1);
    UpdateCells();
}

void RecyclingList::UpdateCells() {
    ScrollRect* scroll = _scroll.Get();
    GameObject* content = scroll ? scroll->content.Get() : nullptr;
    // A disabled list keeps the cells it has; OnEnable catches up.
    if (!content || !IsActiveAndEnabled()) {
        return;
    }

    // The view's top and bottom as distances down from the content's top edge.
    const Rect view = scroll->ViewBounds();
    const RectTransform& rt = content->Transform();
    const Rect local = rt.LocalRect();
    const float originY = rt.LocalPosition().y + local.y + local.height;
    const float from = originY - (view.y + view.height) - margin;
    const float to = originY - view.y + margin;

    const float pitch = cellSize.y + spacing.y;
    const int rows = RowCount();
    int begin = 0, end = 0;
    // Example with cells of 100, pitch 110 and no padding: from = 210 gives floor(1) + 1 = 2, as
    // row 1 ends exactly at 210, and to = 660 gives ceil(6) - 1 = 5, as row 6 only starts there.
    if (rows > 0 && pitch > 0 && to >= padding.top) {
        // Rows that overlap (from, to); one that only touches an edge stays out.
        const float firstBelow = std::floor((from - padding.top - cellSize.y) / pitch) + 1;
        const float lastAbove = std::ceil((to - padding.top) / pitch) - 1;
        const int firstRow = static_cast<int>(std::max(0.0f, firstBelow));
        const int lastRow = static_cast<int>(std::min(static_cast<float>(rows - 1), lastAbove));
        if (firstRow <= lastRow) {
            begin = firstRow * Columns();
            end = std::min(_count, (lastRow + 1) * Columns());
        }
    }

    const int liveEnd = _first + static_cast<int>(_cells.size());
    if (begin == _first && end == liveEnd) {
        return;
    }
    // Nothing of the old window can be kept, as after a long jump, so it is rebuilt. ReleaseAll
    // resets _first, which is why it is set afterwards.
    if (begin >= end || end <= _first || begin >= liveEnd || _cells.empty()) {
        ReleaseAll();
        _first = begin;
        for (int i = begin; i < end; ++i) {
            _cells.push_back(Acquire(i));
        }
        return;
    }
    // The windows overlap, so only the ends change. Cells are given back before new ones are
    // taken, which lets the pool hand the same objects out again.
    while (_first < begin) {
        Release(_cells.front().Get(), _first);
        _cells.pop_front();
        ++_first;
    }
    while (_first + static_cast<int>(_cells.size()) > end) {
        Release(_cells.back().Get(), _first + static_cast<int>(_cells.size()) - 1);
        _cells.pop_back();
    }
    while (_first > begin) {
        --_first;
        _cells.push_front(Acquire(_first));
    }
    while (_first + static_cast<int>(_cells.size()) < end) {
        _cells.push_back(Acquire(_first + static_cast<int>(_cells.size())));
    }
}

void RecyclingList::OnEnable() {
    UpdateCells();
}

// The listener captures this, so it must be cut before the list goes away. The cell references are
// dropped without unbind or a return to the pool.
void RecyclingList::OnDestroy() {
    _listener.Disconnect();
    _cells.clear();
}

void RecyclingList::Update() {
    UpdateCells();
}

}  // namespace engine
