/*
 * Turns a category's previews into a scrolling grid of reused item buttons. LoadItemButton works
 * out the order of the previews, hides surplus buttons, then fills the slots from 0 up, taking
 * each button from ButtonFor and its place from GridFor and PlaceButton, and ends by sizing the
 * scrolled content. A slot is an index into both _order and _listButtonItems, while the value in
 * _order is the catalogue position, and the two must not be mixed up. Setup has to run first,
 * since without its content object and template no button can be built.
 */
#include "game/dressing/ItemListController.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollVisibility.h"
#include "game/data/DataCenter.h"
#include "game/dressing/CatalogueSession.h"
#include "game/dressing/DollController.h"
#include "game/dressing/ItemBtn.h"
#include "game/shell/lists/ScrollEntryOptimizer.h"

namespace {

using ITEM_TYPE = Configs::ITEM_TYPE;

ItemBtn* ButtonOf(engine::GameObject* object) {
    return object ? object->GetComponent<ItemBtn>() : nullptr;
}

bool IsNoneName(std::string_view name) {
    return name.size() >= 2 && name.substr(name.size() - 2) == "00";
}

// The item numbers the content marks new for the category and doll, read in place (the
// content's own list accessors return copies).
const std::vector<int>* NewItems(const DataCenter& content, ITEM_TYPE type, DollType dollType) {
    // A doll type other than BOY reads the girl list, and the first entry for the category wins.
    // The result points into the content's own list, so it must not be kept across a reload.
    const std::vector<ItemNewConfig>& configs = dollType == DollType::BOY
                                                    ? content.itemNewSO.listItemBoyNew
                                                    : content.itemNewSO.listItemGirlNew;
    for (const ItemNewConfig& config : configs) {
        if (config.itemType == type) {
            return &config.listItemId;
        }
    }
    return nullptr;
}

}  // namespace

void ItemListController::Setup(engine::ScrollRect* scroll, engine::GameObject* content,
                               ScrollEntryOptimizer* optimizer,
                               engine::ObjectTemplate itemBtnTemplate) {
    _scroll = scroll;
    _content = content;
    _optimizer = optimizer;
    _itemBtnTemplate = std::move(itemBtnTemplate);
    if (content) {
        engine::RectTransform& rt = content->Transform();
        // Anchored to the top edge at full width with the pivot on top, so the content grows
        // downwards and sizeDelta.y is its whole height, which is what ResizeContent sets.
        rt.anchorMin = {0, 1};
        rt.anchorMax = {1, 1};
        rt.pivot = {0.5f, 1};
        rt.anchoredPosition = {0, 0};
        rt.sizeDelta = {0, 0};
        ResizeContent(0);
    }
    if (optimizer && !optimizer->switchContent) {
        optimizer->switchContent = [](engine::GameObject& entry, bool inView) {
            if (auto* button = entry.GetComponent<ItemBtn>()) {
                button->OnOffItem(inView);
            }
        };
    }
}

void ItemListController::MoveNewItemsForward(std::vector<int>& order, const SpriteList& previews,
                                             const std::vector<int>& newList) {
    order.resize(previews.size());
    for (size_t i = 0; i < order.size(); ++i) {
        order[i] = static_cast<int>(i);
    }
    size_t k = 0;
    for (size_t j = 0; j < order.size() && k < newList.size(); ++j) {
        const std::shared_ptr<engine::Sprite>& preview = previews[static_cast<size_t>(order[j])];
        const std::optional<int> number =
            preview ? DataCenter::ItemNumberOf(preview->name) : std::nullopt;
        if (!number || std::find(newList.begin(), newList.end(), *number) == newList.end()) {
            continue;
        }
        // With seven items numbered like their positions and 5 and 6 new, 5 swaps with slot 3 and
        // 6 with slot 4, giving 0, 1, 2, 5, 6, 3, 4.
        const size_t target = k + kFirstNewItemPosition;
        if (target >= order.size()) {
            // A category too short to take every new item from slot 3 on keeps the rest where
            // they are.
            break;
        }
        std::swap(order[j], order[target]);
        ++k;
    }
}

