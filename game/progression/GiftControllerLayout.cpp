/*
 * Builds the gift box under the controller's object and leaves it hidden, with its tap leading to
 * OnClickBtnGift. The object gets its own canvas only if it has none and no parent; otherwise the
 * box is simply added beneath it.
 */
#include "game/progression/GiftControllerLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/progression/GiftController.h"
#include "game/shell/screens/CameraScaler.h"
#include "game/shell/screens/Screen.h"
#include "game/shell/ui/UiParts.h"

void GiftControllerLayout::Build(GiftController& controller) {
    engine::GameObject* root = controller.GetGameObject();
    if (!root->GetComponent<engine::Canvas>() && !root->Parent()) {
        auto* canvas = root->AddComponent<engine::Canvas>();
        canvas->sortingOrder = GiftController::kCanvasSortingOrder;
        canvas->matchWidthOrHeight = CameraScaler::MatchFor(Screen::Width(), Screen::Height());
        canvas->matchByShape = true;
    }
    engine::Button* box = UiParts::MakePictureButton(root, "OnClickBtnGift", "Ui/Gift/GiftBig",
                                                     UiParts::kHotPink, {0, 0}, {230, 230});
    // The callback goes through a Ref, so a tap after the controller is destroyed does nothing.
    engine::Ref<GiftController> self = &controller;
    box->onClick.Add([self] {
        if (GiftController* c = self.Get()) c->OnClickBtnGift();
    });
    box->Object().SetActive(false);
    controller._gift = &box->Object();
}
