/*
 * Turns wheel, pinch, drag and tap input into a zoom state and writes that state to the holder's
 * scale and position. ZoomAt and Pan measure the view, convert world coordinates to the view's,
 * change the state and then apply it. Taps beside the dolls and taps on them meet in Tapped, where
 * a quick second one resets everything.
 */
#include "game/dressing/CoupleZoom.h"

#include <cmath>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

engine::Vec2 CoupleZoom::ToView(engine::Vec2 world) const {
    const engine::RectTransform& view = Object().Transform();
    return view.WorldToLocal().Apply(world) - view.LocalRect().Center();
}

engine::Vec2 CoupleZoom::VectorToView(engine::Vec2 world) const {
    return Object().Transform().WorldToLocal().ApplyVector(world);
}

// Read again before each zoom or pan, so a changed layout is picked up. Without a couple the focus
// keeps its last value.
void CoupleZoom::Measure() {
    const engine::RectTransform& view = Object().Transform();
    _zoom.halfView = view.LocalRect().Size() * 0.5f;
    if (engine::GameObject* c = couple.Get()) {
        const engine::RectTransform& rt = c->Transform();
        _zoom.focus = rt.LocalPosition() + rt.LocalRect().Center();
    }
}

void CoupleZoom::Apply() {
    engine::GameObject* h = holder.Get();
    if (!h) return;
    engine::RectTransform& rt = h->Transform();
    rt.localScale = {_zoom.scale, _zoom.scale, 1};
    rt.anchoredPosition = _zoom.offset;
}

void CoupleZoom::ZoomAt(float factor, engine::Vec2 worldPoint) {
    Measure();
    _zoom.ZoomAt(factor, ToView(worldPoint));
    Apply();
}

void CoupleZoom::Pan(engine::Vec2 worldDelta) {
    Measure();
    _zoom.Pan(VectorToView(worldDelta));
    Apply();
}

void CoupleZoom::Reset() {
    _zoom.Reset();
    _dragged = false;
    _lastTapTime = -1;
    Apply();
}

CoupleZoom::Unzoomed::Unzoomed(CoupleZoom* zoom) : _zoom(zoom) {
    if (zoom) {
        _saved = zoom->_zoom;
        zoom->_zoom.Reset();
        zoom->Apply();
    }
}

CoupleZoom::Unzoomed::~Unzoomed() {
    if (CoupleZoom* zoom = _zoom.Get()) {
        // Zooms or pans made in between are dropped for the saved state.
        zoom->_zoom = _saved;
        zoom->Apply();
    }
}

void CoupleZoom::OnScroll(const engine::PointerEvent& event) {
    if (event.wheel == 0 || !std::isfinite(event.wheel)) return;
    // Two notches give 1.2 squared, 1.44; one notch back divides by 1.2.
    ZoomAt(std::pow(kWheelStep, event.wheel), event.position);
}

void CoupleZoom::OnPinch(const engine::PointerEvent& event, float factor) {
    ZoomAt(factor, event.position);
}

void CoupleZoom::OnPointerDown(const engine::PointerEvent&) {
    _dragged = false;
}

void CoupleZoom::OnPointerUp(const engine::PointerEvent& event) {
    if (!_dragged) Tapped(&event.position);
}

void CoupleZoom::NoteDollTap() {
    Tapped(nullptr);
}

bool CoupleZoom::Tapped(const engine::Vec2* world) {
    const engine::Engine* engine = engine::Engine::Current();
    const double now = engine ? engine->Time().unscaledTime : 0;
    // A doll's tap has no position, so it pairs with any other tap on time alone.
    const bool near =
        !world || !_lastTapAt || (*world - *_lastTapAt).Length() <= kDoubleTapDistance;
    if (_lastTapTime >= 0 && now - _lastTapTime <= kDoubleTapSeconds && near) {
        // Reset also clears the tap time, so a third quick tap starts a new pair.
        Reset();
        return true;
    }
    _lastTapTime = now;
    _lastTapAt = world ? std::optional<engine::Vec2>(*world) : std::nullopt;
    return false;
}

void CoupleZoom::OnBeginDrag(const engine::PointerEvent&) {
    _dragged = true;
    // A drag between two taps keeps them from counting as a double tap.
    _lastTapTime = -1;
}

void CoupleZoom::OnDrag(const engine::PointerEvent& event) {
    Pan(event.delta);
}

void CoupleZoom::OnEndDrag(const engine::PointerEvent&) {}

void CoupleZoom::OnDisable() {
    // A screen shown again starts unzoomed.
    Reset();
}
