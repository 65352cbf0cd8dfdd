#pragma once
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}  // namespace engine
class ItemColorBar;

// Builds the row of colour dots (ItemColorBar) as a child of parent, centred at position.
namespace ItemColorBarLayout {

inline constexpr float kHeight = 52;
inline constexpr float kDot = 46;
inline constexpr float kPitch = 96;
// Between the row and the grid above it, and the tab bar below it.
inline constexpr float kGapAbove = 2;
inline constexpr float kGapBelow = 0;

ItemColorBar* Build(engine::GameObject* parent, engine::Vec2 position);

}  // namespace ItemColorBarLayout
