#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/InputEvent.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Text;

// A one-line text entry: a Text that shows what was typed and a placeholder Text shown while it
// is empty. The event system's keyboard focus is the field's focus: pressing on it selects it,
// pressing anywhere else deselects it. Focusing selects the whole text, as text fields do: what
// is typed then replaces it, backspace or delete clears it, and an arrow, Home or End keeps it
// and puts the caret at its end. While focused it takes typed text and keys (backspace removes
// the last character, return, escape or back end the edit) and draws a blinking caret after the
// text, in its own colour. Only one field is focused at a time.
class InputField : public Graphic,
                   public IPointerClickHandler,
                   public ISelectHandler,
                   public ITextInputHandler {
  public:
    InputField() { color = Color(0.25f, 0.2f, 0.3f, 1); }

    Ref<Text> textComponent;
    Ref<Text> placeholder;
    // Most characters (code points) kept; 0 for no limit.
    int characterLimit = 0;
    float caretBlinkRate = 0.85f;  // blinks per second
    float caretWidth = 4;          // canvas units
    Color selectionColor{0.66f, 0.8f, 1.0f, 0.75f};
    std::function<void(const std::string&)> onValueChanged;
    std::function<void(const std::string&)> onEndEdit;
    // The field was selected (the edit begins).
    std::function<void()> onSelect;

    const std::string& GetText() const { return _text; }
    // Sets the text (cut to the limit) and reports the change.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);

    bool IsFocused() const;
    // The whole text is selected (from focusing until the first key or typed text).
    bool AllSelected() const { return _allSelected && IsFocused() && !_text.empty(); }
    // Takes the keyboard focus (selecting the field in the event system when there is one).
    void ActivateInputField();
    // Ends the edit; reports onEndEdit when it was focused.
    void DeactivateInputField();
    // The focused field, or null.
    static InputField* Focused();

    void OnPointerClick(const PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(const std::string& utf8) override;
    void OnKeyDown(InputEvent::Key key) override;

    void Update() override;
    void OnDisable() override;
    void Draw(DrawContext& context) override;

  private:
    void Focus();
    void Unfocus();
    void Refresh();
    void Changed();
    bool CaretVisible() const;

    std::string _text;
    double _focusTime = 0;
    bool _allSelected = false;
};

}  // namespace engine
