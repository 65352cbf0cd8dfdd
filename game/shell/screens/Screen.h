#pragma once
#include "engine/core/Math.h"

// The size in pixels of the game's area of what it is drawn into: the window or the headless
// frame, less the backdrop beside a portrait game in a wider window.
class Screen {
  public:
    // 0 when the run has no UI renderer.
    static int Width();
    static int Height();
    // Where that area lies, in output pixels.
    static engine::Rect Area();
};
