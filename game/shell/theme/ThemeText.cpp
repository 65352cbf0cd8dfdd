#include "game/shell/theme/ThemeText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

void ThemeText::ApplyTheme(bool christmas) {
    // What the layout left unset, taken from the element as it shows before the first swap.
    if (!_text) {
        _text = Object().GetComponent<engine::Text>();
    }
    if (!_defaultMaterial && _text) {
        _defaultMaterial = TextMaterial::Of(*_text);
    }
    engine::Text* text = _text.Get();
    if (!text) {
        return;
    }
    if (christmas) {
        _themeMaterial.ApplyTo(*text);
    } else if (_defaultMaterial) {
        _defaultMaterial->ApplyTo(*text);
    }
}
