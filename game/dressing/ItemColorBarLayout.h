#pragma once
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}  // namespace engine
class ItemColorBar;

// Builds the row of colour dots (ItemColorBar) as a child of parent, centred at position.
namespace ItemColorBarLayout {

inline constexpr float kHeight = 64;
inline constexpr float kDot = 52;
inline constexpr float kPitch = 96;
// The grid gives up this much of its height; the rest of the row fits in the gap that was
// already there above the tab bar.
inline constexpr float kListShare = 24;
inline constexpr float kGapAbove = 4;

ItemColorBar* Build(engine::GameObject* parent, engine::Vec2 position);

}  // namespace ItemColorBarLayout
