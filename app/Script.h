#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/InputEvent.h"

namespace app {

// One step of an automation script.
struct ScriptStep {
    enum class Kind {
        Wait,
        Tap,
        TapAt,
        Drag,
        Type,
        Key,
        Resize,
        Screenshot,
        ExpectText,
        ExpectLabelsAtLeast,
        ListButtons,
        Quit
    };
    Kind kind = Kind::Wait;
    int line = 0;            // 1-based line in the script file
    double seconds = 0;      // wait
    std::string target;      // tap, expect-text: object name or path
    std::string text;        // type, expect-text, screenshot and list-buttons file
    float x = 0, y = 0;      // tap-at, drag start, in output pixels from the top-left
    float toX = 0, toY = 0;  // drag end
    engine::InputEvent::Key key = engine::InputEvent::Key::None;  // key
    bool alt = false;                                             // key: with Alt held
    bool shift = false;                                           // key: with Shift held
    int width = 0, height = 0;                                    // resize, in pixels
    int pixels = 0;  // expect-labels-at-least: smallest font size on screen, in output pixels
};

// The key press of a key step's name ("Escape", "F11", "Alt+Enter", "Shift+Tab"...) with its
// key and modifiers; nothing for another name.
std::optional<engine::InputEvent> ParseKeyName(const std::string& name);

struct ScriptError {
    int line = 0;
    std::string message;
};

// Parses the line-based script language. Blank lines and lines starting with '#' are skipped.
// The first bad line stops the parse with an error naming it.
struct ParsedScript {
    std::vector<ScriptStep> steps;
    std::optional<ScriptError> error;
};
ParsedScript ParseScript(const std::string& text);

}  // namespace app
