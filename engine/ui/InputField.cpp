/*
 * Keeps the typed string, mirrors it into a Text and shows a placeholder while it is empty, and
 * paints the selection band and caret itself. Focus lives in one handle shared by all fields, and
 * calls may arrive from the event system or from code; Focus and Unfocus return early when there
 * is nothing to do, so both routes can meet without reporting twice. Edits that notify store the
 * string first and then go through Changed, which updates the display before calling out.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/TexturedRect.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

// There is one keyboard: the field that has it. A checked handle, so a destroyed field simply
// reads as no focus.
Ref<InputField>& FocusHolder() {
    static Ref<InputField> focused;
    return focused;
}

double Now() {
    const Engine* engine = Engine::Current();
    return engine ? engine->Time().unscaledTime : 0.0;
}

// Cuts at a whole character, so a multi-byte one is not split. A limit of zero or less keeps
// everything.
std::string Limit(std::string text, int limit) {
    if (limit > 0) text.resize(Utf8Prefix(text, static_cast<size_t>(limit)));
    return text;
}

}  // namespace

void InputField::SetText(std::string text) {
    // Cut before comparing: with a limit of 3 and "abc" held, setting "abcd" is no change and
    // reports nothing.
    text = Limit(std::move(text), characterLimit);
    if (text == _text) return;
    _text = std::move(text);
    Changed();
}

void InputField::SetTextWithoutNotify(std::string text) {
    _text = Limit(std::move(text), characterLimit);
    Refresh();
}

bool InputField::IsFocused() const {
    return FocusHolder().Get() == this;
}

InputField* InputField::Focused() {
    return FocusHolder().Get();
}

void InputField::ActivateInputField() {
    if (IsFocused() || !IsActiveAndEnabled()) return;
    // Through the event system when there is one, so that its selection and ours agree; it
    // calls OnSelect back.
    if (EventSystem* events = EventSystem::Current()) events->SetSelected(GetGameObject());
    // Does nothing if OnSelect has already taken the focus; needed when there is no event system.
    Focus();
}

void InputField::DeactivateInputField() {
    if (!IsFocused()) return;
    EventSystem* events = EventSystem::Current();
    // Clears the selection only if it is still this object, so another object's selection
    // survives.
    if (events && events->Selected() == GetGameObject()) events->SetSelected(nullptr);
    Unfocus();
}

void InputField::Focus() {
    if (IsFocused() || !IsActiveAndEnabled()) return;
    // The other field ends its edit, and reports it, before this one takes the handle.
    if (InputField* other = Focused()) other->DeactivateInputField();
    FocusHolder() = this;
    _focusTime = Now();
    _allSelected = true;
    Refresh();
}

void InputField::Unfocus() {
    if (!IsFocused()) return;
    // Released before the callback, so a handler that deactivates the field again finds it
    // unfocused and onEndEdit is not repeated.
    FocusHolder().Reset();
    Refresh();
    if (onEndEdit) onEndEdit(_text);
}

void InputField::OnPointerClick(const PointerEvent&) {
    ActivateInputField();
}
void InputField::OnSelect() {
    Focus();
    if (onSelect) onSelect();
}
void InputField::OnDeselect() {
    Unfocus();
}

void InputField::OnTextInput(const std::string& typed) {
    if (!IsFocused()) return;
    // Printable characters only: a one-line field takes no line breaks or control codes.
    std::string clean;
    for (size_t i = 0; i < typed.size();) {
        const size_t start = i;
        const uint32_t cp = DecodeUtf8(typed, i);
        // U+FFFD is the replacement character decoders commonly give for malformed bytes.
        if (cp < 0x20 || cp == 0x7F || cp == 0xFFFD) continue;
        clean.append(typed, start, i - start);
    }
    _focusTime = Now();  // the caret shows at once after typing
    if (clean.empty()) return;
    // Read before the flag is cleared on the next line, since AllSelected depends on it.
    const bool replace = AllSelected();
    _allSelected = false;
    // The limit applies to the joined text: with a limit of 5, "abcd" and typed "xyz" give
    // "abcdx". Once full, further typing changes nothing and is not reported.
    std::string next = Limit(replace ? clean : _text + clean, characterLimit);
    if (next == _text) return;
    _text = std::move(next);
    Changed();
}

void InputField::OnKeyDown(InputEvent::Key key) {
    if (!IsFocused()) return;
    _focusTime = Now();
    const bool selected = AllSelected();
    // Any key ends the selection, even one that does nothing else, such as an arrow.
    _allSelected = false;
    switch (key) {
        case InputEvent::Key::Backspace:
        case InputEvent::Key::Delete:
            // Without a selection only Backspace removes something: the caret stays at the end, so
            // Delete has nothing after it.
            if (selected) {
                _text.clear();
                Changed();
            } else if (key == InputEvent::Key::Backspace && !_text.empty()) {
                PopBackUtf8(_text);
                Changed();
            }
            break;
        case InputEvent::Key::Return:
        case InputEvent::Key::Escape:
        case InputEvent::Key::Back:
            DeactivateInputField();
            break;
        default:
            break;
    }
}

void InputField::Changed() {
    Refresh();
    if (onValueChanged) onValueChanged(_text);
}

void InputField::Refresh() {
    if (Text* text = textComponent.Get()) text->SetText(_text);
    if (Text* hint = placeholder.Get()) hint->SetEnabled(_text.empty());
}

// Runs each frame, so the Text and placeholder are put back in line with the stored string if
// something else changed them.
void InputField::Update() {
    Refresh();
    // The caret's next blink, for a window that sleeps between frames.
    Engine* engine = Engine::Current();
    if (engine && IsFocused() && caretBlinkRate > 0) {
        const double half = 0.5 / caretBlinkRate;
        // Time since the caret last flipped. At 0.85 blinks a second a half lasts about 0.588 s,
        // so 0.7 s after a key the next flip is about 0.476 s away.
        const double into = std::fmod(Now() - _focusTime, half);
        engine->Demand().ChangeAt(engine->Time().unscaledTime + (half - into));
    }
}

void InputField::OnDisable() {
    DeactivateInputField();
}

bool InputField::CaretVisible() const {
    if (!IsFocused()) return false;
    if (caretBlinkRate <= 0) return true;
    const double period = 1.0 / caretBlinkRate;
    // Shown in the first half of each period. Focusing and keys restart the count, so the caret is
    // visible right after them.
    return std::fmod(Now() - _focusTime, period) < period * 0.5;
}

void InputField::Draw(DrawContext& context) {
    const Text* text = textComponent.Get();
    if (!text || !text->IsActiveAndEnabled()) return;
    // This position is in the Text's own space, so band and caret use the Text's transform, not
    // the field's.
    const Vec2 end = text->EndOfTextPosition();
    const float height = text->LineHeight();
    if (AllSelected()) {
        // Behind the text (drawn after the field): the one line, from its start to its end.
        const float width = std::min(text->PreferredWidth(), text->Transform().LocalRect().width);
        const Rect band{end.x - width, end.y - height * 0.5f, width, height};
        DrawTexturedRect(context.renderer, nullptr, {{}, band}, context.ToTarget(text->Transform()),
                         selectionColor.WithAlpha(selectionColor.a * context.alpha));
    }
    if (!CaretVisible()) return;
    // Leaves a gap of half the caret's width: at width 4 it covers 2 to 6 units past the text.
    const Rect caret{end.x + caretWidth * 0.5f, end.y - height * 0.5f, caretWidth, height};
    const Color c = color.WithAlpha(color.a * context.alpha);
    DrawTexturedRect(context.renderer, nullptr, {{}, caret}, context.ToTarget(text->Transform()),
                     c);
}

}  // namespace engine
