/*
 * Builds the template from which catalogue tab buttons are made; its lambda runs once for each
 * button wanted. The root carries the fixed size, the scroll tag, the CatalogueBtn component and
 * the tap button, while the pictures and the padlock hang under the "UiItem" child, so the content
 * can be switched off and the root still holds its place in the bar. The builder fills in the
 * component's references as it creates the children, and both tap handlers lead back to that
 * component.
 */
#include "game/dressing/CatalogueBtnLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/dressing/CatalogueBtn.h"
#include "game/shell/ui/EntryTag.h"
#include "game/shell/ui/UiParts.h"

engine::ObjectTemplate CatalogueBtnLayout::Template() {
    return {kTemplateName, [](engine::GameObject* parent) {
                engine::GameObject* root = engine::GameObject::Create(kTemplateName, parent);
                root->Transform().sizeDelta = kSize;
                root->AddComponent<EntryTag>(kEntryTag);
                auto* tab = root->AddComponent<CatalogueBtn>();

                engine::GameObject* uiItem = engine::GameObject::Create("UiItem", root);
                uiItem->Transform().StretchToParent();

                // The icon is a complete tile; the tab's colour shows until Init sets it.
                engine::GameObject* iconObject = engine::GameObject::Create("ImgCatalouge", uiItem);
                iconObject->Transform().sizeDelta = {140, 144};
                auto* icon = iconObject->AddComponent<engine::Image>();
                icon->color = engine::Color::White();
                tab->imgCatalouge = icon;

                engine::Image* border = UiParts::MakeImage(uiItem, "Border", "Ui/Tab/Border",
                                                           UiParts::kHotPink, {0, 0}, {0, 0});
                // Made with zero size and then stretched, so the border follows the tab's size. It
                // takes no raycasts, which lets taps through to the icon below, and it starts
                // hidden.
                border->Transform().StretchToParent();
                border->raycastTarget = false;
                border->Object().SetActive(false);

                tab->SetParts(border->GetGameObject(), uiItem);

                // The Mix padlock: its own button in the tab's corner, so a tap on it does not
                // open the tab.
                engine::Button* lock = UiParts::MakePictureButton(
                    uiItem, "LockTab", CatalogueBtn::kLockSprite, UiParts::kPlum,
                    {kSize.x / 2 - 26, kSize.y / 2 - 26}, {52, 52});
                // The padlock's centre is 150 / 2 - 26 = 49 from the tab's centre on both axes;
                // with a side of 52 its outer edges end at 75, flush with the tab's corner.
                lock->transition = engine::Button::Transition::None;
                tab->imgLock = lock->Object().GetComponent<engine::Image>();
                engine::Ref<CatalogueBtn> owner(tab);
                // The handler looks the tab up through the Ref at tap time and does nothing if it
                // is gone.
                lock->onClick.Add([owner] {
                    if (CatalogueBtn* t = owner.Get()) {
                        t->OnClickLock();
                    }
                });

                auto* button = root->AddComponent<engine::Button>();
                button->targetGraphic = icon;
                engine::Ref<CatalogueBtn> self(tab);
                button->onClick.Add([self] {
                    if (CatalogueBtn* t = self.Get()) {
                        t->OnClickCatalogueBtn();
                    }
                });
                return root;
            }};
}
