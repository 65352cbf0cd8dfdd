/*
 * Turns the object by subtracting an unscaled-time step from its local rotation each frame, with
 * fmod keeping the angle inside one turn.
 */
#include "game/progression/SpinRays.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

void SpinRays::Update() {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) return;
    float& angle = Object().Transform().localRotation;
    angle = std::fmod(angle - kDegreesPerSecond * engine->Time().unscaledDeltaTime, 360.0f);
}
