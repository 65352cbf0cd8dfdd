#pragma once
#include "engine/core/Math.h"
#include "engine/core/ObjectPool.h"

// The tab button's template (GamePlay.catalogueBtnPrefab): the category's tab icon with the open
// tab's border (Ui/Tab/Border) over it, both under the tab's "UiItem" content. Its tap calls
// CatalogueBtn.OnClickCatalogueBtn.
struct CatalogueBtnLayout {
    static constexpr engine::Vec2 kSize{150, 150};
    // The tag the scroll view's visibility watch goes by.
    static constexpr const char* kEntryTag = "ItemCatalogue";
    static constexpr const char* kTemplateName = "CatalogueBtn";

    static engine::ObjectTemplate Template();
};
