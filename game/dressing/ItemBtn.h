#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/Configs.h"

namespace engine {
class GameObject;
class Image;
struct Sprite;
}  // namespace engine

class DollController;

// One entry of the dress-up screen's item grid: an item's preview on the item frame with its
// marks (chosen border, daily lock, "new", battle hint). A tap dresses the doll the button was
// set up with. The grid keeps its buttons for the whole run and sets them up again for every
// tab (SetInfoItemBtn), so every flag is recomputed on each set-up.
//
// The layout (ItemBtnLayout) builds the parts and sets the references below; the button's
// object is named after its preview picture (GirlFrontHair05) by the grid.
class ItemBtn : public engine::Component {
  public:
    using ITEM_TYPE = Configs::ITEM_TYPE;

    static constexpr const char* kToastDailyLock = "Unlock at Daily Reward";
    static constexpr int kVibrateMilliseconds = 100;

    // ---- Parts of the button, set by the layout ----
    // Shown on the "none" button instead of the item picture.
    std::shared_ptr<engine::Sprite> imgNone;
    engine::Ref<engine::Image> imgMarkHintBattle;
    // The content the scroll view switches off while the button is out of view.
    engine::Ref<engine::GameObject> mask;
    engine::Ref<engine::GameObject> itemNew;

    void SetParts(engine::Image* img, engine::GameObject* borderChosen, engine::GameObject* lock);

    // ---- Operations ----
    // Sets the button up for the item at catalogue position itemIndex (its position in the
    // category's previews, which the lock-state strings and ItemData use too): picture, flags,
    // marks; reports two steps of UNLOCK_NEW_ITEM.
    void SetInfoItemBtn(int itemIndex, DollController* dollController, bool isNone,
                        std::shared_ptr<engine::Sprite> img, const std::string& skinName,
                        ITEM_TYPE itemType);
    // The tap (bound to the button by the layout).
    void OnClickBtn();
    // Dresses the doll in this item and makes the button the session's chosen one.
    void ChooseItem();
    // The item's skin link for the doll (UserData.GetSkinLink of the category, the item name
    // and the doll's type), kept from the last set-up.
    const std::string& SkinLink() const { return _skinLink; }
    void SetBgChosen(bool chosen);
    // Shows or hides the content (the scroll view's visibility calls).
    void OnOffItem(bool on);
    // Re-runs the lock checks after the item was unlocked elsewhere (gift, daily reward).
    void CheckButton();
    // The daily lock: shows the lock mark exactly when the item is daily-locked.
    void CheckLock();
    // Same category and same catalogue position.
    bool IsMatch(const ItemData& itemData) const;
    bool IsItemNone() const { return _isNone; }

    // ---- Read-only state ----
    ITEM_TYPE GetItemType() const { return _itemType; }
    // The item code as a number (the last two digits of the item name), not the grid position.
    int GetItemIndex() const { return _itemId; }
    // The catalogue position (not the grid slot, which differs for items moved forward as new).
    int ItemPosition() const { return _itemIndex; }
    const std::string& SkinName() const { return _skinName; }
    DollController* Doll() const;
    bool IsLockedDailyReward() const { return _isLockedDailyReward; }
    bool IsNew() const { return _isNew; }
    bool IsChosen() const;
    bool IsShowingHintBattle() const;
    int InitCount() const { return _initCount; }
    engine::Image* Img() const;

  private:
    void LockChecks();
    void UpdateHintBattle();
    void RebuildSkinLink();

    engine::Ref<engine::Image> _img;
    engine::Ref<engine::GameObject> _borderChosen;
    engine::Ref<engine::GameObject> _lock;
    ITEM_TYPE _itemType = ITEM_TYPE::SKIN;
    bool _isNone = false;
    std::string _skinName;
    engine::Ref<DollController> _dollController;
    bool _isLockedDailyReward = false;
    bool _isNew = false;
    int _itemIndex = 0;
    int _itemId = 0;
    int _initCount = 0;
    std::string _skinLink;
};
