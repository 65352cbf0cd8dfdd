#pragma once
#include <span>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

// Numeric helpers, free functions that keep no state: a weighted random choice, a
// counting-number animation, a number after its sign and a widget's size.
namespace Kurisu {

// An index drawn with probability proportional to its weight, from the engine's random
// source; -1 for no weights, or when no weight is above 0. A weight of +infinity is chosen
// at once; negative and NaN weights never are.
int GetRandomWeightedIndex(std::span<const float> weights);
// The choice for a given draw r in [0, 1].
int WeightedIndexForDraw(std::span<const float> weights, float r);

// Counts the text from numberLast to numberCurrent in steps of one over `time` seconds of
// scaled time, each value followed by `extend`. Run it on the caller's component.
engine::Routine RunNumber(engine::Ref<engine::Text> text, int numberLast, int numberCurrent,
                          std::string extend, float time);

// A number after a prefix ("+56", "#12"). Built by appending: GCC 12 warns wrongly on
// "+" + std::to_string under warnings as errors.
std::string WithPrefix(const char* prefix, int value);

// The rectangle's size; when that is zero, its layout's preferred size.
engine::Vec2 GetProperSize(const engine::RectTransform& rectTransform);

}  // namespace Kurisu
