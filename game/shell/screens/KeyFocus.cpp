/*
 * Moves a focus ring among the buttons that can be tapped at the moment, and presses the focused
 * one. OnKey gathers the candidates with Scope, drops a focus that is no longer among them, then
 * taps or hands over to Step, Move or Page. These choose a target, scroll it into view where
 * needed and pass it to Focus, which hangs the single ring on it. Update delivers delayed presses
 * and clears the focus when its button goes, a popup comes in front or a pointer goes down. Button
 * bounds are compared in pixels, with y growing downwards.
 */
#include "game/shell/screens/KeyFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollVisibility.h"
#include "game/shell/dev/DEVTOOL.h"
#include "game/shell/popups/Popup.h"
#include "game/shell/popups/UIManager.h"
#include "game/shell/screens/KeyboardShortcuts.h"
#include "game/shell/startup/LoadingUI.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vec2;

// The walk starts at the object itself, so an object counts as inside itself; null is inside
// nothing.
bool IsInside(const GameObject* object, const GameObject* ancestor) {
    for (const GameObject* o = object; o; o = o->Parent()) {
        if (o == ancestor) {
            return true;
        }
    }
    return false;
}

Rect Bounds(GameObject* object) {
    Rect r;
    engine::EventSystem::PixelBounds(*object, r);
    return r;
}

GameObject* TopmostPopupObject() {
    // Exists() comes first so that a key press or a frame update does not create a hub.
    UIManager* ui = UIManager::Exists() ? UIManager::Instance() : nullptr;
    Popup* popup = ui ? ui->TopmostPopup() : nullptr;
    return popup ? popup->GetGameObject() : nullptr;
}

// Rows from the top, each from the left: a button joins the row above while its centre is level
// with that row's first button.
void SortInReadingOrder(std::vector<GameObject*>& objects) {
    struct Entry {
        GameObject* object;
        Rect r;
    };
    // Bounds are measured once per object here, as the comparisons below need them repeatedly.
    std::vector<Entry> entries;
    entries.reserve(objects.size());
    for (GameObject* o : objects) {
        entries.push_back({o, Bounds(o)});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.r.Center().y < b.r.Center().y;
    });
    size_t rowStart = 0;
    // Runs one step past the end to close the last row. If a row's first button spans y 100 to
    // 180, a centre at 170 joins it and one at 190 starts a new row; centres are already
    // ascending, so only the lower edge needs testing.
    for (size_t i = 1; i <= entries.size(); ++i) {
        const bool rowEnds =
            i == entries.size() ||
            entries[i].r.Center().y > entries[rowStart].r.y + entries[rowStart].r.height;
        if (rowEnds) {
            // Stable, so buttons with equal left edges keep their top-to-bottom order.
            std::stable_sort(entries.begin() + static_cast<std::ptrdiff_t>(rowStart),
                             entries.begin() + static_cast<std::ptrdiff_t>(i),
                             [](const Entry& a, const Entry& b) { return a.r.x < b.r.x; });
            rowStart = i;
        }
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        objects[i] = entries[i].object;
    }
}

