#pragma once
#include <string>

#include "engine/platform/Platform.h"
#include "engine/render/Window.h"

namespace app {

// The window as the player left it: its windowed size and place, and whether it was
// fullscreen. Read from the player's preference store without changing it (before the game
// opens the store); `known` is false while nothing was kept or what was kept is unusable.
struct RememberedWindow {
    engine::Window::Placement placement;
    bool fullscreen = false;
    bool known = false;
};
RememberedWindow ReadRememberedWindow(const std::string& dataDir);

// Keeps the window's windowed size and place in the game's preference store (the fullscreen
// choice is kept when it changes).
void RememberWindow(const engine::Window& window);

// The display bridge over the desktop window.
class WindowDisplay : public engine::Display {
  public:
    explicit WindowDisplay(engine::Window& window) : _window(window) {}
    bool IsFullscreen() const override { return _window.IsFullscreen(); }
    bool SetFullscreen(bool fullscreen) override;

  private:
    engine::Window& _window;
};

}  // namespace app
