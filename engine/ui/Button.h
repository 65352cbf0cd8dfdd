#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Graphic;

// A tappable widget: press, release and click listeners and a pressed state. While it is not
// interactable it ignores presses and clicks; a press still held when it becomes
// non-interactable is released (onPointerUp) so a press animation can return, but gives no click.
// A button disabled or destroyed during a press gets no click.
class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
  public:
    enum class Transition { None, ColorTint };

    bool interactable = true;
    // The pressed look: the target graphic's colour is multiplied by pressedTint while pressed.
    // A colour set by the game during the press is left alone on release.
    Transition transition = Transition::ColorTint;
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    // The graphic the transition tints; the first graphic of the object when unset.
    Ref<Graphic> targetGraphic;

    Signal<> onClick;
    Signal<> onPointerDown;
    Signal<> onPointerUp;

    bool IsPressed() const { return _pressed; }
    bool IsInteractable() const { return interactable && IsActiveAndEnabled(); }
    void SetInteractable(bool value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    bool IsClickable() const override { return interactable; }

    void OnDisable() override;

  private:
    Graphic* TintTarget() const;
    void Release(bool notify);

    bool _pressed = false;
    bool _pressCancelled = false;  // the press in progress was cut by a disable
    bool _tinted = false;
    Color _untinted;
    Color _tintedColor;
};

}  // namespace engine
