/*
 * Opens an SDL window, remembers where it stood before fullscreen, and turns SDL's event queue
 * into InputEvents. Create starts SDL's video and event subsystems for each window and the
 * destructor gives them back, so the two must stay paired. PollEvents drains the queue through
 * TranslateEvent, handing it the ratios between output pixels and window coordinates. Those ratios
 * need the renderer's output size, so they stay at 1 until Renderer has made one. SetFullscreen
 * saves the windowed place in _beforeFullscreen, which WindowedPlacement reports and which is put
 * back on the way out.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/SdlRenderer.h"

namespace engine {
namespace {

// Both Enter keys become Return, so callers need not tell them apart. Letters come out as Other
// here; TranslateEvent passes them on separately in the event's letter field.
InputEvent::Key ToKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE:
            return InputEvent::Key::Backspace;
        case SDLK_DELETE:
            return InputEvent::Key::Delete;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return InputEvent::Key::Return;
        case SDLK_ESCAPE:
            return InputEvent::Key::Escape;
        case SDLK_LEFT:
            return InputEvent::Key::Left;
        case SDLK_RIGHT:
            return InputEvent::Key::Right;
        case SDLK_HOME:
            return InputEvent::Key::Home;
        case SDLK_END:
            return InputEvent::Key::End;
        case SDLK_TAB:
            return InputEvent::Key::Tab;
        case SDLK_AC_BACK:
            return InputEvent::Key::Back;
        case SDLK_F11:
            return InputEvent::Key::F11;
        case SDLK_UP:
            return InputEvent::Key::Up;
        case SDLK_DOWN:
            return InputEvent::Key::Down;
        case SDLK_PAGEUP:
            return InputEvent::Key::PageUp;
        case SDLK_PAGEDOWN:
            return InputEvent::Key::PageDown;
        case SDLK_SPACE:
            return InputEvent::Key::Space;
        default:
            return InputEvent::Key::Other;
    }
}

}  // namespace

std::unique_ptr<Window> Window::Create(const std::string& title, int width, int height,
                                       bool resizable) {
    // One bad side replaces both, so the default shape is kept: 0x700 opens as 540x960, not
    // 540x700.
    if (width <= 0 || height <= 0) {
        Log::Warning("Window size " + std::to_string(width) + "x" + std::to_string(height) +
                     " is not usable; using the default.");
        width = kDefaultWidth;
        height = kDefaultHeight;
    }
    // SDL counts the starts of each subsystem, so every successful start here needs exactly one
    // matching quit. A failed start returns before anything is owned.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("Could not start the video system: ") + SDL_GetError());
        return nullptr;
    }
    // With high-density output allowed, the drawable may have more pixels than the window has
    // coordinates. That is why pointer positions are scaled before they leave this class.
    Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI;
    if (resizable) flags |= SDL_WINDOW_RESIZABLE;
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window) {
        Log::Error(std::string("Could not open the window: ") + SDL_GetError());
        // No Window object exists yet whose destructor would undo the start above, so it is undone
        // here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    return std::unique_ptr<Window>(new Window(window));
}

// Goes through the other Create, so an unusable size is replaced here too, and the window opens
// centred. The saved place is applied only when both coordinates are present; one alone is
// ignored.
std::unique_ptr<Window> Window::Create(const std::string& title, const Placement& placement,
                                       bool fullscreen) {
    std::unique_ptr<Window> window = Create(title, placement.width, placement.height, true);
    if (!window) return nullptr;
    if (placement.x && placement.y) {
        // A place remembered on a display that is gone would leave the window out of sight.
        const SDL_Point corner{*placement.x, *placement.y};
        bool onDisplay = false;
        const int displays = SDL_GetNumVideoDisplays();
        for (int i = 0; i < displays && !onDisplay; ++i) {
            SDL_Rect bounds;
            // Only the top-left corner is tested, against the area left free by the desktop's own
            // bars. With a usable area of 1920x1080 at 0,0 a corner at 1919,0 passes, while 1920,0
            // must lie on another display to count. A display whose bounds cannot be read is
            // passed over.
            if (SDL_GetDisplayUsableBounds(i, &bounds) == 0) {
                onDisplay = SDL_PointInRect(&corner, &bounds) == SDL_TRUE;
            }
        }
        if (onDisplay) SDL_SetWindowPosition(window->_window, corner.x, corner.y);
    }
    // Comes after the move, because SetFullscreen records the place the window has at that moment
    // as the one to return to.
    if (fullscreen) window->SetFullscreen(true);
    return window;
}

Window::~Window() {
    // The renderer draws into the window, so it has to go before the window, and both before the
    // video system stops.
    _renderer.reset();
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

SdlRenderer* Window::Renderer() {
    // When creation yields nothing the pointer stays null, so the next call tries again.
    if (!_renderer) _renderer = SdlRenderer::CreateForWindow(_window);
    return _renderer.get();
}

void Window::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(_window, title.c_str());
}

int Window::Width() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    return w;
}

int Window::Height() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    return h;
}

void Window::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    // Leaving fullscreen first puts the old windowed size back, which the call below then
    // replaces. The other way round, the requested size would be overwritten by the restored one.
    if (IsFullscreen()) SetFullscreen(false);
    SDL_SetWindowSize(_window, width, height);
}

bool Window::IsFullscreen() const {
    // SDL's desktop fullscreen flag contains the plain fullscreen bit, so testing for a non-zero
    // result is true for either kind.
    return (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

Window::Placement Window::CurrentPlacement() const {
    Placement p;
    SDL_GetWindowSize(_window, &p.width, &p.height);
    int x = 0, y = 0;
    SDL_GetWindowPosition(_window, &x, &y);
    p.x = x;
    p.y = y;
    return p;
}

Window::Placement Window::WindowedPlacement() const {
    // The saved place is kept after fullscreen ends, so it counts only while the window is
    // fullscreen; otherwise it would hide later moves and resizes.
    if (IsFullscreen() && _beforeFullscreen) return *_beforeFullscreen;
    return CurrentPlacement();
}

bool Window::SetFullscreen(bool fullscreen) {
    // Asking for the present mode changes nothing. Without this, a second request for fullscreen
    // would overwrite the saved windowed place with the desktop-sized one.
    if (fullscreen == IsFullscreen()) return true;
    // Has to be read before the switch, since afterwards the window reports its fullscreen size.
    if (fullscreen) _beforeFullscreen = CurrentPlacement();
    if (SDL_SetWindowFullscreen(_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("Could not change the fullscreen mode: ") + SDL_GetError());
        return false;
    }
    // X11 without a window manager (and some with one) keeps the desktop's size after leaving
    // fullscreen: put the window back where the player had it.
    if (!fullscreen && _beforeFullscreen) {
        SDL_SetWindowSize(_window, _beforeFullscreen->width, _beforeFullscreen->height);
        SDL_SetWindowPosition(_window, _beforeFullscreen->x.value_or(SDL_WINDOWPOS_CENTERED),
                              _beforeFullscreen->y.value_or(SDL_WINDOWPOS_CENTERED));
    }
    return true;
}

float Window::PixelRatioX() const {
    const int w = Width();
    // A 540-wide window with 1080 pixels of output gives 2.0. Without a renderer, or with a width
    // of zero, the answer is 1, which also avoids a division by zero.
    return _renderer && w > 0 ? static_cast<float>(_renderer->OutputWidth()) / w : 1.0f;
}

float Window::PixelRatioY() const {
    const int h = Height();
    return _renderer && h > 0 ? static_cast<float>(_renderer->OutputHeight()) / h : 1.0f;
}

// Static and given its ratios, so it needs no window. The output is reset first, so nothing from a
// reused event leaks through, and it is still a default event when the answer is false.
bool Window::TranslateEvent(const SDL_Event& event, float ratioX, float ratioY, InputEvent& out) {
    out = InputEvent{};
    switch (event.type) {
        case SDL_QUIT:
            out.type = InputEvent::Type::Quit;
            return true;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    out.type = InputEvent::Type::Resize;
                    // A resize carries the new size in x and y, in output pixels: 540x960 at a
                    // ratio of 2 is reported as 1080x1920.
                    out.x = static_cast<float>(event.window.data1) * ratioX;
                    out.y = static_cast<float>(event.window.data2) * ratioY;
                    return true;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    out.type = InputEvent::Type::FocusGained;
                    return true;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    out.type = InputEvent::Type::FocusLost;
                    return true;
                default:
                    return false;
            }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches reach us as the left button (SDL turns them into mouse events).
            if (event.button.button != SDL_BUTTON_LEFT) return false;
            out.type = event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown
                                                         : InputEvent::Type::PointerUp;
            out.x = static_cast<float>(event.button.x) * ratioX;
            out.y = static_cast<float>(event.button.y) * ratioY;
            return true;
        case SDL_MOUSEMOTION:
            out.type = InputEvent::Type::PointerMove;
            out.x = static_cast<float>(event.motion.x) * ratioX;
            out.y = static_cast<float>(event.motion.y) * ratioY;
            return true;
        case SDL_MOUSEWHEEL: {
            out.type = InputEvent::Type::Wheel;
            float wheel = event.wheel.preciseY;
            // SDL marks wheel values that the system has reversed (natural scrolling); negating
            // them gives one direction for every setting.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) wheel = -wheel;
            out.wheelY = wheel;
            out.x = static_cast<float>(event.wheel.mouseX) * ratioX;
            out.y = static_cast<float>(event.wheel.mouseY) * ratioY;
            return true;
        }
        case SDL_MULTIGESTURE:
            // Two fingers: dDist is the change of their distance, as a share of the touch
            // surface's size; a pinch across half the screen zooms about 2x.
            if (event.mgesture.numFingers != 2 || event.mgesture.dDist == 0) return false;
            out.type = InputEvent::Type::Pinch;
            // A dDist of 0.5 gives 2.0 and -0.1 gives 0.8. A fast close of -0.4 would give 0.2 and
            // is held at 0.5, so the factor can never reach zero or turn negative.
            out.pinch = std::max(0.5f, 1.0f + 2.0f * event.mgesture.dDist);
            return true;
        case SDL_TEXTINPUT:
            out.type = InputEvent::Type::TextInput;
            out.text = event.text.text;
            return true;
        case SDL_KEYDOWN:
            out.type = InputEvent::Type::KeyDown;
            out.key = ToKey(event.key.keysym.sym);
            out.alt = (event.key.keysym.mod & KMOD_ALT) != 0;
            // SDL's codes for a to z are their ASCII values, so the cast gives the lowercase
            // letter whatever the modifiers: Shift+C arrives as letter 'c' with shift set.
            if (event.key.keysym.sym >= SDLK_a && event.key.keysym.sym <= SDLK_z) {
                out.letter = static_cast<char>(event.key.keysym.sym);
            }
            out.ctrl = (event.key.keysym.mod & KMOD_CTRL) != 0;
            out.shift = (event.key.keysym.mod & KMOD_SHIFT) != 0;
            return true;
        default:
            return false;
    }
}

// Appends without clearing, so a caller that reuses its vector must empty it. The ratios are read
// again for each event, so they follow the window's present size rather than its size when the
// event was queued.
void Window::PollEvents(std::vector<InputEvent>& out) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        InputEvent translated;
        if (TranslateEvent(event, PixelRatioX(), PixelRatioY(), translated)) {
            out.push_back(std::move(translated));
        }
    }
}

}  // namespace engine
