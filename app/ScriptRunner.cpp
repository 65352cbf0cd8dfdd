/*
 * Plays script steps on the running engine: it drives pointer, keys, window size and clipboard and
 * checks what is shown. Advance runs steps through RunStep until one leaves work for later frames:
 * a resume time, a pointer to release, a drag or the yield flag. Later calls settle that leftover
 * first, so the next step doesn't start on top of it. A step that can't be done goes through Fail,
 * which ends the run with a message. The free functions look up objects and texts for the checks.
 */
#include "app/ScriptRunner.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/InputEvent.h"
#include "engine/resources/Resources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderSystem.h"

namespace app {
namespace {

// Takes a plain name at any depth, or a path whose first part is a root's name. Among equally
// visible matches the first one met wins; null means no engine or no match.
engine::GameObject* FindObject(const std::string& nameOrPath) {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) return nullptr;
    // Visible objects first, so a hidden copy of a name never shadows the one on screen.
    engine::GameObject* found = nullptr;
    engine::GameObject* hidden = nullptr;
    auto consider = [&](engine::GameObject* o) {
        if (!o) return;
        if (o->ActiveInHierarchy()) {
            if (!found) found = o;
        } else if (!hidden) {
            hidden = o;
        }
    };
    const bool isPath = nameOrPath.find('/') != std::string::npos;
    engine->ForEachRoot([&](engine::GameObject& root) {
        if (isPath) {
            // "Menu/Panel/Play" picks the root Menu and asks it for "Panel/Play"; consider ignores
            // a null answer.
            const size_t slash = nameOrPath.find('/');
            if (root.Name() == nameOrPath.substr(0, slash))
                consider(root.Find(nameOrPath.substr(slash + 1)));
            return;
        }
        if (root.Name() == nameOrPath) consider(&root);
        // Walks the tree with its own stack, inactive objects included. Children are checked when
        // their parent is popped, and the last one's subtree is entered first: with children A and
        // B, B's children come before A's.
        std::vector<engine::GameObject*> stack{&root};
        while (!stack.empty()) {
            engine::GameObject* o = stack.back();
            stack.pop_back();
            for (const auto& child : o->Children()) {
                if (child->Name() == nameOrPath) consider(child.get());
                stack.push_back(child.get());
            }
        }
    });
    return found ? found : hidden;
}

bool WriteFile(const std::string& path, const std::string& text) {
    std::error_code ec;
    const std::filesystem::path p(path);
    // The error code isn't looked at: if the folder is still missing, the stream below fails to
    // open and the result is false.
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    std::ofstream out(p);
    out << text;
    return static_cast<bool>(out);
}

}  // namespace

std::string DescribeTappables() {
    std::string text;
    auto* events = engine::EventSystem::Current();
    // With no event system the text is empty, so a list-buttons step writes an empty file and
    // passes.
    if (!events) return text;
    std::vector<engine::Tappable> tappables;
    events->CollectTappables(tappables);
    for (const auto& t : tappables) text += t.path + "\n";
    return text;
}

bool FindShownText(const std::string& nameOrPath, std::string& out) {
    engine::GameObject* object = FindObject(nameOrPath);
    if (!object) return false;
    // If the object has an input field, Texts at or below it are not looked at. out stays
    // untouched when the function returns false.
    if (auto* field = object->GetComponent<engine::InputField>()) {
        out = field->GetText();
        return true;
    }
    if (auto* text = object->GetComponentInChildren<engine::Text>(true)) {
        out = text->GetText();
        return true;
    }
    return false;
}

// Draws the output now and names the texts in it whose font is smaller than `pixels` there, as
// "path 'text' (size px)"; the first few only.
std::string SmallLabels(engine::UiRenderSystem& render, int pixels) {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) return {};
    // Has to come before the loop, which counts a text only if it was last drawn in the current
    // frame and so leaves out those not shown.
    render.RenderNow();
    const uint64_t frame = engine->Time().frameCount;
    std::string found;
    int count = 0;
    std::vector<engine::Text*> texts;
    engine->ForEachRoot([&](engine::GameObject& root) {
        texts.clear();
        root.GetComponentsInChildren(texts);
        for (engine::Text* t : texts) {
            if (t->GetText().empty() || t->LastDrawnFrame() != frame) continue;
            const float size = t->DrawnPixelSize();
            // Rounds as the message does: with a limit of 14, a size of 13.5 passes, while 13.4 is
            // listed as 13 px.
            if (size + 0.5f >= static_cast<float>(pixels)) continue;
            // Counting goes on past five so that the tail can give the rest: seven small texts
            // list five "and 2 more".
            if (++count <= 5) {
                found += (found.empty() ? "" : ", ") + t->GetGameObject()->Path() + " '" +
                         t->GetText() + "' (" + std::to_string(std::lround(size)) + " px)";
            }
        }
    });
    if (count > 5) found += " and " + std::to_string(count - 5) + " more";
    return found;
}

