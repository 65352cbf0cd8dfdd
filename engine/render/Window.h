#pragma once
#include <memory>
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

    // Null (with a log line) when there is no display to open a window on.
    static std::unique_ptr<Window> Create(const std::string& title, int width = kDefaultWidth,
                                          int height = kDefaultHeight, bool resizable = true);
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

    // Takes every waiting platform event and appends what the game cares about.
    void PollEvents(std::vector<InputEvent>& out);
    std::vector<InputEvent> PollEvents() {
        std::vector<InputEvent> out;
        PollEvents(out);
        return out;
    }
    // Turns one SDL event into ours, window coordinates scaled to output pixels by the ratios;
    // false when it is of no interest.
    static bool TranslateEvent(const SDL_Event& event, float pixelRatioX, float pixelRatioY,
                               InputEvent& out);

  private:
    explicit Window(SDL_Window* window) : _window(window) {}
    float PixelRatioX() const;
    float PixelRatioY() const;

    SDL_Window* _window;
    std::unique_ptr<SdlRenderer> _renderer;
};

}  // namespace engine