// The candidate nearest to `from` in the direction (x right, y down), or nothing. A candidate
// counts when its centre lies beyond a quarter of `from`'s extent that way; being off the line
// costs twice as much as being far along it, so a grid goes straight by cell.
GameObject* Nearest(GameObject* from, const std::vector<GameObject*>& candidates, Vec2 direction) {
    const Rect origin = Bounds(from);
    const Vec2 c = origin.Center();
    const float reach = 0.25f * (direction.x != 0 ? origin.width : origin.height);
    GameObject* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (GameObject* candidate : candidates) {
        // A button nested in the focused one, or enclosing it, is no neighbour.
        if (candidate == from || IsInside(candidate, from) || IsInside(from, candidate)) {
            continue;
        }
        const Vec2 d = Bounds(candidate).Center() - c;
        // The direction is a unit vector along one axis, so the dot product gives the distance
        // forward and the cross product the distance sideways.
        const float along = d.x * direction.x + d.y * direction.y;
        const float across = std::abs(d.x * direction.y - d.y * direction.x);
        if (along <= reach) {
            continue;
        }
        // Going right, a button 200 px ahead and level scores 200; one 120 ahead but 50 off scores
        // 120 + 100 = 220 and loses. On a tie the earlier candidate stays.
        const float score = along + 2 * across;
        if (score < bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    return best;
}

GameObject* MakeEdge(GameObject* ring, const char* name, engine::Color color, Vec2 anchorMin,
                     Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax) {
    GameObject* edge = GameObject::Create(name, ring);
    engine::RectTransform& t = edge->Transform();
    t.SetAnchors(anchorMin, anchorMax);
    t.pivot = {0.5f, 0.5f};
    // Offsets from the anchors, as the edges' corners.
    t.sizeDelta = offsetMax - offsetMin;
    // With a centred pivot the position is the middle of the two corners. The dark top band, from
    // {-10, 4} to {10, 10}, gets sizeDelta {20, 6} and position {0, 7}: 20 units wider than the
    // button, 6 thick and centred 7 above its upper edge.
    t.anchoredPosition = (offsetMin + offsetMax) * 0.5f;
    auto* image = edge->AddComponent<engine::Image>();
    image->color = color;
    image->raycastTarget = false;
    return edge;
}

// A frame just outside the button: a dark band with a light line inside it, seen on light and
// dark backgrounds alike. It draws nothing a tap can hit.
GameObject* MakeRing(GameObject* parent) {
    GameObject* ring = GameObject::Create(KeyFocus::kRingName, parent);
    ring->Transform().StretchToParent();
    // Keeps a layout group on the button from placing the ring among its own children.
    ring->AddComponent<engine::LayoutElement>()->ignoreLayout = true;
    struct Band {
        float outside, inside;
        engine::Color color;
    };
    const Band bands[] = {{10, 4, engine::Color::Hex(0x3b1f6eff)}, {4, 1, engine::Color::White()}};
    for (const Band& b : bands) {
        // Top and bottom edges run the full outer width and own the corners; the side edges stop
        // at the band's inner limit, so no corner is drawn twice. The bands meet at 4 units, and
        // the light one ends 1 unit short of the button.
        const float o = b.outside, i = b.inside;
        MakeEdge(ring, "Top", b.color, {0, 1}, {1, 1}, {-o, i}, {o, o});
        MakeEdge(ring, "Bottom", b.color, {0, 0}, {1, 0}, {-o, -o}, {o, -i});
        MakeEdge(ring, "Left", b.color, {0, 0}, {0, 1}, {-o, -i}, {-i, i});
        MakeEdge(ring, "Right", b.color, {1, 0}, {1, 1}, {i, -i}, {o, i});
    }
    return ring;
}

}  // namespace

// The stored Ref alone is not enough: a button being destroyed, or hidden through a parent, counts
// as no focus. _focused itself is left as it is; resetting it is the job of Clear.
GameObject* KeyFocus::Focused() const {
    GameObject* focused = _focused.Get();
    if (!focused || focused->IsDestroyed() || focused->IsDestroyPending() ||
        !focused->ActiveInHierarchy()) {
        return nullptr;
    }
    return focused;
}

// Collected anew for each key, so it follows whatever is on screen. Without an event system it is
// empty.
std::vector<GameObject*> KeyFocus::Scope() const {
    std::vector<GameObject*> scope;
    engine::EventSystem* events = engine::EventSystem::Current();
    if (!events) {
        return scope;
    }
    std::vector<engine::Tappable> tappables;
    events->CollectTappables(tappables);
    GameObject* popup = TopmostPopupObject();
    for (const engine::Tappable& t : tappables) {
        // While a popup is up only its own buttons remain, so the focus cannot wander to the page
        // behind it.
        if (popup && !IsInside(t.object, popup)) {
            continue;
        }
        // The dimmed backdrop around a popup closes it when tapped; it is no button of its own.
        if (popup && t.object->Parent() == popup && t.object->Name() == "Mask") {
            continue;
        }
        // The developer panel (debug builds) is a tool over the game, not part of its pages.
        if (t.object->GetComponentInParent<DEVTOOL>()) {
            continue;
        }
        scope.push_back(t.object);
    }
    SortInReadingOrder(scope);
    return scope;
}

// False means the key is not handled here. From the first check on, each path returns true, even
// when nothing moves, so the results of Step, Move and Page are not needed.
bool KeyFocus::OnKey(const engine::InputEvent& event) {
    using Key = engine::InputEvent::Key;
    // Return with Alt held is let through to other handlers.
    const bool press = (event.key == Key::Return && !event.alt) || event.key == Key::Space;
    const bool moves = event.key == Key::Tab || event.key == Key::Up || event.key == Key::Down ||
                       event.key == Key::Left || event.key == Key::Right ||
                       event.key == Key::PageUp || event.key == Key::PageDown;
    if (!press && !moves) {
        return false;
    }
    // Keys are swallowed while loading or blocked, and the focus stays as it was.
    if (LoadingUI::Instance() || KeyboardShortcuts::InputBlocked()) {
        return true;
    }
    const std::vector<GameObject*> scope = Scope();
    GameObject* focused = Focused();
    // Afterwards a non-null focused is known to be in scope. Step depends on that, because its
    // search would otherwise end at scope.end().
    if (focused && std::find(scope.begin(), scope.end(), focused) == scope.end()) {
        Clear();
        focused = nullptr;
    }
    if (press) {
        if (!focused) {
            return true;
        }
        UIManager* ui = UIManager::Exists() ? UIManager::Instance() : nullptr;
        // The tap below is sent by code, so the popup's own click permission is asked here first.
        if (Popup* popup = ui ? ui->TopmostPopup() : nullptr; popup && !popup->IsAllowClick()) {
            return true;
        }
        if (engine::EventSystem* events = engine::EventSystem::Current()) {
            events->Tap(focused);
        }
        return true;
    }
    // front() and back() need an element, and Step takes a remainder by the size.
    if (scope.empty()) {
        return true;
    }
    if (!focused) {
        // The first key shows where the ring is before anything moves.
        Focus(event.key == Key::Tab && event.shift ? scope.back() : scope.front());
        return true;
    }
    switch (event.key) {
        case Key::Tab:
            Step(scope, event.shift);
            break;
        case Key::Up:
            Move(scope, {0, -1}, false);
            break;
        case Key::Down:
            Move(scope, {0, 1}, false);
            break;
        case Key::Left:
            // Only left and right ask for a press, which Move carries out just in a scroll view
            // that has a KeyTabBar.
            Move(scope, {-1, 0}, true);
            break;
        case Key::Right:
            Move(scope, {1, 0}, true);
            break;
        case Key::PageUp:
            Page(scope, -1);
            break;
        case Key::PageDown:
            Page(scope, 1);
            break;
        default:
            break;
    }
    return true;
}

bool KeyFocus::Step(const std::vector<GameObject*>& scope, bool back) {
    const auto at = std::find(scope.begin(), scope.end(), Focused());
    const size_t n = scope.size();
    const size_t i = static_cast<size_t>(at - scope.begin());
    // Wraps at both ends: with 4 buttons, forward from 3 gives 4 % 4 = 0 and back from 0 gives (0
    // + 4 - 1) % 4 = 3. Adding n first keeps the unsigned index from going below zero.
    Focus(scope[back ? (i + n - 1) % n : (i + 1) % n]);
    return true;
}

// Finds the closest enabled scroll view whose content holds the object. A view around it that does
// not, for instance because the object sits beside the content, is passed over and the search goes
// on outwards. Null gives null.
engine::ScrollRect* KeyFocus::ScrollOf(GameObject* object) {
    for (GameObject* o = object ? object->Parent() : nullptr; o; o = o->Parent()) {
        auto* scroll = o->GetComponent<engine::ScrollRect>();
        if (scroll && scroll->Enabled() && scroll->content.Get() &&
            IsInside(object, scroll->content.Get())) {
            return scroll;
        }
    }
    return nullptr;
}

bool KeyFocus::Move(const std::vector<GameObject*>& scope, Vec2 direction, bool press) {
    GameObject* focused = Focused();
    // Inside a scroll view its entries come first, including those that still have to be scrolled
    // into sight; only when none lies that way does the search widen to the whole scope.
    if (engine::ScrollRect* scroll = ScrollOf(focused)) {
        std::vector<GameObject*> entries;
        engine::EventSystem::CollectClickables(*scroll->content.Get(), entries);
        if (GameObject* next = Nearest(focused, entries, direction)) {
            BringIntoView(*scroll, *next);
            Focus(next);
            if (press && scroll->Object().GetComponent<KeyTabBar>()) {
                // Pressed once the bar has settled at its new place, on a later frame.
                _pendingPress = next;
                // Update counts this down; a later tab move replaces both the target and the
                // count.
                _pendingFrames = kPressFrames;
            }
            return true;
        }
    }
    if (GameObject* next = Nearest(focused, scope, direction)) {
        Focus(next);
        return true;
    }
    return false;
}

bool KeyFocus::Page(const std::vector<GameObject*>& scope, int pages) {
    GameObject* focused = Focused();
    engine::ScrollRect* scroll = ScrollOf(focused);
    if (!scroll) {
        // Outside a scroll view the page keys go to the first one in front.
        for (GameObject* o : scope) {
            // The assignment is intended: the first button found in a scroll view also becomes the
            // point the page is measured from.
            if ((scroll = ScrollOf(o))) {
                focused = o;
                break;
            }
        }
        if (!scroll) {
            return false;
        }
    }
    GameObject* viewport = scroll->ViewportObject();
    const Rect view = viewport ? Bounds(viewport) : Bounds(&scroll->Object());
    const Vec2 from = Bounds(focused).Center();
    const Vec2 step = scroll->vertical ? Vec2{0, view.height} : Vec2{view.width, 0};
    // Aims one view length away and takes the entry closest to that point: in a view 600 px high,
    // page down from a centre at y 300 looks near y 900. A target beyond the list thus ends at the
    // entry nearest to it. A view that scrolls both ways pages vertically.
    const Vec2 target = from + step * static_cast<float>(pages);
    std::vector<GameObject*> entries;
    engine::EventSystem::CollectClickables(*scroll->content.Get(), entries);
    GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (GameObject* entry : entries) {
        const Vec2 d = Bounds(entry).Center() - target;
        // Squared distances order the entries just as well, without a root.
        const float distance = d.x * d.x + d.y * d.y;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = entry;
        }
    }
    if (!best) {
        return false;
    }
    BringIntoView(*scroll, *best);
    Focus(best);
    return true;
}

