#include "game/shell/theme/ThemeImage.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

void ThemeImage::ApplyTheme(bool christmas) {
    // What the layout left unset, taken from the element as it shows before the first swap.
    if (!_image) {
        _image = Object().GetComponent<engine::Image>();
    }
    engine::Image* image = _image.Get();
    if (!image) {
        return;
    }
    if (!_captured) {
        if (!_defaultSprite) {
            _defaultSprite = image->sprite;
        }
        if (!_defaultColor) {
            _defaultColor = image->color;
        }
        _captured = true;
    }
    if (!christmas) {
        image->sprite = _defaultSprite;
        if (_themeColor) {
            image->color = *_defaultColor;
        }
        return;
    }
    // A missing seasonal picture leaves the everyday one rather than an empty frame.
    if (_themeSprite) {
        image->sprite = _themeSprite;
        if (_themeColor) {
            image->color = *_themeColor;
        }
    }
}
