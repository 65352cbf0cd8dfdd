#include "engine/ui/ScrollVisibility.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {

// The bounding box of an object's rectangle in the space of `space`.
Rect BoundsIn(const GameObject& object, const Affine& worldToSpace) {
    Vec2 corners[4];
    object.Transform().WorldCorners(corners);
    Vec2 lo = worldToSpace.Apply(corners[0]), hi = lo;
    for (const Vec2& c : corners) {
        const Vec2 p = worldToSpace.Apply(c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

}  // namespace

bool ScrollVisibility::IsVisible(const GameObject* child) const {
    for (const Entry& e : _entries) {
        if (e.child.Get() == child) {
            return e.visible;
        }
    }
    return false;
}

void ScrollVisibility::Check() {
    ScrollRect* view = scroll.Get();
    GameObject* content = view ? view->content.Get() : nullptr;
    GameObject* viewport = view ? view->ViewportObject() : nullptr;
    if (!content || !viewport) {
        return;
    }
    const Affine toViewport = viewport->Transform().WorldToLocal();
    Rect window = viewport->Transform().LocalRect();
    window = {window.x - margin, window.y - margin, window.width + 2 * margin,
              window.height + 2 * margin};

    // Children in their current order, each with what it was last time (if it was seen).
    _next.clear();
    std::vector<std::pair<GameObject*, bool>> changes;
    for (const auto& child : content->Children()) {
        if (!child->ActiveSelf() || child->IsDestroyed()) {
            continue;
        }
        const bool visible = Overlaps(BoundsIn(*child, toViewport), window);
        // Children rarely move, so the entry at the same place is tried first.
        auto seen =
            _entries.begin() + static_cast<std::ptrdiff_t>(std::min(_next.size(), _entries.size()));
        if (seen == _entries.end() || seen->child.Get() != child.get()) {
            seen = std::find_if(_entries.begin(), _entries.end(),
                                [&](const Entry& e) { return e.child.Get() == child.get(); });
        }
        const bool known = seen != _entries.end();
        if (known ? seen->visible != visible : visible) {
            changes.emplace_back(child.get(), visible);
        }
        _next.push_back({child.get(), visible});
    }
    _entries.swap(_next);
    // Called after the bookkeeping: a listener may reorder, hide or destroy entries.
    for (const auto& [child, visible] : changes) {
        if (visible) {
            onEnter.Emit(child);
        } else {
            onLeave.Emit(child);
        }
    }
}

}  // namespace engine
