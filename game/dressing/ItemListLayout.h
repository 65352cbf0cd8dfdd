#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

class ItemListController;

// The item grid (GamePlay.layoutListItems): a clipped vertical scroll view on a soft panel whose
// content holds the item buttons, five to a row, with the visibility watch (ScrollItemOptimize,
// entries tagged "ItemDress") that switches the content of buttons out of view off.
struct ItemListLayout {
    static constexpr int kColumns = 5;
    static constexpr engine::Vec2 kSpacing{24, 24};
    static constexpr float kPadding = 24;

    // A child of parent centred at position with that size, named name; returns its controller.
    static ItemListController* Build(engine::GameObject* parent, engine::Vec2 position,
                                     engine::Vec2 size,
                                     const std::string& name = "LayoutListItems");
};
