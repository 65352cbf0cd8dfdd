/*
 * Builds the free-diamond offer in code: rays behind a pile of diamonds, the amount, a short
 * message, a close button and the Watch button. The Watch button leads to OnClickBtnWatch, which
 * requests the video.
 */
#include "game/progression/PopupFreeDiamondLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/Configs.h"
#include "game/progression/PopupFreeDiamondController.h"
#include "game/progression/PopupFreeDiamondReceived.h"
#include "game/progression/SpinRays.h"
#include "game/shell/popups/PopupLayout.h"
#include "game/shell/ui/UiParts.h"

engine::ObjectTemplate PopupFreeDiamondTemplate() {
    return {
        "PopupFreeDiamond", [](engine::GameObject* parent) {
            PopupLayout layout =
                PopupLayout::Build(parent, "PopupFreeDiamond", "Free Diamonds", {860, 960});
            engine::GameObject* panel = layout.Panel();
            auto* popup = layout.root->AddComponent<PopupFreeDiamondController>();
            layout.Wire(*popup);
            layout.AddCloseButton(*popup);
            engine::Image* rays = UiParts::MakeImage(panel, "Rays", "Ui/Fx/RaysPink",
                                                     {1, 0.8f, 0.9f, 0.6f}, {0, 130}, {600, 600});
            // The rays and the pile are decoration, so neither takes taps.
            rays->raycastTarget = false;
            rays->Object().AddComponent<SpinRays>();
            engine::Image* pile = UiParts::MakeImage(panel, "DiamondPile", "Ui/Gift/DiamondPile",
                                                     UiParts::kLilac, {0, 140}, {400, 340});
            pile->raycastTarget = false;
            pile->preserveAspect = true;
            // The amount comes from the constant that the controller passes to the received popup,
            // and that popup's own formatter writes it, so offer and reward read alike: 300
            // becomes "x300".
            engine::Text* amount =
                UiParts::MakeLabel(panel, "TxtDiamond",
                                   PopupFreeDiamondReceived::AmountText(Configs::FREE_DIAMOND_NUM),
                                   90, UiParts::kHotPink, {0, -140}, {600, 110});
            amount->outline = true;
            amount->outlineColor = engine::Color::White();
            engine::Text* message =
                UiParts::MakeLabel(panel, "Message", "Watch a video to get them!", 42,
                                   UiParts::kInk, {0, -235}, {720, 70});
            message->bold = false;
            engine::Button* watch = UiParts::MakePillButton(
                panel, "OnClickBtnWatch", "Watch", "Mint", UiParts::kMint, {30, -350}, {420, 150});
            // Positioned relative to the button: centred at -160 and 84 wide, it starts at -202,
            // just inside the left edge at -210.
            UiParts::MakeImage(&watch->Object(), "IconVideo", "Ui/Icon/Video",
                               engine::Color::White(), {-160, 6}, {84, 84})
                ->raycastTarget = false;
            // The handler keeps a plain pointer to the popup, which works because the button and
            // the popup belong to the same layout.
            watch->onClick.Add([popup] { popup->OnClickBtnWatch(); });
            return layout.root;
        }};
}
