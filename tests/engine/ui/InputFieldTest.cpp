/*
 * Drives text fields with synthetic key, text and tap events and checks the text, focus, callbacks
 * and drawn pixels that result. The Field record builds one field with its text and placeholder,
 * and appends what its two callbacks report to changes and ends, so a test can compare the whole
 * sequence of reports and not just the final state. Focus is shared between fields through the
 * static InputField::Focused(), and the event system's selection is checked against it. The last
 * two tests capture frames and count pixels to see the caret and the selection band.
 */
#include <gtest/gtest.h>

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/HeadlessUi.h"

using engine::Color;
using engine::InputEvent;
using engine::InputField;
using engine::Text;
using testing_support::HeadlessUi;

namespace {

// One event can carry several characters. The tests count on that event giving a single change
// report, however many characters it adds.
InputEvent Typed(const std::string& text) {
    InputEvent e;
    e.type = InputEvent::Type::TextInput;
    e.text = text;
    return e;
}

InputEvent Key(InputEvent::Key key) {
    InputEvent e;
    e.type = InputEvent::Type::KeyDown;
    e.key = key;
    return e;
}

// A 160x40 field centred on the frame (pixels 20..180 x 80..120) with its text and placeholder.
struct Field {
    // The callbacks set here capture this, so a Field must stay where it was built and must not be
    // copied or moved. Declare it after its HeadlessUi: it is then destroyed first, while the
    // InputField it points to still exists.
    explicit Field(HeadlessUi& ui) {
        engine::GameObject* go = ui.Box("NameField", {0, 0}, {160, 40});
        field = go->AddComponent<InputField>();
        field->color = Color(1, 1, 1, 1);
        // Text and placeholder get the same 160x40 box as the field, so a tap at any point of the
        // field also lies within both of them.
        text = ui.Box("Text", {0, 0}, {160, 40}, go)->AddComponent<Text>();
        text->fontSize = 20;
        text->horizontalAlign = engine::HorizontalAlign::Left;
        hint = ui.Box("Placeholder", {0, 0}, {160, 40}, go)->AddComponent<Text>();
        hint->SetText("Your name");
        field->textComponent = text;
        field->placeholder = hint;
        field->onValueChanged = [this](const std::string& v) { changes.push_back(v); };
        field->onEndEdit = [this](const std::string& v) { ends.push_back(v); };
    }
    // The world outlives this record; its teardown ends the edit and must not report here.
    ~Field() {
        field->onValueChanged = nullptr;
        field->onEndEdit = nullptr;
    }
    InputField* field;
    Text* text;
    Text* hint;
    std::vector<std::string> changes;
    std::vector<std::string> ends;
};

}  // namespace

TEST(InputField, TapFocusesAndTypingFillsTheText) {
    HeadlessUi ui;
    Field f(ui);
    ui.Send(Typed("x"));
    EXPECT_EQ(f.field->GetText(), "") << "an unfocused field takes no text";
    ui.TapAt({100, 100});
    EXPECT_TRUE(f.field->IsFocused());
    EXPECT_EQ(InputField::Focused(), f.field);
    EXPECT_EQ(ui.events->Selected(), f.field->GetGameObject());
    ui.Send(Typed("Ann"));
    ui.Send(Typed("a\n\t"));  // control characters are dropped
    EXPECT_EQ(f.field->GetText(), "Anna");
    EXPECT_EQ(f.text->GetText(), "Anna");
    // Two reports for three events: the "x" sent before the focus adds none, and "a\n\t" adds one
    // with only its "a" kept.
    EXPECT_EQ(f.changes, (std::vector<std::string>{"Ann", "Anna"}));
    EXPECT_FALSE(f.hint->Enabled()) << "the placeholder hides once there is text";
}