void KeyFocus::BringIntoView(engine::ScrollRect& scroll, GameObject& entry) {
    GameObject* viewport = scroll.ViewportObject();
    GameObject* content = scroll.content.Get();
    if (!viewport || !content) {
        return;
    }
    const Rect view = Bounds(viewport);
    const Rect r = Bounds(&entry);
    const Vec2 units = viewport->Transform().Size();
    // Both sizes are divisors further down.
    if (view.width <= 0 || view.height <= 0) {
        return;
    }
    // Pixels the entry must move (y down) to lie inside the view.
    auto shift = [](float lo, float size, float viewLo, float viewSize) {
        if (lo < viewLo) return viewLo - lo;
        // For a view from 100 to 500, an entry from 450 to 550 gives max(-350, -50) = -50 and
        // moves back just enough. For an entry longer than the view, max picks the smaller move,
        // which lines up its start rather than its end.
        if (lo + size > viewLo + viewSize)
            return std::max(viewLo - lo, viewLo + viewSize - lo - size);
        return 0.0f;
    };
    const float dx = scroll.horizontal ? shift(r.x, r.width, view.x, view.width) : 0;
    const float dy = scroll.vertical ? shift(r.y, r.height, view.y, view.height) : 0;
    if (dx == 0 && dy == 0) {
        return;
    }
    // Leftover scrolling would carry the content away from the position set next.
    scroll.StopMovement();
    engine::RectTransform& t = content->Transform();
    // Turns pixels into the viewport's units: in a view 400 px wide that measures 800 units, 50 px
    // become 100. The y shift is subtracted because positions grow upwards and pixels downwards.
    t.anchoredPosition.x += dx * units.x / view.width;
    t.anchoredPosition.y -= dy * units.y / view.height;
    // Entries coming into view switch their pictures on now, so a press can reach them at once.
    if (auto* visibility = scroll.Object().GetComponent<engine::ScrollVisibility>()) {
        visibility->Check();
    }
}

