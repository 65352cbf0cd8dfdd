#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A short message that pops, rises and fades out, then destroys itself. Everything runs on
// unscaled time.
class Toast : public engine::Component {
  public:
    static constexpr float kPopScale = 1.3f;
    static constexpr float kPopTime = 0.25f;
    static constexpr float kFadeTime = 0.5f;
    // Room around the text inside the toast's box.
    static constexpr float kPaddingX = 56;
    static constexpr float kPaddingY = 30;
    static constexpr float kMaxWidth = 960;
    static constexpr float kMinHeight = 96;

    void Wire(engine::Text* text, engine::CanvasGroup* canvasGroup, engine::Image* box);

    // Shows mess; rises `height` units over `time` seconds, popping to 130 % first and fading
    // out over the half second after time - 1 s.
    void ShowToast(std::string mess, float height, float time);

    float Duration() const { return _duration; }
    engine::Text* GetText() const { return _text.Get(); }
    engine::CanvasGroup* Group() const { return _canvasGroup.Get(); }

    void OnDestroy() override;

  private:
    void FitBoxToText();
    void StopTweens();

    float _duration = 2;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Image> _box;
    std::vector<engine::Tween> _tweens;
};
