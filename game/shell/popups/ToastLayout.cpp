/*
 * Supplies the recipe for one toast rather than a toast: each run of the template's build function
 * makes a fresh root with its box, canvas group and empty text, and returns that root to the
 * caller.
 */
#include "game/shell/popups/ToastLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/popups/Toast.h"
#include "game/shell/ui/UiParts.h"

engine::ObjectTemplate ToastTemplate() {
    return {"Toast", [](engine::GameObject* parent) {
                engine::GameObject* root = engine::GameObject::Create("Toast", parent);
                root->Transform().sizeDelta = {400, Toast::kMinHeight};
                engine::Image* box = UiParts::AddImage(
                    root, "Ui/Common/Toast",
                    {UiParts::kPlum.r, UiParts::kPlum.g, UiParts::kPlum.b, 0.88f});
                // A toast never stands in the way of a tap.
                box->raycastTarget = false;
                auto* group = root->AddComponent<engine::CanvasGroup>();
                group->blocksRaycasts = false;
                // The text is narrower than the 400-unit box by one kPaddingX on each side, which
                // keeps the message clear of the left and right edges.
                engine::Text* text =
                    UiParts::MakeLabel(root, "Text", "", 48, engine::Color::White(), {0, 0},
                                       {400 - 2 * Toast::kPaddingX, Toast::kMinHeight});
                text->bestFit = false;
                auto* toast = root->AddComponent<Toast>();
                // Comes last because it hands over the three parts made above; the message itself
                // arrives later, through Toast::ShowToast.
                toast->Wire(text, group, box);
                return root;
            }};
}