// Null leaves the present focus alone. The ring is a child of the focused button and can be
// destroyed along with it, in which case a new one is made; otherwise it moves to the new button.
void KeyFocus::Focus(GameObject* object) {
    if (!object) {
        return;
    }
    _focused = object;
    GameObject* ring = _ring.Get();
    if (!ring || ring->IsDestroyed() || ring->IsDestroyPending()) {
        ring = MakeRing(object);
        _ring = ring;
    } else {
        ring->SetParent(object);
        ring->SetActive(true);
    }
    ring->Transform().StretchToParent();
}

// Drops the pending press as well, so that no tap arrives after the focus has gone.
void KeyFocus::Clear() {
    _focused = nullptr;
    _pendingPress = nullptr;
    if (GameObject* ring = _ring.Get(); ring && !ring->IsDestroyed()) {
        GameObject::Destroy(ring);
    }
    _ring = nullptr;
}

void KeyFocus::Update() {
    if (GameObject* pending = _pendingPress.Get()) {
        engine::EventSystem* events = engine::EventSystem::Current();
        // The lookup by path must give back this very object before it is tapped. Until then the
        // press is tried again on each update, up to kPressFrames times, and then given up.
        if (events && events->FindTappable(pending->Path()) == pending) {
            events->Tap(pending);
            _pendingPress = nullptr;
        } else if (--_pendingFrames <= 0) {
            _pendingPress = nullptr;
        }
    }
    // Both must be empty to stop here: a ring left without its button still has to be removed.
    if (!_focused.Get() && !_ring.Get()) {
        return;
    }
    GameObject* focused = Focused();
    engine::EventSystem* events = engine::EventSystem::Current();
    GameObject* popup = TopmostPopupObject();
    // Catches a popup that opened after the button was focused.
    const bool outOfFront = focused && popup ? !IsInside(focused, popup) : false;
    if (!focused || outOfFront || (events && events->IsPointerDown())) {
        Clear();
    }
}

// The ring hangs under a button, not under this component, so it has to be removed explicitly.
void KeyFocus::OnDisable() {
    Clear();
}
