#pragma once
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// Small building blocks the battle screens' layouts share.
struct BattleUi {
    static constexpr float kStageWidth = 1080;
    static constexpr float kCoupleScale = 0.42f;
    static constexpr float kCoupleSpacing = 270;

    // A full-screen root for a battle screen, built inside parent.
    static engine::GameObject* Root(engine::GameObject* parent, std::string name);
    // The phone-wide column in the middle of the screen that holds a screen's content, so
    // wider screens show more background rather than stretched content.
    static engine::GameObject* Stage(engine::GameObject* root);
    // A picture that does not catch taps.
    static engine::Image* Picture(engine::GameObject* parent, std::string name,
                                  std::string_view sprite, engine::Color fallback,
                                  engine::Vec2 position, engine::Vec2 size);
    // An empty object at a position.
    static engine::GameObject* Group(engine::GameObject* parent, std::string name,
                                     engine::Vec2 position, engine::Vec2 size);
};
