/*
 * Imitates a turn in depth on a flat widget. Start saves the object's scale and rotation; Update
 * advances the angle and recomputes the scale from the saved one, so the squash does not build up
 * over frames.
 */
#include "game/shell/ui/Rotate.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {
constexpr float kRadians = 3.14159265358979f / 180.0f;
}

void Rotate::Start() {
    engine::RectTransform& rt = Transform();
    _baseScale = rt.localScale;
    angle = {0, 0, rt.localRotation};
}

void Rotate::Update() {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) {
        return;
    }
    angle.y += kDegreesPerSecond * engine->Time().deltaTime;
    angle.y = std::fmod(angle.y, 360.0f);
    Apply();
}

void Rotate::Apply() {
    engine::RectTransform& rt = Transform();
    rt.localRotation = angle.z;
    // At 60 degrees the width is halved; between 90 and 270 the cosine is negative and the picture
    // is mirrored.
    rt.localScale.x = _baseScale.x * std::cos(angle.y * kRadians);
    rt.localScale.y = _baseScale.y * std::cos(angle.x * kRadians);
}