// With outputDir "out", "shots/a.png" becomes "out/shots/a.png"; an absolute name is used as it
// is.
std::filesystem::path ScriptRunner::OutputPath(const std::string& name) const {
    const std::filesystem::path p(name);
    return p.is_relative() && !outputDir.empty() ? outputDir / p : p;
}

// The result is always false, so RunStep can fail and return in one statement. The failure is
// final, as Advance does nothing once the state has left Running.
bool ScriptRunner::Fail(const ScriptStep& step, const std::string& message) {
    _state = State::Failed;
    _error = DescribeLine(step.line, step.file) + ": " + message;
    engine::Log::Error("Script failed at " + _error);
    return false;
}

// A call handles a yield, a release or a drag frame and returns before any new step. A tap thus
// presses in one call, releases in the second, idles in the third and lets the next step run in
// the fourth.
ScriptRunner::State ScriptRunner::Advance(double now) {
    if (_state != State::Running) return _state;
    if (_yieldFrame) {
        _yieldFrame = false;
        return _state;
    }
    if (_pendingRelease) {
        if (auto* events = engine::EventSystem::Current()) events->PointerUp(*_pendingRelease);
        _pendingRelease.reset();
        _yieldFrame = true;
        return _state;
    }
    if (_drag) {
        StepDrag();
        return _state;
    }
    if (_resumeAt >= 0) {
        // The tolerance keeps a rounding error in the sum from costing an extra frame. Since -1
        // stands for no wait, now must not be negative. Once the time is reached, the next step
        // runs in this same call.
        if (now + 1e-9 < _resumeAt) return _state;
        _resumeAt = -1;
    }
    // Steps that leave nothing pending, such as checks and clipboard steps, run one after another
    // within a single call.
    while (_next < _steps.size()) {
        const ScriptStep& step = _steps[_next++];
        if (!RunStep(step, now)) return _state;
        // A quit step returns true from RunStep, so the state needs its own test.
        if (_state != State::Running) return _state;
        // Even "wait 0" stops here, because it sets the resume time to now and so still takes a
        // frame.
        if (_resumeAt >= 0 || _yieldFrame || _drag || _pendingRelease) {
            _yieldFrame = false;  // the frame this step waits for is the next one
            return _state;
        }
    }
    _state = State::Done;
    return _state;
}

// The caller must have checked that an event system exists. The release is left to the next
// Advance, and the constant true lets RunStep return this call directly.
bool ScriptRunner::PressAt(engine::Vec2 pixel) {
    auto* events = engine::EventSystem::Current();
    events->PointerMove(pixel);
    events->PointerDown(pixel);
    _pendingRelease = pixel;
    return true;
}

// Needs _drag to be set. The count goes up first, so frames 1 to 12 move, 13 to 16 hold still and
// 17 releases. Dragging x from 100 to 220, frame 3 has t = 0.25 and moves to 130, and frame 12
// lands exactly on 220.
bool ScriptRunner::StepDrag() {
    auto* events = engine::EventSystem::Current();
    Drag& drag = *_drag;
    ++drag.frame;
    // Dropping the drag lets the script go on; otherwise Advance would come back here in each
    // later call.
    if (!events) {
        _drag.reset();
        return false;
    }
    if (drag.frame <= kDragMoveFrames) {
        const float t = static_cast<float>(drag.frame) / kDragMoveFrames;
        events->PointerMove(
            {drag.fromX + (drag.toX - drag.fromX) * t, drag.fromY + (drag.toY - drag.fromY) * t});
    } else if (drag.frame > kDragMoveFrames + kDragHoldFrames) {
        events->PointerUp({drag.toX, drag.toY});
        _drag.reset();
        _yieldFrame = true;
    }
    return true;
}

