/*
 * Turns queued pointer, wheel, pinch and key input into calls on the handler interfaces of UI
 * objects. Input only joins a queue, which the Early phase drains in order after fitting the
 * layout to the output. Pointer input is raycast against the root canvases from the top, and the
 * hit object's ancestors are climbed for a component that handles the event. A press records its
 * canvas and targets, which later moves and the release read, so the handling depends on down,
 * move, up order. The same raycast decides whether a scripted tap can reach an object.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRenderSystem.h"

namespace engine {
namespace {

// Lookup and delivery share this test, so an object HasHandler accepts is one Send will call,
// unless a handler changes it in between.
bool Usable(const Component& c) {
    return !c.IsDestroyed() && c.IsActiveAndEnabled();
}

template <class I>
bool HasHandler(const GameObject& object) {
    for (const auto& c : object.Components()) {
        if (Usable(*c) && dynamic_cast<I*>(c.get())) {
            return true;
        }
    }
    return false;
}

// The nearest object, from `from` upwards, with an enabled component implementing I.
template <class I>
GameObject* FindHandler(GameObject* from) {
    // A null start falls through to nullptr, so callers can pass the target of a missed raycast
    // unchecked.
    for (GameObject* o = from; o; o = o->Parent()) {
        if (!o->IsDestroyed() && HasHandler<I>(*o)) {
            return o;
        }
    }
    return nullptr;
}

GameObject* FindClickTarget(GameObject* from) {
    return FindHandler<IPointerClickHandler>(from);
}

bool HasClickHandler(const GameObject& object) {
    return HasHandler<IPointerClickHandler>(object);
}

// Calls fn on every enabled component of the object implementing I. Works on a snapshot, since a
// handler may add or destroy components, and re-checks each before the call.
template <class I, class Fn>
void Send(GameObject* object, Fn&& fn) {
    if (!object || object->IsDestroyed()) {
        return;
    }
    // The copied pointers also share ownership, so a component that a handler removes from the
    // object stays alive until the loop ends.
    const std::vector<std::shared_ptr<Component>> components = object->Components();
    for (const auto& c : components) {
        if (!Usable(*c)) {
            continue;
        }
        if (auto* handler = dynamic_cast<I*>(c.get())) {
            fn(*handler);
        }
    }
}

void SendClick(GameObject* object, const PointerEvent& e) {
    Send<IPointerClickHandler>(object, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
}

// Root canvases only, as they are drawn; a canvas inside a tree is part of that tree.
void FindCanvas(GameObject& root, std::vector<Canvas*>& out) {
    // ActiveSelf is enough here, since a root has no parent that could switch it off.
    if (!root.ActiveSelf() || root.IsDestroyed()) {
        return;
    }
    if (auto* canvas = root.GetComponent<Canvas>(); canvas && canvas->Enabled()) {
        out.push_back(canvas);
    }
}

// Top first: highest sortingOrder, then the later root.
std::vector<Canvas*> CanvasesTopFirst() {
    std::vector<Canvas*> canvases;
    Engine* engine = Engine::Current();
    if (!engine) {
        return canvases;
    }
    engine->ForEachRoot([&](GameObject& root) { FindCanvas(root, canvases); });
    // Reversing first lets the stable sort keep later roots ahead among equals: roots A(0), B(5),
    // C(0) become C, B, A and then B, C, A.
    std::reverse(canvases.begin(), canvases.end());
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder > b->sortingOrder;
    });
    return canvases;
}

// Climbs to the root and looks for a canvas there only, matching the canvases that Raycast walks.
// Gives null for a null object and for a root whose canvas is absent or disabled.
Canvas* CanvasOf(GameObject* object) {
    GameObject* root = object;
    while (root && root->Parent()) {
        root = root->Parent();
    }
    Canvas* canvas = root ? root->GetComponent<Canvas>() : nullptr;
    return canvas && canvas->Enabled() ? canvas : nullptr;
}

// What the canvas groups met so far allow. It is passed down by value, so a group affects its own
// object and subtree but not its siblings.
struct GroupState {
    bool blocks = true;
    bool interactable = true;
};

// Bit flags, since one component can be several things: a graphic that also filters raycasts is 4
// | 2 = 6.
enum ComponentKind : unsigned { kGroup = 1, kFilter = 2, kGraphic = 4 };

// What a component is, looked up once per concrete type: a cross-cast per component of every
// object would dominate the walk.
unsigned KindOf(Component& c, std::unordered_map<const std::type_info*, unsigned>& kinds) {
    // typeid gives the concrete type of the component, and its type_info outlives the map entry.
    // Types of no interest are stored as 0, so they too cost just a lookup from then on.
    auto [it, inserted] = kinds.try_emplace(&typeid(c), 0u);
    if (inserted) {
        unsigned kind = 0;
        if (dynamic_cast<CanvasGroup*>(&c)) {
            kind |= kGroup;
        }
        if (dynamic_cast<IRaycastFilter*>(&c)) {
            kind |= kFilter;
        }
        if (dynamic_cast<Graphic*>(&c)) {
            kind |= kGraphic;
        }
        it->second = kind;
    }
    return it->second;
}

// What stays the same through one canvas's walk: the point in world space, the hit to fill in and
// the cache of component types.
struct RaycastWalk {
    Vec2 point;
    RaycastHit& hit;
    std::unordered_map<const std::type_info*, unsigned>& kinds;
};

// Tests a subtree front to back and stops at the first hit. The node's own groups and filters are
// applied first, because they govern its children too; then come the children, last to first, and
// the node's own graphics at the end, as they lie beneath the children.
bool RaycastNode(GameObject& node, const Affine& parentWorld, const Rect& parentRect,
                 GroupState state, RaycastWalk& walk) {
    if (!node.ActiveSelf() || node.IsDestroyed() || node.IsDestroyPending()) {
        return false;
    }
    // RectTransform's placement rules, fed with the parent's rectangle handed down the walk
    // instead of asking every ancestor again.
    const RectTransform& rt = node.Transform();
    // Anchors take a share of the parent and sizeDelta adds to it: anchors 0 to 1 in a parent 200
    // wide with sizeDelta.x -20 give 180. With pivot 0.5 the local rectangle then starts at x =
    // -90.
    const Vec2 size{(rt.anchorMax.x - rt.anchorMin.x) * parentRect.width + rt.sizeDelta.x,
                    (rt.anchorMax.y - rt.anchorMin.y) * parentRect.height + rt.sizeDelta.y};
    const Rect rect{-rt.pivot.x * size.x, -rt.pivot.y * size.y, size.x, size.y};
    const Vec2 anchorRef{
        parentRect.x + Lerp(rt.anchorMin.x, rt.anchorMax.x, rt.pivot.x) * parentRect.width,
        parentRect.y + Lerp(rt.anchorMin.y, rt.anchorMax.y, rt.pivot.y) * parentRect.height};
    const Affine world =
        parentWorld * Affine::TRS(anchorRef + rt.anchoredPosition, rt.localRotation,
                                  {rt.localScale.x, rt.localScale.y});
    const auto& components = node.Components();
    bool hasGraphic = false;
    for (const auto& c : components) {
        // The component's own flag is enough, as the walk gets here only through objects that are
        // active themselves.
        if (c->IsDestroyed() || !c->Enabled()) {
            continue;
        }
        const unsigned kind = KindOf(*c, walk.kinds);
        if (kind == 0) {
            continue;
        }
        if (kind & kGroup) {
            const auto* group = static_cast<const CanvasGroup*>(c.get());
            // A group that ignores its parents replaces the inherited state, so it can block
            // raycasts again below one that does not. Otherwise a restriction from above can only
            // be added to.
            if (group->ignoreParentGroups) {
                state = {group->blocksRaycasts, group->interactable};
            } else {
                state.blocks = state.blocks && group->blocksRaycasts;
                state.interactable = state.interactable && group->interactable;
            }
        }
        if (kind & kFilter) {
            // The filter interface needs a dynamic_cast, unlike the static casts used for groups
            // and graphics. Returning here, before the children are visited, is what cuts off the
            // whole subtree.
            if (!dynamic_cast<IRaycastFilter*>(c.get())->IsRaycastLocationValid(walk.point)) {
                return false;
            }
        }
        if ((kind & kGraphic) && static_cast<const Graphic*>(c.get())->raycastTarget) {
            hasGraphic = true;
        }
    }
    const auto& children = node.Children();
    // Children are tried before this node's rectangle is checked, since they may extend beyond it.
    for (size_t i = children.size(); i-- > 0;) {
        if (RaycastNode(*children[i], world, rect, state, walk)) {
            return true;
        }
    }
    // Checked after the children because a group below may have turned blocking back on. Leaving
    // here also spares nodes without a raycast target the matrix inversion.
    if (!hasGraphic || !state.blocks) {
        return false;
    }
    if (!rect.Contains(world.Inverse().Apply(walk.point))) {
        return false;
    }
    // Later components of one object draw over earlier ones.
    for (size_t i = components.size(); i-- > 0;) {
        Component& c = *components[i];
        if (c.IsDestroyed() || !c.Enabled() || !(KindOf(c, walk.kinds) & kGraphic)) {
            continue;
        }
        auto* g = static_cast<Graphic*>(&c);
        if (!g->raycastTarget || !g->Raycast(walk.point)) {
            continue;
        }
        // The canvas is not known at this depth; Raycast fills it in once the walk reports a hit.
        walk.hit.object = &node;
        walk.hit.graphic = g;
        walk.hit.worldPoint = walk.point;
        walk.hit.interactable = state.interactable;
        return true;
    }
    return false;
}

// A name without a slash must equal the object's own name. Anything with a slash is compared with
// the whole path or with its tail.
bool PathMatches(const GameObject& object, std::string_view nameOrPath) {
    if (nameOrPath.find('/') == std::string_view::npos) {
        return object.Name() == nameOrPath;
    }
    const std::string path = object.Path();
    if (path == nameOrPath) {
        return true;
    }
    // The tail must begin at a slash: "Menu/Play" matches "Root/Menu/Play" but not
    // "Root/SubMenu/Play", where the character before it is 'b'. The size test comes first and
    // keeps both offsets from wrapping below zero.
    return path.size() > nameOrPath.size() &&
           path.compare(path.size() - nameOrPath.size(), nameOrPath.size(), nameOrPath) == 0 &&
           path[path.size() - nameOrPath.size() - 1] == '/';
}

// Visits children last to first and then the node, the same order as RaycastNode, so the result is
// topmost first. An object with several clickable handlers is listed once.
void CollectClickObjects(GameObject& node, std::vector<GameObject*>& out) {
    if (!node.ActiveSelf() || node.IsDestroyed() || node.IsDestroyPending()) {
        return;
    }
    const auto& children = node.Children();
    for (size_t i = children.size(); i-- > 0;) {
        CollectClickObjects(*children[i], out);
    }
    for (const auto& c : node.Components()) {
        if (!Usable(*c)) {
            continue;
        }
        auto* handler = dynamic_cast<IPointerClickHandler*>(c.get());
        if (handler && handler->IsClickable()) {
            out.push_back(&node);
            break;
        }
    }
}

}  // namespace

EventSystem* EventSystem::Current() {
    return SystemOf<EventSystem>();
}

// Goes from output pixels to the canvas's own units, then through its transform to world space.
// WorldToPixel takes the same two steps backwards.
Vec2 EventSystem::PixelToWorld(const Canvas& canvas, Vec2 pixel) {
    return canvas.Transform().LocalToWorld().Apply(canvas.ScreenToCanvas(pixel));
}

Vec2 EventSystem::WorldToPixel(const Canvas& canvas, Vec2 world) {
    return canvas.CanvasToScreen(canvas.Transform().WorldToLocal().Apply(world));
}

void EventSystem::Enqueue(InputEvent event) {
    _queue.push_back(std::move(event));
}

// Only queues the event; no handler runs before the next ProcessEvents. The same holds for the
// other input methods below.
void EventSystem::PointerDown(Vec2 pixel) {
    InputEvent e;
    e.type = InputEvent::Type::PointerDown;
    e.x = pixel.x;
    e.y = pixel.y;
    Enqueue(std::move(e));
}

void EventSystem::PointerMove(Vec2 pixel) {
    InputEvent e;
    e.type = InputEvent::Type::PointerMove;
    e.x = pixel.x;
    e.y = pixel.y;
    Enqueue(std::move(e));
}

void EventSystem::PointerUp(Vec2 pixel) {
    InputEvent e;
    e.type = InputEvent::Type::PointerUp;
    e.x = pixel.x;
    e.y = pixel.y;
    Enqueue(std::move(e));
}

void EventSystem::Wheel(float wheelY) {
    InputEvent e;
    e.type = InputEvent::Type::Wheel;
    e.wheelY = wheelY;
    Enqueue(std::move(e));
}

void EventSystem::Pinch(float factor) {
    InputEvent e;
    e.type = InputEvent::Type::Pinch;
    e.pinch = factor;
    Enqueue(std::move(e));
}

// The three events are queued together, so one ProcessEvents handles them all. If a press is
// already in progress, the move counts as its movement and the new press then releases it.
void EventSystem::TapAt(Vec2 pixel) {
    PointerMove(pixel);
    PointerDown(pixel);
    PointerUp(pixel);
}

bool EventSystem::Tap(GameObject* object) {
    if (!object || object->IsDestroyed()) {
        Log::Warning("Cannot tap a missing object.");
        return false;
    }
    // The handler may sit on an ancestor, so tapping a button's label taps the button, at a point
    // within the label's rectangle.
    GameObject* target = FindClickTarget(object);
    Vec2 pixel;
    if (!target || !FindReachablePixel(*object, *target, pixel)) {
        Log::Warning("Cannot tap " + object->Path() + ": it is not a visible tappable object.");
        return false;
    }
    // Reachability was judged on the UI as it is now, while the tap is handled later, so true
    // means queued, not clicked.
    TapAt(pixel);
    return true;
}

bool EventSystem::TapByName(std::string_view nameOrPath) {
    GameObject* object = FindTappable(nameOrPath);
    if (!object) {
        Log::Warning("No visible tappable object is named " + std::string(nameOrPath) + ".");
        return false;
    }
    return Tap(object);
}

void EventSystem::OnFrame(Engine& engine, FramePhase phase) {
    if (phase != FramePhase::Early) {
        return;
    }
    // Input may follow a resize in the same frame: it must meet the layout of the new size.
    if (UiRenderSystem* ui = engine.GetSystem<UiRenderSystem>()) {
        ui->FitToOutput(engine);
    }
    // A click handler disabled while the pointer is held has lost that press for good, even if
    // it comes back before the release.
    if (_pointerDown) {
        GameObject* click = _clickTarget.Get();
        // Only the click is given up; the press, its pointer up and a possible drag carry on.
        if (click && !HasClickHandler(*click)) {
            _clickTarget.Reset();
        }
    }
    ProcessEvents();
}

void EventSystem::ProcessEvents() {
    // Handlers may queue more input (a tap that taps); those wait for the next frame.
    _processing.clear();
    // After the swap new input goes into the other vector, so a handler that queues an event can't
    // invalidate the loop below.
    _processing.swap(_queue);
    for (const InputEvent& e : _processing) {
        const Vec2 pixel{e.x, e.y};
        switch (e.type) {
            case InputEvent::Type::PointerDown:
                HandleDown(pixel);
                break;
            case InputEvent::Type::PointerMove:
                HandleMove(pixel);
                break;
            case InputEvent::Type::PointerUp:
                HandleUp(pixel);
                break;
            case InputEvent::Type::Wheel:
                HandleWheel(e.wheelY);
                break;
            case InputEvent::Type::Pinch:
                HandlePinch(e.pinch);
                break;
            case InputEvent::Type::TextInput:
            case InputEvent::Type::KeyDown:
                HandleText(e);
                break;
            default:
                break;  // window events belong to the app loop
        }
    }
    _processing.clear();
}

RaycastHit EventSystem::Raycast(Vec2 pixel) const {
    RaycastHit hit;
    for (Canvas* canvas : CanvasesTopFirst()) {
        // Outside the game area (beside a window wider than the game) nothing is hit.
        if (!canvas->OutputArea().Contains(pixel)) {
            continue;
        }
        // The point is converted for each canvas, as it depends on that canvas's scale and
        // transform. A canvas without a hit lets the search go on to the one beneath.
        RaycastWalk walk{PixelToWorld(*canvas, pixel), hit, _kinds};
        if (RaycastNode(canvas->Object(), Affine{}, Rect{}, {}, walk)) {
            hit.canvas = canvas;
            return hit;
        }
    }
    return hit;
}

// The canvas pressed on takes precedence over the one hit, so positions stay in one coordinate
// space while a drag crosses other canvases. With neither canvas, positions are plain pixels.
PointerEvent EventSystem::MakeEvent(Vec2 pixel, const RaycastHit* hit) const {
    PointerEvent e;
    Canvas* canvas = _pressCanvas.Get();
    if (!canvas && hit) {
        canvas = hit->canvas;
    }
    e.canvas = canvas;
    e.pixelPosition = pixel;
    e.pressPixelPosition = _pressPixel;
    if (canvas) {
        e.position = PixelToWorld(*canvas, pixel);
        e.pressPosition = PixelToWorld(*canvas, _pressPixel);
        // Measured from _lastPixel, so a caller reporting movement must build the event before it
        // updates that field.
        e.delta = e.position - PixelToWorld(*canvas, _lastPixel);
    } else {
        e.position = pixel;
        e.pressPosition = _pressPixel;
        e.delta = pixel - _lastPixel;
    }
    e.pressed = _pressTarget;
    if (hit) {
        e.hit = hit->object;
    }
    e.dragging = _dragging;
    return e;
}

void EventSystem::SetSelected(GameObject* object) {
    if (_selected.Get() == object) {
        return;
    }
    GameObject* previous = _selected.Get();
    // Stored before any handler runs, so OnDeselect already sees the new selection.
    _selected = object;
    Send<ISelectHandler>(previous, [](ISelectHandler& h) { h.OnDeselect(); });
    // If OnDeselect selected something else, that choice stands and this object gets no OnSelect.
    if (_selected.Get() == object) {
        Send<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
    }
}

// Ends the press without telling any handler. The pointer position and the selection are kept,
// since both outlive a press.
void EventSystem::ResetPress() {
    _pointerDown = false;
    _moved = false;
    _dragging = false;
    _pressCanvas.Reset();
    _pressHit.Reset();
    _pressTarget.Reset();
    _clickTarget.Reset();
    _dragTarget.Reset();
}

void EventSystem::HandleDown(Vec2 pixel) {
    if (_pointerDown) {
        HandleUp(_lastPixel);  // a release we never saw
    }
    const RaycastHit hit = Raycast(pixel);
    _pointerDown = true;
    _moved = false;
    _dragging = false;
    _pressPixel = pixel;
    _lastPixel = pixel;
    _pressCanvas = hit.canvas;
    _pressHit = hit.object;
    // A miss or a hit in a non-interactable group gives null. The press is still tracked, but it
    // has no receivers and the selection is cleared.
    GameObject* target = hit && hit.interactable ? hit.object : nullptr;

    SetSelected(FindHandler<ISelectHandler>(target));

    GameObject* press = FindHandler<IPointerDownHandler>(target);
    _clickTarget = FindClickTarget(target);
    // Without a pointer-down handler the click target counts as the pressed object, so it is
    // reported as pressed and can receive the pointer up.
    _pressTarget = press ? press : _clickTarget.Get();
    _dragTarget = FindHandler<IDragHandler>(target);

    const PointerEvent e = MakeEvent(pixel, &hit);
    Send<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
    Send<IInitializePotentialDragHandler>(
        _dragTarget.Get(),
        [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
}

void EventSystem::HandleMove(Vec2 pixel) {
    // With no press only the position is kept; the wheel and pinch handlers raycast from it.
    if (!_pointerDown) {
        _lastPixel = pixel;
        return;
    }
    if (!_moved) {
        float distance = (pixel - _pressPixel).Length();
        if (Canvas* canvas = _pressCanvas.Get(); canvas && canvas->ScaleFactor() > 0) {
            // Converts pixels to canvas units: at a scale factor of 2 and the default threshold of
            // 20, 40 pixels still make a click and 50 (25 units) do not.
            distance /= canvas->ScaleFactor();
        }
        if (distance > dragThreshold) {
            // Stays set until the press ends, so moving back to the start doesn't restore the
            // click, and a press without a drag handler loses its click as well.
            _moved = true;
            _clickTarget.Reset();
            GameObject* drag = _dragTarget.Get();
            if (drag && drag->ActiveInHierarchy()) {
                _dragging = true;
                // The drag takes the pointer over: the pressed object sees its release now.
                GameObject* press = _pressTarget.Get();
                if (press && press != drag) {
                    const PointerEvent up = MakeEvent(pixel, nullptr);
                    Send<IPointerUpHandler>(press,
                                            [&](IPointerUpHandler& h) { h.OnPointerUp(up); });
                    // Forgotten so that HandleUp doesn't send a second pointer up. An object that
                    // is both pressed and dragged keeps its target and gets the pointer up on
                    // release.
                    _pressTarget.Reset();
                }
                // The drag begins where the press was, then follows the pointer.
                PointerEvent begin = MakeEvent(_pressPixel, nullptr);
                begin.delta = {};
                // Looked up again because the pointer-up handler above may have destroyed the
                // object found earlier.
                Send<IBeginDragHandler>(_dragTarget.Get(),
                                        [&](IBeginDragHandler& h) { h.OnBeginDrag(begin); });
                _lastPixel = _pressPixel;  // so the drag deltas add up to the whole motion
            }
        }
    }
    // The move that starts a drag also sends the first OnDrag. With a press at x = 100 and moves
    // to 110 and then 130, that first delta covers all 30 pixels, not just the last 20.
    if (_dragging) {
        const PointerEvent e = MakeEvent(pixel, nullptr);
        Send<IDragHandler>(_dragTarget.Get(), [&](IDragHandler& h) { h.OnDrag(e); });
    }
    _lastPixel = pixel;
}

void EventSystem::HandleUp(Vec2 pixel) {
    if (!_pointerDown) {
        _lastPixel = pixel;
        return;
    }
    // A release at a new place counts as a move first, so a press and a distant release with no
    // moves between them still become a drag rather than a click.
    if (pixel != _lastPixel) {
        HandleMove(pixel);
    }
    if (!_pointerDown) {
        return;  // a handler ended the press while moving
    }
    const RaycastHit hit = Raycast(pixel);
    // Built before ResetPress, which clears the canvas, pressed object and drag flag that it
    // reads.
    const PointerEvent e = MakeEvent(pixel, &hit);
    GameObject* press = _pressTarget.Get();
    GameObject* click = _clickTarget.Get();
    GameObject* drag = _dragging ? _dragTarget.Get() : nullptr;
    const bool moved = _moved;
    // Cleared first so that handlers see no press in progress and may start a new one.
    const Vec2 pressPixel = _pressPixel;
    ResetPress();
    _pressPixel = pressPixel;
    _lastPixel = pixel;

    Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    // The release must lead to the same click handler, not the same graphic: pressing a button's
    // label and releasing on its background still clicks. A drag sets _moved, so a click and an
    // end of drag never come from one release.
    if (!moved && click) {
        GameObject* target = hit && hit.interactable ? hit.object : nullptr;
        if (FindClickTarget(target) == click) {
            SendClick(click, e);
        }
    }
    if (drag) {
        PointerEvent end = e;
        end.dragging = true;
        Send<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(end); });
    }
}

void EventSystem::HandleWheel(float wheelY) {
    if (wheelY == 0) {
        return;
    }
    // Wheel input is queued without a position, so it goes to whatever lies under the last known
    // pointer position.
    const RaycastHit hit = Raycast(_lastPixel);
    if (!hit || !hit.interactable) {
        return;
    }
    PointerEvent e = MakeEvent(_lastPixel, &hit);
    e.delta = {};
    e.wheel = wheelY;
    Send<IScrollHandler>(FindHandler<IScrollHandler>(hit.object),
                         [&](IScrollHandler& h) { h.OnScroll(e); });
}

void EventSystem::HandlePinch(float factor) {
    // Written as !(factor > 0) so that NaN is rejected along with zero and negative factors. A
    // factor of 1 would change nothing.
    if (!(factor > 0) || factor == 1 || !std::isfinite(factor)) {
        return;
    }
    const RaycastHit hit = Raycast(_lastPixel);
    if (!hit || !hit.interactable) {
        return;
    }
    const PointerEvent e = MakeEvent(_lastPixel, &hit);
    Send<IPinchHandler>(FindHandler<IPinchHandler>(hit.object),
                        [&](IPinchHandler& h) { h.OnPinch(e, factor); });
}

// Keys go either to the selected object's enabled text handlers or to the two signals, never to
// both. Typed text goes only to the selected object and is dropped when there is none.
void EventSystem::HandleText(const InputEvent& event) {
    GameObject* selected = _selected.Get();
    // A key the text field in edit takes is that field's alone: Esc ends the edit, nothing more.
    if (event.type == InputEvent::Type::KeyDown &&
        !(selected && !selected->IsDestroyed() && HasHandler<ITextInputHandler>(*selected))) {
        onKeyDown.Emit(event);
        onShortcutKey.Emit(event);
        return;
    }
    Send<ITextInputHandler>(selected, [&](ITextInputHandler& h) {
        if (event.type == InputEvent::Type::TextInput) {
            h.OnTextInput(event.text);
        } else {
            h.OnKeyDown(event.key);
        }
    });
}

// Tries up to five points and keeps the first whose raycast leads to the target's click handler,
// so the centre is preferred. The raycast covers all canvases, so anything lying on top counts. On
// failure pixel is left unchanged.
bool EventSystem::FindReachablePixel(GameObject& area, GameObject& target, Vec2& pixel) const {
    if (!area.ActiveInHierarchy()) {
        return false;
    }
    Canvas* canvas = CanvasOf(&area);
    if (!canvas) {
        return false;
    }
    const RectTransform& rt = area.Transform();
    const Rect r = rt.LocalRect();
    const Affine world = rt.LocalToWorld();
    // A rectangle 200 by 50 is sampled at its centre and at points 20 in from the sides and 5 in
    // from the top and bottom.
    const float ix = r.width * 0.1f, iy = r.height * 0.1f;
    const Vec2 samples[5] = {r.Center(),
                             {r.x + ix, r.y + iy},
                             {r.x + ix, r.y + r.height - iy},
                             {r.x + r.width - ix, r.y + r.height - iy},
                             {r.x + r.width - ix, r.y + iy}};
    for (const Vec2& local : samples) {
        const Vec2 candidate = WorldToPixel(*canvas, world.Apply(local));
        const RaycastHit hit = Raycast(candidate);
        if (!hit || !hit.interactable) {
            continue;
        }
        if (FindClickTarget(hit.object) == &target) {
            pixel = candidate;
            return true;
        }
    }
    return false;
}

// Gathers the candidates from the top canvas down, then keeps those a tap can reach. Each
// candidate may cost five raycasts, which makes this expensive on a large UI.
void EventSystem::CollectTappables(std::vector<Tappable>& out) const {
    out.clear();
    std::vector<GameObject*> candidates;
    for (Canvas* canvas : CanvasesTopFirst()) {
        CollectClickObjects(canvas->Object(), candidates);
    }
    for (GameObject* object : candidates) {
        Vec2 pixel;
        if (FindReachablePixel(*object, *object, pixel)) {
            out.push_back({object, object->Path(), pixel});
        }
    }
}

GameObject* EventSystem::FindTappable(std::string_view nameOrPath) const {
    if (nameOrPath.empty()) {
        return nullptr;
    }
    std::vector<GameObject*> candidates;
    for (Canvas* canvas : CanvasesTopFirst()) {
        CollectClickObjects(canvas->Object(), candidates);
    }
    for (GameObject* object : candidates) {
        // The name is compared first because it is far cheaper than the raycasts that follow.
        if (!PathMatches(*object, nameOrPath)) {
            continue;
        }
        Vec2 pixel;
        if (FindReachablePixel(*object, *object, pixel)) {
            return object;
        }
    }
    return nullptr;
}

void EventSystem::CollectClickables(GameObject& subtree, std::vector<GameObject*>& out) {
    out.clear();
    // The walk checks activity only from this object downwards, so its ancestors have to be
    // checked here.
    if (subtree.ActiveInHierarchy()) {
        CollectClickObjects(subtree, out);
    }
}

bool EventSystem::PixelBounds(GameObject& object, Rect& out) {
    Canvas* canvas = CanvasOf(&object);
    if (!canvas) {
        return false;
    }
    Vec2 corners[4];
    object.Transform().WorldCorners(corners);
    // Starts from a real corner rather than zero, which would stretch the box to the origin. All
    // four corners are compared, as rotation can make any of them the extreme one.
    Vec2 lo = WorldToPixel(*canvas, corners[0]);
    Vec2 hi = lo;
    for (const Vec2& corner : corners) {
        const Vec2 p = WorldToPixel(*canvas, corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    out = Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    return true;
}

}  // namespace engine
