/*
 * Builds the rating popup: a question, a row of five star buttons, and two buttons to answer later
 * or not be asked again. Each star is a button with an empty star and a full star laid over it,
 * and only the full ones go into the controller's lstStar. The layout decides nothing itself: each
 * tap is passed to the controller, a star with its number.
 */
#include "game/progression/PopupRatingLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/PopupRatingController.h"
#include "game/shell/popups/PopupLayout.h"
#include "game/shell/ui/UiParts.h"

engine::ObjectTemplate PopupRatingTemplate() {
    return {
        "PopupRating", [](engine::GameObject* parent) {
            PopupLayout layout = PopupLayout::Build(parent, "PopupRating", "Rate Us", {900, 900});
            engine::GameObject* panel = layout.Panel();
            auto* popup = layout.root->AddComponent<PopupRatingController>();
            layout.Wire(*popup);
            layout.AddCloseButton(*popup);
            engine::Text* message = UiParts::MakeLabel(
                panel, "Message", "Do you enjoy Sweet Duo?\nTap a star to rate it!", 46,
                UiParts::kInk, {0, 200}, {760, 150});
            message->bold = false;
            for (int k = 1; k <= 5; ++k) {
                // Stars stand 150 apart around the middle: k = 1 gives -300, k = 3 gives 0, k = 5
                // gives 300. At 130 wide they leave gaps of 20.
                const float x = -300.0f + 150.0f * static_cast<float>(k - 1);
                engine::Button* star = UiParts::MakePictureButton(
                    panel, "OnClickChooseStar" + std::to_string(k), "Ui/Icon/StarEmpty",
                    UiParts::kGray, {x, 20}, {130, 130});
                engine::Image* full = UiParts::MakeImage(&star->Object(), "Star", "Ui/Icon/Star",
                                                         {1, 0.8f, 0.2f, 1}, {0, 0}, {130, 130});
                // The full star covers the whole button, so without this it would catch the taps
                // meant for it.
                full->raycastTarget = false;
                // Pushed in order, so star k is at index k - 1, while the click below passes k
                // itself, from 1 to 5.
                popup->lstStar.emplace_back(full);
                // k is captured by value; a reference would be left pointing at the loop variable
                // after the loop has ended.
                star->onClick.Add([popup, k] { popup->OnClickChooseStar(k); });
            }
            engine::Button* later =
                UiParts::MakePillButton(panel, "OnClickAskLater", "Later", "Lilac", UiParts::kLilac,
                                        {-190, -250}, {340, 130});
            later->onClick.Add([popup] { popup->OnClickAskLater(); });
            engine::Button* never =
                UiParts::MakePillButton(panel, "OnClickDontAsk", "Don't ask", "Gray",
                                        UiParts::kGray, {190, -250}, {340, 130});
            never->onClick.Add([popup] { popup->OnClickDontAsk(); });
            return layout.root;
        }};
}
