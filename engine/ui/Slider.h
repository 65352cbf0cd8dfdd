#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class GameObject;

// A horizontal slider from minValue to maxValue: a press on its rectangle jumps to that point
// and dragging (mouse or finger) follows the pointer. The fill rectangle grows from the left
// and the handle sits at the value; both are optional children placed by the slider. It
// catches the drag itself, so a scroll view around it does not take it over.
class Slider : public Component,
               public IPointerDownHandler,
               public IInitializePotentialDragHandler,
               public IBeginDragHandler,
               public IDragHandler,
               public IEndDragHandler {
  public:
    float minValue = 0;
    float maxValue = 1;
    bool interactable = true;
    // Anchored to the slider's left edge; its width follows the value.
    Ref<GameObject> fillRect;
    // Its anchored x follows the value, between the left and the right edge.
    Ref<GameObject> handleRect;
    Signal<float> onValueChanged;

    float Value() const { return _value; }
    // Clamps into the range, places the fill and the handle and reports a change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0 at minValue, 1 at maxValue.
    float NormalizedValue() const;

    void Awake() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnInitializePotentialDrag(const PointerEvent&) override {}
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override {}

  private:
    void FollowPointer(const PointerEvent& event);
    void Place();
    float _value = 0;
};

}  // namespace engine
