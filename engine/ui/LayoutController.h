#pragma once
#include "engine/core/Component.h"

namespace engine {

// Base of the components that size or place rectangles (layout groups, content size fitters).
// Each works out its result every frame and writes it only when it differs from what it wrote
// last time, so a tween moving a laid-out child is left alone until something the layout
// depends on changes (a child added, shown, hidden or resized, the group's own size or
// settings). With a LayoutSystem in the engine this runs in the Late phase, parents before
// children; without one it runs in the component's own Update.
class LayoutController : public Component {
  public:
    // Writes the result now even if it did not change, and for everything laid out below.
    void Rebuild();
    // Work out the result; write it when it changed or when forced. Returns whether it wrote.
    virtual bool Apply(bool force) = 0;
    // Fitters size their own object before groups arrange its children.
    virtual int Order() const { return 1; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    bool _registered = false;
};

}  // namespace engine