void ItemListController::LoadItemButton(ITEM_TYPE itemType, DollController* doll) {
    _itemType = itemType;
    DataCenter* content = DataCenter::Instance();
    const DollType dollType = doll ? doll->dollType : DollType::GIRL;
    const SpriteList* previews = content ? &content->GetPreview(itemType, dollType) : nullptr;
    if (!previews || previews->empty()) {
        engine::Log::Info(kLogReloadPreview);
        if (content) {
            content->LoadPreview();
        }
        // The pointer is dropped after the reload and the order is emptied, so count is 0 and the
        // fill loop below never reads through it. The reloaded previews are read by the next call.
        previews = nullptr;
        _order.clear();
    } else {
        static const std::vector<int> kNoNewItems;
        const std::vector<int>* newList = NewItems(*content, itemType, dollType);
        MoveNewItemsForward(_order, *previews, newList ? *newList : kNoNewItems);
    }

    const int count = static_cast<int>(_order.size());
    for (size_t i = static_cast<size_t>(count); i < _listButtonItems.size(); ++i) {
        if (ItemBtn* button = _listButtonItems[i].Get()) {
            button->OnOffItem(false);
            button->Object().SetActive(false);
        }
    }

    // A static empty string gives current something to point at when there is no doll or no link,
    // so that case reads the same as wearing nothing.
    static const std::string kNothing;
    const std::string* current = doll ? doll->LinkOf(itemType) : nullptr;
    if (!current) {
        current = &kNothing;
    }
    CatalogueSession* session = CatalogueSession::Current();
    int shown = 0;
    const Grid grid = GridFor(count);
    for (int slot = 0; slot < count; ++slot) {
        const int position = _order[static_cast<size_t>(slot)];
        const std::shared_ptr<engine::Sprite>& preview = (*previews)[static_cast<size_t>(position)];
        ItemBtn* button = ButtonFor(slot);
        if (!button) {
            break;
        }
        engine::GameObject& object = button->Object();
        object.SetActive(true);
        static const std::string kUnnamed;
        const std::string& name = preview ? preview->name : kUnnamed;
        if (object.Name() != name) {
            object.SetName(name);
        }
        PlaceButton(object, slot, grid);
        // The button gets the catalogue position, not the slot; for a moved item the two differ.
        button->SetInfoItemBtn(position, doll, IsNoneName(name), preview, name, itemType);
        // This has to follow SetInfoItemBtn, as a reused button was last set up for another item.
        // With an empty link slot 0 is chosen instead.
        if (*current == button->SkinLink() || (slot == 0 && current->empty())) {
            if (session) {
                session->SelectItemPreview(button, false, false);
            }
            button->SetBgChosen(true);
        }
        ++shown;
    }
    _shownCount = shown;
    ResizeContent(shown);
}

// Returns the button of a slot, building one when the list is too short. New buttons are appended,
// so slots must be asked for in rising order from 0 for list index and slot to agree, as
// LoadItemButton does. A button destroyed from outside is not replaced: null ends the grid there.
ItemBtn* ItemListController::ButtonFor(int index) {
    if (static_cast<size_t>(index) < _listButtonItems.size()) {
        if (ItemBtn* button = _listButtonItems[static_cast<size_t>(index)].Get()) {
            return button;
        }
        engine::Log::Error("ItemListController: item button " + std::to_string(index) +
                           " is gone; the grid stops there.");
        return nullptr;
    }
    engine::GameObject* parent = _content.Get();
    engine::GameObject* object =
        _itemBtnTemplate.build && parent ? _itemBtnTemplate.build(parent) : nullptr;
    ItemBtn* button = ButtonOf(object);
    if (!button) {
        engine::Log::Error(
            "ItemListController: the item button template did not build an "
            "item button; the grid stops at " +
            std::to_string(index) + ".");
        if (object) {
            engine::GameObject::Destroy(object);
        }
        return nullptr;
    }
    object->Transform().localRotation = 0;
    _listButtonItems.emplace_back(button);
    return button;
}

