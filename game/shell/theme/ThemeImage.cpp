#include "game/shell/theme/ThemeImage.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

void ThemeImage::ApplyTheme(bool christmas) {
    // What the layout left unset, taken from the element as it shows before the first swap.
    if (!_image) {
        _image = Object().GetComponent<engine::Image>();
    }
    if (!_defaultSprite && _image) {
        _defaultSprite = _image->sprite;
    }
    engine::Image* image = _image.Get();
    const std::shared_ptr<engine::Sprite>& sprite = christmas ? _themeSprite : _defaultSprite;
    // A missing seasonal picture leaves the everyday one rather than an empty frame.
    if (image && sprite) {
        image->sprite = sprite;
    }
}
