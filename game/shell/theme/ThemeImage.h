#pragma once
#include <memory>
#include <optional>

#include "engine/core/Math.h"

#include "engine/core/Ref.h"
#include "game/shell/theme/ThemeComponent.h"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine

// Swaps a picture for its seasonal one: _themeSprite in season, _defaultSprite otherwise.
// Without a picture element it takes the image on its own object, and without a default
// sprite that image's current one. With a seasonal colour (a flat tint that gets a picture in
// season, which must then show untinted) the colour is swapped too, and the everyday one is
// likewise taken from the image.
class ThemeImage : public ThemeComponent {
  public:
    engine::Ref<engine::Image> _image;
    std::shared_ptr<engine::Sprite> _defaultSprite;
    std::shared_ptr<engine::Sprite> _themeSprite;
    std::optional<engine::Color> _themeColor;
    std::optional<engine::Color> _defaultColor;

  protected:
    void ApplyTheme(bool christmas) override;

  private:
    bool _captured = false;  // the everyday look has been read off the image
};
