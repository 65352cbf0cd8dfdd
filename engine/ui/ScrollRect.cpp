/*
 * Moves a content object behind a viewport in answer to drags, the wheel, normalized positions and
 * its own remaining velocity. All measuring happens in the space of the content's parent, where
 * UpdateBounds caches the view and content rectangles. CalculateOffset reads that cache, so the
 * bounds must be refreshed before it is called. While a drag lasts, OnDrag places the content and
 * Update measures its speed; after release Update lets it coast or spring back. Listeners hear of
 * any movement or resizing from NotifyIfChanged, at the end of Update.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

float& Axis(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Axis(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float RectMin(const Rect& r, int axis) {
    return axis == 0 ? r.x : r.y;
}
float RectSize(const Rect& r, int axis) {
    return axis == 0 ? r.width : r.height;
}

// Axis-aligned box around the points; count must be at least 1.
Rect BoundsOf(const Vec2* points, int count) {
    Vec2 lo = points[0], hi = points[0];
    for (int i = 1; i < count; ++i) {
        lo = {std::min(lo.x, points[i].x), std::min(lo.y, points[i].y)};
        hi = {std::max(hi.x, points[i].x), std::max(hi.y, points[i].y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Critically damped spring towards target (the usual smooth-damp), never overshooting.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the result has passed the target, seen from the side it started on; it then stops
    // exactly there.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}

// The rubber band: the further past the end, the less the content follows the finger.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) {
        return 0;
    }
    // Grows ever more slowly and stays below viewSize. In a view of 400, a pull of 100 past the
    // end shows as about 48, and one of 400 as about 142.
    const float magnitude = (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize;
    return overStretching < 0 ? -magnitude : magnitude;
}

}  // namespace

GameObject* ScrollRect::ViewportObject() const {
    if (GameObject* v = viewport.Get()) {
        return v;
    }
    return GetGameObject();
}

// Content without a parent has world space as its scroll space, so the point passes through
// unchanged.
Vec2 ScrollRect::WorldToScroll(Vec2 world) const {
    const GameObject* c = content.Get();
    const GameObject* parent = c ? c->Parent() : nullptr;
    return parent ? parent->Transform().WorldToLocal().Apply(world) : world;
}

Vec2 ScrollRect::ContentPosition() const {
    const GameObject* c = content.Get();
    return c ? c->Transform().anchoredPosition : Vec2{};
}

// An axis that is switched off keeps its present value, whatever the caller asks for.
void ScrollRect::SetContentPosition(Vec2 position) {
    GameObject* c = content.Get();
    if (!c) {
        return;
    }
    Vec2& current = c->Transform().anchoredPosition;
    if (!horizontal) {
        position.x = current.x;
    }
    if (!vertical) {
        position.y = current.y;
    }
    current = position;
}

void ScrollRect::UpdateBounds() {
    GameObject* c = content.Get();
    GameObject* view = ViewportObject();
    if (!c || !view) {
        _viewBounds = _contentBounds = {};
        return;
    }
    Vec2 corners[4];
    // The parent's local rectangle is already in scroll space; any other viewport has to go
    // through world space, where its corners may turn, hence the bounding box.
    if (view == c->Parent()) {
        _viewBounds = view->Transform().LocalRect();
    } else {
        view->Transform().WorldCorners(corners);
        for (Vec2& p : corners) {
            p = WorldToScroll(p);
        }
        _viewBounds = BoundsOf(corners, 4);
    }
    const RectTransform& rt = c->Transform();
    const Rect local = rt.LocalRect();
    const Affine toScroll =
        Affine::TRS(rt.LocalPosition(), rt.localRotation, {rt.localScale.x, rt.localScale.y});
    corners[0] = toScroll.Apply({local.x, local.y});
    corners[1] = toScroll.Apply({local.x, local.y + local.height});
    corners[2] = toScroll.Apply({local.x + local.width, local.y + local.height});
    corners[3] = toScroll.Apply({local.x + local.width, local.y});
    Rect bounds = BoundsOf(corners, 4);
    // Content smaller than the view behaves as if it filled the view, from its pivot.
    for (int axis = 0; axis < 2; ++axis) {
        // Growing by the pivot's share keeps the pivot point in place. Content 100 high in a view
        // of 400 has an excess of 300: pivot 1 moves the lower edge down by 300 and keeps the top,
        // pivot 0.5 adds 150 at each end.
        const float excess = RectSize(_viewBounds, axis) - RectSize(bounds, axis);
        if (excess <= 0) {
            continue;
        }
        const float pivot = Axis(rt.pivot, axis);
        if (axis == 0) {
            bounds.x -= excess * pivot;
            bounds.width = _viewBounds.width;
        } else {
            bounds.y -= excess * pivot;
            bounds.height = _viewBounds.height;
        }
    }
    _contentBounds = bounds;
}

Rect ScrollRect::ViewBounds() {
    UpdateBounds();
    return _viewBounds;
}

Rect ScrollRect::ContentBounds() {
    UpdateBounds();
    return _contentBounds;
}

// Returns the correction to add after moving the content by delta so that no gap shows inside the
// view. For a view from 0 to 400 and content that would span 50 to 650, y gets -50. The tolerance
// of 0.001 keeps rounding errors from counting as a gap.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted) {
        return offset;
    }
    const bool enabled[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabled[axis]) {
            continue;
        }
        const float min = RectMin(_contentBounds, axis) + Axis(delta, axis);
        const float max = min + RectSize(_contentBounds, axis);
        const float viewMin = RectMin(_viewBounds, axis);
        const float viewMax = viewMin + RectSize(_viewBounds, axis);
        const float minOffset = viewMin - min;  // negative: content starts after the view
        const float maxOffset = viewMax - max;  // positive: content ends before the view
        // Vertically the top end wins when both are off (a list is read from its top).
        if (axis == 1) {
            if (maxOffset > 0.001f) {
                offset.y = maxOffset;
            } else if (minOffset < -0.001f) {
                offset.y = minOffset;
            }
        } else {
            if (minOffset < -0.001f) {
                offset.x = minOffset;
            } else if (maxOffset > 0.001f) {
                offset.x = maxOffset;
            }
        }
    }
    return offset;
}

Vec2 ScrollRect::NormalizedPosition() {
    UpdateBounds();
    Vec2 result;
    for (int axis = 0; axis < 2; ++axis) {
        // The bounds are at least as large as the view, so this is 0 when everything fits. With
        // content 1000 and view 400 it is 600, and lead runs from 0 at the bottom or left end to
        // 600 at the other. Past an end the result leaves 0..1.
        const float hidden = RectSize(_contentBounds, axis) - RectSize(_viewBounds, axis);
        const float lead = RectMin(_viewBounds, axis) - RectMin(_contentBounds, axis);
        if (hidden <= 0.001f) {
            // Nothing to scroll: at the start, which is the top vertically.
            Axis(result, axis) = axis == 1 ? 1.0f : 0.0f;
        } else {
            Axis(result, axis) = lead / hidden;
        }
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(Vec2 value) {
    SetNormalizedPositionAxis(value.x, 0);
    SetNormalizedPositionAxis(value.y, 1);
}

// The inverse of NormalizedPosition. It does not clamp the value and writes the position directly,
// so it also works on an axis closed to dragging. Listeners are not called here but by the next
// Update that sees the change.
void ScrollRect::SetNormalizedPositionAxis(float value, int axis) {
    GameObject* c = content.Get();
    // A NaN or infinity written into the position would spoil every later bounds calculation.
    if (!c || !std::isfinite(value)) {
        return;
    }
    UpdateBounds();
    const float hidden = RectSize(_contentBounds, axis) - RectSize(_viewBounds, axis);
    const float wantedMin = RectMin(_viewBounds, axis) - value * hidden;
    Vec2& position = c->Transform().anchoredPosition;
    const float moved = wantedMin - RectMin(_contentBounds, axis);
    if (std::abs(moved) > 0.0001f) {
        Axis(position, axis) += moved;
    }
    Axis(_velocity, axis) = 0;
    // Keeps the cached rectangles in line with the position just written.
    UpdateBounds();
}

void ScrollRect::OnInitializePotentialDrag(const PointerEvent&) {
    // Stops coasting at the press. Content that is past an end still springs back, since Update
    // also acts on a nonzero offset.
    _velocity = {};
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    if (!IsActiveAndEnabled() || !content) {
        return;
    }
    UpdateBounds();
    // Both starting points are kept so that OnDrag can work from the total movement, not from a
    // sum of small steps.
    _pointerStart = WorldToScroll(event.position);
    _contentStart = ContentPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (!_dragging || !IsActiveAndEnabled() || !content) {
        return;
    }
    UpdateBounds();
    const Vec2 pointerDelta = WorldToScroll(event.position) - _pointerStart;
    Vec2 position = _contentStart + pointerDelta;
    if (!horizontal) {
        position.x = ContentPosition().x;
    }
    if (!vertical) {
        position.y = ContentPosition().y;
    }
    // The bounds belong to the current position, so the wanted position is passed as a difference
    // from it.
    const Vec2 offset = CalculateOffset(position - ContentPosition());
    position += offset;
    // The offset has just put the content back at its end; the rubber band lets part of the pull
    // show again. Clamped movement skips this and stops at the end.
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0) {
            position.x -= RubberDelta(offset.x, _viewBounds.width);
        }
        if (offset.y != 0) {
            position.y -= RubberDelta(offset.y, _viewBounds.height);
        }
    }
    SetContentPosition(position);
}

// The velocity stays, and Update carries the movement on from it.
void ScrollRect::OnEndDrag(const PointerEvent&) {
    _dragging = false;
}

void ScrollRect::OnScroll(const PointerEvent& event) {
    if (!IsActiveAndEnabled() || !content) {
        return;
    }
    UpdateBounds();
    // Away from the user goes back towards the start: the top, or the left end.
    Vec2 delta;
    // The wheel drives one axis, the vertical one if it is enabled. One notch at sensitivity 30
    // lowers the content by 30, which reveals what lies above.
    if (vertical) {
        delta.y = -event.wheel * scrollSensitivity;
    } else if (horizontal) {
        delta.x = event.wheel * scrollSensitivity;
    }
    Vec2 position = ContentPosition() + delta;
    // Elastic content is held at its ends here too, so the wheel does not stretch it.
    if (movementType != MovementType::Unrestricted) {
        position += CalculateOffset(position - ContentPosition());
    }
    SetContentPosition(position);
    _velocity = {};
}

void ScrollRect::OnEnable() {
    // Forgets the old state, so the next Update notifies listeners even if nothing moved and does
    // not measure a speed from an outdated position.
    _hasPrev = false;
}

void ScrollRect::OnDisable() {
    _dragging = false;
    _velocity = {};
}

void ScrollRect::Update() {
    GameObject* c = content.Get();
    Engine* engine = Engine::Current();
    if (!c || !engine) {
        return;
    }
    // Unscaled time keeps scrolling independent of the game's time scale.
    const float dt = engine->Time().unscaledDeltaTime;
    UpdateBounds();
    // A zero step would divide by zero in the speed measurement, so only the notification below is
    // left to run.
    if (dt > 0) {
        const Vec2 offset = CalculateOffset({});
        if (!_dragging && (offset != Vec2{} || _velocity != Vec2{})) {
            Vec2 position = ContentPosition();
            for (int axis = 0; axis < 2; ++axis) {
                float& v = Axis(_velocity, axis);
                // The spring takes over an axis that is past its end, with or without inertia; the
                // offset leads exactly to that end.
                if (movementType == MovementType::Elastic && Axis(offset, axis) != 0) {
                    float& p = Axis(position, axis);
                    p = SmoothDamp(p, p + Axis(offset, axis), v, elasticity, dt);
                    if (std::abs(v) < 1) {
                        v = 0;
                    }
                } else if (inertia) {
                    // The rate is the share of speed kept per second, whatever the frame rate: at
                    // 0.1, a speed of 1000 falls to 100 after one second. Below 1 unit per second
                    // it is cut to 0, as the decay alone would not end.
                    v *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
                    if (std::abs(v) < 1) {
                        v = 0;
                    }
                    Axis(position, axis) += v * dt;
                } else {
                    v = 0;
                }
            }
            // Coasting may have run past an end in this step; the content is put back and the
            // speed that took it there is dropped.
            if (movementType == MovementType::Clamped) {
                const Vec2 clamp = CalculateOffset(position - ContentPosition());
                position += clamp;
                if (clamp.x != 0) {
                    _velocity.x = 0;
                }
                if (clamp.y != 0) {
                    _velocity.y = 0;
                }
            }
            SetContentPosition(position);
            UpdateBounds();
        }
        if (_dragging && inertia && _hasPrev) {
            // _prevPosition holds the position at the last notification, which equals that of the
            // previous Update unless it has changed since, so this is the speed over one frame.
            const Vec2 measured = (ContentPosition() - _prevPosition) / dt;
            // Blending evens out jerky pointer input. A frame of 0.02 s takes in 20 percent of the
            // new speed, one of 0.1 s or more all of it.
            _velocity = Lerp(_velocity, measured, std::min(1.0f, dt * 10));
        }
    }
    NotifyIfChanged();
}

void ScrollRect::NotifyIfChanged() {
    const Vec2 position = ContentPosition();
    // The rectangles are compared too, because a resized view or content changes what is visible
    // without moving the content.
    if (_hasPrev && position == _prevPosition && _viewBounds == _prevViewBounds &&
        _contentBounds == _prevContentBounds) {
        return;
    }
    // The state is stored before the signal goes out, so a listener that moves the content causes
    // another notification in the next Update.
    _hasPrev = true;
    _prevPosition = position;
    _prevViewBounds = _viewBounds;
    _prevContentBounds = _contentBounds;
    onValueChanged.Emit(NormalizedPosition());
}

}  // namespace engine
