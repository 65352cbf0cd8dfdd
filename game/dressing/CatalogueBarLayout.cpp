/*
 * Assembles the catalogue bar on one object: the strip image carries the mask, the scroll view,
 * the visibility watch and the list controller, with the tabs' container as its child. The parts
 * are made first and then handed to the controller's Setup, and the caller gets that controller
 * back to work with the bar.
 */
#include "game/dressing/CatalogueBarLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollVisibility.h"
#include "game/dressing/CatalogueBtnLayout.h"
#include "game/dressing/CatalogueListController.h"
#include "game/shell/lists/ScrollCatalogueOptimize.h"
#include "game/shell/screens/KeyFocus.h"
#include "game/shell/ui/UiParts.h"

CatalogueListController* CatalogueBarLayout::Build(engine::GameObject* parent,
                                                   engine::Vec2 position, engine::Vec2 size,
                                                   const std::string& name) {
    engine::Image* strip =
        UiParts::MakeImage(parent, name, "Ui/Panel/PanelPink", UiParts::kPink, position, size);
    engine::GameObject* root = strip->GetGameObject();
    root->AddComponent<engine::RectMask>();

    // A child of the masked strip, so the row of tabs is clipped to it while scrolling.
    engine::GameObject* content = engine::GameObject::Create("Content", root);

    auto* scroll = root->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->horizontal = true;
    scroll->vertical = false;
    scroll->movementType = engine::ScrollRect::MovementType::Elastic;

    root->AddComponent<KeyTabBar>();

    auto* visibility = root->AddComponent<engine::ScrollVisibility>();
    visibility->scroll = scroll;
    auto* optimizer = root->AddComponent<ScrollCatalogueOptimize>();

    auto* controller = root->AddComponent<CatalogueListController>();
    // The cell size comes from the same layout as the tab template passed to Setup, which keeps
    // spacing and buttons in step.
    controller->cellSize = CatalogueBtnLayout::kSize;
    controller->spacing = kSpacing;
    controller->padding = kPadding;
    controller->Setup(scroll, content, optimizer, CatalogueBtnLayout::Template());
    return controller;
}
