#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "game/dressing/ZoomPan.h"

namespace engine {
class GameObject;
}

// Zoom and pan on a couple: the wheel (or a pinch) zooms at the pointer, a drag pans, a double
// tap puts it back. Sits on the unscaled object that catches the pointer over the couple's view;
// what it moves is `holder`, a stretched child holding the couple. Taps on the dolls and on
// anything drawn over the view go to them as before: only presses that nothing else takes, and
// drags and wheel turns that nothing under the pointer handles, reach it.
class CoupleZoom : public engine::Component,
                   public engine::IScrollHandler,
                   public engine::IPinchHandler,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
  public:
    // One wheel notch zooms by this factor.
    static constexpr float kWheelStep = 1.2f;
    // Two taps at most this far apart in time (seconds) and space (canvas units) reset.
    static constexpr double kDoubleTapSeconds = 0.4;
    static constexpr float kDoubleTapDistance = 60;

    engine::Ref<engine::GameObject> holder;
    // The couple inside the holder, whose centre must stay in view.
    engine::Ref<engine::GameObject> couple;

    const ZoomPan& State() const { return _zoom; }
    // Zoom by factor at a world point (canvas units); a pinch's step.
    void ZoomAt(float factor, engine::Vec2 worldPoint);
    void Pan(engine::Vec2 worldDelta);
    void Reset();
    // A tap taken by a doll: a second one soon after resets, as a double tap beside them does.
    void NoteDollTap();
    // Back to the unzoomed view while it lives (an export draws the couple as it is), then the
    // zoom again.
    class Unzoomed {
      public:
        explicit Unzoomed(CoupleZoom* zoom);
        ~Unzoomed();
        Unzoomed(const Unzoomed&) = delete;
        Unzoomed& operator=(const Unzoomed&) = delete;

      private:
        engine::Ref<CoupleZoom> _zoom;
        ZoomPan _saved;
    };

    void OnScroll(const engine::PointerEvent& event) override;
    void OnPinch(const engine::PointerEvent& event, float factor) override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;
    void OnDisable() override;

  private:
    // A tap at a world point, or at none (a doll's): true when it made a double tap.
    bool Tapped(const engine::Vec2* world);
    // A world point in view coordinates (from the view's centre).
    engine::Vec2 ToView(engine::Vec2 world) const;
    engine::Vec2 VectorToView(engine::Vec2 world) const;
    void Measure();
    void Apply();

    ZoomPan _zoom;
    bool _dragged = false;
    double _lastTapTime = -1;
    // Where the last tap was; none for a doll's.
    std::optional<engine::Vec2> _lastTapAt;
};
