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
// is empty. A tap focuses it; while focused it takes typed text and keys (backspace removes the
// last character, return or escape ends the edit), draws a blinking caret after the text, and a
// press anywhere else ends the edit. Only one field is focused at a time.
// The window loop (or the event system) hands every input event to RouteInput.
class InputField : public Graphic, public IPointerClickHandler {
  public:
    InputField() { color = Color(0.25f, 0.2f, 0.3f, 1); }

    Ref<Text> textComponent;
    Ref<Text> placeholder;
    // Most characters (code points) kept; 0 for no limit.
    int characterLimit = 0;
    float caretBlinkRate = 0.85f;  // blinks per second
    float caretWidth = 4;          // canvas units; the caret takes the field's colour
    std::function<void(const std::string&)> onValueChanged;
    std::function<void(const std::string&)> onEndEdit;

    const std::string& GetText() const { return _text; }
    // Sets the text (cut to the limit) and reports the change.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);

    bool IsFocused() const;
    void ActivateInputField();
    // Ends the edit; reports onEndEdit when it was focused.
    void DeactivateInputField();
    // The focused field, or null.
    static InputField* Focused();

    // A tap on the field focuses it.
    void OnPointerClick();
    void OnPointerClick(const PointerEvent&) override { OnPointerClick(); }
    // Gives an input event to the focused field. Text and keys are taken (true) while a field is
    // focused; a pointer press outside it ends the edit. Pointer positions are output pixels.
    static bool RouteInput(const InputEvent& event);
    // This field's handling of one event.
    bool HandleInput(const InputEvent& event);

    void Update() override;
    void OnDisable() override;
    void Draw(DrawContext& context) override;

  private:
    void Refresh();
    void Append(const std::string& typed);
    void Changed();
    bool CaretVisible() const;
    bool PressIsInside(float pixelX, float pixelY) const;

    std::string _text;
    double _focusTime = 0;
};

}  // namespace engine
