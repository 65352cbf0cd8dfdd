#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class GameObject;

// A scroll view: dragging moves `content` inside `viewport` (this object when unset), with
// inertia after release, an elastic pull (or a hard stop) at the ends, and the mouse wheel.
// Clipping the content to the viewport is the viewport's RectMask's job.
//
// Positions are measured in "scroll space", the local space of content's parent (normally the
// viewport). It runs on unscaled time, so it keeps scrolling while the game is paused.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<GameObject> content;
    Ref<GameObject> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Seconds the content takes to spring back after being pulled past an end.
    float elasticity = 0.1f;
    bool inertia = true;
    // Fraction of the speed that is left after one second of coasting.
    float decelerationRate = 0.135f;
    // Scroll-space units per wheel notch. The wheel never pushes the content past its ends.
    float scrollSensitivity = 80;

    // Fires with the normalized position whenever the content moved or the bounds changed.
    Signal<Vec2> onValueChanged;

    // 0..1 on each axis: x 0 is the left end, y 1 is the top (y up); content that fits its view
    // reads as being at its start. Setting it stops the coasting on that axis.
    Vec2 NormalizedPosition();
    void SetNormalizedPosition(Vec2 value);
    float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPositionAxis(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPositionAxis(value, 1); }

    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = {}; }
    bool IsDragging() const { return _dragging; }

    // In scroll space. Content smaller than the view counts as the view's size, kept at the
    // content's pivot (a short list anchored at its top stays at the top).
    Rect ViewBounds();
    Rect ContentBounds();

    GameObject* ViewportObject() const;

    void OnInitializePotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void UpdateBounds();
    // How far the content must move so that it covers the view, after moving it by delta.
    Vec2 CalculateOffset(Vec2 delta) const;
    Vec2 ContentPosition() const;
    void SetContentPosition(Vec2 position);
    void SetNormalizedPositionAxis(float value, int axis);
    Vec2 WorldToScroll(Vec2 world) const;
    void NotifyIfChanged();

    Rect _viewBounds;
    Rect _contentBounds;
    Vec2 _velocity;
    bool _dragging = false;
    Vec2 _pointerStart;
    Vec2 _contentStart;
    Vec2 _prevPosition;
    Rect _prevViewBounds;
    Rect _prevContentBounds;
    bool _hasPrev = false;
};

}  // namespace engine
