/*
 * Turns pointer events into press, release and click signals and tints a graphic while pressed. A
 * press ends in Release, whether by pointer up, loss of interactability or disabling; the last two
 * also mark it cancelled so that a following click is dropped.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

Graphic* Button::TintTarget() const {
    if (Graphic* g = targetGraphic.Get()) {
        return g;
    }
    return GetGameObject() ? Object().GetComponent<Graphic>() : nullptr;
}

// Writing the interactable field directly does not release a held press.
void Button::SetInteractable(bool value) {
    interactable = value;
    if (value || !_pressed) {
        return;
    }
    // Set before Release, whose listeners may run other code.
    _pressCancelled = true;
    Release(true);
}

void Button::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable() || _pressed) {
        return;
    }
    _pressed = true;
    _pressCancelled = false;
    if (transition == Transition::ColorTint) {
        if (Graphic* g = TintTarget()) {
            _untinted = g->color;
            _tintedColor = g->color * pressedTint;
            g->color = _tintedColor;
            _tinted = true;
        }
    }
    onPointerDown.Emit();
}

void Button::OnPointerUp(const PointerEvent&) {
    if (_pressed) {
        Release(true);
    }
}

void Button::OnPointerClick(const PointerEvent&) {
    // Read and cleared first, so a cancelled press swallows one click at most.
    const bool cancelled = _pressCancelled;
    _pressCancelled = false;
    if (!IsInteractable() || cancelled) {
        return;
    }
    onClick.Emit();
}

void Button::OnDisable() {
    if (_pressed) {
        _pressCancelled = true;
        // No onPointerUp is sent on disable.
        Release(false);
    }
}

void Button::Release(bool notify) {
    _pressed = false;
    if (_tinted) {
        _tinted = false;
        Graphic* g = TintTarget();
        // Restores the old colour only if the tint is still there: white tinted to 0.78 returns to
        // white, but a red set during the press stays.
        if (g && g->color == _tintedColor) {
            g->color = _untinted;
        }
    }
    if (notify) {
        onPointerUp.Emit();
    }
}

}  // namespace engine
