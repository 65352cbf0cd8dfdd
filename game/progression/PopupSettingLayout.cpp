/*
 * Builds the settings popup from five rows: four switches and one text size button. SwitchRow
 * makes both faces of a switch and stores them in the controller's on and off lists at the given
 * index, and the controller later shows one of the two. The row functions return the button, to
 * which the template adds the click. Rows that may be hidden or moved are also stored in the
 * controller, whose constants give their starting heights.
 */
#include "game/progression/PopupSettingLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/PopupSettingController.h"
#include "game/shell/popups/PopupLayout.h"
#include "game/shell/ui/UiParts.h"

namespace {
// Appended rather than concatenated: GCC 12 sees a false overlap in "Row" + name.
std::string RowName(const char* name) {
    // "Sound" becomes "RowSound".
    std::string row = "Row";
    row += name;
    return row;
}

// A row: the setting's icon and name, and a switch button whose on and off faces show in turn.
engine::Button* SwitchRow(engine::GameObject* panel, PopupSettingController* popup, size_t index,
                          const char* handler, const char* label, const char* iconOn,
                          const char* iconOff, float y) {
    engine::Image* row = UiParts::MakeImage(panel, RowName(label), "Ui/Panel/Row", UiParts::kCream,
                                            {0, y}, {760, 170});
    row->raycastTarget = false;
    engine::GameObject* rowObject = &row->Object();
    engine::Text* name =
        UiParts::MakeLabel(rowObject, "TxtName", label, 48, UiParts::kInk, {-40, 0}, {360, 70});
    name->horizontalAlign = engine::HorizontalAlign::Left;
    // The track is the surface that takes the tap, so its raycastTarget is not turned off here,
    // while the images laid over it let taps through.
    engine::Image* track = UiParts::MakeImage(rowObject, handler, "Ui/Panel/Inset", UiParts::kCream,
                                              {240, 0}, {220, 110});
    auto* button = track->Object().AddComponent<engine::Button>();
    // Builds one state of the switch under a single object, so switching that object changes
    // track, knob, text and icon together. The object is called on inside the lambda for both
    // states. Capturing by reference is enough, since the lambda is used only within this
    // function.
    auto face = [&](const char* name, const char* trackSprite, engine::Color color, float knobX,
                    const char* icon, const char* text) {
        engine::Image* on =
            UiParts::MakeImage(&track->Object(), name, trackSprite, color, {0, 0}, {200, 90});
        on->raycastTarget = false;
        // The knob is 84 wide, so at 55 its edge reaches 97, just inside the track's half width of
        // 100.
        UiParts::MakeImage(&on->Object(), "Knob", "Ui/Switch/Knob", engine::Color::White(),
                           {knobX, 0}, {84, 84})
            ->raycastTarget = false;
        // The text takes the side the knob leaves free: a knob at 55 puts it at -44, a knob at -55
        // puts it at 44.
        UiParts::MakeLabel(&on->Object(), "TxtState", text, 34, engine::Color::White(),
                           {-knobX * 0.8f, 2}, {100, 50});
        // The row's icon (at the row's left, 540 units from the switch) shows the same state.
        UiParts::MakeImage(&on->Object(), "Icon", icon, UiParts::kLilac, {-540, 0}, {100, 100})
            ->raycastTarget = false;
        return &on->Object();
    };
    // An index must be below 4, the size of both arrays, and belong to one row only, or a later
    // row would replace these faces.
    popup->_btnOnList[index] = face("On", "Ui/Switch/TrackOn", UiParts::kMint, 55, iconOn, "ON");
    popup->_btnOffList[index] =
        face("Off", "Ui/Switch/TrackOff", UiParts::kGray, -55, iconOff, "OFF");
    return button;
}
// The text size row: one button showing the size, each tap the next one.
engine::Button* TextSizeRow(engine::GameObject* panel, PopupSettingController* popup, float y) {
    engine::Image* row = UiParts::MakeImage(panel, RowName("TextSize"), "Ui/Panel/Row",
                                            UiParts::kCream, {0, y}, {760, 170});
    row->raycastTarget = false;
    engine::GameObject* rowObject = &row->Object();
    // Stands in line with the switch rows, whose icon is at 240 - 540 = -300 within the row.
    UiParts::MakeImage(rowObject, "Icon", "Ui/Icon/Zoom", UiParts::kLilac, {-300, 0}, {100, 100})
        ->raycastTarget = false;
    engine::Text* name = UiParts::MakeLabel(rowObject, "TxtName", "Text size", 48, UiParts::kInk,
                                            {-40, 0}, {360, 70});
    name->horizontalAlign = engine::HorizontalAlign::Left;
    engine::Image* track = UiParts::MakeImage(rowObject, "OnClickTextSize", "Ui/Panel/Inset",
                                              UiParts::kCream, {240, 0}, {220, 110});
    // The button is on the track and not on the row, so only the value box at the right reacts to
    // a tap.
    auto* button = track->Object().AddComponent<engine::Button>();
    // "100%" is only the starting text; ShowSwitches writes the current size over it.
    popup->_txtTextSize = UiParts::MakeLabel(&track->Object(), "TxtValue", "100%", 44,
                                             UiParts::kInk, {0, 2}, {190, 80});
    // Stored here because only the button is returned. The controller needs the row to move it up
    // when vibration is hidden.
    popup->_rowTextSize = rowObject;
    return button;
}
}  // namespace

