#pragma once
#include "engine/ui/Graphic.h"

namespace engine {

// An invisible raycast target covering its object's rectangle: a touch layer, an input blocker,
// a hit area larger than the picture it belongs to.
class RaycastArea : public Graphic {
  public:
    void Draw(DrawContext&) override {}
};

}  // namespace engine
