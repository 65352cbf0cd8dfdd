#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/render/InputEvent.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Canvas;
class Component;
class GameObject;
class Graphic;

// The topmost raycast target under a pixel.
struct RaycastHit {
    GameObject* object = nullptr;  // the object of the graphic that was hit
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    Vec2 worldPoint;
    // False inside a canvas group that is not interactable: the hit swallows the event and no
    // handler receives it.
    bool interactable = true;
    explicit operator bool() const { return object != nullptr; }
};

// A visible object that reacts to taps, with a point where a tap reaches it.
struct Tappable {
    GameObject* object = nullptr;
    std::string path;
    Vec2 pixel;
};

// Routes the one pointer (mouse or touch) to the UI. Input events are queued by the app loop (or
// by scripts and tests) and handled in the Early phase, before components update.
//
// Raycasts walk the root canvases (as they are drawn) from the top: highest sortingOrder first,
// and among equal orders the later root first; inside a canvas, the reverse of drawing order, so
// later siblings and children win over what they cover. Inactive objects, disabled graphics and
// graphics that are not raycast targets are skipped; a canvas group that does not block raycasts
// lets the pointer through its subtree (unless a group below ignores its parents); an
// IRaycastFilter that rejects the point (a RectMask outside its rectangle) skips its object's
// whole subtree. A hit needs the point inside the object's rectangle and the graphic's own
// Raycast to agree.
//
// A click is a press and a release on the same click handler with no movement beyond
// dragThreshold in between. Moving beyond the threshold starts a drag on the nearest drag handler
// above the press (a scroll view); the pressed object then gets its pointer up and no click.
class EventSystem : public EngineSystem {
  public:
    // In canvas units of the canvas pressed on, so it scales with the window like the UI does.
    float dragThreshold = 20;

    // The event system of the current engine, if one was added.
    static EventSystem* Current();

    void Enqueue(InputEvent event);
    void PointerDown(Vec2 pixel);
    void PointerMove(Vec2 pixel);
    void PointerUp(Vec2 pixel);
    // Wheel notches at the last pointer position, positive away from the user.
    void Wheel(float wheelY);
    // A pinch at the last pointer position; factor as in InputEvent::pinch.
    void Pinch(float factor);
    // A press and a release at that pixel.
    void TapAt(Vec2 pixel);
    // Taps at a point where the object's click handler is reachable; false (logged) when it is
    // not visible or not tappable.
    bool Tap(GameObject* object);
    // The visible tappable object of that name (or path), the topmost when several are visible.
    bool TapByName(std::string_view nameOrPath);

    // Handles everything queued so far; the Early phase calls it.
    void ProcessEvents();
    size_t QueuedCount() const { return _queue.size(); }

    RaycastHit Raycast(Vec2 pixel) const;

    // Every visible tappable object, topmost first. Visible means: active, its click handler
    // enabled and clickable, and a tap at its centre or at one of its corners (inset by a tenth
    // of its size) would reach its click handler, so it lies inside its canvas and masks and is
    // not covered there by something else. An object covered at all five points counts as
    // hidden even if a sliver of it shows.
    void CollectTappables(std::vector<Tappable>& out) const;
    GameObject* FindTappable(std::string_view nameOrPath) const;
    // Every active object under `subtree` (itself included) whose click handler is enabled and
    // clickable, whether in view or not (a scroll view's entries out of sight too), later
    // siblings first as in CollectTappables.
    static void CollectClickables(GameObject& subtree, std::vector<GameObject*>& out);
    // The object's rectangle on the output in pixels, y down (the bounding box when turned);
    // false when it is on no enabled canvas.
    static bool PixelBounds(GameObject& object, Rect& out);

    // Keys pressed while no text field has the focus (the game's keyboard shortcuts).
    Signal<const InputEvent&> onKeyDown;
    // The same keys, each after every onKeyDown handler has had it, however late those were
    // connected: a screen's own shortcuts come after the ones of the whole window.
    Signal<const InputEvent&> onShortcutKey;

    // Keyboard focus: the object whose ITextInputHandlers receive typed text and keys.
    GameObject* Selected() const { return _selected.Get(); }
    void SetSelected(GameObject* object);

    bool IsPointerDown() const { return _pointerDown; }
    bool IsDragging() const { return _dragging; }
    Vec2 PointerPixel() const { return _lastPixel; }
    // The object that received the current press, if it is still there.
    GameObject* PressedObject() const { return _pressTarget.Get(); }

    void OnFrame(Engine& engine, FramePhase phase) override;

    // Pixels and world points of the UI tree of a canvas.
    static Vec2 PixelToWorld(const Canvas& canvas, Vec2 pixel);
    static Vec2 WorldToPixel(const Canvas& canvas, Vec2 world);

  private:
    void HandleDown(Vec2 pixel);
    void HandleMove(Vec2 pixel);
    void HandleUp(Vec2 pixel);
    void HandleWheel(float wheelY);
    void HandlePinch(float factor);
    void HandleText(const InputEvent& event);
    void ResetPress();
    PointerEvent MakeEvent(Vec2 pixel, const RaycastHit* hit) const;
    // A pixel where a tap reaches the click handler object `target`, sampled on `area`'s rect.
    bool FindReachablePixel(GameObject& area, GameObject& target, Vec2& pixel) const;

    std::vector<InputEvent> _queue;
    std::vector<InputEvent> _processing;
    bool _pointerDown = false;
    bool _moved = false;
    bool _dragging = false;
    Vec2 _lastPixel;
    Vec2 _pressPixel;
    Ref<Canvas> _pressCanvas;
    Ref<GameObject> _pressHit;
    Ref<GameObject> _pressTarget;  // receives the pointer up
    Ref<GameObject> _clickTarget;
    Ref<GameObject> _dragTarget;
    Ref<GameObject> _selected;
    mutable std::unordered_map<const std::type_info*, unsigned> _kinds;  // component types seen
};

}  // namespace engine
