#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The frame-rate read-out of the developer overlay: every 0.1 s it samples 1 / the unscaled
// frame time into count, and it shows "FPS: n" in black on a grey box at screen pixels
// (5, 5, 150, 100), whatever the canvas's scale.
class Fps : public engine::Component {
  public:
    static constexpr float kSampleInterval = 0.1f;
    static constexpr float kBoxX = 5, kBoxY = 5, kBoxWidth = 150, kBoxHeight = 100;
    static constexpr int kFontPixels = 30;

    float count = 0;
    // Drawing depth among overlays, lower in front; set on the first frame.
    int depth = 0;

    // "FPS: {0}" with count rounded to the nearest whole number, halves to even.
    static std::string Label(float count);

    void Awake() override;
    void Start() override;
    void Update() override;

    engine::Text* LabelText() const;

  private:
    engine::Routine Sample();

    engine::Ref<engine::Image> _box;
    engine::Ref<engine::Text> _label;
};
