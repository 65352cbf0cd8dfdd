/*
 * Turns script text into a flat list of checked steps before anything plays. ParseScript walks one
 * text line by line: it splits off the command word, and the branch for that command checks the
 * rest and fills in a ScriptStep. LoadScriptFile starts from a file instead: LoadNested hands each
 * file's text to ParseScript and puts the steps of an included file where its include step stood.
 * Both stop at the first error and return it inside the result, possibly beside some steps, so
 * callers must look at the error first.
 */
#include "app/Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace app {
namespace {

// Strips \r as well, because script files are read in binary mode and Windows line ends leave one
// at the end of each line.
std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    const size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// Succeeds only if from_chars consumes the whole string: "12px" stops at the p and is refused.
// from_chars also reads "inf" and "nan", which isfinite then turns down, so callers can compare
// the value freely. On failure out may already have been written.
bool ParseNumber(const std::string& s, double& out) {
    if (s.empty()) return false;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size() && std::isfinite(out);
}

// Splits "word rest of line" into the word and the trimmed rest.
std::pair<std::string, std::string> SplitFirst(const std::string& s) {
    const size_t space = s.find_first_of(" \t");
    if (space == std::string::npos) return {s, {}};
    return {s.substr(0, space), Trim(s.substr(space + 1))};
}

}  // namespace

std::optional<engine::InputEvent> ParseKeyName(const std::string& name) {
    using Key = engine::InputEvent::Key;
    static const std::pair<const char*, Key> kKeys[] = {
        {"Escape", Key::Escape}, {"Enter", Key::Return},  {"Return", Key::Return},
        {"F11", Key::F11},       {"Tab", Key::Tab},       {"Backspace", Key::Backspace},
        {"Delete", Key::Delete}, {"Left", Key::Left},     {"Right", Key::Right},
        {"Home", Key::Home},     {"End", Key::End},       {"Up", Key::Up},
        {"Down", Key::Down},     {"PageUp", Key::PageUp}, {"PageDown", Key::PageDown},
        {"Space", Key::Space},
    };
    static const std::pair<const char*, bool engine::InputEvent::*> kModifiers[] = {
        {"Alt+", &engine::InputEvent::alt},
        {"Shift+", &engine::InputEvent::shift},
    };
    engine::InputEvent press;
    press.type = engine::InputEvent::Type::KeyDown;
    std::string key = name;
    // Peels off prefixes until a full pass finds none, so their order doesn't matter:
    // "Shift+Alt+Tab" loses "Shift+" in the first pass and "Alt+" in the second, leaving "Tab".
    // Another pass needs a shortened key, so the loop ends.
    for (bool found = true; found;) {
        found = false;
        for (const auto& [prefix, flag] : kModifiers) {
            const std::string_view p = prefix;
            // The strict size test leaves a bare "Alt+" whole; it then matches no key name and the
            // result is empty.
            if (key.size() > p.size() && key.compare(0, p.size(), p) == 0) {
                press.*flag = true;
                key = key.substr(p.size());
                found = true;
            }
        }
    }
    for (const auto& [keyName, value] : kKeys) {
        if (key == keyName) {
            press.key = value;
            return press;
        }
    }
    return std::nullopt;
}

