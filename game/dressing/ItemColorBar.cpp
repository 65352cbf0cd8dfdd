/*
 * Keeps a row of colour dots in step with the dressed doll by polling. Each frame Update calls
 * Refresh, which asks ColourableTab whether the open tab and the worn item take a colour, and
 * touches the scene only when that answer or the chosen colour differs from the one stored last
 * time. A tap goes through the same check, changes the doll inside an undo step and refreshes at
 * once.
 */
#include "game/dressing/ItemColorBar.h"

#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"  // DollController.h needs it complete
#include "game/data/DataCenter.h"
#include "game/dressing/DollController.h"
#include "game/dressing/DressUpSession.h"
#include "game/dressing/DressingHistory.h"

std::optional<Configs::ITEM_TYPE> ItemColorBar::ColourableTab(DollController*& doll) {
    // doll is written even when the result is empty, and may then be null, so callers use it only
    // after checking the returned tab.
    DressUpSession* session = DressUpSession::Current();
    doll = session ? session->GetDoll() : nullptr;
    const std::optional<Configs::ITEM_TYPE> tab =
        session ? session->CurrentCatalogueType() : std::nullopt;
    if (!doll || !tab || !ItemColors::IsRecolourable(*tab)) {
        return std::nullopt;
    }
    // An optional category's item 00 is "nothing worn": nothing to colour.
    const std::string* link = doll->LinkOf(*tab);
    const std::optional<int> code =
        link && !link->empty() ? DataCenter::ItemNumberOf(*link) : std::nullopt;
    if (!code || *code <= 0) {
        return std::nullopt;
    }
    return tab;
}

void ItemColorBar::OnClickItemColor(int n) {
    DollController* doll = nullptr;
    const std::optional<Configs::ITEM_TYPE> tab = ColourableTab(doll);
    // Returns before a Record is made, so a tap on the colour already worn makes no undo step.
    if (!tab || n < 0 || n > ItemColors::kSwatchCount || doll->GetColors().Get(*tab) == n) {
        return;
    }
    DressingHistory::Record step;
    doll->SetItemColor(*tab, n);
    Refresh();
}

void ItemColorBar::Update() {
    Refresh();
}

void ItemColorBar::Refresh() {
    DollController* doll = nullptr;
    const std::optional<Configs::ITEM_TYPE> tab = ColourableTab(doll);
    const int chosen = tab ? doll->GetColors().Get(*tab) : -1;
    // The first call must run even when nothing is to be shown, because an empty tab and -1 are
    // also the starting values.
    if (_refreshed && tab == _shown && chosen == _chosen) {
        return;
    }
    _refreshed = true;
    _shown = tab;
    _chosen = chosen;
    if (engine::GameObject* content = row.Get()) {
        content->SetActive(tab.has_value());
    }
    // The colours draw from the grey copy of the doll's pages: decoded while the dots show, so
    // that a tap never waits for a page.
    if (tab) {
        if (engine::SkeletonGraphic* anim = doll->GetAnim()) {
            anim->FetchGreyPages();
        }
    }
    engine::GameObject* mark = ring.Get();
    engine::GameObject* dot =
        chosen >= 0 && chosen < kDotCount ? dots[static_cast<size_t>(chosen)].Get() : nullptr;
    if (mark && dot) {
        mark->Transform().anchoredPosition = dot->Transform().anchoredPosition;
    }
}
