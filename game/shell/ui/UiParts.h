#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
class Image;
struct Sprite;
class Text;
}  // namespace engine

// The shell's building blocks for layouts: pictures of the interface atlas (Ui/...) and the
// game's labels and buttons. A picture the content lacks is drawn as a plain rectangle of a
// fallback colour, so a layout still reads while art is missing.
class UiParts {
  public:
    // The game's palette, also the fallbacks of missing pictures.
    static constexpr engine::Color kPink{1.0f, 0.55f, 0.75f, 1};
    static constexpr engine::Color kHotPink{0.96f, 0.33f, 0.6f, 1};
    static constexpr engine::Color kLilac{0.72f, 0.6f, 0.95f, 1};
    static constexpr engine::Color kMint{0.45f, 0.85f, 0.7f, 1};
    static constexpr engine::Color kGray{0.72f, 0.7f, 0.76f, 1};
    static constexpr engine::Color kCream{1.0f, 0.96f, 0.9f, 1};
    static constexpr engine::Color kPlum{0.36f, 0.2f, 0.38f, 1};
    static constexpr engine::Color kInk{0.42f, 0.25f, 0.38f, 1};
    // The smallest label font, in canvas units: 14 px (capitals about 11 px high) in the
    // smallest supported window, 360 x 640, where a canvas unit is a third of a pixel. Labels
    // asked smaller, and best fit, stop here.
    static constexpr int kMinFontSize = 42;

    // The sprite at that resource path, or null (without a log line) when there is none.
    static std::shared_ptr<engine::Sprite> FindSprite(std::string_view path);

    // An image of the sprite on the object (nine-sliced when the sprite has borders), or a plain
    // rectangle of the fallback colour.
    static engine::Image* AddImage(engine::GameObject* object, std::string_view spritePath,
                                   engine::Color fallback);
    // A child object at position (from the parent's centre) of that size with such an image.
    static engine::Image* MakeImage(engine::GameObject* parent, std::string name,
                                    std::string_view spritePath, engine::Color fallback,
                                    engine::Vec2 position, engine::Vec2 size);
    // A text that does not catch taps.
    static engine::Text* MakeLabel(engine::GameObject* parent, std::string name, std::string text,
                                   int fontSize, engine::Color color, engine::Vec2 position,
                                   engine::Vec2 size);
    // A button named after its handler: a pill face (Ui/Button/Pill<tint>) with a white label.
    static engine::Button* MakePillButton(engine::GameObject* parent, std::string handlerName,
                                          std::string label, std::string_view tint,
                                          engine::Color fallback, engine::Vec2 position,
                                          engine::Vec2 size);
    // A button named after its handler that is one picture (a round icon button, the close X).
    static engine::Button* MakePictureButton(engine::GameObject* parent, std::string handlerName,
                                             std::string_view spritePath, engine::Color fallback,
                                             engine::Vec2 position, engine::Vec2 size);
};
