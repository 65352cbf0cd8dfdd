#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "game/shell/theme/ThemeComponent.h"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine

// Swaps a picture for its seasonal one: _themeSprite in season, _defaultSprite otherwise.
// Without a picture element it takes the image on its own object, and without a default
// sprite that image's current one.
class ThemeImage : public ThemeComponent {
  public:
    engine::Ref<engine::Image> _image;
    std::shared_ptr<engine::Sprite> _defaultSprite;
    std::shared_ptr<engine::Sprite> _themeSprite;

  protected:
    void ApplyTheme(bool christmas) override;
};
