#include "game/shell/theme/ThemeObject.h"

#include "engine/core/GameObject.h"

void ThemeObject::ApplyTheme(bool christmas) {
    // What the layout left unset, taken from the element as it shows before the first swap.
    if (!_themeObject && Object().ChildCount() > 0) {
        _themeObject = Object().Child(0);
    }
    if (engine::GameObject* decoration = _themeObject.Get()) {
        decoration->SetActive(christmas == _enableOnChristmas);
    }
}
