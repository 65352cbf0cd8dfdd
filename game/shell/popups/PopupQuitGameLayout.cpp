/*
 * Builds the leave-the-game question as a template: a run makes a new tree under the given parent
 * and returns its inactive root. The shared frame comes first because the message and buttons are
 * placed in its panel, and the popup component has to exist before the button handlers capture it.
 */
#include "game/shell/popups/PopupQuitGameLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/shell/popups/PopupLayout.h"
#include "game/shell/popups/PopupQuitGame.h"
#include "game/shell/ui/UiParts.h"

engine::ObjectTemplate PopupQuitGameTemplate() {
    return {
        "PopupQuitGame", [](engine::GameObject* parent) {
            PopupLayout layout = PopupLayout::Build(parent, "PopupQuitGame", "Leave?", {880, 640});
            engine::GameObject* panel = layout.Panel();
            engine::Text* message =
                UiParts::MakeLabel(panel, "Message", "Leave the game? Your looks are kept.", 50,
                                   UiParts::kInk, {0, 40}, {720, 160});
            message->bold = false;
            auto* popup = layout.root->AddComponent<PopupQuitGame>();
            layout.Wire(*popup);
            // Two buttons 330 wide, centred 200 to either side, leave a gap of 70, from -35 to 35.
            // Their lower edge is at -260, 60 above the panel's bottom at -320.
            engine::Button* no = UiParts::MakePillButton(panel, "OnClickClose", "No", "Gray",
                                                         UiParts::kGray, {-200, -190}, {330, 140});
            no->onClick.Add([popup] { popup->OnClickClose(); });
            engine::Button* yes = UiParts::MakePillButton(panel, "OnClickYes", "Yes", "Pink",
                                                          UiParts::kPink, {200, -190}, {330, 140});
            // The bare popup pointer lasts as long as the button, since both belong to the tree
            // under layout.root.
            yes->onClick.Add([popup] { popup->OnClickYes(); });
            return layout.root;
        }};
}
