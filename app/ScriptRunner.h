#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Script.h"
#include "engine/core/Math.h"

namespace app {

// Plays a parsed script against the running engine, a little each frame: the loop calls
// Advance after every frame with the engine's unscaled time. Taps and typing take effect on the
// next frame, so every step after them sees their result.
class ScriptRunner {
  public:
    enum class State { Running, Done, Quit, Failed };

    explicit ScriptRunner(std::vector<ScriptStep> steps) : _steps(std::move(steps)) {}
    // How a resize step changes the window or the headless frame; false when it can't.
    std::function<bool(int width, int height)> resize;
    // Where screenshot and list-buttons steps with a relative file name write; empty for the
    // working folder.
    std::filesystem::path outputDir;
    State Advance(double now);
    State CurrentState() const { return _state; }
    // "line N: what went wrong" (or "line N of FILE: ...") once failed.
    const std::string& Error() const { return _error; }

  private:
    bool RunStep(const ScriptStep& step, double now);
    bool Fail(const ScriptStep& step, const std::string& message);
    std::filesystem::path OutputPath(const std::string& name) const;

    // A drag in progress: one pointer move per frame, a short hold so the list does not coast,
    // then the release.
    struct Drag {
        float fromX = 0, fromY = 0, toX = 0, toY = 0;
        int frame = 0;
    };
    static constexpr int kDragMoveFrames = 12;
    static constexpr int kDragHoldFrames = 4;
    bool StepDrag();

    std::optional<Drag> _drag;
    // A tap is pressed in one frame and released in the next, as a finger does, so that what
    // watches the pointer being down (the touch sparkle) sees it.
    std::optional<engine::Vec2> _pendingRelease;
    bool PressAt(engine::Vec2 pixel);
    std::vector<ScriptStep> _steps;
    size_t _next = 0;
    double _resumeAt = -1;
    bool _yieldFrame = false;
    State _state = State::Running;
    std::string _error;
};

// Every visible tappable object, one "path" per line.
std::string DescribeTappables();
// The text an object shows: its own or first child's Text, or an input field's text.
bool FindShownText(const std::string& nameOrPath, std::string& out);

}  // namespace app
