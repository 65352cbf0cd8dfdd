/*
 * Builds the object tree of the popup that shows diamonds just received. The template's builder
 * function runs with a parent, lets PopupLayout make the common frame, and hangs rays, a diamond
 * pile, an amount label and a collect button on its panel. The popup component goes on the root
 * and is given the pile and the label, so it can reach them without searching by name. The collect
 * button leads back to that component's OnClickClose.
 */
#include "game/progression/PopupFreeDiamondReceivedLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/PopupFreeDiamondReceived.h"
#include "game/progression/SpinRays.h"
#include "game/shell/popups/PopupLayout.h"
#include "game/shell/ui/UiParts.h"

engine::ObjectTemplate PopupFreeDiamondReceivedTemplate() {
    return {
        "PopupFreeDiamondReceived", [](engine::GameObject* parent) {
            PopupLayout layout =
                PopupLayout::Build(parent, "PopupFreeDiamondReceived", "You got!", {860, 960});
            engine::GameObject* panel = layout.Panel();
            engine::Image* rays = UiParts::MakeImage(panel, "Rays", "Ui/Fx/Rays",
                                                     {1, 0.94f, 0.66f, 0.6f}, {0, 110}, {640, 640});
            // The rays and the pile are only pictures, so neither of them takes taps.
            rays->raycastTarget = false;
            rays->Object().AddComponent<SpinRays>();
            engine::Image* pile = UiParts::MakeImage(panel, "DiamondPile", "Ui/Gift/DiamondPile",
                                                     UiParts::kLilac, {0, 120}, {420, 360});
            pile->raycastTarget = false;
            // Fits the sprite into the 420 by 360 box without stretching it.
            pile->preserveAspect = true;
            auto* popup = layout.root->AddComponent<PopupFreeDiamondReceived>();
            layout.Wire(*popup);
            popup->_diamondIcon = &pile->Object();
            // "x0" is only the starting text; the component gets the label through _txtDiamond
            // below.
            engine::Text* amount = UiParts::MakeLabel(panel, "TxtDiamond", "x0", 96,
                                                      UiParts::kHotPink, {0, -170}, {600, 120});
            amount->outline = true;
            amount->outlineColor = engine::Color::White();
            popup->_txtDiamond = amount;
            engine::Button* collect = UiParts::MakePillButton(
                panel, "OnClickClose", "Collect", "Pink", UiParts::kPink, {0, -340}, {400, 150});
            collect->onClick.Add([popup] { popup->OnClickClose(); });
            return layout.root;
        }};
}
