#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScreenResizeHandler.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// A full-screen picture drawn once from its layers at the screen's pixel size (one plain copy a
// frame instead of several blended layers), and drawn again when the window changes size, so
// it is never a stretched copy of another shape.
class BakedPicture : public engine::Component, public engine::IScreenResizeHandler {
  public:
    // Builds the layers under the stage, which covers the image's parent.
    std::function<void(engine::GameObject* stage)> buildLayers;
    engine::Color clear;

    // The image of this object shows the picture; false when nothing could be drawn (no
    // renderer), leaving the image as it was.
    bool Bake();
    void OnScreenResized() override { Bake(); }
};
