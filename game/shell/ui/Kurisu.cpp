/*
 * Picks weighted random indices, counts a number up or down in a text and works out a widget's
 * size. GetRandomWeightedIndex settles empty and infinite weights itself, then draws one number
 * and leaves the choice to WeightedIndexForDraw, which gives the same answer for the same draw.
 */
#include "game/shell/ui/Kurisu.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Text.h"

int Kurisu::GetRandomWeightedIndex(std::span<const float> weights) {
    if (weights.empty()) {
        return -1;
    }
    for (size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] == std::numeric_limits<float>::infinity()) {
            return static_cast<int>(i);
        }
    }
    engine::Engine* engine = engine::Engine::Current();
    // Without an engine the draw is 0, which selects the first weight above zero.
    const float r = engine ? engine->Rng().Value() : 0.0f;
    return WeightedIndexForDraw(weights, r);
}

int Kurisu::WeightedIndexForDraw(std::span<const float> weights, float r) {
    if (weights.empty()) {
        return -1;
    }
    // Float sums, so that a draw on a boundary falls where the weights say.
    float sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        const float w = weights[i];
        if (w == std::numeric_limits<float>::infinity()) {
            return static_cast<int>(i);
        }
        if (w >= 0 && !std::isnan(w)) {
            sum += w;
        }
    }
    // Weights {1, 0, 3} sum to 4, so running is 0.25 at index 0 and 1.0 at index 2: a draw of 0.25
    // gives 0, and 0.5 gives 2.
    float running = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        const float w = weights[i];
        // Skipping zero weights keeps a draw of 0 from choosing one at the front, and means the
        // division below is not reached when the sum is 0.
        if (w <= 0 || std::isnan(w)) {
            continue;
        }
        running += w / sum;
        if (r <= running) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

engine::Routine Kurisu::RunNumber(engine::Ref<engine::Text> text, int numberLast, int numberCurrent,
                                  std::string extend, float time) {
    if (numberLast == numberCurrent) {
        co_return;
    }
    // Equal numbers have returned already, so the divisor is at least 1. Going from 10 to 14 in 2
    // seconds waits 0.5 seconds per step.
    const float stepTime = time / static_cast<float>(std::abs(numberCurrent - numberLast));
    const int step = numberCurrent > numberLast ? 1 : -1;
    while (numberLast != numberCurrent) {
        numberLast += step;
        // Looked up again after each wait, so the count runs on if the text is gone.
        if (engine::Text* t = text.Get()) {
            t->SetText(std::to_string(numberLast) + extend);
        }
        co_await engine::WaitSeconds(stepTime);
    }
}

engine::Vec2 Kurisu::GetProperSize(const engine::RectTransform& rectTransform) {
    engine::Vec2 size = rectTransform.Size();
    // Each fallback is tried only when both sides are zero; a size with one nonzero side is
    // returned as it is.
    if (size.x != 0 || size.y != 0) {
        return size;
    }
    const engine::GameObject& object = rectTransform.Owner();
    size = {engine::layout::PreferredSize(object, 0), engine::layout::PreferredSize(object, 1)};
    if (size.x != 0 || size.y != 0) {
        return size;
    }
    if (const auto* group = object.GetComponent<engine::LayoutGroup>()) {
        size = {group->PreferredWidth(), group->PreferredHeight()};
    }
    return size;
}

std::string Kurisu::WithPrefix(const char* prefix, int value) {
    std::string text = prefix;
    text += std::to_string(value);
    return text;
}
