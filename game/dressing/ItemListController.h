#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Ref.h"
#include "game/data/Configs.h"

namespace engine {
class GameObject;
class ScrollRect;
struct Sprite;
}  // namespace engine

class DollController;
class ItemBtn;
class ScrollEntryOptimizer;

// The dress-up screen's item grid (GamePlay's layoutListItems with _content and
// _listButtonItems): a vertical scroll view of item buttons, five to a row. Buttons are copied
// from the template only when a tab has more items than any tab before; surplus buttons are
// hidden, never destroyed, so reopening a tab allocates nothing. Entries out of view have their
// content switched off (ItemBtn.OnOffItem through the scroll view's ScrollItemOptimize).
//
// ItemListLayout builds the view and calls Setup; the session calls LoadItemButton for the open
// tab and reads the buttons for its selection.
class ItemListController : public engine::Component {
  public:
    using ITEM_TYPE = Configs::ITEM_TYPE;
    using SpriteList = std::vector<std::shared_ptr<engine::Sprite>>;

    // New items are moved to the positions from this one on.
    static constexpr int kFirstNewItemPosition = 3;
    static constexpr const char* kLogReloadPreview = "Reload Data item preview";

    // Grid geometry: buttons fill rows of `columns` from the top left, centred across the view.
    int columns = 5;
    engine::Vec2 cellSize{180, 180};
    engine::Vec2 spacing{24, 24};
    float padding = 24;

    void Setup(engine::ScrollRect* scroll, engine::GameObject* content,
               ScrollEntryOptimizer* optimizer, engine::ObjectTemplate itemBtnTemplate);

    // Fills the grid with the category's previews for the doll's type: new items shown from the
    // fourth slot on, one button set up per preview (named after it), surplus buttons hidden.
    // The button the doll wears (or the first one when the doll wears nothing there) gets its
    // chosen border and is handed to the session's SelectItemPreview(button, false, false).
    // Without previews: the log line "Reload Data item preview", the previews reloaded, and an
    // empty grid.
    //
    // The content's preview arrays are not reordered: a button's ItemPosition() stays the
    // item's catalogue position (the index of the lock-state strings, of ItemData and of
    // GetPreview), whatever slot of the grid shows it.
    void LoadItemButton(ITEM_TYPE itemType, DollController* doll);
    // Scrolls to the top (normalised position (0, 1)).
    void ScrollToTop();
    // The first button (hidden ones included) that IsMatch the item gets CheckButton.
    void CheckBtnItem(const ItemData& itemData);

    // The grid order of a category: order[slot] is the catalogue position shown in that slot.
    // Starting from the catalogue order, every preview whose item number is in newList is swapped
    // into the slots 3, 4, ... in the order the scan from the start meets it; the scan stops once
    // every new number was met (or no slot is left).
    static void MoveNewItemsForward(std::vector<int>& order, const SpriteList& previews,
                                    const std::vector<int>& newList);

    // Every button ever made, in grid order (the session's _listButtonItems); only grows.
    const std::vector<engine::Ref<ItemBtn>>& ListButtonItems() const { return _listButtonItems; }
    // The button in grid slot i, or null outside the list.
    ItemBtn* ButtonAt(int index) const;
    // The shown button of the item at that catalogue position (what DollController's random and
    // item-set dressing pass to GamePlay.UpdateSelectItemPreview), or null.
    ItemBtn* ButtonOfCatalogueIndex(int catalogueIndex) const;
    // The grid order of the open tab: catalogue position per slot.
    const std::vector<int>& Order() const { return _order; }
    // How many buttons the open tab shows.
    int ShownCount() const { return _shownCount; }
    ITEM_TYPE ItemType() const { return _itemType; }
    engine::ScrollRect* Scroll() const;
    engine::GameObject* Content() const;

  private:
    ItemBtn* ButtonFor(int index);
    // How a tab of `count` items is laid out: a tab that fits in the view with room to spare is
    // balanced into fewer columns and drawn larger, so a short tab does not leave most of the
    // panel empty; a longer one keeps the full rows at their own size.
    struct Grid {
        int columns = 5;
        float scale = 1;
    };
    Grid GridFor(int count) const;
    void PlaceButton(engine::GameObject& button, int index, const Grid& grid) const;
    void ResizeContent(int count);

    engine::Ref<engine::ScrollRect> _scroll;
    engine::Ref<engine::GameObject> _content;
    engine::Ref<ScrollEntryOptimizer> _optimizer;
    engine::ObjectTemplate _itemBtnTemplate;
    std::vector<engine::Ref<ItemBtn>> _listButtonItems;
    std::vector<int> _order;
    int _shownCount = 0;
    ITEM_TYPE _itemType = ITEM_TYPE::SKIN;
};
