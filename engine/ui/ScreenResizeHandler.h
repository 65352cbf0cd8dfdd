#pragma once

namespace engine {

// A component whose layout depends on the size of the game area (sizes worked out from the
// canvas, pictures baked at the screen's size, a choice of layout by shape). When the window
// changes size the UI renderer refits every root canvas and then calls this on every such
// component of the loaded scenes, hidden ones included, before the frame's components update.
class IScreenResizeHandler {
  public:
    virtual ~IScreenResizeHandler() = default;
    virtual void OnScreenResized() = 0;
};

}  // namespace engine
