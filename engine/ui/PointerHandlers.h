#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/InputEvent.h"

namespace engine {

class Canvas;
class GameObject;

// What a pointer handler is told. There is one pointer (mouse and touch alike). Positions are
// world units of the UI tree (canvas units, y up) of the canvas the press landed on; pixel
// positions are output pixels, y down from the top-left.
struct PointerEvent {
    Vec2 position;
    Vec2 pixelPosition;
    Vec2 delta;  // world units moved since the previous pointer event
    Vec2 pressPosition;
    Vec2 pressPixelPosition;
    float wheel = 0;          // wheel notches, positive away from the user (scroll up)
    Ref<GameObject> pressed;  // the object that received the pointer down, if any
    Ref<GameObject> hit;      // the topmost raycast target under the pointer, if any
    Ref<Canvas> canvas;       // the canvas the positions are measured in
    bool dragging = false;
};

// Interfaces a Component also inherits to receive pointer events. The event system sends each
// event to the nearest object, from the raycast hit upwards, that has an enabled component
// implementing the interface, and then to every such component of that object.

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

// Sent to the object that received the pointer down, when the pointer is released or when a drag
// takes the pointer over (so a pressed button always sees its release).
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

// Down and up on the same object without moving beyond the drag threshold.
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
    // A handler that would ignore a click right now (a disabled button) is not tappable.
    virtual bool IsClickable() const { return true; }
};

// Sent at pointer down to the object that would receive a drag, so a moving list can stop
// under the finger even when the press lands on a button inside it.
class IInitializePotentialDragHandler {
  public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(const PointerEvent& event) = 0;
};

class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEvent& event) = 0;
};

class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

// The mouse wheel, sent to the nearest handler under the pointer.
class IScrollHandler {
  public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

// Two fingers moved apart or together (a touch screen's pinch), sent to the nearest handler
// under the pointer; factor above 1 means apart (zoom in).
class IPinchHandler {
  public:
    virtual ~IPinchHandler() = default;
    virtual void OnPinch(const PointerEvent& event, float factor) = 0;
};

// Keyboard focus. A pointer down selects the nearest ISelectHandler above the hit (or nothing);
// the previously selected one is told first.
class ISelectHandler {
  public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
};

// Typed text and keys, sent to the components of the selected object.
class ITextInputHandler {
  public:
    virtual ~ITextInputHandler() = default;
    virtual void OnTextInput(const std::string& utf8) = 0;
    virtual void OnKeyDown(InputEvent::Key key) = 0;
};

// A component that limits where its object and everything below it can be hit (a clipping
// mask). A point it rejects skips the object and its whole subtree during raycasts.
class IRaycastFilter {
  public:
    virtual ~IRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vec2 worldPoint) const = 0;
};

}  // namespace engine
