#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/data/Configs.h"
#include "game/shell/popups/IPopupGift.h"
#include "game/shell/popups/Popup.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The gift popup: the items and the bonus diamonds of a gift. Offered (the gift box's
// "PopupGift"), its watch button pays them after a rewarded video; the received popup derives
// from it and only shows what arrived.
class PopupGiftController : public Popup, public IPopupGift {
  public:
    // Half the distance between two item slots.
    static constexpr float kItemSpacing = 180;

    // Item slots; the last one is the set picture of the calendar's seventh reward.
    std::vector<engine::Ref<engine::Image>> _listItemImage;
    // What shows and hides with each slot (its frame), in the same order.
    std::vector<engine::Ref<engine::GameObject>> _listItemSlot;
    engine::Ref<engine::GameObject> _diamondBox;
    engine::Ref<engine::Text> _txtDiamond;
    std::vector<ItemData> _listItemToUnlock;
    int _bonusDiamond = 0;

    // Hides every slot and the diamond box, then shows one slot per item (its preview) and,
    // with a bonus, the diamond box with the number. An empty list shows no item.
    void Init(const std::vector<ItemData>& listItemData, int bonusDiamond) override;
    // The calendar's last reward arrives without a list: only the set picture shows.
    void ShowSetPicture();

    // The offered gift's watch button.
    void OnClickBtnWatch();

    // Shown item slots, for tests and the received popup's layout.
    int ShownItemCount() const;
    bool IsSetPictureShown() const;

  private:
    bool _isWaitingVideo = false;
    void SetSlotShown(size_t slot, bool shown);
    bool IsSlotShown(size_t slot) const;
};
