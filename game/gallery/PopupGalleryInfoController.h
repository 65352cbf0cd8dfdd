#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/data/DollGalleryData.h"
#include "game/shell/popups/Popup.h"

namespace engine {
class Image;
class InputField;
}  // namespace engine

class BackgroundController;
class CoupleDollController;
class GallerySceneController;
class ItemGalleryController;

// What the gallery's information popup is opened with (PopupId::GalleryInfo); the record is
// read while the popup opens.
struct PopupGalleryInfoArgs {
    int indexDoll = -1;
    const DollGalleryData* dollGalleryData = nullptr;
    ItemGalleryController* itemGalleryController = nullptr;
};

// The information popup of a saved couple: its picture, its name (editable, kept as typed),
// and delete, edit (back to the dress-up session on that couple) and photo (straight to the
// photo screen, whose save then overwrites this couple).
class PopupGalleryInfoController : public Popup {
  public:
    static constexpr int kNameLimit = DollGalleryData::kDollNameLimit;

    engine::Ref<engine::InputField> inputFieldDollName;
    engine::Ref<CoupleDollController> coupleDoll;
    engine::Ref<BackgroundController> _background;
    engine::Ref<engine::Image> _filter;
    int _indexDoll = -1;
    DollGalleryData _dollData;
    std::vector<std::string> _listDollGirlData;
    std::vector<std::string> _listDollBoyData;
    engine::Ref<ItemGalleryController> _itemGalleryController;

    void Init(int indexDoll, const DollGalleryData& dollGalleryData,
              ItemGalleryController* itemGalleryController);

    void OnSelectInput();
    void OnEndEditName();
    void OnClickCapture();
    void OnClickDelete();
    void OnClickEdit();
    // The saved couple's share code (outfits, filter, mirror) to the clipboard.
    void OnClickCopyCode();

  private:
    // The record's gallery index, as opened: the list cannot change under the popup except by
    // its own delete, and the tapped entry may be reused for another couple once scrolled away.
    int CurrentIndex() const;
    GallerySceneController* Gallery() const;
    void GoToSession(bool openPhoto);
};
