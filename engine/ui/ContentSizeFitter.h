#pragma once
#include "engine/core/Math.h"
#include "engine/ui/LayoutController.h"

namespace engine {

// Sizes its own object to what the object's layout elements ask for (a layout group's children,
// a text's words): per axis, not at all, to the minimum or to the preferred size. The object
// grows away from its pivot (a top-pivoted list content grows downwards).
class ContentSizeFitter : public LayoutController {
  public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    bool Apply(bool force) override;
    int Order() const override { return 0; }

  private:
    Vec2 _applied{-1, -1};
};

}  // namespace engine
