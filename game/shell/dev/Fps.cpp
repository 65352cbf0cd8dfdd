/*
 * Shows the frame rate on a box with a text label that it builds itself. Awake creates both
 * objects, Start launches the sampling routine, and Update redraws. The routine and Update share
 * only count: the text is set every frame, but the number changes only when a sample is taken.
 */
#include "game/shell/dev/Fps.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

std::string Fps::Label(float count) {
    // nearbyint rounds in the current mode, which is to-nearest with ties to even by default.
    const double rounded = std::isfinite(count) ? std::nearbyint(static_cast<double>(count)) : 0.0;
    return "FPS: " + std::to_string(static_cast<long long>(rounded));
}

engine::Text* Fps::LabelText() const {
    return _label.Get();
}

void Fps::Awake() {
    engine::GameObject* box = engine::GameObject::Create("FpsBox", GetGameObject());
    auto* image = box->AddComponent<engine::Image>();
    image->color = {0.5f, 0.5f, 0.5f, 1};
    // Keeps the box from catching input meant for the controls under it.
    image->raycastTarget = false;
    _box = image;
    engine::GameObject* labelObject = engine::GameObject::Create("FpsLabel", box);
    // The label fills the box, so Update has to size only the box.
    labelObject->Transform().StretchToParent();
    auto* label = labelObject->AddComponent<engine::Text>();
    label->color = engine::Color::Black();
    label->horizontalAlign = engine::HorizontalAlign::Left;
    label->verticalAlign = engine::VerticalAlign::Top;
    label->wrap = false;
    label->SetText(Label(count));
    _label = label;
}

void Fps::Start() {
    depth = 2;
    StartRoutine(Sample());
}

engine::Routine Fps::Sample() {
    while (true) {
        co_await engine::WaitSeconds(kSampleInterval);
        engine::Engine* engine = engine::Engine::Current();
        const float dt = engine ? engine->Time().unscaledDeltaTime : 0.0f;
        // A frame time of zero keeps the last sample and avoids dividing by zero; 0.02 s gives 50.
        if (dt > 0) {
            count = 1.0f / dt;
        }
    }
}

void Fps::Update() {
    // The box is placed in screen pixels, so the canvas's scale is undone here every frame.
    engine::Image* image = _box.Get();
    engine::Text* label = _label.Get();
    if (!image || !label) {
        return;
    }
    label->SetText(Label(count));
    engine::Canvas* canvas = Object().GetComponentInParent<engine::Canvas>();
    // Checked before the divisions by the scale below.
    if (!canvas || canvas->ScaleFactor() <= 0) {
        return;
    }
    const float scale = canvas->ScaleFactor();
    // The box is placed by its centre, screen pixel (80, 55), taken into canvas space here and
    // into world space below.
    const engine::Vec2 centre =
        canvas->ScreenToCanvas({kBoxX + kBoxWidth / 2, kBoxY + kBoxHeight / 2});
    engine::RectTransform& rt = image->Transform();
    rt.SetAnchor({0.5f, 0.5f});
    rt.SetPosition(canvas->Transform().LocalToWorld().Apply(centre));
    // At a scale of 2 the box is 75 by 50 canvas units and the font size 15, which comes out as
    // the intended pixel size.
    rt.sizeDelta = {kBoxWidth / scale, kBoxHeight / scale};
    label->fontSize = static_cast<int>(std::lround(kFontPixels / scale));
}
