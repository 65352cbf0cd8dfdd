/*
 * Builds the profile popup: a portrait that works as a button, a field for the name and four rows
 * of statistics. The controller is put on the root first, and each widget it must fill is stored
 * in one of its fields as soon as it is made. StatRow makes a whole row but hands back only the
 * value label, the one part that changes later. Taps and finished edits return to the controller
 * through lambdas that hold its pointer.
 */
#include "game/progression/PopupProfileLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "game/data/UserData.h"
#include "game/progression/PopupProfileController.h"
#include "game/shell/popups/PopupLayout.h"
#include "game/shell/ui/UiParts.h"

namespace {
// Taken from UserData, so the field accepts no more than the limit declared there for the user
// name.
constexpr int kNameLimit = UserData::kUserNameLimit;

// Appended rather than concatenated: GCC 12 sees a false overlap in "Row" + name.
std::string RowName(const char* name) {
    // "TxtWinRate" becomes "RowTxtWinRate", which keeps the row's name apart from that of the
    // value label inside it.
    std::string row = "Row";
    row += name;
    return row;
}

// The given name goes to the value label and, with its prefix, to the row. The row, icon and
// caption are not returned, because nothing changes them afterwards.
engine::Text* StatRow(engine::GameObject* panel, const char* name, const char* label,
                      const char* icon, float y) {
    engine::Image* row = UiParts::MakeImage(panel, RowName(name), "Ui/Panel/Row", UiParts::kCream,
                                            {0, y}, {760, 120});
    row->raycastTarget = false;
    UiParts::MakeImage(&row->Object(), "Icon", icon, UiParts::kLilac, {-320, 0}, {84, 84})
        ->raycastTarget = false;
    engine::Text* caption = UiParts::MakeLabel(&row->Object(), "Caption", label, 42, UiParts::kInk,
                                               {-90, 0}, {360, 60});
    // The caption starts at its box's left edge and the value ends at its box's right edge. The
    // boxes span -270 to 90 and 140 to 360, so a long caption and a long number stay apart.
    caption->horizontalAlign = engine::HorizontalAlign::Left;
    caption->bold = false;
    // "0" stands only until UpdatePlayerInfo writes the real number.
    engine::Text* value =
        UiParts::MakeLabel(&row->Object(), name, "0", 46, UiParts::kPlum, {250, 0}, {220, 60});
    value->horizontalAlign = engine::HorizontalAlign::Right;
    return value;
}
}  // namespace

engine::ObjectTemplate PopupProfileTemplate() {
    return {
        "PopupProfile", [](engine::GameObject* parent) {
            PopupLayout layout = PopupLayout::Build(parent, "PopupProfile", "Profile", {900, 1300});
            engine::GameObject* panel = layout.Panel();
            // Added before any widget is made, because the lines below store into its fields and
            // capture its pointer.
            auto* popup = layout.root->AddComponent<PopupProfileController>();
            layout.Wire(*popup);
            layout.AddCloseButton(*popup);

            engine::Image* frame = UiParts::MakeImage(panel, "AvatarFrame", "Ui/Common/AvatarFrame",
                                                      UiParts::kPink, {0, 370}, {260, 260});
            frame->raycastTarget = false;
            // Starts on the first portrait, as home's does, so the picture is never tinted.
            engine::Button* avatar =
                UiParts::MakePictureButton(&frame->Object(), "OnClickBtnAvatar", "Avatar/Avatar00",
                                           UiParts::kLilac, {0, 0}, {220, 220});
            // The controller changes the sprite of the button's own image, so the chosen portrait
            // is also the surface that is tapped.
            popup->_imgAvatar = avatar->Object().GetComponent<engine::Image>();
            avatar->onClick.Add([popup] { popup->OnClickBtnAvatar(); });
            // The edit badge covers the portrait's lower right corner, so it lets taps through to
            // the button under it.
            UiParts::MakeImage(&frame->Object(), "IconEdit", "Ui/Icon/Edit", UiParts::kMint,
                               {100, -100}, {80, 80})
                ->raycastTarget = false;

            engine::Image* field =
                UiParts::MakeImage(panel, "InputFieldPlayerName", "Ui/Common/InputField",
                                   engine::Color::White(), {0, 160}, {640, 110});
            // The input sits on the field's background image. That image's raycastTarget is not
            // turned off as on the decorations, since it is where the player taps to type.
            auto* input = field->Object().AddComponent<engine::InputField>();
            // Room for the name on the profile and the leaderboard rows.
            input->characterLimit = kNameLimit;
            // The longest name shrinks onto two lines inside the field; the field clips the rest.
            field->Object().AddComponent<engine::RectMask>();
            engine::Text* typed = UiParts::MakeLabel(&field->Object(), "TxtPlayerName", "", 48,
                                                     UiParts::kPlum, {0, 2}, {560, 100});
            // Closer lines help two of them fit the label's height of 100, inside a field 110
            // high.
            typed->lineSpacing = 0.85f;
            engine::Text* hint = UiParts::MakeLabel(&field->Object(), "TxtNameHint", "Your name",
                                                    48, UiParts::kGray, {0, 2}, {560, 80});
            hint->bold = false;
            // The input draws the typed text through the first label and shows the second while
            // the field is empty.
            input->textComponent = typed;
            input->placeholder = hint;
            popup->_inputFieldPlayerName = input;
            // Assigned rather than added as with onClick, so this is the field's single handler.
            input->onEndEdit = [popup](const std::string& name) { popup->OnEndEditName(name); };

            // The rows stand 135 units apart, from 20 down to -385; at a height of 120 each that
            // leaves gaps of 15.
            popup->_txtTotalMatch =
                StatRow(panel, "TxtTotalMatch", "Matches", "Ui/Icon/Battle", 20);
            popup->_txtTotalItemUnlocked =
                StatRow(panel, "TxtTotalItemUnlocked", "Items unlocked", "Ui/Icon/DressUp", -115);
            popup->_txtWinRate = StatRow(panel, "TxtWinRate", "Win rate", "Ui/Icon/Trophy", -250);
            popup->_txtRanking = StatRow(panel, "TxtRanking", "Rank", "Ui/Icon/Crown", -385);
            return layout.root;
        }};
}
