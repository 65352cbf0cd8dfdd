/*
 * Turns presses and drags into a value between minValue and maxValue, and lays out the fill and
 * the handle to match. The pointer handlers share FollowPointer, which ends in SetValue, so a
 * press and a drag obey the same checks. Place reads the stored value, so it must run after the
 * value is written.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

float Slider::NormalizedValue() const {
    const float span = maxValue - minValue;
    return span > 0 ? (_value - minValue) / span : 0.0f;
}

void Slider::SetValueWithoutNotify(float value) {
    // std::clamp needs its bounds in order, so the two ends are sorted in case minValue is above
    // maxValue.
    _value = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    Place();
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    if (_value != before) {
        onValueChanged.Emit(_value);
    }
}

void Slider::Awake() {
    Place();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    FollowPointer(event);
}

void Slider::OnBeginDrag(const PointerEvent& event) {
    FollowPointer(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    FollowPointer(event);
}

void Slider::FollowPointer(const PointerEvent& event) {
    if (!interactable || !IsActiveAndEnabled()) {
        return;
    }
    const RectTransform& rt = Transform();
    const Rect rect = rt.LocalRect();
    if (rect.width <= 0) {
        return;
    }
    const Vec2 local = rt.WorldToLocal().Apply(event.position);
    // A pointer beyond an edge holds at that end. With width 200 and a range of 10 to 20, a
    // pointer 50 from the left gives 0.25, hence 12.5.
    const float t = std::clamp((local.x - rect.x) / rect.width, 0.0f, 1.0f);
    SetValue(minValue + t * (maxValue - minValue));
}

void Slider::Place() {
    const float t = NormalizedValue();
    const float width = Transform().LocalRect().width;
    if (GameObject* fill = fillRect.Get()) {
        RectTransform& f = fill->Transform();
        f.anchorMin = {0, 0};
        f.anchorMax = {0, 1};
        f.pivot = {0, 0.5f};
        f.anchoredPosition = {0, 0};
        f.sizeDelta = {width * t, f.sizeDelta.y};
    }
    if (GameObject* handle = handleRect.Get()) {
        RectTransform& h = handle->Transform();
        h.anchorMin = {0, 0.5f};
        h.anchorMax = {0, 0.5f};
        h.anchoredPosition = {width * t, 0};
    }
}

}  // namespace engine
