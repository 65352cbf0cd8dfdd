#pragma once
#include "game/shell/screens/ISceneScreen.h"

// The gallery screen as home sees it: a scene screen that also removes a saved couple's entry
// when the gallery info popup deletes it.
class IGalleryScreen : public ISceneScreen {
  public:
    virtual void HandleRemoveItemGallery(int indexItem) = 0;
};
