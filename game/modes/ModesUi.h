#pragma once
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

// Building blocks shared by the layouts of the home screen and the dress-up session: labelled
// icon buttons, the diamond read-out, badges, the tutorial hand and soft particle effects.
struct ModesUi {
    static constexpr engine::Vec2 kIconButtonSize{156, 168};
    static constexpr engine::Color kLabelOutline{0.62f, 0.24f, 0.46f, 1};

    // A picture button named after its handler with a small outlined caption under it (no
    // caption when label is empty).
    static engine::Button* MakeIconButton(engine::GameObject* parent, std::string handlerName,
                                          std::string_view spritePath, std::string label,
                                          engine::Vec2 position,
                                          engine::Vec2 size = kIconButtonSize);
    // An outlined white caption.
    static engine::Text* MakeCaption(engine::GameObject* parent, std::string name, std::string text,
                                     int fontSize, engine::Vec2 position, engine::Vec2 size);
    // The diamond read-out: a bar with the diamond icon and the balance text; returns the text.
    // The bar is the object named `name`.
    static engine::Text* MakeDiamondBar(engine::GameObject* parent, std::string name,
                                        engine::Vec2 position, float width);
    // A small red badge at the top right of a button.
    static engine::GameObject* MakeBadge(engine::GameObject* button, std::string name,
                                         std::string_view spritePath, engine::Vec2 offset);
    // The pointing hand (its fingertip at the position), hidden.
    static engine::GameObject* MakeHand(engine::GameObject* parent, std::string name,
                                        engine::Vec2 fingertip, float rotation);
    // A burst of tinted sprites that plays only when asked.
    static engine::ParticleSystem* MakeBurst(engine::GameObject* parent, std::string name,
                                             std::string_view sprite, engine::Vec2 position,
                                             int count);
};