ParsedScript ParseScript(const std::string& text) {
    ParsedScript result;
    std::istringstream in(text);
    std::string raw;
    int lineNumber = 0;
    auto fail = [&](const std::string& message) {
        result.error = ScriptError{lineNumber, message};
        return result;
    };
    while (std::getline(in, raw)) {
        ++lineNumber;
        const std::string line = Trim(raw);
        // Only a # at the start makes a comment: in "tap Play # start" everything after tap is the
        // target name.
        if (line.empty() || line[0] == '#') continue;
        auto [command, rest] = SplitFirst(line);
        ScriptStep step;
        step.line = lineNumber;
        if (command == "wait") {
            step.kind = ScriptStep::Kind::Wait;
            if (!ParseNumber(rest, step.seconds) || step.seconds < 0 || step.seconds > 3600) {
                return fail("wait needs a number of seconds between 0 and 3600, got '" + rest +
                            "'");
            }
        } else if (command == "tap") {
            step.kind = ScriptStep::Kind::Tap;
            if (rest.empty()) return fail("tap needs an object name or path");
            step.target = rest;
        } else if (command == "tap-at") {
            step.kind = ScriptStep::Kind::TapAt;
            auto [xs, ys] = SplitFirst(rest);
            double x = 0, y = 0;
            // A third number needs no test of its own: for "10 20 30" ys is "20 30", which
            // ParseNumber refuses at the blank.
            if (!ParseNumber(xs, x) || !ParseNumber(ys, y)) {
                return fail("tap-at needs two pixel coordinates, got '" + rest + "'");
            }
            step.x = static_cast<float>(x);
            step.y = static_cast<float>(y);
        } else if (command == "drag") {
            step.kind = ScriptStep::Kind::Drag;
            std::istringstream numbers(rest);
            std::string parts[4], extra;
            double values[4] = {0, 0, 0, 0};
            bool ok = true;
            // Once ok is false the remaining rounds read nothing, so a later word can't make up
            // for a bad one. The read of extra after the loop catches a fifth word.
            for (int i = 0; i < 4; ++i) {
                ok = ok && static_cast<bool>(numbers >> parts[i]) &&
                     ParseNumber(parts[i], values[i]);
            }
            if (!ok || (numbers >> extra)) {
                return fail("drag needs four pixel coordinates (from x y, to x y), got '" + rest +
                            "'");
            }
            step.x = static_cast<float>(values[0]);
            step.y = static_cast<float>(values[1]);
            step.toX = static_cast<float>(values[2]);
            step.toY = static_cast<float>(values[3]);
        } else if (command == "wheel" || command == "pinch") {
            // Both commands take x, y and an amount and differ in the range of the third: "wheel
            // 50 60 -0.5" passes, as part notches are allowed, while "pinch 50 60 0.1" is under
            // the smallest factor.
            const bool wheel = command == "wheel";
            step.kind = wheel ? ScriptStep::Kind::Wheel : ScriptStep::Kind::Pinch;
            std::istringstream numbers(rest);
            std::string parts[3], extra;
            double values[3] = {0, 0, 0};
            bool ok = true;
            for (int i = 0; i < 3; ++i) {
                ok = ok && static_cast<bool>(numbers >> parts[i]) &&
                     ParseNumber(parts[i], values[i]);
            }
            // A pinch is a factor a pair of fingers can make in one go; a wheel turn a few
            // notches either way.
            ok = ok && !(numbers >> extra) &&
                 (wheel ? values[2] != 0 && std::fabs(values[2]) <= 20
                        : values[2] >= 0.2 && values[2] <= 5);
            if (!ok) {
                std::string message = command;
                message
                    .append(wheel ? " needs a pixel x y and the notches (-20 to 20, not 0)"
                                  : " needs a pixel x y and a factor from 0.2 to 5")
                    .append(", got '")
                    .append(rest)
                    .append("'");
                return fail(message);
            }
            step.x = static_cast<float>(values[0]);
            step.y = static_cast<float>(values[1]);
            step.amount = static_cast<float>(values[2]);
        } else if (command == "type") {
            step.kind = ScriptStep::Kind::Type;
            step.text = rest;
        } else if (command == "key") {
            step.kind = ScriptStep::Kind::Key;
            const auto key = ParseKeyName(rest);
            if (!key) {
                return fail(
                    "key needs one of Escape, Enter, F11, Tab, Backspace, Delete, Left, "
                    "Right, Up, Down, Home, End, PageUp, PageDown, Space (Alt+ or Shift+ "
                    "before one for the key held), got '" +
                    rest + "'");
            }
            step.key = key->key;
            step.alt = key->alt;
            step.shift = key->shift;
        } else if (command == "resize") {
            step.kind = ScriptStep::Kind::Resize;
            auto [ws, hs] = SplitFirst(rest);
            double w = 0, h = 0;
            // The floor tests refuse fractions such as 800.5; with the range checked too, the
            // casts to int below are exact.
            if (!ParseNumber(ws, w) || !ParseNumber(hs, h) || w != std::floor(w) ||
                h != std::floor(h) || w < 64 || h < 64 || w > 8192 || h > 8192) {
                return fail(
                    "resize needs a width and a height in whole pixels from 64 to 8192, got '" +
                    rest + "'");
            }
            step.width = static_cast<int>(w);
            step.height = static_cast<int>(h);
        } else if (command == "screenshot") {
            step.kind = ScriptStep::Kind::Screenshot;
            if (rest.empty()) return fail("screenshot needs a file name");
            step.text = rest;
        } else if (command == "expect-text") {
            step.kind = ScriptStep::Kind::ExpectText;
            auto [name, expected] = SplitFirst(rest);
            // The name ends at the first blank, so unlike a tap target it can't contain one. The
            // text may be empty: "expect-text Title" demands that Title shows an empty text.
            if (name.empty()) return fail("expect-text needs an object name and a text");
            step.target = name;
            step.text = expected;
        } else if (command == "expect-labels-at-least") {
            step.kind = ScriptStep::Kind::ExpectLabelsAtLeast;
            double px = 0;
            if (!ParseNumber(rest, px) || px != std::floor(px) || px < 1 || px > 200) {
                return fail("expect-labels-at-least needs a font size in whole pixels, got '" +
                            rest + "'");
            }
            step.pixels = static_cast<int>(px);
        } else if (command == "list-buttons") {
            step.kind = ScriptStep::Kind::ListButtons;
            if (rest.empty()) return fail("list-buttons needs a file name");
            step.text = rest;
        } else if (command == "clipboard-set") {
            // The rest of the line as it is, empty included: an empty clipboard is a case too.
            step.kind = ScriptStep::Kind::ClipboardSet;
            step.text = rest;
        } else if (command == "expect-clipboard") {
            step.kind = ScriptStep::Kind::ExpectClipboard;
            step.text = rest;
        } else if (command == "expect-clipboard-prefix") {
            step.kind = ScriptStep::Kind::ExpectClipboardPrefix;
            // An empty prefix is refused because any text starts with it, so the check could not
            // fail on the clipboard's content.
            if (rest.empty()) return fail("expect-clipboard-prefix needs the text it starts with");
            step.text = rest;
        } else if (command == "include") {
            step.kind = ScriptStep::Kind::Include;
            // "." and ".." need their own tests: they contain no separator, yet name a folder once
            // joined to the script's path.
            const bool plainName = !rest.empty() && rest != "." && rest != ".." &&
                                   rest.find_first_of("/\\") == std::string::npos;
            if (!plainName) {
                return fail("include needs the name of a script file in the same folder, got '" +
                            rest + "'");
            }
            // No file is opened here, so the step stays an Include until LoadNested replaces it.
            step.text = rest;
        } else if (command == "quit") {
            step.kind = ScriptStep::Kind::Quit;
        } else {
            return fail("unknown command '" + command + "'");
        }
        result.steps.push_back(std::move(step));
    }
    return result;
}

