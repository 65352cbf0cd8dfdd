#pragma once
#include "game/shell/ScrollEntryOptimizer.h"

// The gallery of saved couples (ItemGalleryController.OnOffGalleryItem): entries tagged
// "ItemGallery".
class ScrollGalleryOptimize : public ScrollEntryOptimizer {
  public:
    ScrollGalleryOptimize() : ScrollEntryOptimizer("ItemGallery") {}
};