TEST(InputField, CharacterLimitCountsCharactersNotBytes) {
    HeadlessUi ui;
    Field f(ui);
    f.field->characterLimit = 4;
    f.field->ActivateInputField();
    ui.Send(Typed("Zo\xC3\xAB"));  // Zoë: 3 characters, 4 bytes
    // Three characters are in, so the first é fits as the fourth and the second is refused: an
    // event can be accepted in part. A limit counted in bytes would already be full, as "Zoë"
    // takes 4.
    ui.Send(Typed("\xC3\xA9\xC3\xA9"));
    EXPECT_EQ(f.field->GetText(), "Zo\xC3\xAB\xC3\xA9");
    ui.Send(Typed("more"));
    // The two entries are "Zoë" and "Zoëé". All of "more" is over the limit, so it reports
    // nothing.
    EXPECT_EQ(f.changes.size(), 2u) << "a refused character changes nothing";
    // Text set from code is cut at the limit too. The count of changes is checked before this
    // call, so it doesn't depend on whether SetText reports.
    f.field->SetText("abcdefgh");
    EXPECT_EQ(f.field->GetText(), "abcd");
}

TEST(InputField, BackspaceRemovesOneWholeCharacter) {
    HeadlessUi ui;
    Field f(ui);
    f.field->ActivateInputField();
    ui.Send(Typed("a\xE2\x82\xAC"));  // a€
    ui.Send(Key(InputEvent::Key::Backspace));
    EXPECT_EQ(f.field->GetText(), "a");
    ui.Send(Key(InputEvent::Key::Backspace));
    // One Backspace more than there are characters: on an empty field it must neither fail nor add
    // a fourth entry to changes.
    ui.Send(Key(InputEvent::Key::Backspace));
    EXPECT_EQ(f.field->GetText(), "");
    EXPECT_TRUE(f.hint->Enabled());
    EXPECT_EQ(f.changes, (std::vector<std::string>{"a\xE2\x82\xAC", "a", ""}));
}

TEST(InputField, ReturnOrAPressElsewhereEndsTheEdit) {
    HeadlessUi ui;
    Field f(ui);
    f.field->ActivateInputField();
    EXPECT_EQ(ui.events->Selected(), f.field->GetGameObject()) << "the event system agrees";
    ui.Send(Typed("Bo"));
    ui.Send(Key(InputEvent::Key::Return));
    EXPECT_FALSE(f.field->IsFocused());
    EXPECT_EQ(ui.events->Selected(), nullptr);
    EXPECT_EQ(f.ends, (std::vector<std::string>{"Bo"}));
    // The edit is over, so this must be ignored just like typing before the first focus.
    ui.Send(Typed("x"));
    EXPECT_EQ(f.field->GetText(), "Bo");

    // Starts a second edit. The second tap is still inside the field (20..180 x 80..120), while
    // the third, at y 10, is above it.
    ui.TapAt({100, 100});
    ui.TapAt({120, 110});
    EXPECT_TRUE(f.field->IsFocused()) << "pressing on the field keeps it";
    ui.TapAt({100, 10});
    EXPECT_FALSE(f.field->IsFocused());
    // The second edit changed no text, yet its end is reported as well.
    EXPECT_EQ(f.ends.size(), 2u);
}

TEST(InputField, OnlyOneFieldIsFocusedAndHidingOneEndsItsEdit) {
    HeadlessUi ui;
    // Both fields cover the same pixels, so a tap couldn't choose between them. The test focuses
    // them with ActivateInputField instead.
    Field a(ui), b(ui);
    a.field->ActivateInputField();
    b.field->ActivateInputField();
    EXPECT_FALSE(a.field->IsFocused());
    // Taking the focus for b ends a's edit, with exactly one report and no key or press sent to a.
    EXPECT_EQ(a.ends.size(), 1u);
    b.field->GetGameObject()->SetActive(false);
    EXPECT_EQ(InputField::Focused(), nullptr);
    EXPECT_EQ(b.ends.size(), 1u);
    b.field->ActivateInputField();
    EXPECT_EQ(InputField::Focused(), nullptr) << "an inactive field can't take the focus";
}

