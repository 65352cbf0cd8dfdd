/*
 * Builds the quit question while it is hidden: PopupLayout makes the frame, the icon, message and
 * two buttons go into its panel, and PopupAskQuit is added to the root and wired to the mask and
 * panel. A tap on a button goes straight to that component, no to the base close and yes to the
 * trip home.
 */
#include "game/shell/popups/PopupAskQuitLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/shell/popups/PopupAskQuit.h"
#include "game/shell/popups/PopupLayout.h"
#include "game/shell/ui/UiParts.h"

engine::ObjectTemplate PopupAskQuitTemplate() {
    return {
        "PopupAskQuit", [](engine::GameObject* parent) {
            PopupLayout layout = PopupLayout::Build(parent, "PopupAskQuit", "Go Home?", {880, 700});
            engine::GameObject* panel = layout.Panel();
            UiParts::MakeImage(panel, "Icon", "Ui/Icon/Home", UiParts::kPink, {0, 120}, {170, 170});
            engine::Text* message =
                UiParts::MakeLabel(panel, "Message", "Leave this look and go back home?", 50,
                                   UiParts::kInk, {0, -40}, {720, 140});
            message->bold = false;
            // The root is still inactive here, so the popup gets its mask and panel before
            // becoming visible can start its fade-in.
            auto* popup = layout.root->AddComponent<PopupAskQuit>();
            layout.Wire(*popup);
            engine::Button* no = UiParts::MakePillButton(panel, "OnClickClose", "No", "Gray",
                                                         UiParts::kGray, {-200, -220}, {330, 140});
            no->onClick.Add([popup] { popup->OnClickClose(); });
            engine::Button* yes = UiParts::MakePillButton(panel, "OnClickYes", "Yes", "Pink",
                                                          UiParts::kPink, {200, -220}, {330, 140});
            yes->onClick.Add([popup] { popup->OnClickYes(); });
            return layout.root;
        }};
}
