#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/DollGalleryData.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class BackgroundController;
class CoupleDollController;
class GallerySceneController;

// One entry of the gallery: the saved couple dressed as saved, in front of the girl's
// backgrounds, with its filter, its mirroring and its name. Its content is switched off while
// the entry is out of the list's view; the gallery reuses the entry for another couple once it
// scrolls out of reach.
class ItemGalleryController : public engine::Component {
  public:
    engine::Ref<CoupleDollController> coupleDoll;
    engine::Ref<BackgroundController> _background;
    engine::Ref<engine::Text> _txtDollName;
    engine::Ref<engine::Image> _filter;
    engine::Ref<engine::GameObject> _ui;
    engine::Ref<GallerySceneController> _gallery;
    // The record this entry shows now; the list rebinds entries as they scroll in and out.
    int _index = -1;
    DollGalleryData _dollGalleryData;

    void Init(const DollGalleryData& record);
    // Re-dresses the couple and shows the name.
    void RefreshUI();
    void OnOffGalleryItem(bool on);
    void OnClickItem();
};
