/*
 * Fills the bar from a list of categories, reusing the tabs it already has and spawning more only
 * when the list is longer. Setup must come first, as it supplies the content object and the
 * template. InitListCatalouge then shows and names the tabs and lays them out, and ResetTopButtons
 * marks one and scrolls to it. A tab's index in _listCatalouge is its bar position throughout,
 * hidden tabs included.
 */
#include "game/dressing/CatalogueListController.h"

#include <algorithm>

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollVisibility.h"
#include "game/data/GameModes.h"
#include "game/dressing/CatalogueBtn.h"
#include "game/shell/lists/ScrollEntryOptimizer.h"

namespace {

CatalogueBtn* TabOf(engine::GameObject* object) {
    return object ? object->GetComponent<CatalogueBtn>() : nullptr;
}

}  // namespace

void CatalogueListController::Setup(engine::ScrollRect* scroll, engine::GameObject* content,
                                    ScrollEntryOptimizer* optimizer,
                                    engine::ObjectTemplate catalogueBtnTemplate) {
    _scroll = scroll;
    _content = content;
    _optimizer = optimizer;
    _catalogueBtnTemplate = std::move(catalogueBtnTemplate);
    // The pool is made now, while the screen is built, rather than inside a later tap.
    engine::ObjectPool::Get();
    if (content) {
        // The content hangs from the view's left edge at full height with its pivot on the left,
        // so widening it in PlaceTabs extends it to the right only.
        engine::RectTransform& rt = content->Transform();
        rt.anchorMin = {0, 0};
        rt.anchorMax = {0, 1};
        rt.pivot = {0, 0.5f};
        rt.anchoredPosition = {0, 0};
        rt.sizeDelta = {0, 0};
    }
    // A callback that is already set is kept.
    if (optimizer && !optimizer->switchContent) {
        optimizer->switchContent = [](engine::GameObject& entry, bool inView) {
            if (auto* button = entry.GetComponent<CatalogueBtn>()) {
                button->OnOffItemCatalogue(inView);
            }
        };
    }
}

void CatalogueListController::InitListCatalouge(const std::vector<ITEM_TYPE>& list,
                                                Configs::GAME_MODE mode) {
    // With eight tabs and a list of five, tabs 5 to 7 are switched off but stay in the vector for
    // a longer list later.
    for (size_t i = list.size(); i < _listCatalouge.size(); ++i) {
        if (CatalogueBtn* tab = _listCatalouge[i].Get()) {
            tab->OnOffItemCatalogue(false);
            tab->Object().SetActive(false);
        }
    }
    int filled = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        CatalogueBtn* tab = TabAt(static_cast<int>(i));
        // Spawning happens only past the end. Since each earlier failure breaks the loop, the
        // vector then holds exactly i entries and the new tab lands at index i. A slot whose tab
        // is gone is not refilled; it reaches the second check below.
        if (!tab && i >= _listCatalouge.size()) {
            engine::GameObject* parent = _content.Get();
            engine::GameObject* object =
                parent && _catalogueBtnTemplate.build
                    ? engine::ObjectPool::Get().Spawn(_catalogueBtnTemplate, parent)
                    : nullptr;
            tab = TabOf(object);
            if (!tab) {
                engine::Log::Error(
                    "CatalogueListController: the tab template did not build a "
                    "tab button; the bar stops at " +
                    std::to_string(i) + ".");
                // An object without a tab component goes back to the pool instead of staying under
                // the content.
                if (object) {
                    engine::ObjectPool::Get().Recycle(object);
                }
                break;
            }
            _listCatalouge.emplace_back(tab);
        }
        if (!tab) {
            engine::Log::Error("CatalogueListController: tab button " + std::to_string(i) +
                               " is gone; the bar stops there.");
            break;
        }
        engine::GameObject& object = tab->Object();
        // The tab is activated before CheckHideCatalouge, which may hide it again; in the other
        // order a hidden background tab would reappear.
        object.SetActive(true);
        const std::string_view name = EnumName(list[i]);
        if (object.Name() != name) {
            object.SetName(std::string(name));
        }
        tab->Init(list[i], static_cast<int>(i));
        tab->CheckHideCatalouge(GameModes::Of(mode).showsBackgrounds);
        ++filled;
    }
    // This counts positions set up, not tabs visible, so background tabs hidden by the mode are
    // included.
    _shownCount = filled;
    PlaceTabs();
}

