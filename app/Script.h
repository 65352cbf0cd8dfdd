#pragma once
#include <filesystem>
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
        Wheel,
        Pinch,
        ClipboardSet,
        ExpectClipboard,
        ExpectClipboardPrefix,
        Include,
        Quit
    };
    Kind kind = Kind::Wait;
    int line = 0;            // 1-based line in the script file
    std::string file;        // the file's name, when loaded from one (for messages)
    double seconds = 0;      // wait
    std::string target;      // tap, expect-text: object name or path
    std::string text;        // type, expect-text, screenshot, list-buttons, clipboard steps,
                             // include file
    float x = 0, y = 0;      // tap-at, drag start, in output pixels from the top-left
    float toX = 0, toY = 0;  // drag end
    engine::InputEvent::Key key = engine::InputEvent::Key::None;  // key
    bool alt = false;                                             // key: with Alt held
    bool shift = false;                                           // key: with Shift held
    int width = 0, height = 0;                                    // resize, in pixels
    float amount = 0;  // wheel: notches (positive away from the user); pinch: the factor
    int pixels = 0;    // expect-labels-at-least: smallest font size on screen, in output pixels
};

// The key press of a key step's name ("Escape", "F11", "Alt+Enter", "Shift+Tab"...) with its
// key and modifiers; nothing for another name.
std::optional<engine::InputEvent> ParseKeyName(const std::string& name);

struct ScriptError {
    int line = 0;
    std::string message;
    std::string file;  // the file the line is in, when loaded from one
};

// Parses the line-based script language. Blank lines and lines starting with '#' are skipped.
// The first bad line stops the parse with an error naming it.
struct ParsedScript {
    std::vector<ScriptStep> steps;
    std::optional<ScriptError> error;
};
ParsedScript ParseScript(const std::string& text);

// Reads and parses a script file, replacing each `include NAME` line with the steps of the file
// NAME beside it (a plain file name, so a script only reaches its own folder). Includes nest at
// most kMaxIncludeDepth deep and never into a file already being read. An error names the file
// and line it is in.
constexpr int kMaxIncludeDepth = 8;
ParsedScript LoadScriptFile(const std::filesystem::path& path);

// "line N" or "line N of FILE".
std::string DescribeLine(int line, const std::string& file);

}  // namespace app
