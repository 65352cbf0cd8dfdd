/*
 * Assembles the item grid's object tree and hands its parts to the controller that fills it. One
 * panel object carries the mask, the scroll rect, the visibility watch and the controller, while a
 * single child holds the buttons. The grid is still empty on return; buttons appear with the
 * controller's first LoadItemButton.
 */
#include "game/dressing/ItemListLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollVisibility.h"
#include "game/dressing/ItemBtnLayout.h"
#include "game/dressing/ItemListController.h"
#include "game/shell/lists/ScrollItemOptimize.h"
#include "game/shell/ui/UiParts.h"

ItemListController* ItemListLayout::Build(engine::GameObject* parent, engine::Vec2 position,
                                          engine::Vec2 size, const std::string& name) {
    // The panel is the viewport: it catches drags and the wheel between the buttons too, and
    // clips the grid to itself.
    engine::Image* panel =
        UiParts::MakeImage(parent, name, "Ui/Panel/PanelCream", UiParts::kCream, position, size);
    engine::GameObject* root = panel->GetGameObject();
    root->AddComponent<engine::RectMask>();

    // A child of the masked panel, so the buttons built under it are clipped to the panel's area.
    engine::GameObject* content = engine::GameObject::Create("Content", root);

    auto* scroll = root->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    scroll->vertical = true;
    scroll->movementType = engine::ScrollRect::MovementType::Elastic;

    auto* visibility = root->AddComponent<engine::ScrollVisibility>();
    visibility->scroll = scroll;
    auto* optimizer = root->AddComponent<ScrollItemOptimize>();

    auto* controller = root->AddComponent<ItemListController>();
    // The geometry has to be set before the first load, which places the buttons and computes the
    // content height from it.
    controller->columns = kColumns;
    controller->cellSize = ItemBtnLayout::kSize;
    controller->spacing = kSpacing;
    controller->padding = kPadding;
    controller->Setup(scroll, content, optimizer, ItemBtnLayout::Template());
    return controller;
}