void CatalogueListController::PlaceTabs() {
    // Hidden tabs (surplus ones and the background tabs outside dress-up) leave no gap.
    float x = padding;
    for (const engine::Ref<CatalogueBtn>& ref : _listCatalouge) {
        CatalogueBtn* tab = ref.Get();
        if (!tab || !tab->Object().ActiveSelf()) {
            continue;
        }
        engine::RectTransform& rt = tab->Transform();
        rt.SetAnchor({0, 0.5f});
        rt.pivot = {0.5f, 0.5f};
        rt.sizeDelta = cellSize;
        rt.localRotation = 0;
        // The pivot is the tab's centre, hence the half width. With cells of 150 and gaps and
        // padding of 16, the first centre is at 91 and the second at 257.
        rt.anchoredPosition = {x + cellSize.x / 2, 0};
        x += cellSize.x + spacing;
    }
    if (engine::GameObject* content = _content.Get()) {
        // x has already moved past one gap too many, so that gap is replaced by the right padding.
        // If no tab was placed, x still equals the padding and the width is 0.
        const float width = x > padding ? x - spacing + padding : 0;
        content->Transform().sizeDelta.x = width;
    }
}

CatalogueBtn* CatalogueListController::ResetTopButtons(int currentCatalogueIndex) {
    if (_listCatalouge.empty()) {
        return nullptr;
    }
    // Hidden tabs are updated too, so no old border comes back when they are reused. An index
    // outside the list clears every border, scrolls nothing and returns null.
    for (size_t i = 0; i < _listCatalouge.size(); ++i) {
        if (CatalogueBtn* tab = _listCatalouge[i].Get()) {
            tab->MoveOn(static_cast<int>(i) == currentCatalogueIndex);
        }
    }
    ScrollIntoView(currentCatalogueIndex);
    return TabAt(currentCatalogueIndex);
}

void CatalogueListController::ScrollIntoView(int index) {
    engine::ScrollRect* scroll = _scroll.Get();
    CatalogueBtn* tab = TabAt(index);
    if (!scroll || !tab || !tab->Object().ActiveSelf()) {
        return;
    }
    const engine::Rect view = scroll->ViewBounds();
    const engine::Rect content = scroll->ContentBounds();
    // The distance the content can travel. At 0 or less everything fits, and returning here also
    // avoids dividing by zero below.
    const float range = content.width - view.width;
    if (range <= 0) {
        return;
    }
    // In content units from its left end: where the view starts, where the tab lies.
    const float offset = view.x - content.x;
    const float tabLeft = tab->Transform().anchoredPosition.x - cellSize.x / 2;
    const float tabRight = tabLeft + cellSize.x;
    float wanted = offset;
    if (tabLeft < offset) {
        wanted = tabLeft - padding;
    } else if (tabRight > offset + view.width) {
        // Example with a view 600 wide at offset 0 and eight tabs: tab 4 spans 680 to 830, so
        // wanted is 830 + 16 - 600 = 246. The content is 1344 wide, the range 744, and the
        // position about 0.33.
        wanted = tabRight + padding - view.width;
    } else {
        return;
    }
    // Any scrolling still under way is stopped first, so it cannot carry the bar away from the new
    // position.
    scroll->StopMovement();
    scroll->SetHorizontalNormalizedPosition(std::clamp(wanted / range, 0.0f, 1.0f));
}

void CatalogueListController::ScrollToStart() {
    if (engine::ScrollRect* scroll = _scroll.Get()) {
        scroll->SetHorizontalNormalizedPosition(0);
    }
}

CatalogueBtn* CatalogueListController::TabAt(int index) const {
    // Null can mean a bad index or a tab that is gone; InitListCatalouge compares the index with
    // the list size to tell them apart.
    if (index < 0 || static_cast<size_t>(index) >= _listCatalouge.size()) {
        return nullptr;
    }
    return _listCatalouge[static_cast<size_t>(index)].Get();
}

engine::ScrollRect* CatalogueListController::Scroll() const {
    return _scroll.Get();
}
