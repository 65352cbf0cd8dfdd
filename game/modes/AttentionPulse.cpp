#include "game/modes/AttentionPulse.h"

#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

void AttentionPulse::OnEnable() {
    _time = 0;
    _nextShow = 0;
}

void AttentionPulse::Update() {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) {
        return;
    }
    _time += engine->Time().deltaTime;
    // A slow swell: shown at a reduced rate in a window, which then need not redraw the whole
    // screen every frame for one button.
    if (!engine->Demand().PacedStep(_nextShow, engine->Time().unscaledTime, kFramesPerSecond)) {
        return;
    }
    const float phase = 2 * std::numbers::pi_v<float> * _time / kPeriod;
    const float scale = 1 + kAmplitude * 0.5f * (1 - std::cos(phase));
    Transform().localScale = {scale, scale, 1};
}

void AttentionPulse::OnDisable() {
    Transform().localScale = {1, 1, 1};
}