engine::ObjectTemplate PopupSettingTemplate() {
    return {
        "PopupSetting", [](engine::GameObject* parent) {
            PopupLayout layout =
                PopupLayout::Build(parent, "PopupSetting", "Settings", {880, 1300});
            engine::GameObject* panel = layout.Panel();
            auto* popup = layout.root->AddComponent<PopupSettingController>();
            layout.Wire(*popup);
            layout.AddCloseButton(*popup);
            // The indices 0 to 3 follow the order in which ShowSwitches reads the settings. The
            // rows start 200 apart, from 300 down to -500, and at 170 high they leave gaps of 30.
            SwitchRow(panel, popup, 0, "OnClickSFX", "Sound", "Ui/Icon/SoundOn", "Ui/Icon/SoundOff",
                      300)
                ->onClick.Add([popup] { popup->OnClickSFX(); });
            SwitchRow(panel, popup, 1, "OnClickMusic", "Music", "Ui/Icon/MusicOn",
                      "Ui/Icon/MusicOff", 100)
                ->onClick.Add([popup] { popup->OnClickMusic(); });
            engine::Button* vibrate =
                SwitchRow(panel, popup, 2, "OnClickVibrate", "Vibration", "Ui/Icon/VibrateOn",
                          "Ui/Icon/VibrateOff", PopupSettingController::kVibrateRowY);
            vibrate->onClick.Add([popup] { popup->OnClickVibrate(); });
            // The button sits on the track, a direct child of the row, so Parent() gives the whole
            // row to hide.
            popup->_rowVibrate = vibrate->Object().Parent();
            // Both states use the same icon here, so the track, knob and text alone tell them
            // apart.
            engine::Button* fullscreen =
                SwitchRow(panel, popup, 3, "OnClickFullscreen", "Fullscreen", "Ui/Icon/Zoom",
                          "Ui/Icon/Zoom", PopupSettingController::kFullscreenRowY);
            fullscreen->onClick.Add([popup] { popup->OnClickFullscreen(); });
            // Kept so that ShowSwitches can move this row into the place of a hidden vibration
            // row.
            popup->_rowFullscreen = fullscreen->Object().Parent();
            // This height holds while the vibration row is shown; ShowSwitches sets it again at
            // each redraw.
            TextSizeRow(panel, popup, PopupSettingController::kTextSizeRowY)->onClick.Add([popup] {
                popup->OnClickTextSize();
            });
            return layout.root;
        }};
}
