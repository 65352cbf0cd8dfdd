#pragma once

// The size in pixels of what the game is drawn into: the window, or the headless frame.
class Screen {
  public:
    // 0 when the run has no UI renderer.
    static int Width();
    static int Height();
};
