/*
 * Builds the new-item announcement in layers inside the panel: rays, inset, then the item's
 * picture, all centred at {0, 90}, with the message and one button below. The picture gets no
 * sprite here; PopupNewItem fills it through imgItem when InitItem is called. The button ends in
 * PopupNewItem's own OnClickClose, which runs the kept callback before the base close.
 */
#include "game/shell/popups/PopupNewItemLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/popups/PopupLayout.h"
#include "game/shell/popups/PopupNewItem.h"
#include "game/shell/ui/UiParts.h"

engine::ObjectTemplate PopupNewItemTemplate() {
    return {"PopupNewItem", [](engine::GameObject* parent) {
                PopupLayout layout =
                    PopupLayout::Build(parent, "PopupNewItem", "New Item!", {880, 1000});
                engine::GameObject* panel = layout.Panel();
                // At 640 across behind an inset of 440, the rays show 100 beyond it on each side;
                // they are decoration and take no taps.
                engine::Image* rays = UiParts::MakeImage(
                    panel, "Rays", "Ui/Fx/Rays", {1, 0.94f, 0.66f, 0.6f}, {0, 90}, {640, 640});
                rays->raycastTarget = false;
                UiParts::MakeImage(panel, "ItemFrame", "Ui/Panel/Inset", {0.96f, 0.92f, 0.95f, 1},
                                   {0, 90}, {440, 440});
                engine::GameObject* itemObject = engine::GameObject::Create("ImgItem", panel);
                itemObject->Transform().anchoredPosition = {0, 90};
                // Only a starting size: InitItem later resizes the picture with SetNativeSize.
                itemObject->Transform().sizeDelta = {400, 400};
                auto* item = itemObject->AddComponent<engine::Image>();
                item->preserveAspect = true;
                item->raycastTarget = false;
                engine::Text* message =
                    UiParts::MakeLabel(panel, "Message", "A new item is waiting for you!", 46,
                                       UiParts::kInk, {0, -225}, {720, 90});
                message->bold = false;
                auto* popup = layout.root->AddComponent<PopupNewItem>();
                layout.Wire(*popup);
                // InitItem returns without doing anything while this is unset, so the picture has
                // to be handed over here.
                popup->imgItem = item;
                engine::Button* collect = UiParts::MakePillButton(
                    panel, "OnClickClose", "Great!", "Pink", UiParts::kPink, {0, -375}, {380, 140});
                collect->onClick.Add([popup] { popup->OnClickClose(); });
                return layout.root;
            }};
}