TEST(InputField, CaretBlinksAfterTheText) {
    HeadlessUi ui;
    Field f(ui);
    f.field->caretBlinkRate = 1;           // on for half a second, off for half a second
    f.hint->color = Color(0, 0.5f, 0, 1);  // not counted as ink below
    // Counts the pixels whose red is above 128 in an area that leaves out 5 rows at the top and
    // bottom of the field. The placeholder has red 0, so it adds nothing even while it shows.
    auto caretInk = [&] {
        const auto frame = ui.Frame();
        int ink = 0;
        for (int y = 85; y < 115; ++y) {
            for (int x = 20; x < 180; ++x) ink += testing_support::PixelAt(frame, x, y)[0] > 128;
        }
        return ink;
    };
    const int unfocused = caretInk();
    EXPECT_EQ(unfocused, 0);
    f.field->ActivateInputField();
    // With a period of 1 s the caret is on from 0 to 0.5 s and off from 0.5 to 1 s. At 60 frames a
    // second, 6 frames land in the first half and 30 more in the second, both well away from the
    // switch.
    ui.world->Frames(6);  // 0.1 s: caret on
    const int on = caretInk();
    EXPECT_GT(on, 20);
    ui.world->Frames(30);  // 0.6 s: caret off
    EXPECT_EQ(caretInk(), 0);
    ui.Send(Typed("W"));  // typing shows the caret at once, after the new text
    const int withText = caretInk();
    EXPECT_GT(withText, on) << "text plus caret";
}

// Focusing a field with a name in it selects that name: the next key decides what happens to it.
TEST(InputField, FocusSelectsTheOldTextSoTypingReplacesIt) {
    // Each case starts with "Mimi" selected, sends its steps in order and compares the text that
    // is left.
    struct Case {
        const char* what;
        std::vector<InputEvent> steps;
        std::string expected;
    };
    // "Zo" replaces the selected name, and "e" is then appended because the selection is gone. End
    // drops the selection but keeps the text, so "x" gives "Mimix". A lone tab is refused and
    // leaves the selection, so the Backspace after it clears the whole name and not just the last
    // letter.
    const std::vector<Case> cases = {
        {"typing replaces", {Typed("Zo"), Typed("e")}, "Zoe"},
        {"backspace clears", {Key(InputEvent::Key::Backspace)}, ""},
        {"delete clears", {Key(InputEvent::Key::Delete)}, ""},
        {"End keeps and appends", {Key(InputEvent::Key::End), Typed("x")}, "Mimix"},
        {"a refused character keeps the selection",
         {Typed("\t"), Key(InputEvent::Key::Backspace)},
         ""},
    };
    for (const Case& c : cases) {
        // A new UI for each case keeps focus, selection and text from carrying over to the next
        // one.
        HeadlessUi ui;
        Field f(ui);
        f.field->SetTextWithoutNotify("Mimi");
        ui.TapAt({100, 100});
        // The steps mean nothing without a selection, so a failure here stops the test.
        ASSERT_TRUE(f.field->AllSelected()) << c.what;
        ui.TapAt({120, 110});
        EXPECT_TRUE(f.field->AllSelected()) << c.what << ": a second press on the field keeps it";
        for (const InputEvent& e : c.steps) ui.Send(e);
        EXPECT_EQ(f.field->GetText(), c.expected) << c.what;
        EXPECT_FALSE(f.field->AllSelected()) << c.what;
    }
}

TEST(InputField, TheSelectionIsDrawnBehindTheTextUntilTheFirstKey) {
    HeadlessUi ui;
    Field f(ui);
    f.field->caretBlinkRate = 0;
    // Pure blue, so that the pixel test below can tell the band from other things drawn in the
    // field.
    f.field->selectionColor = Color(0, 0, 1, 1);
    f.field->SetTextWithoutNotify("Mimi");
    auto blue = [&] {
        const auto frame = ui.Frame();
        int n = 0;
        for (int y = 85; y < 115; ++y) {
            for (int x = 20; x < 180; ++x) {
                const auto p = testing_support::PixelAt(frame, x, y);
                // The limit on red keeps out white and light grey pixels, whose blue is high as
                // well.
                n += p[2] > 200 && p[0] < 60;
            }
        }
        return n;
    };
    EXPECT_EQ(blue(), 0);
    f.field->ActivateInputField();
    ui.world->Frames(1);
    EXPECT_GT(blue(), 200) << "a band behind the selected name";
    // End leaves the text as it is, so a count of 0 shows that the band follows the selection and
    // not the text.
    ui.Send(Key(InputEvent::Key::End));
    EXPECT_EQ(blue(), 0);
}