std::string DescribeLine(int line, const std::string& file) {
    return "line " + std::to_string(line) + (file.empty() ? "" : " of " + file);
}

namespace {

// Does the work of LoadScriptFile, calling itself for each include. All levels share reading, the
// chain of file names from the first script down to the current one: a file adds its name before
// its steps are walked and removes it when done. An error leaves the chain as it stands, since it
// ends the whole load.
ParsedScript LoadNested(const std::filesystem::path& path, std::vector<std::string>& reading) {
    ParsedScript result;
    const std::string name = path.filename().string();
    std::ifstream in(path, std::ios::binary);
    std::error_code ec;
    if (!in || !std::filesystem::is_regular_file(path, ec)) {
        result.error = ScriptError{0, "cannot read the script " + path.string(), name};
        return result;
    }
    std::ostringstream text;
    text << in.rdbuf();
    ParsedScript own = ParseScript(text.str());
    if (own.error) {
        own.error->file = name;
        return own;
    }
    reading.push_back(name);
    for (ScriptStep& step : own.steps) {
        step.file = name;
        if (step.kind != ScriptStep::Kind::Include) {
            result.steps.push_back(std::move(step));
            continue;
        }
        auto fail = [&](const std::string& message) {
            result.error = ScriptError{step.line, message, name};
            return result;
        };
        // Without this test two files including each other would recurse up to the depth limit. If
        // a.txt includes b.txt, an include of a.txt in b.txt finds it in the chain. Including one
        // file twice in a row works, as its name is popped in between.
        if (std::find(reading.begin(), reading.end(), step.text) != reading.end())
            return fail("include of " + step.text + ", which is already being read");
        // The chain counts the first script too: with the limit at 8, the eighth file in it can
        // include nothing more.
        if (static_cast<int>(reading.size()) >= kMaxIncludeDepth)
            return fail("includes nested deeper than " + std::to_string(kMaxIncludeDepth));
        const std::filesystem::path included = path.parent_path() / step.text;
        if (!std::filesystem::is_regular_file(included, ec))
            return fail("cannot read the included script " + step.text);
        ParsedScript inner = LoadNested(included, reading);
        // The inner error already names its own file and line, so it goes up unchanged.
        if (inner.error) return inner;
        for (ScriptStep& s : inner.steps) result.steps.push_back(std::move(s));
    }
    reading.pop_back();
    return result;
}

}  // namespace

ParsedScript LoadScriptFile(const std::filesystem::path& path) {
    std::vector<std::string> reading;
    return LoadNested(path, reading);
}

}  // namespace app