ItemListController::Grid ItemListController::GridFor(int count) const {
    Grid grid;
    grid.columns = columns < 1 ? 1 : columns;
    engine::ScrollRect* scroll = _scroll.Get();
    if (!scroll || count <= 0) {
        return grid;
    }
    const engine::Vec2 view = scroll->Object().Transform().Size();
    // Rounded up: 6 items in 5 columns give (6 + 4) / 5 = 2 rows.
    const int rows = (count + grid.columns - 1) / grid.columns;
    const auto extent = [](int n, float cell, float gap) {
        return static_cast<float>(n) * cell + static_cast<float>(n - 1) * gap;
    };
    const float freeHeight = view.y - 2 * padding;
    if (extent(rows, cellSize.y, spacing.y) > freeHeight) {
        return grid;  // it scrolls: full rows at their own size
    }
    // The same rows, each as full as the others (6 items: 3 + 3, not 5 + 1).
    const int cols = (count + rows - 1) / rows;
    // With the default sizes and a view of 1080 x 800, 6 items make 2 rows 384 high in 752 free,
    // so cols is 3, fitHeight about 1.96, fitWidth 1032 / 588 or about 1.76, and the cap below
    // gives a scale of 1.25.
    const float fitHeight = freeHeight / extent(rows, cellSize.y, spacing.y);
    const float fitWidth = (view.x - 2 * padding) / extent(cols, cellSize.x, spacing.x);
    // Not beyond the size the previews were drawn for by much, or they turn soft.
    constexpr float kMaxScale = 1.25f;
    grid.columns = cols;
    // The scale never drops below 1: a grid too wide for the view keeps its size rather than
    // shrinking.
    grid.scale = std::max(1.0f, std::min({fitHeight, fitWidth, kMaxScale}));
    return grid;
}

void ItemListController::PlaceButton(engine::GameObject& button, int index,
                                     const Grid& grid) const {
    const int cols = grid.columns;
    const int row = index / cols;
    const int col = index % cols;
    engine::RectTransform& rt = button.Transform();
    rt.SetAnchor({0.5f, 1});
    rt.pivot = {0.5f, 0.5f};
    rt.sizeDelta = cellSize;
    rt.localScale = {grid.scale, grid.scale, 1};
    const engine::Vec2 cell = cellSize * grid.scale;
    const engine::Vec2 gap = spacing * grid.scale;
    // Positions run from the top centre of the content, with y negative going down. At scale 1
    // with five columns the grid is 996 wide, so column 0 is at x -408 and column 4 at 408, row 0
    // at y -114 and row 1 at -318.
    const float gridWidth =
        static_cast<float>(cols) * cell.x + static_cast<float>(cols - 1) * gap.x;
    const float x = -gridWidth / 2 + cell.x / 2 + static_cast<float>(col) * (cell.x + gap.x);
    const float y = -padding - cell.y / 2 - static_cast<float>(row) * (cell.y + gap.y);
    rt.anchoredPosition = {x, y};
}

void ItemListController::ResizeContent(int count) {
    engine::GameObject* content = _content.Get();
    if (!content) {
        return;
    }
    const Grid grid = GridFor(count);
    const int rows = (count + grid.columns - 1) / grid.columns;
    // The padding is not scaled, as in PlaceButton. 25 items in five columns at scale 1 need 48 +
    // 5 * 180 + 4 * 24 = 1044; no items give a height of 0.
    const float height = rows > 0 ? 2 * padding + (static_cast<float>(rows) * cellSize.y +
                                                   static_cast<float>(rows - 1) * spacing.y) *
                                                      grid.scale
                                  : 0;
    content->Transform().sizeDelta.y = height;
}

void ItemListController::ScrollToTop() {
    if (engine::ScrollRect* scroll = _scroll.Get()) {
        scroll->SetNormalizedPosition({0, 1});
    }
}

void ItemListController::CheckBtnItem(const ItemData& itemData) {
    for (const engine::Ref<ItemBtn>& ref : _listButtonItems) {
        if (ItemBtn* button = ref.Get(); button && button->IsMatch(itemData)) {
            button->CheckButton();
            return;
        }
    }
}

ItemBtn* ItemListController::ButtonOfCatalogueIndex(int catalogueIndex) const {
    // The search stops at _shownCount because _order can be longer, when the grid ended early for
    // want of a button.
    for (int slot = 0; slot < _shownCount && static_cast<size_t>(slot) < _order.size(); ++slot) {
        if (_order[static_cast<size_t>(slot)] == catalogueIndex) {
            return ButtonAt(slot);
        }
    }
    return nullptr;
}

ItemBtn* ItemListController::ButtonAt(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= _listButtonItems.size()) {
        return nullptr;
    }
    return _listButtonItems[static_cast<size_t>(index)].Get();
}

engine::ScrollRect* ItemListController::Scroll() const {
    return _scroll.Get();
}

engine::GameObject* ItemListController::Content() const {
    return _content.Get();
}
