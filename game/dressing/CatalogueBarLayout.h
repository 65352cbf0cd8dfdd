#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

class CatalogueListController;

// The catalogue bar (GamePlay._topBtnsScrollView): a clipped horizontal scroll view whose
// content holds the tab buttons side by side, with the visibility watch (ScrollCatalogueOptimize,
// entries tagged "ItemCatalogue") that switches the
// content of tabs out of view off.
struct CatalogueBarLayout {
    static constexpr float kSpacing = 16;
    static constexpr float kPadding = 16;

    static CatalogueListController* Build(engine::GameObject* parent, engine::Vec2 position,
                                          engine::Vec2 size,
                                          const std::string& name = "TopBtnsScrollView");
};
