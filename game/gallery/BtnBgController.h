#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/Configs.h"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine

class CaptureController;

// One scenery button of the photo screen. Choosing it stores the scenery in the dress-up
// session's girl (the photo's scenery is always the girl's) under the same link the catalogue
// stores for that item, so the choice survives the doll's data list, a saved gallery record
// and a reopened photo screen.
class BtnBgController : public engine::Component {
  public:
    engine::Ref<engine::Image> _bgImage;
    engine::Ref<engine::Image> _frame;
    // [0] not chosen, [1] chosen.
    std::shared_ptr<engine::Sprite> _frameList[2];
    engine::Ref<CaptureController> _captureController;

    void Init(int itemIndex, bool isNone, std::shared_ptr<engine::Sprite> img,
              const std::string& skinName, Configs::ITEM_TYPE itemType, bool isChoose);
    void OnClickBtnItemBg();
    void ChooseItem();
    void SetBgChosen(bool chosen);

    bool IsChosen() const { return _isChosen; }
    int ItemId() const { return _itemId; }
    int ItemIndex() const { return _itemIndex; }
    const std::string& SkinName() const { return _skinName; }
    // The link stored in the doll: Scenery/GirlSceneryNN.
    const std::string& SkinLink() const { return _skinLink; }

  private:
    std::string _skinName;
    std::string _skinLink;
    Configs::ITEM_TYPE _itemType = Configs::ITEM_TYPE::SCENERY;
    int _itemId = 0;
    int _itemIndex = 0;
    bool _isNone = false;
    bool _isChosen = false;
};
