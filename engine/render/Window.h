#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/InputEvent.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class SdlRenderer;

// The desktop window and its event pump. Mouse and touch arrive as the one pointer; positions
// are turned into output pixels (they differ from window coordinates on high-density screens).
class Window {
  public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    // Where a window stands and its size while it is not fullscreen, in window coordinates.
    struct Placement {
        int width = kDefaultWidth;
        int height = kDefaultHeight;
        std::optional<int> x, y;  // centred when absent
    };

    // Null (with a log line) when there is no display to open a window on.
    static std::unique_ptr<Window> Create(const std::string& title, int width = kDefaultWidth,
                                          int height = kDefaultHeight, bool resizable = true);
    // A resizable window at that place (moved onto a display when it would be off every one),
    // fullscreen on the desktop's own mode when asked.
    static std::unique_ptr<Window> Create(const std::string& title, const Placement& placement,
                                          bool fullscreen);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* Handle() const { return _window; }
    // The accelerated renderer of this window (vsync off); made on first call.
    SdlRenderer* Renderer();
    void SetTitle(const std::string& title);
    // Size in window coordinates and in output pixels.
    int Width() const;
    int Height() const;
    void SetSize(int width, int height);

    // Desktop fullscreen: the display's own mode, so nothing flickers through a mode change.
    bool SetFullscreen(bool fullscreen);
    bool IsFullscreen() const;
    // The window's place while windowed; while fullscreen, the place it will come back to.
    Placement WindowedPlacement() const;

    // Takes every waiting platform event and appends what the game cares about.
    void PollEvents(std::vector<InputEvent>& out);
    std::vector<InputEvent> PollEvents() {
        std::vector<InputEvent> out;
        PollEvents(out);
        return out;
    }
    // Waits at most timeoutMs for a platform event (or a Wake), then takes every waiting one as
    // PollEvents does. True when the window's picture was lost or shown anew (exposed,
    // restored) and must be drawn again even though nothing in it changed.
    bool WaitEvents(std::vector<InputEvent>& out, int timeoutMs);
    // Ends a WaitEvents early; any thread may call it.
    static void Wake();

    // Turns one SDL event into ours, window coordinates scaled to output pixels by the ratios;
    // false when it is of no interest.
    static bool TranslateEvent(const SDL_Event& event, float pixelRatioX, float pixelRatioY,
                               InputEvent& out);

  private:
    explicit Window(SDL_Window* window) : _window(window) {}
    Placement CurrentPlacement() const;
    float PixelRatioX() const;
    float PixelRatioY() const;

    SDL_Window* _window;
    std::unique_ptr<SdlRenderer> _renderer;
    std::optional<Placement> _beforeFullscreen;
};

}  // namespace engine