// False comes only from Fail. True means the step is done or has begun; what it still waits for is
// left in the members that Advance tests.
bool ScriptRunner::RunStep(const ScriptStep& step, double now) {
    auto* events = engine::EventSystem::Current();
    using Kind = ScriptStep::Kind;
    switch (step.kind) {
        case Kind::Wait:
            _resumeAt = now + step.seconds;
            return true;
        case Kind::Tap: {
            if (!events) return Fail(step, "no event system is running");
            engine::GameObject* target = events->FindTappable(step.target);
            if (!target)
                return Fail(step, "no visible tappable object named '" + step.target + "'");
            // FindTappable gives the object but not where to press, so its pixel is looked up in
            // the list of tappables. An object absent from that list fails the step.
            std::vector<engine::Tappable> tappables;
            events->CollectTappables(tappables);
            for (const auto& t : tappables) {
                if (t.object == target) return PressAt(t.pixel);
            }
            return Fail(step, "'" + step.target + "' cannot be tapped now");
        }
        case Kind::TapAt:
            if (!events) return Fail(step, "no event system is running");
            return PressAt({step.x, step.y});
        case Kind::Drag:
            if (!events) return Fail(step, "no event system is running");
            events->PointerMove({step.x, step.y});
            events->PointerDown({step.x, step.y});
            _drag = Drag{step.x, step.y, step.toX, step.toY, 0};
            return true;
        case Kind::Wheel:
        case Kind::Pinch:
            if (!events) return Fail(step, "no event system is running");
            // Wheel and Pinch are given only an amount, so the pointer has to be moved to the
            // place first.
            events->PointerMove({step.x, step.y});
            if (step.kind == Kind::Wheel) {
                events->Wheel(step.amount);
            } else {
                events->Pinch(step.amount);
            }
            _yieldFrame = true;
            return true;
        case Kind::Type: {
            if (!events) return Fail(step, "no event system is running");
            engine::InputEvent e;
            e.type = engine::InputEvent::Type::TextInput;
            e.text = step.text;
            events->Enqueue(e);
            _yieldFrame = true;
            return true;
        }
        case Kind::Key: {
            if (!events) return Fail(step, "no event system is running");
            engine::InputEvent e;
            e.type = engine::InputEvent::Type::KeyDown;
            e.key = step.key;
            e.alt = step.alt;
            e.shift = step.shift;
            events->Enqueue(e);
            _yieldFrame = true;
            return true;
        }
        case Kind::Resize:
            // Calling an empty std::function would throw, so a missing callback counts as a failed
            // resize.
            if (!resize || !resize(step.width, step.height)) {
                return Fail(step, "the window could not take the size " +
                                      std::to_string(step.width) + "x" +
                                      std::to_string(step.height));
            }
            _yieldFrame = true;
            return true;
        case Kind::Screenshot: {
            auto* render = engine::UiRenderSystem::Current();
            if (!render) return Fail(step, "nothing draws in this run");
            std::error_code ec;
            const std::filesystem::path p = OutputPath(step.text);
            if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
            if (!render->SaveScreenshot(p))
                return Fail(step, "could not write the screenshot " + p.string());
            engine::Log::Info("Screenshot written to " + p.string());
            // What the pictures cost on the way to this screenshot, for scripts/measure_memory.sh.
            if (auto* resources = engine::Resources::Current()) {
                engine::PageCache& pages = resources->Pages();
                char line[160];
                std::snprintf(line, sizeof line,
                              "Textures: %.1f MiB resident in %zu pages, at most %.1f MiB since "
                              "the last screenshot",
                              static_cast<double>(pages.ResidentBytes()) / (1 << 20),
                              pages.ResidentCount(),
                              static_cast<double>(pages.PeakResidentBytes()) / (1 << 20));
                engine::Log::Info(line);
                // Starts a new peak, so that the next screenshot's line covers only the time since
                // this one.
                pages.ResetPeak();
            }
            return true;
        }
        case Kind::ExpectText: {
            std::string shown;
            if (!FindShownText(step.target, shown))
                return Fail(step, "no object named '" + step.target + "' shows a text");
            if (shown != step.text) {
                return Fail(step, "expected '" + step.target + "' to show '" + step.text +
                                      "', it shows '" + shown + "'");
            }
            return true;
        }
        case Kind::ExpectLabelsAtLeast: {
            auto* render = engine::UiRenderSystem::Current();
            if (!render) return Fail(step, "nothing draws in this run");
            const std::string small = SmallLabels(*render, step.pixels);
            if (!small.empty()) {
                return Fail(step,
                            "texts smaller than " + std::to_string(step.pixels) + " px: " + small);
            }
            return true;
        }
        case Kind::ListButtons:
            if (!WriteFile(OutputPath(step.text).string(), DescribeTappables()))
                return Fail(step, "could not write " + OutputPath(step.text).string());
            return true;
        case Kind::ClipboardSet:
        case Kind::ExpectClipboard:
        case Kind::ExpectClipboardPrefix: {
            engine::Platform* platform = engine::Platform::Get();
            // Tested once for all three clipboard steps, before any of them uses the pointer.
            if (!platform || !platform->clipboard) return Fail(step, "this run has no clipboard");
            if (step.kind == Kind::ClipboardSet) {
                if (!platform->clipboard->SetText(step.text))
                    return Fail(step, "the clipboard did not take the text");
                return true;
            }
            const std::string held = platform->clipboard->Text();
            const bool matches = step.kind == Kind::ExpectClipboard
                                     ? held == step.text
                                     : std::string_view(held).starts_with(step.text);
            if (!matches) {
                return Fail(step,
                            std::string("expected the clipboard to ") +
                                (step.kind == Kind::ExpectClipboard ? "hold '" : "start with '") +
                                step.text + "', it holds '" + held + "'");
            }
            return true;
        }
        case Kind::Include:
            // Only a script parsed from text keeps these: a file's are its steps by now.
            return Fail(step, "include " + step.text + " works only in a script file");
        case Kind::Quit:
            // Advance sees the changed state and returns at once, so steps after a quit are not
            // played.
            _state = State::Quit;
            return true;
    }
    // Each case above returns, so only a kind outside the enumerators gets here, and it counts as
    // done.
    return true;
}

}  // namespace app
