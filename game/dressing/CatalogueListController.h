#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Ref.h"
#include "game/data/Configs.h"

namespace engine {
class GameObject;
class ScrollRect;
}  // namespace engine

class ScrollEntryOptimizer;

class CatalogueBtn;

// The dress-up screen's catalogue bar (GamePlay's _topBtnsScrollView, _catalogueContent and
// _listCatalouge): a horizontal scroll view of tab buttons spawned from the object pool. Tabs
// are only ever added; surplus tabs are hidden. Tabs out of view have their content switched off
// (CatalogueBtn.OnOffItemCatalogue through the scroll view's ScrollCatalogueOptimize).
//
// CatalogueBarLayout builds the view and calls Setup; the session calls InitListCatalouge with
// the edited doll's tab list, then ResetTopButtons.
class CatalogueListController : public engine::Component {
  public:
    using ITEM_TYPE = Configs::ITEM_TYPE;

    // Bar geometry: tabs side by side from the left.
    engine::Vec2 cellSize{150, 150};
    float spacing = 16;
    float padding = 16;

    void Setup(engine::ScrollRect* scroll, engine::GameObject* content,
               ScrollEntryOptimizer* optimizer, engine::ObjectTemplate catalogueBtnTemplate);

    // Tabs from list's length on are hidden; tab i (reused, or spawned from the pool past the
    // end) is shown, named after list[i], set up with Init(list[i], i) and
    // CheckHideCatalouge(mode == DRESS_UP), so the background tabs show only in dress-up mode.
    void InitListCatalouge(const std::vector<ITEM_TYPE>& list, Configs::GAME_MODE mode);
    // Every tab gets MoveOn(i == currentCatalogueIndex) and the bar scrolls that tab into view
    // (a new session opens on its first tab wherever the last one left the bar); returns that
    // tab, or null when there is no tab at that position.
    CatalogueBtn* ResetTopButtons(int currentCatalogueIndex);
    // Scrolls the bar as little as needed to show the tab at `index` whole.
    void ScrollIntoView(int index);
    // Scrolls the bar to its left end.
    void ScrollToStart();

    // Every tab ever spawned, in bar order (the session's _listCatalouge); only grows.
    const std::vector<engine::Ref<CatalogueBtn>>& ListCatalouge() const { return _listCatalouge; }
    CatalogueBtn* TabAt(int index) const;
    // How many positions the last InitListCatalouge filled.
    int ShownCount() const { return _shownCount; }
    engine::ScrollRect* Scroll() const;

  private:
    void PlaceTabs();

    engine::Ref<engine::ScrollRect> _scroll;
    engine::Ref<engine::GameObject> _content;
    engine::Ref<ScrollEntryOptimizer> _optimizer;
    engine::ObjectTemplate _catalogueBtnTemplate;
    std::vector<engine::Ref<CatalogueBtn>> _listCatalouge;
    int _shownCount = 0;
};
