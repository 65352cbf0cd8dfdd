#pragma once
#include "game/data/DollGalleryData.h"

class ItemGalleryController;

// The popup that shows one saved couple of the gallery.
class IPopupGalleryInfo {
  public:
    virtual ~IPopupGalleryInfo() = default;
    virtual void Init(int indexDoll, const DollGalleryData& dollGalleryData,
                      ItemGalleryController* itemGalleryController) = 0;
};
